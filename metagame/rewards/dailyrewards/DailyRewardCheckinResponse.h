#pragma once
// The check-in record ("DAILY_REWARD_CHECK_IN"): whether the series waits for a restore or a reset, whether it waits
// for the claim of its last day, and the token of the last check-in.

#include <memory>

#include "backend/ActionToken.h"
#include "core/json/JSONBasedClass.h"

namespace Orvane::Services::MetaGame::DailyRewards::Model {

class DailyRewardCheckinResponse : public Libs::JSON::JSONBasedClass {
public:
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;
    using ActionTokenPtr = std::shared_ptr<Backend::ActionToken>;

    using JSONBasedClass::Init;
    // "should_restore", "should_claim", "action_token" (an object).
    void Init(const JSONObjectPtr& json) override;
    // The same keys; "action_token" only when held.
    JSONObjectPtr ToJSON() const override;

    std::shared_ptr<DailyRewardCheckinResponse> Copy() const;

    void SetShouldRestore(bool value) { ShouldRestore = value; }
    void SetShouldClaim(bool value) { ShouldClaim = value; }
    void CreateActionToken(ActionTokenPtr token) { ActionToken = std::move(token); }
    // Drops the token and clears ShouldClaim.
    void ConsumeActionToken();

    bool ShouldRestore = false;
    bool ShouldClaim = false;
    ActionTokenPtr ActionToken;
};

using DailyRewardCheckinResponsePtr = std::shared_ptr<DailyRewardCheckinResponse>;

}  // namespace Orvane::Services::MetaGame::DailyRewards::Model
