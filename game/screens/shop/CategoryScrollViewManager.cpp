/*
 * Builds a category view's tab bar from the current shop's categories and passes page changes from
 * the scroll view on to the shop. The shop is looked up again on each call, and a missing one ends
 * the call quietly. `category` has to be set before CreateUI, which compares it with each
 * category's name to pick the selected tab.
 */
#include "game/screens/shop/CategoryScrollViewManager.h"

#include "core/sequence/Sequence.h"
#include "game/screens/shop/ShopCategoryToggleButton.h"
#include "game/screens/shop/ShopController.h"
#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Vorp::Shop::CategoryScrollViewManager);

namespace Orvane::Vorp::Shop {

void CategoryScrollViewManager::Reflect(platform::TypeBuilder<CategoryScrollViewManager>& type) {
    type.Field("pageTitleText", &CategoryScrollViewManager::pageTitleText)
        .Field("pagesHolder", &CategoryScrollViewManager::pagesHolder)
        .Field("horizontalScrollSnap", &CategoryScrollViewManager::horizontalScrollSnap)
        .Field("togglesBG", &CategoryScrollViewManager::togglesBG)
        .Field("togglesHolder", &CategoryScrollViewManager::togglesHolder)
        .Field("toggleButtonBlueprint", &CategoryScrollViewManager::toggleButtonBlueprint)
        .Field("content", &CategoryScrollViewManager::content);
}

void CategoryScrollViewManager::OnCreate() {
    if (horizontalScrollSnap) {
        platform::Ref<CategoryScrollViewManager> self(this);
        horizontalScrollSnap->onPageChanged.AddListener([self](int page) {
            if (self) self->UpdateShopPageName(page);
        });
    }
}

void CategoryScrollViewManager::OnFrame() {
    if (!content) return;
    const glm::vec2 min = content->OffsetMin();
    const glm::vec2 max = content->OffsetMax();
    // Only the vertical offsets are pinned; x is written back as read, so horizontal paging is
    // undisturbed. The checks skip the write when nothing has moved.
    if (min.y != 0) content->SetOffsetMin({min.x, 0});
    if (max.y != 0) content->SetOffsetMax({max.x, 0});
}

void CategoryScrollViewManager::CreateUI() {
    ShopController* shop = ShopController::Current();
    if (!togglesBG || !shop) return;
    togglesBG->SetActive(shop->useCategories);
    if (!shop->useCategories) return;
    // Comes before the togglesHolder check, so the view is lowered even when it has nowhere to put
    // tabs.
    if (moveCategoryScrollViewDownIfCategoriesEnabled) MoveScrollview(&platform::RectTransform::Of(Object()));
    if (!togglesHolder) return;
    // Walks backwards so the remaining indices stay valid even if a destroyed child leaves the
    // list at once.
    for (size_t i = togglesHolder->ChildCount(); i-- > 0;) togglesHolder->Child(i).Destroy();
    // Checked after the clearing, so without a template the old tabs still go.
    if (toggleButtonBlueprint.IsEmpty()) return;
    for (size_t i = 0; i < shop->categories.size(); ++i) {
        const ShopCategory& each = shop->categories[i];
        platform::SceneObject& tab = toggleButtonBlueprint.Instantiate(togglesHolder.Get());
        // Named after its category, so that scripts can click it by path.
        tab.SetName(each.name + " Tab");
        auto* button = tab.GetComponent<ShopCategoryToggleButton>();
        if (!button) continue;
        if (button->LogoImg) button->LogoImg->SetSprite(each.toggleButtonSprite);
        // The position in shop->categories, which holds only until that list is reordered;
        // CreateUI then has to run again.
        button->index = static_cast<int>(i);
        button->UpdateUI(each.name == category);
    }
}

void CategoryScrollViewManager::MoveScrollview(platform::RectTransform* rect) {
    // Held as a Ref because the view can be destroyed during the frame's wait.
    platform::Ref<platform::RectTransform> moved(rect);
    // A frame later, once the view's own layout has settled.
    Orvane::Services::DevTools::Sequence::Create()
        ->AddFrameDelay(1)
        .AddAction([moved] {
            if (!moved) return;
            // An absolute value, not an added one, so running CreateUI again doesn't lower the
            // view any further.
            moved->SetOffsetMax({moved->OffsetMax().x, -500});
            const glm::vec3 at = moved->AnchoredPosition3D();
            moved->SetAnchoredPosition3D({at.x, at.y, 0});
        })
        .Run();
}

void CategoryScrollViewManager::UpdateShopPageName(int pageIndex) {
    ShopController* shop = ShopController::Current();
    if (!shop) return;
    // The title written is the one of the active category's view, which need not be this one. The
    // shop is told of the page below even when there is no title to set.
    if (ShopCategory* active = shop->GetActiveCategory(); active && active->instance && active->instance->pageTitleText)
        active->instance->pageTitleText->SetText(shop->GetCurrentPageName());
    shop->OnShopPageChangeEvent(pageIndex);
}

void CategoryScrollViewManager::CloseShop() {
    if (ShopController* shop = ShopController::Current()) shop->CloseShop();
}

}  // namespace Orvane::Vorp::Shop
