/*
 * Loads the catalogue of achievements, keeps it in one shared Instance and stores it again. Get
 * tries Instance, then the per-key cache entries, then the older single entry; when the cache
 * gives nothing or something stale it also asks the backend, and the local file is read for an
 * empty catalogue or when isInit is set. Records from JSON, and backend records that meet an
 * existing Instance, go through Merge, which changes a held record in place. Save writes the
 * per-key entries, their key list and the file that later loads start from.
 */
#include "metagame/rewards/AchievementsCatalogue.h"

#include <optional>

#include "backend/DataLoader.h"
#include "core/data/DataCache.h"
#include "core/log/ZorbelLog.h"
#include "core/web/StreamingAssets.h"

namespace Orvane::Services::MetaGame::Achievements::Model {

using Backend::DataLoader;
using DevTools::Cache::CachedDataPtr;
using DevTools::Cache::DataCache;
using DevTools::Cache::TIME_UNIT;
using Libs::JSON::JSONArray;
using Libs::JSON::JSONArrayPtr;
using Libs::JSON::JSONNode;
using Libs::JSON::JSONNodePtr;
using Libs::JSON::JSONObject;
using Libs::JSON::JSONObjectPtr;
using Tools::Engine::StreamingAssets;
using UI::Console::LogSource;
using UI::Console::ZorbelLog;

AchievementsCataloguePtr AchievementsCatalogue::Instance;

namespace {

// The first element of an entry, when it is an object.
JSONObjectPtr FirstObject(const DevTools::Cache::CachedData& entry) {
    const JSONArrayPtr data = entry.GetJSONArray();
    const JSONNodePtr first = data ? data->GetNode(0) : nullptr;
    return first && first->IsObject() ? first->AsObject() : nullptr;
}

}  // namespace

void AchievementsCatalogue::Init(const JSONObjectPtr& json, bool sortThresholds, bool keepUserData) {
    if (!json) return;
    // Without keepUserData the old records go first, so each entry below is inserted as new; with
    // it, held records are updated and keep their values.
    if (!keepUserData) Achievements.clear();
    for (const auto& [key, node] : json->Members()) {
        if (!node || node->IsNull()) continue;
        const JSONObjectPtr object = node->IsObject() ? node->AsObject() : nullptr;
        if (!object) {
            ZorbelLog::Log(LogSource::Achievements, "Achievement " + key + " is skipped: it is not an object");
            continue;
        }
        // The map key wins over an "id" inside the entry, and the caller's JSON is changed to
        // match.
        object->Set("id", JSONNode::FromObject(key));
        Merge(key, std::make_shared<Achievement>(object, key, sortThresholds), keepUserData);
    }
    // Even an object without entries counts as loaded; no object at all leaves the flag as it was.
    IsEmpty = false;
}

void AchievementsCatalogue::Merge(const std::string& key, const AchievementPtr& fresh, bool keepUserData) {
    auto held = Achievements.find(key);
    if (held != Achievements.end() && held->second) {
        held->second->Update(fresh, keepUserData);
    } else {
        Achievements.insert_or_assign(key, fresh);
    }
}

AchievementsCatalogue::JSONObjectPtr AchievementsCatalogue::ToJSON() const {
    auto json = JSONObject::Make();
    for (const auto& [key, achievement] : Achievements)
        if (achievement) json->Add(key, achievement->ToJSON());
    return json;
}

void AchievementsCatalogue::Save(bool isAdmin) {
    auto keys = JSONArray::Make();
    for (const auto& [key, achievement] : Achievements) {
        keys->Add(key);
        if (achievement) achievement->Save(isAdmin);
    }
    // LoadPerKey starts from this list, so a record whose key is missing here would not be loaded
    // from its entry.
    DataCache::CacheJSONArray(KeysKey(isAdmin), keys, -1, TIME_UNIT::Milliseconds, false);
    StreamingAssets::SaveObject(FILE_PATH, ToJSON());
}

void AchievementsCatalogue::RegisterActionToken(const std::string& achievementId, const std::string& actionId,
                                                const std::string& actionToken, int32_t thresholdIndex) {
    auto found = Achievements.find(achievementId);
    if (found == Achievements.end() || !found->second) {
        ZorbelLog::Log(LogSource::Achievements, "Achievement not found with id : " + achievementId);
        return;
    }
    found->second->RegisterActionToken(actionId, actionToken, thresholdIndex);
}

void AchievementsCatalogue::LoadPerKey(bool isAdmin) {
    JSONArrayPtr keys = DataCache::GetJSONArray(KeysKey(isAdmin));
    // Before the lists were split, both sides shared the player's.
    if (!keys && isAdmin) keys = DataCache::GetJSONArray(KEYS_CACHE_KEY);
    if (!keys) return;
    // Must match the key that Achievement::Save builds: prefix, underscore, id.
    const std::string prefix = Prefix(isAdmin) + "_";
    for (const JSONNodePtr& node : keys->Items()) {
        const std::string key = node ? node->Value() : std::string();
        if (key.empty()) continue;
        CachedDataPtr entry;
        DataCache::GetJSONArray(prefix + key, entry);
        if (!entry) {
            IsOutDated = true;
            continue;
        }
        // An expired entry is still used, but the flag makes Get ask the backend as well.
        if (!entry->IsValid()) IsOutDated = true;
        const JSONObjectPtr object = FirstObject(*entry);
        if (!object) {
            ZorbelLog::Log(LogSource::Achievements,
                           "Achievement " + key + " is skipped: its cache entry is not an object");
            IsOutDated = true;
            continue;
        }
        // An entry stored in this run as plain JSON holds no record to hand back: one is read from it.
        AchievementPtr achievement = entry->Extract<Achievement>(key);
        if (!achievement) achievement = std::make_shared<Achievement>(object, key, true);
        Achievements.insert_or_assign(key, achievement);
        IsEmpty = false;
    }
}

void AchievementsCatalogue::LoadLegacy(bool isAdmin) {
    try {
        CachedDataPtr entry;
        DataCache::GetJSONArray(Prefix(isAdmin), entry);
        if (!entry || !entry->GetJSONArray()) return;
        const JSONObjectPtr legacy = FirstObject(*entry);
        if (!legacy) throw std::runtime_error("not a catalogue");
        Init(legacy, true, false);
        IsEmpty = false;
        // Splits the single entry into one per key, so that the next LoadPerKey can find the
        // records without this path.
        Save(isAdmin);
        if (!entry->IsValid()) IsOutDated = true;
    } catch (const std::exception&) {
        ZorbelLog::LogWarning(LogSource::Achievements, kLegacyUnreadable);
        // Records read before the failure are dropped, so that Get goes on as if nothing had been
        // cached.
        Achievements.clear();
        IsEmpty = true;
    }
}

platform::Promise<AchievementsCataloguePtr> AchievementsCatalogue::RequestBackend(bool isAdmin) {
    return DataLoader::GetOne<AchievementsCatalogue>(isAdmin ? ADMIN_ROUTE : ROUTE, "achievements", nullptr, {}, true,
                                                     {}, isAdmin, false, false, true, nullptr, 3, TIME_UNIT::Hours)
        .Then([isAdmin](const AchievementsCataloguePtr& fresh) {
            if (!fresh) throw std::runtime_error(std::string("No achievements in the reply of ") + ROUTE);
            // Callers hold Instance: a late answer changes that object rather than replacing it.
            if (Instance) {
                // keepUserData is false, so the backend's value replaces the held one, while
                // Update carries waiting tokens over to matching steps. Keys the backend did not
                // send stay in Instance.
                for (const auto& [key, achievement] : fresh->Achievements) Instance->Merge(key, achievement, false);
                Instance->IsEmpty = false;
            } else {
                Instance = fresh;
            }
            Instance->Save(isAdmin);
            return Instance;
        });
}

platform::Promise<AchievementsCataloguePtr> AchievementsCatalogue::Get(bool isAdmin, bool forceReset, bool isInit) {
    using Result = platform::Promise<AchievementsCataloguePtr>;
    if (Instance && !forceReset) return Result::Resolved(Instance);
    auto catalogue = std::make_shared<AchievementsCatalogue>();
    catalogue->LoadPerKey(isAdmin);
    if (catalogue->IsEmpty) catalogue->LoadLegacy(isAdmin);
    std::optional<Result> backend;
    // The request starts even if a stale catalogue is returned just below; its answer is then
    // merged into Instance and saved in the background.
    if (catalogue->IsEmpty || catalogue->IsOutDated) backend = RequestBackend(isAdmin);
    if (!catalogue->IsEmpty) {
        Instance = catalogue;
        if (!isInit) return Result::Resolved(catalogue);
    }
    return StreamingAssets::GetObject(FILE_PATH)
        .Catch([](std::exception_ptr error) {
            ZorbelLog::Log(LogSource::Achievements, platform::ErrorMessage(error));
            // A file that cannot be read does not fail the call: the null lets the chain go on to
            // the choice below.
            return JSONObjectPtr{};
        })
        .Then([catalogue, backend, isAdmin, isInit](const JSONObjectPtr& content) -> Result {
            // Nothing was cached and there is no file content, so the caller has to wait for the
            // backend.
            if (!content && catalogue->IsEmpty && backend) return *backend;
            // With isInit the file's names and thresholds go over the cached records, but a cached
            // value of 60 stays 60 even if the file says 0. Without it the catalogue is still
            // empty at this point, so clearing it loses nothing.
            catalogue->Init(content, true, isInit);
            Instance = catalogue;
            catalogue->Save(isAdmin);
            return Result::Resolved(catalogue);
        });
}

}  // namespace Orvane::Services::MetaGame::Achievements::Model
