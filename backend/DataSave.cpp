/*
 * Keeps the user's custom data as pairs of key and JSON text, in memory and in the data cache, and
 * exchanges them with the server. SetText updates both copies and the key list, then pushes when a
 * count or time limit is reached. GetText looks in memory first and falls back to the cache. Pull
 * asks for the stored keys and lays the reply over both copies. Everything shares one SaveState
 * per run, and value access goes through Instance so that the key list is restored first.
 */
#include "backend/DataSave.h"

#include <algorithm>
#include <map>

#include "backend/DataLoader.h"
#include "backend/RequestHandler.h"
#include "core/data/CustomUserDataStore.h"
#include "core/data/DataCache.h"
#include "platform/loop/RunState.h"
#include "platform/loop/Time.h"

namespace Orvane::Services::CustomUserData {

using Backend::APIResponsePtr;
using DevTools::Cache::DataCache;
using DevTools::Cache::TIME_UNIT;
using Libs::JSON::JSONArray;
using Libs::JSON::JSONObject;
using Libs::JSON::JSONObjectClass;
using Libs::JSON::JSONObjectClassPtr;
using Libs::JSON::JSONString;

namespace {

// What one run keeps in memory; a new host starts afresh, as a new process would.
struct SaveState {
    // Two separate first uses: classUsed starts the push clock, instanceMade restores the key list
    // and the push defaults.
    bool classUsed = false;
    bool instanceMade = false;
    bool timePushEnabled = true;
    bool setPushEnabled = true;
    int32_t maxTimePush = DataSave::DEFAULT_MAX_TIME_PUSH;
    int32_t maxSetPush = DataSave::DEFAULT_MAX_SET_PUSH;
    // Calls of SetText since it last triggered a push; a direct Push or a Clear does not reset it.
    int32_t currentNbSet = 0;
    // Monotonic seconds: a change of the wall clock must neither hold pushes back nor fire them early.
    double lastPush = 0;
    // In order of first appearance, without duplicates. Clear leaves a key listed, so Pull still
    // asks for it.
    std::vector<std::string> cachedKey;
    // Holds only what was set, pulled or read from the cache in this run, and it is all that Push
    // sends.
    std::map<std::string, std::string> cachedData;
};

// The class-wide settings, alive from the class's first use in the run.
SaveState& State() {
    static platform::RunState<SaveState> state;
    SaveState& current = state.Get();
    if (!current.classUsed) {
        current.classUsed = true;
        // Starting from 0 instead could make the time limit look passed at the very first SetText.
        current.lastPush = platform::Time::RealtimeSinceStartup();
    }
    return current;
}

// The store as its first value access makes it: triggers back on with their defaults, and the key list read back,
// so that keys of earlier runs are still pulled and cleared and the next new key does not drop them from the list.
SaveState& Instance() {
    SaveState& state = State();
    if (state.instanceMade) return state;
    state.instanceMade = true;
    // The limit setters work on State alone, so limits set before the first value access are
    // replaced here.
    state.timePushEnabled = state.setPushEnabled = true;
    state.maxTimePush = DataSave::DEFAULT_MAX_TIME_PUSH;
    state.maxSetPush = DataSave::DEFAULT_MAX_SET_PUSH;
    if (auto stored = DataCache::GetJSONArray(DataSave::CACHE_KEY)) {
        for (const auto& key : stored->Children()) {
            if (!key || !key->IsString()) continue;
            if (std::find(state.cachedKey.begin(), state.cachedKey.end(), key->Value()) == state.cachedKey.end()) {
                state.cachedKey.push_back(key->Value());
            }
        }
    }
    return state;
}

// Lists the key when it is new and rewrites the stored list.
void ListKey(SaveState& state, const std::string& key, bool keepOnLogout) {
    // A known key returns before the write, so keepOnLogout takes effect only when a key is added,
    // and then for the whole list.
    if (std::find(state.cachedKey.begin(), state.cachedKey.end(), key) != state.cachedKey.end()) return;
    state.cachedKey.push_back(key);
    auto keys = JSONArray::Make();
    for (const std::string& listed : state.cachedKey) keys->Add(listed);
    DataCache::CacheJSONArray(DataSave::CACHE_KEY, keys, -1, TIME_UNIT::Milliseconds, keepOnLogout);
}

void CacheText(const std::string& key, const std::string& jsonText) {
    DataCache::CacheValue(DataSave::DataCacheKey(key), std::make_shared<JSONString>(jsonText), -1,
                          TIME_UNIT::Milliseconds, false);
}

// A push whose outcome nobody reads.
void PushUnawaited() {
    // A failed push loses nothing locally: the values stay in memory, and the next push sends the
    // whole map again.
    DataSave::Push().Catch([](std::exception_ptr) {});
}

// The registered implementation of the core library's view of this store.
class DataSaveStore final : public DevTools::Cache::CustomUserDataStore {
public:
    std::optional<std::string> GetJSONText(const std::string& key) override { return DataSave::GetText(key); }
    void SetJSONText(const std::string& key, const std::string& jsonText) override { DataSave::SetText(key, jsonText); }
};

DataSaveStore s_store;
// Runs during static initialisation. SetCurrent receives a pointer, so the store is a static
// object defined before this line.
[[maybe_unused]] const bool s_registered = [] {
    DevTools::Cache::CustomUserDataStore::SetCurrent(&s_store);
    return true;
}();

}  // namespace

std::string DataSave::DataCacheKey(const std::string& key) {
    return std::string(CACHE_USER_KEY) + "_" + key;
}

std::vector<std::string> DataSave::CachedKeys() {
    return Instance().cachedKey;
}

bool DataSave::ExistInRam(const std::string& key) {
    const SaveState& state = Instance();
    auto found = state.cachedData.find(key);
    // The text "null" counts as no value, though its entry stays in the map and is still pushed.
    return found != state.cachedData.end() && found->second != "null";
}

bool DataSave::ExistInCache(const std::string& key) {
    Instance();
    return DataCache::GetJSONObject(DataCacheKey(key)) != nullptr;
}

std::optional<std::string> DataSave::RetrieveFromCache(const std::string& key) {
    SaveState& state = Instance();
    auto value = DataCache::GetValue(DataCacheKey(key));
    // Without a cached value the copy in memory stays as it was.
    if (!value || value->IsNull()) return std::nullopt;
    std::string text = value->Value();
    state.cachedData[key] = text;
    return text;
}

void DataSave::SetText(const std::string& key, const std::string& jsonText) {
    SaveState& state = Instance();
    // Push builds its body from this map, so the new text has to be in it before the triggers are
    // checked.
    state.cachedData[key] = jsonText;
    CacheText(key, jsonText);
    ListKey(state, key, true);
    ++state.currentNbSet;
    const double now = platform::Time::RealtimeSinceStartup();
    // With a limit of 3, the third call since the last triggered push fires.
    const bool setTrigger = state.setPushEnabled && state.currentNbSet >= state.maxSetPush;
    // With a limit of 60 and the last push at 100, a call at 160 fires. No timer runs, so time
    // alone pushes nothing until the next SetText.
    const bool timeTrigger = state.timePushEnabled && now - state.lastPush >= state.maxTimePush;
    if (!setTrigger && !timeTrigger) return;
    PushUnawaited();
    // Both triggers restart whichever one fired, without waiting for the outcome of the push.
    state.currentNbSet = 0;
    state.lastPush = now;
}

std::optional<std::string> DataSave::GetText(const std::string& key) {
    if (!ExistInRam(key) && ExistInCache(key)) RetrieveFromCache(key);
    if (!ExistInRam(key)) return std::nullopt;
    // ExistInRam has just found the key, so the lookup inserts nothing, and it has already run
    // Instance.
    return State().cachedData[key];
}

void DataSave::Clear(const std::string& key) {
    Instance().cachedData.erase(key);
    DataCache::RemoveOne(DataCacheKey(key));
    // The erase comes first, so this push carries the remaining values without the key.
    PushUnawaited();
}

void DataSave::ClearCache() {
    SaveState& state = Instance();
    // Memory is emptied before the loop, so the push started by each Clear carries no values;
    // three listed keys mean three such pushes.
    state.cachedData.clear();
    const std::vector<std::string> keys = state.cachedKey;
    for (const std::string& key : keys) Clear(key);
}

platform::Promise<JSONObjectClassPtr> DataSave::Push() {
    auto values = JSONObject::Make();
    // Each text travels as a string, so key "a" with text {"n":1} is sent as "a": "{\"n\":1}".
    for (const auto& [key, text] : Instance().cachedData) values->Add(key, std::make_shared<JSONString>(text));
    auto body = JSONObject::Make();
    body->Add("custom_user_data", values);
    // With no cache key and no data file, Load goes straight to the network. poolRequest is false,
    // so a failed push is not kept in the request pool.
    return Backend::DataLoader::GetOne<JSONObjectClass>(PUSH_URL, std::nullopt, body, std::nullopt, true, std::nullopt,
                                                        false, false, false, true, nullptr, 3, TIME_UNIT::Hours);
}

platform::Promise<APIResponsePtr> DataSave::Pull() {
    Instance();
    auto keys = JSONArray::Make();
    if (auto stored = DataCache::GetJSONArray(CACHE_KEY)) keys = stored;
    auto body = JSONObject::Make();
    body->Add("containers_id", keys);
    return Backend::RequestHandler::Post(PULL_URL, body, true).Then([](const APIResponsePtr& response) {
        const auto pulled = response && response->Data ? response->Data->GetNode("custom_user_data") : nullptr;
        // A reply without the object changes nothing locally and is still handed to the caller.
        if (!pulled || !pulled->IsObject()) return response;
        // The reply arrives later, so the state is looked up again instead of keeping a reference
        // from the request.
        SaveState& state = Instance();
        for (const std::string& key : pulled->Keys()) {
            const auto member = pulled->GetNode(key);
            // Pushed values travel as strings holding their JSON text; anything else is taken as the text itself.
            const std::string text = member->IsString() ? member->Value() : member->ToString();
            ListKey(state, key, false);
            // The server's text replaces the local one. It does not count as a set, so a pull
            // triggers no push.
            state.cachedData[key] = text;
            CacheText(key, text);
        }
        return response;
    });
}

void DataSave::SetMaxTimePush(int32_t timePush) {
    // kDisabled turns the trigger off but keeps the limit: after 30 and then kDisabled,
    // MAX_TIME_PUSH is still 30. SetMaxSetPush works the same way.
    TimePushEnabled() = timePush != kDisabled;
    if (timePush != kDisabled) MAX_TIME_PUSH() = timePush;
}

void DataSave::SetMaxSetPush(int32_t setPush) {
    SetPushEnabled() = setPush != kDisabled;
    if (setPush != kDisabled) MAX_SET_PUSH() = setPush;
}

// This accessor and the three below return references into the run's state, so assigning through
// them changes the settings directly.
bool& DataSave::TimePushEnabled() {
    return State().timePushEnabled;
}
bool& DataSave::SetPushEnabled() {
    return State().setPushEnabled;
}
int32_t& DataSave::MAX_TIME_PUSH() {
    return State().maxTimePush;
}
int32_t& DataSave::MAX_SET_PUSH() {
    return State().maxSetPush;
}

}  // namespace Orvane::Services::CustomUserData
