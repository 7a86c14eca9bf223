/*
 * Reads and updates the reward module through the back office, with Update ending in Get so that
 * both give back a typed config made by DailyRewardController::ConfigOf.
 */
#include "metagame/rewards/dailyrewards/DailyRewardAdmin.h"

#include <stdexcept>

#include "backend/ApplicationController.h"
#include "backend/DataLoader.h"
#include "metagame/rewards/dailyrewards/DailyRewardController.h"

namespace Orvane::Services::MetaGame::DailyRewards {

using Backend::Application;
using Backend::ApplicationController;
using ApplicationPtr = std::shared_ptr<Application>;

platform::Promise<Model::DailyRewardConfigPtr> DailyRewardAdmin::Get(bool forceReset) {
    return ApplicationController::GetSelectedApplication(true)
        .Then([forceReset](const ApplicationPtr& selected) {
            // The slug is dereferenced on the next line, so a selection without one is refused
            // just like no selection.
            if (!selected || !selected->Slug) throw std::runtime_error(ApplicationController::kNoApplication);
            return ApplicationController::GetOne(*selected->Slug, true, forceReset);
        })
        .Then([](const ApplicationPtr& application) { return DailyRewardController::ConfigOf(application); });
}

platform::Promise<Model::DailyRewardConfigPtr> DailyRewardAdmin::Update(
    const Libs::JSON::JSONObjectPtr& dailyRewardsJson) {
    // The application the post answers with is ignored; the caller receives the config from the
    // forced reload, not the JSON it sent.
    return Backend::DataLoader::GetOne<Application>(UPDATE_ROUTE, {}, dailyRewardsJson, {}, true, {}, true, false,
                                                    false, true)
        .Then([](const ApplicationPtr&) { return Get(true); });
}

}  // namespace Orvane::Services::MetaGame::DailyRewards
