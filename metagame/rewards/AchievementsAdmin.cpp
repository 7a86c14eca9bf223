/*
 * Sends a new module configuration to the server and answers with the back-office catalogue read
 * afterwards.
 */
#include "metagame/rewards/AchievementsAdmin.h"

#include "backend/DataLoader.h"
#include "core/json/JSONObjectClass.h"

namespace Orvane::Services::MetaGame::Achievements {

platform::Promise<Model::AchievementsCataloguePtr> AchievementsAdmin::Update(
    const Libs::JSON::JSONObjectPtr& achievementsJson) {
    // The reply itself is not read. GetAll(true) forces a reset, since Get would otherwise hand
    // back the catalogue already in Instance; a failed post skips it.
    return Backend::DataLoader::GetOne<Libs::JSON::JSONObjectClass>(UPDATE_ROUTE, {}, achievementsJson, {}, true, {},
                                                                    true, false, false, true, nullptr, 3,
                                                                    DevTools::Cache::TIME_UNIT::Hours)
        .Then([](const Libs::JSON::JSONObjectClassPtr&) { return GetAll(true); });
}

}  // namespace Orvane::Services::MetaGame::Achievements
