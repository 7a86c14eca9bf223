#pragma once
// The view of one shop category: its tab bar (one tab per category, its own in the selected look), the title of the
// page on show, and the paging scroll view whose pages hold the cells.

#include <string>

#include "platform/reflect/TemplateRef.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/PageScrollView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Vorp::Shop {

class CategoryScrollViewManager : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<CategoryScrollViewManager>& type);

    platform::Ref<platform::Text> pageTitleText;
    platform::Ref<platform::SceneObject> pagesHolder;
    platform::Ref<platform::PageScrollView> horizontalScrollSnap;
    platform::Ref<platform::SceneObject> togglesBG;
    platform::Ref<platform::SceneObject> togglesHolder;
    // A ShopCategoryToggleButton template.
    platform::TemplateRef toggleButtonBlueprint;
    bool moveCategoryScrollViewDownIfCategoriesEnabled = true;
    float categoryScrollviewOffset = 55;
    // The name of the category the view shows.
    std::string category;
    platform::Ref<platform::RectTransform> content;

    // Builds the tab bar, when the view has one and the shop uses categories.
    void CreateUI();
    // The scroll view's page changed: the title follows and the shop hears of it.
    void UpdateShopPageName(int pageIndex);
    void CloseShop();
    // Lowers the rectangle's top edge below the tab bar.
    void MoveScrollview(platform::RectTransform* rect);

protected:
    void OnCreate() override;
    // The content stays at the top of the view.
    void OnFrame() override;

private:
    platform::Ref<platform::RectTransform> _rect;
};

}  // namespace Orvane::Vorp::Shop
