/*
 * Moves a module's state between its JSON form and the data cache: Cache stores what ToJSON
 * returns, and Restore hands the stored object to Init. Both go through virtual calls, so a
 * subclass that overrides neither meets the exceptions thrown here.
 */
#include "backend/DataSaveModule.h"

#include "backend/UserDataSaver.h"
#include "core/data/DataCache.h"

namespace Orvane::Services::CustomUserData {

using DevTools::Cache::DataCache;
using Libs::JSON::NotImplementedException;

void DataSaveModule::Init(const JSONObjectPtr&) {
    throw NotImplementedException("DataSaveModule::Init");
}

DataSaveModule::JSONObjectPtr DataSaveModule::ToJSON() const {
    throw NotImplementedException("DataSaveModule::ToJSON");
}

std::string DataSaveModule::GetPageIndex(const std::string&) const {
    throw NotImplementedException("DataSaveModule::GetPageIndex");
}

void DataSaveModule::Save() {
    UserDataSaver::Cache(*this);
}

void DataSaveModule::Restore(const std::string& key, bool forceReset) {
    JSONObjectPtr stored = DataCache::GetJSONObject(key, forceReset);
    if (!stored) return;
    // Reset comes first so that whatever Init leaves alone starts from its reset value.
    Reset();
    Init(stored);
}

void DataSaveModule::Cache(const std::string& key) const {
    DataCache::CacheJSONObject(key, ToJSON(), Delay, TimeUnit, KeepOnLogout);
}

}  // namespace Orvane::Services::CustomUserData
