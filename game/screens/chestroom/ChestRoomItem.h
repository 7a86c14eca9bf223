#pragma once
// The content of one chest of the chest room: a unique item (usually a shop item, drawn in the shop's selected look)
// or an amount of coins. A visit's items live in the controller's state and the chest views share them, so an item
// is always made with std::make_shared.

#include <memory>
#include <string>

#include "game/screens/shop/ShopItem.h"
#include "game/screens/shop/ShopTypes.h"
#include "platform/reflect/TemplateRef.h"

namespace platform {
class Sprite;
}

namespace Orvane::Vorp::ChestRoom {

class ChestRoomItem : public std::enable_shared_from_this<ChestRoomItem> {
public:
    using Sprite = std::shared_ptr<platform::Sprite>;

    ChestRoomItem(std::shared_ptr<Shop::ShopItem> shopItem, Shop::ShopItemStatus status);
    ChestRoomItem(std::string id, Sprite sprite, bool unique);
    ChestRoomItem(std::string id, Sprite sprite, int units);
    ChestRoomItem(std::string id, Sprite sprite, std::string itemName);
    // A text literal names the item; without this it would read as the unique flag.
    ChestRoomItem(std::string id, Sprite sprite, const char* itemName)
        : ChestRoomItem(std::move(id), std::move(sprite), std::string(itemName)) {}
    ChestRoomItem(std::string id, Sprite sprite, std::string itemName, int units);
    ChestRoomItem(std::string id, platform::TemplateRef figure, bool unique);
    ChestRoomItem(std::string id, platform::TemplateRef figure, int units);
    ChestRoomItem(std::string id, platform::TemplateRef figure, std::string itemName);
    ChestRoomItem(std::string id, platform::TemplateRef figure, const char* itemName)
        : ChestRoomItem(std::move(id), std::move(figure), std::string(itemName)) {}
    ChestRoomItem(std::string id, platform::TemplateRef figure, std::string itemName, int units);
    virtual ~ChestRoomItem() = default;

    std::string id;
    std::string name;
    Sprite image;
    platform::TemplateRef blueprint;
    bool isUnique = true;
    int numberOfUnits = 0;
    std::shared_ptr<Shop::ShopItem> linkedShopItem;
    Shop::ShopItemStatus shopItemStatus = Shop::ShopItemStatus::Locked;

    bool hasBeenDiscovered() const { return _discovered; }
    bool isBestReward() const { return _bestReward; }
    bool is3D() const { return !blueprint.IsEmpty(); }
    bool is2D() const { return !is3D(); }

    // Marks the chest opened, spends the visit's key and raises the controller's OnChestOpen with this item.
    virtual void Discover();
    void SetBestReward(bool best) { _bestReward = best; }

private:
    bool _discovered = false;
    bool _bestReward = false;
};

using ChestRoomItemPtr = std::shared_ptr<ChestRoomItem>;

}  // namespace Orvane::Vorp::ChestRoom
