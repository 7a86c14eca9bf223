/*
 * Converts the check-in record to and from JSON, which is also how it is copied.
 */
#include "metagame/rewards/dailyrewards/DailyRewardCheckinResponse.h"

namespace Orvane::Services::MetaGame::DailyRewards::Model {

using Libs::JSON::JSONObject;

void DailyRewardCheckinResponse::Init(const JSONObjectPtr& json) {
    // A null object leaves the current values untouched.
    if (!json) return;
    ShouldRestore = (*json)["should_restore"].AsBool();
    ShouldClaim = (*json)["should_claim"].AsBool();
    auto token = (*json)["action_token"].AsObject();
    // Without an object under this key the token becomes null, so a second Init also drops an
    // earlier token.
    ActionToken = token && json->Has("action_token") ? std::make_shared<Backend::ActionToken>(token) : nullptr;
}

DailyRewardCheckinResponse::JSONObjectPtr DailyRewardCheckinResponse::ToJSON() const {
    auto json = JSONObject::Make();
    json->Add("should_restore", ShouldRestore);
    json->Add("should_claim", ShouldClaim);
    if (ActionToken) json->Add("action_token", ActionToken->ToJSON());
    return json;
}

std::shared_ptr<DailyRewardCheckinResponse> DailyRewardCheckinResponse::Copy() const {
    auto copy = std::make_shared<DailyRewardCheckinResponse>();
    // The copy goes through JSON, so a new field must be added to both ToJSON and Init or copies
    // will lose it.
    copy->Init(ToJSON());
    return copy;
}

void DailyRewardCheckinResponse::ConsumeActionToken() {
    ActionToken = nullptr;
    ShouldClaim = false;
}

}  // namespace Orvane::Services::MetaGame::DailyRewards::Model
