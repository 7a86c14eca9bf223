#pragma once
// One category of the shop ("Skins", "Trails", "Tags"): its name, the key part under which its selection is stored,
// the template of its view with the pages it holds, and the picture of its tab.

#include <memory>
#include <string>
#include <vector>

#include "platform/reflect/TemplateRef.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace platform {
template <class T>
class TypeBuilder;
class Sprite;
}  // namespace platform

namespace Orvane::Vorp::Shop {

class CategoryScrollViewManager;

// One page of a category's view: its template and, once built, its object and the holder of its cells.
struct ShopPage {
    static void Reflect(platform::TypeBuilder<ShopPage>& type);

    ShopPage() = default;
    ShopPage(std::string pageName, int pageIndex, platform::TemplateRef pageBlueprint)
        : name(std::move(pageName)), blueprint(std::move(pageBlueprint)), index(pageIndex) {}

    std::string name;
    platform::TemplateRef blueprint;
    int index = 0;
    platform::Ref<platform::SceneObject> cellsHolder;
    platform::Ref<platform::SceneObject> pageObject;
};

struct ShopCategory {
    static constexpr const char* MAIN_CATEGORY_NAME = "Main";
    static constexpr const char* MAIN_CATEGORY_KEY = "main";

    static void Reflect(platform::TypeBuilder<ShopCategory>& type);

    ShopCategory() = default;
    explicit ShopCategory(std::string categoryName);

    // "main" for "Main", else the name in lower case with "_" for each blank.
    static std::string SaveKeyFor(const std::string& categoryName);

    std::string name;
    // Written from the name when the shop starts; a file gives only the name.
    std::string saveKey;
    // The view's template (a CategoryScrollViewManager); a category without it, or without pages, gets no view.
    platform::TemplateRef blueprint;
    platform::Ref<CategoryScrollViewManager> instance;
    std::vector<ShopPage> pages;
    std::shared_ptr<platform::Sprite> toggleButtonSprite;

    const std::string& ToString() const { return name; }
};

}  // namespace Orvane::Vorp::Shop
