#pragma once
// The back office's access to the achievement module: its catalogue, and an update of the module's configuration
// after which the catalogue is read again.

#include "metagame/rewards/AchievementsCatalogue.h"
#include "platform/async/Promise.h"

namespace Orvane::Services::MetaGame::Achievements {

class AchievementsAdmin {
public:
    static constexpr const char* UPDATE_ROUTE = "/admin/application/module/update";

    AchievementsAdmin() = delete;

    static platform::Promise<Model::AchievementsCataloguePtr> GetAll(bool forceReset) {
        return Model::AchievementsCatalogue::Get(true, forceReset, false);
    }
    // Posts the object as it is; once the server took it, the back-office catalogue is loaded again.
    static platform::Promise<Model::AchievementsCataloguePtr> Update(const Libs::JSON::JSONObjectPtr& achievementsJson);
};

}  // namespace Orvane::Services::MetaGame::Achievements
