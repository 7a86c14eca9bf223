#pragma once
// The custom user-data store (the backend client's DataSave) as the core library sees it: values kept as their JSON
// text by key. The store itself lives in the backend folder, above this one, and registers itself here at start-up;
// core code that keeps a value there (the online logger's id list) goes through this interface, and finds no store
// when the backend is not part of the program.

#include <optional>
#include <string>

namespace Orvane::Services::DevTools::Cache {

class CustomUserDataStore {
public:
    virtual ~CustomUserDataStore() = default;

    // The JSON text of the value under the key, or nothing when it is neither in memory nor in the data cache.
    virtual std::optional<std::string> GetJSONText(const std::string& key) = 0;
    // Keeps the value's JSON text under the key, in memory and in the data cache.
    virtual void SetJSONText(const std::string& key, const std::string& jsonText) = 0;

    // The registered store, or null. Not owned; the store outlives every caller (it is a static of its own folder).
    static CustomUserDataStore* Current();
    static void SetCurrent(CustomUserDataStore* store);
};

}  // namespace Orvane::Services::DevTools::Cache
