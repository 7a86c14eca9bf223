#pragma once
// Achievement loading with the side named: the player's (isAdmin false) or the back office's. It is also what the
// shop asks for the thresholds that award a product.

#include "metagame/rewards/AchievementsCatalogue.h"
#include "platform/async/Promise.h"

namespace Orvane::Services::MetaGame::Achievements {

class AchievementsSDK {
public:
    AchievementsSDK() = delete;

    // The start-up load of that side.
    static platform::Promise<Model::AchievementsCataloguePtr> Init(bool isAdmin) {
        return Model::AchievementsCatalogue::Get(isAdmin, false, true);
    }
    static platform::Promise<Model::AchievementsCataloguePtr> GetAll(bool isAdmin, bool forceReset) {
        return Model::AchievementsCatalogue::Get(isAdmin, forceReset, false);
    }
};

}  // namespace Orvane::Services::MetaGame::Achievements
