#pragma once
// Every achievement by key, in the order the keys were added, with the one catalogue in memory (Instance) and its
// loading order: memory, the per-key cache entries, the legacy whole-catalogue entry, the backend and the app's
// read-only "achievements.json". At start-up the cached user values and waiting tokens are kept while names,
// descriptions and thresholds come from the shipped file.
//
// The player and the back office keep separate key lists ("ACHIEVEMENT_KEYS", "ACHIEVEMENT_KEYS_ADMIN"), so a
// back-office save never hides the player's entries; the back office reads the shared legacy list while it has
// none of its own. A backend catalogue that arrives after Instance was handed out is merged into that very object.

#include <memory>
#include <string>

#include "core/json/JSONBasedClass.h"
#include "metagame/rewards/Achievement.h"
#include "platform/async/Promise.h"
#include "platform/collections/OrderedMap.h"

namespace Orvane::Services::MetaGame::Achievements::Model {

class AchievementsCatalogue;
using AchievementsCataloguePtr = std::shared_ptr<AchievementsCatalogue>;

class AchievementsCatalogue : public Libs::JSON::JSONBasedClass {
public:
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;
    using AchievementMap = platform::OrderedMap<std::string, AchievementPtr>;

    static constexpr const char* KEYS_CACHE_KEY = "ACHIEVEMENT_KEYS";
    static constexpr const char* ADMIN_KEYS_CACHE_KEY = "ACHIEVEMENT_KEYS_ADMIN";
    static constexpr const char* CACHE_KEY = "ACHIEVEMENTS";
    static constexpr const char* ADMIN_CACHE_KEY = "ACHIEVEMENTS_ADMIN";
    static constexpr const char* FILE_PATH = "achievements.json";
    static constexpr const char* ROUTE = "/achievements/get";
    static constexpr const char* ADMIN_ROUTE = "/admin/achievements/get";
    static constexpr const char* kLegacyUnreadable = "Could not load old achievement data format";

    // Null until the first Get; shared by player and back-office access.
    static AchievementsCataloguePtr Instance;

    AchievementsCatalogue() = default;
    explicit AchievementsCatalogue(const JSONObjectPtr& json) { Init(json); }
    AchievementsCatalogue(const JSONObjectPtr& json, bool sortThresholds) { Init(json, sortThresholds, false); }

    using JSONBasedClass::Init;
    void Init(const JSONObjectPtr& json) override { Init(json, true, false); }
    // One achievement per member that is an object (its "id" becomes the member name); a held key is merged with
    // Achievement::Update. Without keepUserData the map is emptied first.
    void Init(const JSONObjectPtr& json, bool sortThresholds, bool keepUserData);
    // One member per achievement, in the map's order.
    JSONObjectPtr ToJSON() const override;

    // Every achievement under its own key, then the side's key list, then the text to the read-only file store
    // (which writes nothing on a device).
    void Save(bool isAdmin);
    void RegisterActionToken(const std::string& achievementId, const std::string& actionId,
                             const std::string& actionToken, int32_t thresholdIndex);

    static platform::Promise<AchievementsCataloguePtr> Get(bool isAdmin, bool forceReset, bool isInit);

    static std::string Prefix(bool isAdmin) { return isAdmin ? ADMIN_CACHE_KEY : CACHE_KEY; }
    static std::string KeysKey(bool isAdmin) { return isAdmin ? ADMIN_KEYS_CACHE_KEY : KEYS_CACHE_KEY; }

    AchievementMap Achievements;
    bool IsEmpty = true;
    bool IsOutDated = false;  ///< a cached entry was missing or expired: the backend is asked

private:
    void Merge(const std::string& key, const AchievementPtr& fresh, bool keepUserData);
    void LoadPerKey(bool isAdmin);
    void LoadLegacy(bool isAdmin);
    static platform::Promise<AchievementsCataloguePtr> RequestBackend(bool isAdmin);
};

}  // namespace Orvane::Services::MetaGame::Achievements::Model
