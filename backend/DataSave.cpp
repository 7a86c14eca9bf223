#include "backend/DataSave.h"

#include <algorithm>
#include <map>
#include <vector>

#include "core/data/CustomUserDataStore.h"
#include "core/data/DataCache.h"
#include "platform/loop/RunState.h"

namespace Orvane::Services::CustomUserData {

using DevTools::Cache::DataCache;
using DevTools::Cache::TIME_UNIT;
using Libs::JSON::JSONArray;
using Libs::JSON::JSONString;

namespace {

// What one run keeps in memory; a new host starts afresh, as a new process would.
struct SaveState {
    std::vector<std::string> cachedKey;
    std::map<std::string, std::string> cachedData;
};

SaveState& State() {
    static platform::RunState<SaveState> state;
    return state.Get();
}

// The registered implementation of the core library's view of this store.
class DataSaveStore final : public DevTools::Cache::CustomUserDataStore {
public:
    std::optional<std::string> GetJSONText(const std::string& key) override { return DataSave::GetText(key); }
    void SetJSONText(const std::string& key, const std::string& jsonText) override { DataSave::SetText(key, jsonText); }
};

DataSaveStore s_store;
[[maybe_unused]] const bool s_registered = [] {
    DevTools::Cache::CustomUserDataStore::SetCurrent(&s_store);
    return true;
}();

}  // namespace

std::string DataSave::DataCacheKey(const std::string& key) {
    return std::string(CACHE_USER_KEY) + "_" + key;
}

bool DataSave::ExistInRam(const std::string& key) {
    const SaveState& state = State();
    auto found = state.cachedData.find(key);
    return found != state.cachedData.end() && found->second != "null";
}

bool DataSave::ExistInCache(const std::string& key) {
    return DataCache::GetJSONObject(DataCacheKey(key)) != nullptr;
}

std::optional<std::string> DataSave::RetrieveFromCache(const std::string& key) {
    auto value = DataCache::GetValue(DataCacheKey(key));
    if (!value || value->IsNull()) return std::nullopt;
    std::string text = value->Value();
    State().cachedData[key] = text;
    return text;
}

void DataSave::SetText(const std::string& key, const std::string& jsonText) {
    SaveState& state = State();
    state.cachedData[key] = jsonText;
    DataCache::CacheValue(DataCacheKey(key), std::make_shared<JSONString>(jsonText), -1, TIME_UNIT::Milliseconds,
                          false);
    if (std::find(state.cachedKey.begin(), state.cachedKey.end(), key) != state.cachedKey.end()) return;
    state.cachedKey.push_back(key);
    auto keys = JSONArray::Make();
    for (const std::string& listed : state.cachedKey) keys->Add(listed);
    DataCache::CacheJSONArray(CACHE_KEY, keys, -1, TIME_UNIT::Milliseconds, true);
}

std::optional<std::string> DataSave::GetText(const std::string& key) {
    if (!ExistInRam(key) && ExistInCache(key)) RetrieveFromCache(key);
    if (!ExistInRam(key)) return std::nullopt;
    return State().cachedData[key];
}

}  // namespace Orvane::Services::CustomUserData
