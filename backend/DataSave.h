#pragma once
// The custom user-data store, as far as this build needs it: typed values by key, each kept as its JSON text in
// memory and in the data cache under "user_data_" + key (never expiring), with the keys set in this run listed under
// "data_save_key". A value's JSON text is what the registry's field conversions write for its type (numbers, texts,
// booleans, lists, structs with a Reflect function), and Get reads it back the same way. Pushing values to the
// backend is not part of this build. Main thread, like the rest of the backend client.
//
//   DataSave::Set<int64_t>("NbChestRoomOpened", 3);
//   int64_t opened = DataSave::Get<int64_t>("NbChestRoomOpened", 0);

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/json/JSON.h"
#include "platform/reflect/FieldTraits.h"
#include "platform/reflect/LoadContext.h"

namespace Orvane::Services::CustomUserData {

// A key that holds no value.
class UndefinedKeyException : public std::runtime_error {
public:
    explicit UndefinedKeyException(const std::string& key)
        : std::runtime_error("YOU ARE TRYING TO ACCESS A KEY THAT DOESN'T EXIST THE SHAMEFUL KEY IS \u2192 " + key) {}
};

class DataSave {
public:
    static constexpr const char* CACHE_KEY = "data_save_key";
    static constexpr const char* CACHE_USER_KEY = "user_data";

    DataSave() = delete;

    // Keeps the value and returns it.
    template <class T>
    static T Set(const std::string& key, const T& data) {
        SetText(key, platform::FieldTraits<T>::Save(data)->ToString());
        return data;
    }
    // The value, read back from memory or else from the data cache; throws UndefinedKeyException when there is
    // none, and ContentError when the stored text does not fit T.
    template <class T>
    static T Get(const std::string& key) {
        const std::optional<std::string> text = GetText(key);
        if (!text) throw UndefinedKeyException(key);
        T value{};
        platform::LoadContext context(DataCacheKey(key));
        platform::FieldTraits<T>::Load(*Libs::JSON::JSONNode::Parse(*text), value, context);
        return value;
    }
    // defaultValue when the key is neither in memory nor in the data cache.
    template <class T>
    static T Get(const std::string& key, const T& defaultValue) {
        if (!Exist(key)) return defaultValue;
        return Get<T>(key);
    }

    static bool Exist(const std::string& key) { return ExistInRam(key) || ExistInCache(key); }
    // In memory with a text that is neither missing nor "null".
    static bool ExistInRam(const std::string& key);
    static bool ExistInCache(const std::string& key);
    // Copies the cached text into memory and returns it (nothing when the cache has none).
    static std::optional<std::string> RetrieveFromCache(const std::string& key);
    // "user_data_" + key.
    static std::string DataCacheKey(const std::string& key);

    // The JSON-text layer under the typed calls.
    static void SetText(const std::string& key, const std::string& jsonText);
    static std::optional<std::string> GetText(const std::string& key);
};

}  // namespace Orvane::Services::CustomUserData
