#pragma once
// One day of the daily-reward series: the product it grants, the one-time token a check-in gave it while it waits to
// be claimed, and the state the calendar shows, recomputed on every load.

#include <memory>

#include "backend/ActionToken.h"
#include "core/json/JSONBasedClass.h"
#include "metagame/shop/ShopProductRef.h"
#include "platform/reflect/EnumNames.h"

namespace Orvane::Services::MetaGame::DailyRewards::Model {

class DailyRewardProduct : public Libs::JSON::JSONBasedClass {
public:
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;
    using ActionTokenPtr = std::shared_ptr<Backend::ActionToken>;

    enum class STATE { CLAIMABLE = 0, CLAIMED = 1, UNAVAILABLE = 2, MISSED = 3 };

    static constexpr const char* kActionId = "daily_reward";

    DailyRewardProduct() : Product(std::make_shared<Shop::ShopProductRef>()) {}
    using JSONBasedClass::Init;
    // The reference's keys at the top level, "action_token" (an object) and "state" (exact text; anything else
    // leaves the state).
    void Init(const JSONObjectPtr& json) override;
    // The reference's keys, "action_token" only when held, and "state" always.
    JSONObjectPtr ToJSON() const override;

    // An independent record of the same values, token included, so that marks made on it touch nothing in memory.
    std::shared_ptr<DailyRewardProduct> Copy() const;

    bool IsClaimable() const { return ActionToken != nullptr; }
    // Keeps the token (a new "daily_reward" token without data when none is given) and makes the day claimable.
    void CreateActionToken(ActionTokenPtr token = nullptr);
    void ConsumeActionToken();
    void SetState(STATE state) { State = state; }
    // A record that names a product (its category and id); the series is refused otherwise.
    bool IsDayRecord() const;

    static const char* StateText(STATE state);

    Shop::ShopProductRefPtr Product;
    ActionTokenPtr ActionToken;
    STATE State = STATE::CLAIMABLE;
};

using DailyRewardProductPtr = std::shared_ptr<DailyRewardProduct>;

}  // namespace Orvane::Services::MetaGame::DailyRewards::Model

template <>
struct platform::EnumNames<Orvane::Services::MetaGame::DailyRewards::Model::DailyRewardProduct::STATE> {
    using STATE = Orvane::Services::MetaGame::DailyRewards::Model::DailyRewardProduct::STATE;
    static constexpr EnumEntry<STATE> Entries[] = {{STATE::CLAIMABLE, "CLAIMABLE"},
                                                   {STATE::CLAIMED, "CLAIMED"},
                                                   {STATE::UNAVAILABLE, "UNAVAILABLE"},
                                                   {STATE::MISSED, "MISSED"}};
};
