#pragma once
// The back office's view of the daily rewards: the application's "daily_reward" module as the back office holds it,
// and its update. Back-office requests need the member's session; nothing in the game calls this.

#include "metagame/rewards/dailyrewards/DailyRewardConfig.h"
#include "platform/async/Promise.h"

namespace Orvane::Services::MetaGame::DailyRewards {

class DailyRewardAdmin {
public:
    static constexpr const char* UPDATE_ROUTE = "/admin/application/module/update";

    DailyRewardAdmin() = delete;

    // The selected application for admin use, reloaded by its slug, and its module.
    static platform::Promise<Model::DailyRewardConfigPtr> Get(bool forceReset);
    // Posts the module's JSON, then Get with forceReset.
    static platform::Promise<Model::DailyRewardConfigPtr> Update(const Libs::JSON::JSONObjectPtr& dailyRewardsJson);
};

}  // namespace Orvane::Services::MetaGame::DailyRewards
