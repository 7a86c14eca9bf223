#pragma once
// What a reset could report: the products it granted and its token. Nothing fills it in this build; Reset resolves
// with none.

#include <memory>
#include <vector>

#include "backend/ActionToken.h"
#include "core/json/JSONBasedClass.h"
#include "metagame/shop/ShopProduct.h"

namespace Orvane::Services::MetaGame::DailyRewards::Model {

class DailyRewardResetResponse : public Libs::JSON::JSONBasedClass {
public:
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;

    using JSONBasedClass::Init;
    // "products" (shop products) and "action_token".
    void Init(const JSONObjectPtr& json) override;
    JSONObjectPtr ToJSON() const override;
    void SetProducts(std::vector<Shop::ShopProductPtr> products) { Products = std::move(products); }

    std::vector<Shop::ShopProductPtr> Products;
    std::shared_ptr<Backend::ActionToken> ActionToken;
};

using DailyRewardResetResponsePtr = std::shared_ptr<DailyRewardResetResponse>;

}  // namespace Orvane::Services::MetaGame::DailyRewards::Model
