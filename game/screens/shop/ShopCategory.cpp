/*
 * Exposes categories and pages to the reflection system and turns a category's name into the key
 * part for its stored selection. The constructor derives the key once, so a name written later
 * needs SaveKeyFor to run again.
 */
#include "game/screens/shop/ShopCategory.h"

#include <algorithm>
#include <cctype>

#include "platform/reflect/Reflect.h"
#include "platform/render/RenderFields.h"

SKYDASH_REGISTER_STRUCT(Orvane::Vorp::Shop::ShopPage);
SKYDASH_REGISTER_STRUCT(Orvane::Vorp::Shop::ShopCategory);

namespace Orvane::Vorp::Shop {

void ShopCategory::Reflect(platform::TypeBuilder<ShopCategory>& type) {
    type.Field("name", &ShopCategory::name)
        .Field("blueprint", &ShopCategory::blueprint)
        .Field("pages", &ShopCategory::pages)
        .Field("toggleButtonSprite", &ShopCategory::toggleButtonSprite);
}

void ShopPage::Reflect(platform::TypeBuilder<ShopPage>& type) {
    type.Field("name", &ShopPage::name).Field("blueprint", &ShopPage::blueprint);
}

ShopCategory::ShopCategory(std::string categoryName) : name(std::move(categoryName)), saveKey(SaveKeyFor(name)) {}

std::string ShopCategory::SaveKeyFor(const std::string& categoryName) {
    if (categoryName == MAIN_CATEGORY_NAME) return MAIN_CATEGORY_KEY;
    std::string key = categoryName;
    // Example: "Gold Skins" becomes "gold_skins". Taking the character as unsigned char keeps
    // std::tolower defined for bytes above 127.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return c == ' ' ? '_' : static_cast<char>(std::tolower(c)); });
    return key;
}

}  // namespace Orvane::Vorp::Shop
