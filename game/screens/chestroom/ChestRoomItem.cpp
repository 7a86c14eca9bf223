/*
 * Builds a chest's content from a shop item, a sprite or a figure template, and handles its
 * opening. Constructors that take a number of units clear isUnique, while those with just a name
 * keep its default of true. Discover links the item back to the controller, whose current visit
 * pays for the opening.
 */
#include "game/screens/chestroom/ChestRoomItem.h"

#include "game/screens/chestroom/ChestRoomController.h"

namespace Orvane::Vorp::ChestRoom {

// The id and name are read before shopItem is moved away. Members are initialised in declaration
// order, so linkedShopItem must stay declared after both, or they would come out empty, as they do
// for a null shop item.
ChestRoomItem::ChestRoomItem(std::shared_ptr<Shop::ShopItem> shopItem, Shop::ShopItemStatus status)
    : id(shopItem ? shopItem->id : std::string()),
      name(shopItem ? shopItem->itemName : std::string()),
      linkedShopItem(std::move(shopItem)),
      shopItemStatus(status) {}

ChestRoomItem::ChestRoomItem(std::string id, Sprite sprite, bool unique)
    : id(std::move(id)), image(std::move(sprite)), isUnique(unique) {}

ChestRoomItem::ChestRoomItem(std::string id, Sprite sprite, int units)
    : id(std::move(id)), image(std::move(sprite)), isUnique(false), numberOfUnits(units) {}

ChestRoomItem::ChestRoomItem(std::string id, Sprite sprite, std::string itemName)
    : id(std::move(id)), name(std::move(itemName)), image(std::move(sprite)) {}

ChestRoomItem::ChestRoomItem(std::string id, Sprite sprite, std::string itemName, int units)
    : id(std::move(id)), name(std::move(itemName)), image(std::move(sprite)), isUnique(false), numberOfUnits(units) {}

ChestRoomItem::ChestRoomItem(std::string id, platform::TemplateRef figure, bool unique)
    : id(std::move(id)), blueprint(std::move(figure)), isUnique(unique) {}

ChestRoomItem::ChestRoomItem(std::string id, platform::TemplateRef figure, int units)
    : id(std::move(id)), blueprint(std::move(figure)), isUnique(false), numberOfUnits(units) {}

ChestRoomItem::ChestRoomItem(std::string id, platform::TemplateRef figure, std::string itemName)
    : id(std::move(id)), name(std::move(itemName)), blueprint(std::move(figure)) {}

ChestRoomItem::ChestRoomItem(std::string id, platform::TemplateRef figure, std::string itemName, int units)
    : id(std::move(id)),
      name(std::move(itemName)),
      blueprint(std::move(figure)),
      isUnique(false),
      numberOfUnits(units) {}

void ChestRoomItem::Discover() {
    // Set before UseKey, which looks for closed chests; set later, the last chest would still
    // count as closed.
    _discovered = true;
    ChestRoomController* controller = ChestRoomController::Instance();
    if (!controller) return;
    controller->currentState.UseKey(*controller);
    // Comes after UseKey, so on the final chest the end-of-visit events are raised before this
    // one.
    controller->OnChestOpen.Invoke("ChestRoomController", shared_from_this());
}

}  // namespace Orvane::Vorp::ChestRoom
