#pragma once
// Typed look-up of the remote configuration values that the selected application carries ("liveOps"), each with the
// caller's default. Holds nothing of its own: every call reads the selected application. Without one the calls
// reject as the selection does ("No application was selected"), whatever the default.

#include <cstdint>
#include <string>

#include "platform/async/Promise.h"
#include "platform/json/JSON.h"

namespace Orvane::Services::Backend {

class LiveOps {
public:
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;
    using JSONArrayPtr = Libs::JSON::JSONArrayPtr;

    LiveOps() = delete;

    // The selected application's object (an empty one when it has none).
    static platform::Promise<JSONObjectPtr> GetAll();
    // The value converted by the JSON reader when the key is there and not null; else the default.
    static platform::Promise<int32_t> GetInt(const std::string& key, int32_t defaultValue);
    static platform::Promise<float> GetFloat(const std::string& key, float defaultValue);
    static platform::Promise<bool> GetBool(const std::string& key, bool defaultValue);
    // The value's text when the key is there and not null; else the default.
    static platform::Promise<std::string> GetString(const std::string& key, const std::string& defaultValue);
    // The value when it is an object (an array); else the default.
    static platform::Promise<JSONObjectPtr> GetJsonObject(const std::string& key, const JSONObjectPtr& defaultValue);
    static platform::Promise<JSONArrayPtr> GetJsonArray(const std::string& key, const JSONArrayPtr& defaultValue);
};

}  // namespace Orvane::Services::Backend
