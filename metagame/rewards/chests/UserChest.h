#pragma once
// A chest the player owns in one of the slots: the chest product's keys plus its own ownership id and its
// activation instant (ms on the data cache's clock, 0 while idle). Its wait and its prices follow from those and the
// "chests" configuration.

#include <memory>
#include <string>
#include <vector>

#include "metagame/rewards/chests/ChestConfig.h"
#include "metagame/rewards/chests/ChestProduct.h"
#include "metagame/shop/ShopProductRef.h"

namespace Orvane::Services::MetaGame::Chest {

class UserChest : public ChestProduct {
public:
    UserChest() = default;
    // A new closed chest of that product: a new ownership id, not activated.
    static std::shared_ptr<UserChest> From(const ChestProduct& chest);

    using ChestProduct::Init;
    // The chest's keys, "user_category_product_ownership_id" (a new GUID when missing),
    // "user_category_activated_id", "activatedAt" and "products" (read only when present).
    void Init(const JSONObjectPtr& json, Shop::ShopCategory* category, bool isAdmin) override;
    // The chest's keys and the three ownership keys; "products" is not written.
    JSONObjectPtr ToJSON() const override;

    bool IsActivated() const { return ActivatedAt > 0; }
    // max(ActivatedAt + ActivationTime - now, 0) in ms.
    double GetTimeRemaining() const;
    bool IsActivationTimeOver() const { return GetTimeRemaining() <= 0; }
    double GetTimeBeforeUnlockFree() const { return ActivationTime; }
    // Premium units for the whole wait, and for the wait still left.
    double GetNbCurrencyToOpen(const ChestConfig& config) const { return config.PriceFor(ActivationTime); }
    double GetNbCurrencyToAccelerate(const ChestConfig& config) const { return config.PriceFor(GetTimeRemaining()); }
    // -1 stands for now.
    void SetActivatedAt(double instant);

    std::string UserCategoryProductOwnerShipId;
    std::string UserCategoryActivatedId;
    double ActivatedAt = 0;
    std::vector<Shop::ShopProductRefPtr> Products;  ///< carried as read; nothing uses it

protected:
    Shop::ShopProductPtr MakeEmpty() const override { return std::make_shared<UserChest>(); }
};

using UserChestPtr = std::shared_ptr<UserChest>;

}  // namespace Orvane::Services::MetaGame::Chest
