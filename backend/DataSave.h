#pragma once
// The custom user-data store: typed values by key, each kept as its JSON text in memory and in the data cache under
// "user_data_" + key (never expiring), with every key the store knows listed under "data_save_key". A value's JSON
// text is what the registry's field conversions write for its type (numbers, texts, booleans, lists, structs with a
// Reflect function), and Get reads it back the same way.
//
// Sets push every value to the backend when one of two triggers fires: ten sets since the last push, or a set that
// comes thirty seconds or more after it (on the monotonic clock). Both are on from the store's first use; in this
// build the data loader's offline gate refuses the push, so the values stay on the device. Main thread only.
//
//   DataSave::Set<int64_t>("NbChestRoomOpened", 3);
//   int64_t opened = DataSave::Get<int64_t>("NbChestRoomOpened", 0);

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/APIResponse.h"
#include "core/json/JSONObjectClass.h"
#include "platform/async/Promise.h"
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
    static constexpr const char* PULL_URL = "/custom_user_data/get";
    static constexpr const char* PUSH_URL = "/custom_user_data/send";
    static constexpr int32_t DEFAULT_MAX_TIME_PUSH = 30;
    static constexpr int32_t DEFAULT_MAX_SET_PUSH = 10;
    // The limit that switches a trigger off.
    static constexpr int32_t kDisabled = std::numeric_limits<int32_t>::max();

    DataSave() = delete;

    // Keeps the value, may push, and returns it.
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
        return Convert<T>(key, *text);
    }
    // defaultValue when the key holds no value (absent, or a stored null).
    template <class T>
    static T Get(const std::string& key, const T& defaultValue) {
        if (!Exist(key)) return defaultValue;
        const std::optional<std::string> text = GetText(key);
        return text ? Convert<T>(key, *text) : defaultValue;
    }

    static bool Exist(const std::string& key) { return ExistInRam(key) || ExistInCache(key); }
    // In memory with a text that is neither missing nor "null".
    static bool ExistInRam(const std::string& key);
    static bool ExistInCache(const std::string& key);
    // Copies the cached text into memory and returns it (nothing when the cache has none).
    static std::optional<std::string> RetrieveFromCache(const std::string& key);
    // Drops the value from memory and the data cache, then pushes; the key stays listed.
    static void Clear(const std::string& key);
    // Empties memory, then clears every listed key in order (one push each).
    static void ClearCache();
    // "user_data_" + key.
    static std::string DataCacheKey(const std::string& key);
    // The keys the store knows: those listed in the data cache when the store was first used, then those set or
    // pulled since, in first-seen order.
    static std::vector<std::string> CachedKeys();

    // Sends every value in memory; nobody has to wait for it.
    static platform::Promise<Libs::JSON::JSONObjectClassPtr> Push();
    // Asks the backend for the listed keys and keeps what it sends back; the reply is passed on unchanged.
    static platform::Promise<Backend::APIResponsePtr> Pull();

    // kDisabled switches the trigger off; any other value switches it on with that limit.
    static void SetMaxTimePush(int32_t timePush);
    static void SetMaxSetPush(int32_t setPush);
    static void DisableTimePush() { TimePushEnabled() = false; }
    static void DisableSetPush() { SetPushEnabled() = false; }
    // The triggers' settings, to read and to write. The store's first use puts them back to on, 30 and 10.
    static bool& TimePushEnabled();
    static bool& SetPushEnabled();
    static int32_t& MAX_TIME_PUSH();
    static int32_t& MAX_SET_PUSH();

    // The JSON-text layer under the typed calls.
    static void SetText(const std::string& key, const std::string& jsonText);
    static std::optional<std::string> GetText(const std::string& key);

private:
    template <class T>
    static T Convert(const std::string& key, const std::string& text) {
        T value{};
        platform::LoadContext context(DataCacheKey(key));
        platform::FieldTraits<T>::Load(*Libs::JSON::JSONNode::Parse(text), value, context);
        return value;
    }
};

}  // namespace Orvane::Services::CustomUserData
