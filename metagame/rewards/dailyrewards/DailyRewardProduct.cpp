/*
 * Converts a day of the series to and from JSON and moves it between holding a token and having
 * spent it. The product reference, the token and the state share one flat object. Copy relies on
 * this: it writes the day out and reads it back, so a value that ToJSON leaves out is missing from
 * the copy too.
 */
#include "metagame/rewards/dailyrewards/DailyRewardProduct.h"

namespace Orvane::Services::MetaGame::DailyRewards::Model {

using Libs::JSON::JSONObject;

namespace {

constexpr std::pair<DailyRewardProduct::STATE, const char*> kStates[] = {
    {DailyRewardProduct::STATE::CLAIMABLE, "claimable"},
    {DailyRewardProduct::STATE::CLAIMED, "claimed"},
    {DailyRewardProduct::STATE::UNAVAILABLE, "unavailable"},
    {DailyRewardProduct::STATE::MISSED, "missed"},
};

}  // namespace

const char* DailyRewardProduct::StateText(STATE state) {
    for (const auto& [value, text] : kStates)
        if (value == state) return text;
    // Reached only by a value outside the table, such as a number cast to STATE.
    return "claimable";
}

void DailyRewardProduct::Init(const JSONObjectPtr& json) {
    if (!json) return;
    Product = std::make_shared<Shop::ShopProductRef>(json);
    // A record without the key clears a token held before, whereas an unknown state text below
    // keeps the old state.
    if (auto token = (*json)["action_token"].AsObject(); token && json->Has("action_token"))
        ActionToken = std::make_shared<Backend::ActionToken>(token);
    else
        ActionToken = nullptr;
    const std::string state = (*json)["state"].Value();
    for (const auto& [value, text] : kStates)
        if (state == text) State = value;
}

DailyRewardProduct::JSONObjectPtr DailyRewardProduct::ToJSON() const {
    auto json = Product ? Product->ToJSON() : JSONObject::Make();
    if (ActionToken) json->Add("action_token", ActionToken->ToJSON());
    json->Add("state", StateText(State));
    return json;
}

std::shared_ptr<DailyRewardProduct> DailyRewardProduct::Copy() const {
    auto copy = std::make_shared<DailyRewardProduct>();
    copy->Init(ToJSON());
    return copy;
}

void DailyRewardProduct::CreateActionToken(ActionTokenPtr token) {
    // Token and state change together here and in ConsumeActionToken, because IsClaimable looks at
    // the token alone.
    ActionToken = token ? std::move(token) : std::make_shared<Backend::ActionToken>(kActionId, nullptr);
    State = STATE::CLAIMABLE;
}

void DailyRewardProduct::ConsumeActionToken() {
    ActionToken = nullptr;
    State = STATE::CLAIMED;
}

bool DailyRewardProduct::IsDayRecord() const {
    // Both ids are optional, so presence is tested before the text; an empty id counts as none.
    return Product && Product->CategoryId && !Product->CategoryId->empty() && Product->ProductId &&
           !Product->ProductId->empty();
}

}  // namespace Orvane::Services::MetaGame::DailyRewards::Model
