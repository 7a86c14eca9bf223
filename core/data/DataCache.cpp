/*
 * Combines a per-run memory map with the persistent store, and keeps for each store key of a key
 * list the keys that RemoveAll drops. Cache writes and removals change memory under the lock, then
 * pass a second step to the main thread, which locks again and looks the state up afresh. Reads go
 * through FetchEntry, which loads an entry missing from memory and leaves the expiry check to its
 * callers. The raw store functions go straight to the store and leave the memory map alone.
 */
#include "core/data/DataCache.h"

#include <chrono>
#include <exception>
#include <limits>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "core/engine/MainThreadExecutor.h"
#include "core/log/ZorbelLog.h"
#include "platform/loop/RunState.h"
#include "platform/store/KeyValueStore.h"

namespace Orvane::Services::DevTools::Cache {

using Libs::JSON::JSONArray;
using Libs::JSON::JSONNode;
using Libs::JSON::JSONNull;
using Libs::JSON::JSONObject;
using Libs::JSON::JSONString;
using UI::Console::ZorbelLog;

namespace {

// Everything the cache keeps for one run; guarded by DataCache::Mutex().
struct CacheState {
    // Entries by store key, so that one key cached under two environments keeps two entries.
    std::unordered_map<std::string, CachedDataPtr> entries;
    // The key lists by their own store key ("key_for_keys", "STAGE_key_for_keys"), each read on first use.
    std::unordered_map<std::string, Libs::JSON::JSONArrayPtr> keyLists;
    // Part of the run's state, so a new run loads its key list again.
    bool initialized = false;
    // Raised by CacheEntry, RemoveOne and ClearLists, but not when a read loads an entry from the
    // store.
    uint64_t changes = 0;
};

// A new run starts from an empty memory layer, as a new process would; lock held.
CacheState& Synced() {
    static platform::RunState<CacheState> state;
    return state.Get();
}

int64_t Lifetime(int64_t time, TIME_UNIT unit) {
    int64_t product = 0;
    // For example, 1000000000000 days is 8.64e19 ms, above the int64_t limit of about 9.22e18, so
    // the result is the maximum. A wrapped product could turn a long lifetime negative or short.
    if (__builtin_mul_overflow(time, static_cast<int64_t>(unit), &product)) {
        // Beyond any date: forever either way, but keep the sign the caller meant.
        return time < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    }
    return product;
}

platform::KeyValueStore& Store() {
    return platform::KeyValueStore::Current();
}

std::string StoreText(const std::string& storeKey) {
    return Store().GetString(storeKey);
}

void WriteStore(const std::string& storeKey, const std::string& text) {
    platform::KeyValueStore& store = Store();
    store.SetString(storeKey, text);
    store.Commit();
}

// The key list of an environment, read from the store the first time; lock held.
Libs::JSON::JSONArrayPtr KeyList(CacheState& state, const std::string& listKey) {
    // The returned list is the shared one, so a caller that adds or removes a key changes the
    // state and must write the list back itself.
    auto found = state.keyLists.find(listKey);
    if (found != state.keyLists.end()) return found->second;
    auto list = JSONArray::Make();
    const std::string text = StoreText(listKey);
    if (!text.empty()) {
        try {
            // Text that does not parse, or is not an array, leaves the new empty list in place.
            // That list is kept for the run, so the text is not parsed again, and the next list
            // write replaces it in the store.
            if (auto parsed = JSONNode::Parse(text)->AsArray()) list = parsed;
        } catch (const std::exception& e) {
            ZorbelLog::LogError(e);
        }
    }
    state.keyLists.emplace(listKey, list);
    return list;
}

bool ListHolds(const Libs::JSON::JSONArray& list, const std::string& key) {
    for (const auto& item : list.Items()) {
        if (item && item->Value() == key) return true;
    }
    return false;
}

// Removes the last element equal to the key; whether there was one.
bool RemoveLast(Libs::JSON::JSONArray& list, const std::string& key) {
    // Searching from the end suits RemoveAll, which removes the last key first and so finds its
    // match without walking the whole list.
    for (int i = list.Count() - 1; i >= 0; --i) {
        const auto item = list.GetNode(i);
        if (item && item->Value() == key) {
            list.Remove(i);
            return true;
        }
    }
    return false;
}

}  // namespace

std::recursive_mutex& DataCache::Mutex() {
    // Created on first use, so that code running in another file's static initialiser can already
    // lock it.
    static std::recursive_mutex mutex;
    return mutex;
}

// ---- Keys and store ----

bool DataCache::NeedProdKey(const std::string& key) {
    return key == "WORKSPACE_SETTINGS" || key == "SYMBOLS";
}

std::string DataCache::GetCacheKey(const std::string& key, Environment environment) {
    const ENVIRONMENT resolved = Tools::WorkspaceEnvironment::Resolve(environment);
    if (resolved == ENVIRONMENT::PRODUCTION || NeedProdKey(key)) return key;
    return std::string(Tools::WorkspaceEnvironment::Name(resolved)) + "_" + key;
}

std::optional<std::string> DataCache::GetData(const std::string& key, Environment environment) {
    std::lock_guard lock(Mutex());
    const std::string storeKey = GetCacheKey(key, environment);
    // Asking for the key first tells an absent key, which gives nothing, from a key stored with
    // empty text, which gives an empty string.
    if (!Store().HasKey(storeKey)) return std::nullopt;
    return StoreText(storeKey);
}

void DataCache::StoreData(const std::string& key, const std::string& value, Environment environment) {
    std::lock_guard lock(Mutex());
    // Only the store changes: an entry already in memory goes on answering reads, and the key does
    // not join the key list.
    WriteStore(GetCacheKey(key, environment), value);
}

void DataCache::DeleteKey(const std::string& key, Environment environment) {
    std::lock_guard lock(Mutex());
    platform::KeyValueStore& store = Store();
    store.DeleteKey(GetCacheKey(key, environment));
    store.Commit();
}

bool DataCache::HasDataKey(const std::string& key, Environment environment) {
    std::lock_guard lock(Mutex());
    return Store().HasKey(GetCacheKey(key, environment));
}

double DataCache::GetTimeStamp() {
    using namespace std::chrono;
    // Both branches must give the same time type, hence the cast of the system clock to
    // microseconds. The result is then rounded down to whole milliseconds, so 1999 microseconds
    // counts as 1.
    const platform::DeviceClock::Instant now = platform::DeviceClock::HasCurrent()
                                                   ? platform::DeviceClock::Current().UtcNow()
                                                   : time_point_cast<microseconds>(system_clock::now());
    return static_cast<double>(floor<milliseconds>(now - JAN1_ST1970).count());
}

void DataCache::ExecuteOnMainThread(std::function<void()> action) {
    if (!action) return;
    // Without a host no frame would come to run a queued action, so it runs here, on the calling
    // thread.
    if (platform::Host::IsMainThread() || !platform::Host::TryCurrent()) {
        action();
    } else {
        Tools::Engine::MainThreadExecutor::ExecuteInUpdate(std::move(action));
    }
}

// ---- Key list ----

void DataCache::Initialize() {
    std::lock_guard lock(Mutex());
    CacheState& state = Synced();
    if (state.initialized) return;
    KeyList(state, GetCacheKey(KEY_FOR_KEYS));
    state.initialized = true;
}

void DataCache::CheckIfInitialized() {
    Initialize();
}

bool DataCache::IsInitiliazed() {
    std::lock_guard lock(Mutex());
    return Synced().initialized;
}

// ---- Writing ----

void DataCache::CacheEntry(const std::string& key, JSONNodePtr data, int64_t time, TIME_UNIT timeUnit,
                           bool keepOnLogout, const Environment& environment) {
    // Both store keys are worked out before anything is queued, so the memory entry and the later
    // store write use the same environment.
    const std::string storeKey = GetCacheKey(key, environment);
    const std::string listKey = GetCacheKey(KEY_FOR_KEYS, environment);
    {
        std::lock_guard lock(Mutex());
        CheckIfInitialized();
        // A new entry object takes the old one's place, so a caller still holding the old pointer
        // keeps seeing the old data and date.
        Synced().entries[storeKey] =
            std::make_shared<CachedData>(std::move(data), Lifetime(time, timeUnit), GetTimeStamp());
        ++Synced().changes;
    }
    // The strings are captured by copy because the action may run after this call has returned. It
    // takes the lock itself, since the one above is released by then.
    ExecuteOnMainThread([key, storeKey, listKey, keepOnLogout] {
        std::lock_guard lock(Mutex());
        CacheState& state = Synced();
        auto entry = state.entries.find(storeKey);
        // Removed (or a new run) meanwhile: nothing to write.
        if (entry == state.entries.end() || !entry->second) return;
        WriteStore(storeKey, entry->second->ToString());
        // Returning here leaves the key unlisted, and RemoveAll only visits listed keys.
        if (keepOnLogout) return;
        auto list = KeyList(state, listKey);
        if (ListHolds(*list, key)) return;
        // The plain key is listed, not the store key, because RemoveOne adds the environment's
        // prefix itself. Listing "STAGE_scores" would make it look for "STAGE_STAGE_scores".
        list->Add(key);
        WriteStore(listKey, list->ToString());
    });
}

void DataCache::CacheJSONArray(const std::string& key, const JSONArrayPtr& array, int64_t time, TIME_UNIT timeUnit,
                               bool keepOnLogout, Environment environment) {
    CacheEntry(key, array, time, timeUnit, keepOnLogout, environment);
}

void DataCache::CacheJSONObject(const std::string& key, const JSONObjectPtr& object, int64_t time, TIME_UNIT timeUnit,
                                bool keepOnLogout, Environment environment) {
    auto array = JSONArray::Make();
    array->Add(object);
    CacheEntry(key, array, time, timeUnit, keepOnLogout, environment);
}

void DataCache::CacheValue(const std::string& key, const JSONNodePtr& value, int64_t time, TIME_UNIT timeUnit,
                           bool keepOnLogout, Environment environment) {
    auto holder = JSONObject::Make();
    // Set, not Add: an empty text or a null is a value too.
    holder->Set("value", value ? value : std::make_shared<JSONNull>());
    CacheJSONObject(key, holder, time, timeUnit, keepOnLogout, environment);
}

void DataCache::CacheList(const std::string& key, std::nullopt_t, int64_t, TIME_UNIT, bool, Environment environment) {
    RemoveOne(key, environment);
}

// ---- Reading ----

CachedDataPtr DataCache::FetchEntry(const std::string& key, const Environment& environment) {
    // Expiry is not tested here, so that the overloads with `cachedData` can hand back an expired
    // entry too.
    CheckIfInitialized();
    CacheState& state = Synced();
    const std::string storeKey = GetCacheKey(key, environment);
    if (auto found = state.entries.find(storeKey); found != state.entries.end()) {
        if (found->second) return found->second;
        RemoveOne(key, environment);
        return nullptr;
    }
    const std::string text = StoreText(storeKey);
    // Empty text counts as no entry: nothing is logged and no key is removed.
    if (text.empty()) return nullptr;
    CachedDataPtr entry;
    try {
        JSONObjectPtr stored = JSONNode::Parse(text)->AsObject();
        // Thrown so that valid JSON of the wrong kind reaches the same handler as text that does
        // not parse.
        if (!stored) throw std::runtime_error("the stored value of '" + storeKey + "' is not a JSON object");
        entry = std::make_shared<CachedData>(stored);
    } catch (const std::exception& e) {
        ZorbelLog::LogError(std::string("Error : ") + e.what());
        RemoveOne(key, environment);
        return nullptr;
    }
    // Kept in memory so that later reads find this same object, along with any records it has been
    // converted into.
    state.entries[storeKey] = entry;
    return entry;
}

DataCache::JSONArrayPtr DataCache::GetJSONArray(const std::string& key, CachedDataPtr& cachedData, bool,
                                                Environment environment) {
    std::lock_guard lock(Mutex());
    const std::string storeKey = GetCacheKey(key, environment);
    CheckIfInitialized();
    // Must be read before FetchEntry, which adds a loaded entry to the map and would make a first
    // read look like a memory hit.
    const bool inMemory = Synced().entries.count(storeKey) > 0;
    cachedData = FetchEntry(key, environment);
    if (!cachedData || !cachedData->IsValid()) return nullptr;
    JSONArrayPtr kept = cachedData->GetJSONArray();
    if (!kept || !inMemory) return kept;
    // A deep copy: records inside become their ToJSON objects.
    return kept->Clone()->AsArray();
}

DataCache::JSONArrayPtr DataCache::GetJSONArray(const std::string& key, bool forceReset, Environment environment) {
    CachedDataPtr cachedData;
    return GetJSONArray(key, cachedData, forceReset, environment);
}

DataCache::JSONObjectPtr DataCache::GetJSONObject(const std::string& key, CachedDataPtr& cachedData, bool,
                                                  Environment environment) {
    std::lock_guard lock(Mutex());
    cachedData = FetchEntry(key, environment);
    if (!cachedData || !cachedData->IsValid()) return nullptr;
    JSONArrayPtr kept = cachedData->GetJSONArray();
    // An entry can be valid and still hold an empty array, which has no first element to return.
    if (!kept || kept->Count() == 0) return nullptr;
    JSONNodePtr first = kept->GetNode(0);
    return first ? first->AsObject() : nullptr;
}

DataCache::JSONObjectPtr DataCache::GetJSONObject(const std::string& key, bool forceReset, Environment environment) {
    CachedDataPtr cachedData;
    return GetJSONObject(key, cachedData, forceReset, environment);
}

DataCache::JSONNodePtr DataCache::GetValue(const std::string& key, const JSONNodePtr& defaultValue, bool forceReset,
                                           Environment environment) {
    JSONObjectPtr object = GetJSONObject(key, forceReset, environment);
    if (!object) return defaultValue;
    JSONNodePtr value = object->GetNode("value");
    return value ? value : std::make_shared<JSONNull>();
}

// ---- Removing ----

void DataCache::RemoveOne(const std::string& key, Environment environment) {
    const std::string storeKey = GetCacheKey(key, environment);
    const std::string listKey = GetCacheKey(KEY_FOR_KEYS, environment);
    bool listChanged = false;
    {
        std::lock_guard lock(Mutex());
        CheckIfInitialized();
        CacheState& state = Synced();
        // The list changes in memory at once, and the flag tells the later action whether the
        // stored list needs rewriting. A key that was never listed therefore costs no list write.
        listChanged = RemoveLast(*KeyList(state, listKey), key);
        // Erasing an absent key does nothing, yet the change is still counted below.
        state.entries.erase(storeKey);
        ++state.changes;
    }
    ExecuteOnMainThread([storeKey, listKey, listChanged] {
        std::lock_guard lock(Mutex());
        CacheState& state = Synced();
        platform::KeyValueStore& store = Store();
        if (store.HasKey(storeKey)) {
            store.DeleteKey(storeKey);
            store.Commit();
        }
        // The list is looked up again, so the text written includes changes made since the removal
        // was queued.
        if (listChanged) WriteStore(listKey, KeyList(state, listKey)->ToString());
    });
}

void DataCache::RemoveAll(Environment environment) {
    // The keys are copied first because RemoveOne takes them out of the very list being walked,
    // which would upset the iteration.
    std::vector<std::string> keys;
    {
        std::lock_guard lock(Mutex());
        CheckIfInitialized();
        for (const auto& item : KeyList(Synced(), GetCacheKey(KEY_FOR_KEYS, environment))->Items()) {
            keys.push_back(item ? item->Value() : std::string());
        }
    }
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        try {
            // The lock is not held across the loop; RemoveOne takes it for each key, so other
            // threads can get in between two removals.
            RemoveOne(*key, environment);
        } catch (const std::exception& e) {
            ZorbelLog::LogError(e);
        }
    }
}

void DataCache::ClearLists() {
    std::lock_guard lock(Mutex());
    // The key lists and the initialized flag stay. A store write still waiting for the main thread
    // finds no entry afterwards and writes nothing.
    Synced().entries.clear();
    ++Synced().changes;
}

uint64_t DataCache::Changes() {
    std::lock_guard lock(Mutex());
    // The count lives in the run's state and starts again from 0 in a new run, so a reader should
    // test for a different value, not a larger one.
    return Synced().changes;
}

}  // namespace Orvane::Services::DevTools::Cache
