#pragma once
// The outcome of opening one chest: a copy of the chest and what its rolls granted, each with the compensation paid
// when the grant was a refused duplicate.

#include <memory>
#include <vector>

#include "metagame/rewards/chests/ChestProduct.h"
#include "metagame/shop/OfferedProduct.h"

namespace Orvane::Services::MetaGame::Chest {

class OpenChest : public ChestProduct {
public:
    OpenChest() = default;
    // A copy of the chest (from its JSON, in its category) with that content.
    OpenChest(const ChestProduct& chest, std::vector<Shop::OfferedProductPtr> content);

    using ChestProduct::Init;
    // The chest from the object under "chest", the content from "content".
    void Init(const JSONObjectPtr& json, Shop::ShopCategory* category, bool isAdmin) override;
    // The chest's keys at the top level, then "content".
    JSONObjectPtr ToJSON() const override;

    std::vector<Shop::OfferedProductPtr> Content;

protected:
    Shop::ShopProductPtr MakeEmpty() const override { return std::make_shared<OpenChest>(); }
};

using OpenChestPtr = std::shared_ptr<OpenChest>;

}  // namespace Orvane::Services::MetaGame::Chest
