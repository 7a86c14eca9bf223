#pragma once
// What the race director dresses the runners with, as the shop (the game's shop controller implements this) hands
// it out: for each shop item the look the race uses of it.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/reflect/TemplateRef.h"

namespace platform {
class Sprite;
}

// The parts of one shop item a runner wears: a skin's figure, a trail item's bracelet object, a tag's picture.
struct ShopLook {
    platform::TemplateRef figure;
    platform::TemplateRef trail;
    std::shared_ptr<platform::Sprite> preview;
    // The item's module town type is Native (a redeem-code item): never worn by bots.
    bool native = false;
};

class RaceShop {
public:
    virtual ~RaceShop() = default;

    // The item to wear of a category ("Skins", "Trails", "Tags"); none when the category has none.
    virtual std::optional<ShopLook> GetShowSelectedItem(std::string_view category) = 0;
    // A special skin by id ("eagleskin", "chick"), unlocked first when needed.
    virtual std::optional<ShopLook> GetSpecialSkin(std::string_view id) = 0;
    // Every item of a category, in the shop's order.
    virtual std::vector<ShopLook> GetCategoryItems(std::string_view category) = 0;
};
