#pragma once
// The persistent key-value cache of JSON values with lifetimes: nearly every piece of persisted state goes through
// it. Each entry is kept twice, in a memory layer for the run and as the JSON text of its CachedData in the engine's
// key-value store, under the store key: the key itself in PRODUCTION (and always for "WORKSPACE_SETTINGS" and
// "SYMBOLS"), else "<ENVIRONMENT>_<key>". An absent environment means the build's current one (PRODUCTION here).
//
// Writes replace the memory entry at once and write the store on the main thread: at once when called there, else at
// the next frame through the main-thread executor; such a write stores whatever the memory layer holds for the key
// when it runs, and nothing when the key was removed meanwhile. Every store write is committed at once.
//
// Reads consult the memory layer first (forceReset changes nothing). A hit of GetJSONArray hands out a deep copy;
// GetJSONObject, GetList and GetOne answer from the kept entry, so records stored in this run come back as the very
// same objects. The first read of a key in a run takes the entry from the store and hands out the kept array (or
// object) itself: a caller that changes that result changes the cache without a store write, until the key is
// cached again. Unreadable stored text is logged ("Error : " + reason) and its key removed, other keys untouched.
//
// The memory layer, the key lists and the cache's own store access are guarded by one lock, so any thread may call
// in; the key-value store itself belongs to the main thread, so a read that misses memory off the main thread still
// reads the store beside the main thread's other users of it. The memory layer lives for one run of the game (one
// host): a new host starts with an empty layer and reads the store afresh.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/data/CachedData.h"
#include "core/json/DictionnaryExtensions.h"
#include "core/json/JSONExtensions.h"
#include "core/workspace/WorkspaceEnvironment.h"
#include "platform/device/DeviceClock.h"

namespace Orvane::Services::DevTools::Cache {

class DataCache {
public:
    using ENVIRONMENT = Tools::WorkspaceEnvironment::ENVIRONMENT;
    using Environment = std::optional<ENVIRONMENT>;
    using JSONNodePtr = Libs::JSON::JSONNodePtr;
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;
    using JSONArrayPtr = Libs::JSON::JSONArrayPtr;
    template <typename T>
    using RecordList = std::vector<std::shared_ptr<T>>;

    // Where the list of keys to drop at logout is stored.
    static constexpr const char* KEY_FOR_KEYS = "key_for_keys";
    static inline const platform::DeviceClock::Instant JAN1_ST1970{};

    DataCache() = delete;

    // ---- Writing: each replaces any entry under the key. The lifetime is time x timeUnit milliseconds (negative:
    // forever). Unless keepOnLogout, the key joins the key list (once).

    // The memory entry keeps this very array.
    static void CacheJSONArray(const std::string& key, const JSONArrayPtr& array, int64_t time = -1,
                               TIME_UNIT timeUnit = TIME_UNIT::Milliseconds, bool keepOnLogout = false,
                               Environment environment = {});
    // Stored as [object].
    static void CacheJSONObject(const std::string& key, const JSONObjectPtr& object, int64_t time = -1,
                                TIME_UNIT timeUnit = TIME_UNIT::Milliseconds, bool keepOnLogout = false,
                                Environment environment = {});
    // Stored as [{"value": value}].
    static void CacheValue(const std::string& key, const JSONNodePtr& value, int64_t time = -1,
                           TIME_UNIT timeUnit = TIME_UNIT::Milliseconds, bool keepOnLogout = false,
                           Environment environment = {});
    // The array holds the records themselves.
    template <Tools::Extensions::JSONRecord T>
    static void CacheList(const std::string& key, const RecordList<T>& list, int64_t time = -1,
                          TIME_UNIT timeUnit = TIME_UNIT::Milliseconds, bool keepOnLogout = false,
                          Environment environment = {}) {
        CacheJSONArray(key, Tools::Extensions::JSONExtensions::SetIntoJSONArray(list), time, timeUnit, keepOnLogout,
                       environment);
    }
    // A missing list removes the key instead.
    static void CacheList(const std::string& key, std::nullopt_t, int64_t time = -1,
                          TIME_UNIT timeUnit = TIME_UNIT::Milliseconds, bool keepOnLogout = false,
                          Environment environment = {});
    template <Tools::Extensions::JSONRecord T>
    static void CacheOne(const std::string& key, const std::shared_ptr<T>& record, int64_t time = -1,
                         TIME_UNIT timeUnit = TIME_UNIT::Milliseconds, bool keepOnLogout = false,
                         Environment environment = {}) {
        CacheList<T>(key, RecordList<T>{record}, time, timeUnit, keepOnLogout, environment);
    }
    // A map from text to records (or to lists of records) as one object.
    template <typename Map>
    static void CacheDictionary(const std::string& key, const Map& map, int64_t time = -1,
                                TIME_UNIT timeUnit = TIME_UNIT::Milliseconds, bool keepOnLogout = false,
                                Environment environment = {}) {
        CacheJSONObject(key, Tools::Extensions::DictionnaryExtensions::ConvertToJSON(map), time, timeUnit, keepOnLogout,
                        environment);
    }
    template <typename Map>
    static void CacheListedDictionary(const std::string& key, const Map& map, int64_t time = -1,
                                      TIME_UNIT timeUnit = TIME_UNIT::Milliseconds, bool keepOnLogout = false,
                                      Environment environment = {}) {
        CacheDictionary(key, map, time, timeUnit, keepOnLogout, environment);
    }

    // ---- Reading: nothing when the key is absent, expired or unreadable. The overloads with `cachedData` also hand
    // back the entry itself, expired or not (nothing when there is none).

    static JSONArrayPtr GetJSONArray(const std::string& key, bool forceReset = false, Environment environment = {});
    static JSONArrayPtr GetJSONArray(const std::string& key, CachedDataPtr& cachedData, bool forceReset = false,
                                     Environment environment = {});
    // The first element of the kept array as an object (a record's ToJSON for a record element).
    static JSONObjectPtr GetJSONObject(const std::string& key, bool forceReset = false, Environment environment = {});
    static JSONObjectPtr GetJSONObject(const std::string& key, CachedDataPtr& cachedData, bool forceReset = false,
                                       Environment environment = {});
    // The "value" member of GetJSONObject (a JSON null when it lacks one), or defaultValue without an object.
    static JSONNodePtr GetValue(const std::string& key, const JSONNodePtr& defaultValue = nullptr,
                                bool forceReset = false, Environment environment = {});

    // The entry's records; the list holds the very record objects the memory layer keeps.
    template <Tools::Extensions::JSONRecord T>
    static std::optional<RecordList<T>> GetList(const std::string& key, CachedDataPtr& cachedData,
                                                bool forceReset = false, Environment environment = {}) {
        (void)forceReset;  // every read consults the memory layer first
        std::lock_guard lock(Mutex());
        cachedData = FetchEntry(key, environment);
        if (!cachedData || !cachedData->IsValid()) return std::nullopt;
        return cachedData->ConvertToList<T>();
    }
    template <Tools::Extensions::JSONRecord T>
    static std::optional<RecordList<T>> GetList(const std::string& key, bool forceReset = false,
                                                Environment environment = {}) {
        CachedDataPtr cachedData;
        return GetList<T>(key, cachedData, forceReset, environment);
    }
    // The first record: the same object on every call while the entry lives in memory.
    template <Tools::Extensions::JSONRecord T>
    static std::shared_ptr<T> GetOne(const std::string& key, CachedDataPtr& cachedData, bool forceReset = false,
                                     Environment environment = {}) {
        std::lock_guard lock(Mutex());
        if (!GetList<T>(key, cachedData, forceReset, environment)) return nullptr;
        return cachedData->Extract<T>();
    }
    template <Tools::Extensions::JSONRecord T>
    static std::shared_ptr<T> GetOne(const std::string& key, bool forceReset = false, Environment environment = {}) {
        CachedDataPtr cachedData;
        return GetOne<T>(key, cachedData, forceReset, environment);
    }
    // Each member of the object as a record made with the member's name as id.
    template <Tools::Extensions::JSONRecord T>
    static std::optional<Tools::Extensions::RecordMap<T>> GetDictionary(const std::string& key, bool forceReset = false,
                                                                        Environment environment = {}) {
        JSONObjectPtr object = GetJSONObject(key, forceReset, environment);
        if (!object) return std::nullopt;
        return Tools::Extensions::JSONExtensions::ConvertIntoDictionary<T>(object);
    }
    // Each member holding an array as a list of records (other members and empty lists left out).
    template <Tools::Extensions::JSONRecord T>
    static std::optional<Tools::Extensions::RecordListMap<T>> GetListedDictionary(const std::string& key,
                                                                                  bool forceReset = false,
                                                                                  Environment environment = {}) {
        JSONObjectPtr object = GetJSONObject(key, forceReset, environment);
        if (!object) return std::nullopt;
        return Tools::Extensions::JSONExtensions::ConvertIntoListedDictionary<T>(object);
    }

    // ---- Removing and housekeeping.

    // Removes the memory entry and the key-list entry at once, and deletes the stored value on the main thread
    // (a store write still pending for the key then writes nothing).
    static void RemoveOne(const std::string& key, Environment environment = {});
    // RemoveOne for every key of the key list, last first; a failure for one key is logged and the rest go on.
    static void RemoveAll(Environment environment = {});
    // Empties the memory layer; the store is untouched.
    static void ClearLists();
    // Counts the writes, removals and clears of the memory layer in this run: a reader that polls a key which
    // never expires need read it again only after this moved.
    static uint64_t Changes();
    // Loads the key list of the current environment (once per run).
    static void Initialize();
    static void CheckIfInitialized();
    static bool IsInitiliazed();

    // Whole milliseconds since 1970-01-01 UTC on the device clock (the system clock without one): the clock of the
    // whole system (cache dates, request signatures, action tokens).
    static double GetTimeStamp();

    // ---- Raw store access, on the store key.
    static std::optional<std::string> GetData(const std::string& key, Environment environment = {});
    // Writes the text and commits the store at once.
    static void StoreData(const std::string& key, const std::string& value, Environment environment = {});
    static void DeleteKey(const std::string& key, Environment environment = {});
    // Whether the store holds the key (the memory layer is not consulted).
    static bool HasDataKey(const std::string& key, Environment environment = {});
    static std::string GetCacheKey(const std::string& key, Environment environment = {});
    static bool NeedProdKey(const std::string& key);

    // Runs the action at once on the host's main thread (or when there is no host to hand it to), otherwise at the
    // next frame through the main-thread executor.
    static void ExecuteOnMainThread(std::function<void()> action);

private:
    // Guards the memory layer, the key lists and the cache's store access. Recursive, because a record's Init run
    // during a read may read the cache again.
    static std::recursive_mutex& Mutex();
    // The entry for the key, from memory or else from the store; lock held.
    static CachedDataPtr FetchEntry(const std::string& key, const Environment& environment);
    static void CacheEntry(const std::string& key, JSONNodePtr data, int64_t time, TIME_UNIT timeUnit,
                           bool keepOnLogout, const Environment& environment);
};

}  // namespace Orvane::Services::DevTools::Cache
