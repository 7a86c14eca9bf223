/*
 * Connects one tab to the current shop: a button click travels through OnClick to ShowCategory
 * with the tab's index. The look is set separately through UpdateUI; OnClick itself leaves it
 * alone.
 */
#include "game/screens/shop/ShopCategoryToggleButton.h"

#include "game/screens/shop/ShopController.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/RenderFields.h"
#include "platform/ui/Button.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Vorp::Shop::ShopCategoryToggleButton);

namespace Orvane::Vorp::Shop {

void ShopCategoryToggleButton::Reflect(platform::TypeBuilder<ShopCategoryToggleButton>& type) {
    type.Field("index", &ShopCategoryToggleButton::index)
        .Field("BorderImg", &ShopCategoryToggleButton::BorderImg)
        .Field("BGImg", &ShopCategoryToggleButton::BGImg)
        .Field("LogoImg", &ShopCategoryToggleButton::LogoImg)
        .Field("BorderSelectedMat", &ShopCategoryToggleButton::BorderSelectedMat)
        .Field("BorderNotSelectedMat", &ShopCategoryToggleButton::BorderNotSelectedMat)
        .Field("BGSelectedMat", &ShopCategoryToggleButton::BGSelectedMat)
        .Field("BGNotSelectedMat", &ShopCategoryToggleButton::BGNotSelectedMat)
        .Field("LogoSelectedMat", &ShopCategoryToggleButton::LogoSelectedMat)
        .Field("LogoNotSelectedMat", &ShopCategoryToggleButton::LogoNotSelectedMat);
}

void ShopCategoryToggleButton::UpdateUI(bool selected) {
    if (BorderImg) BorderImg->SetMaterial(selected ? BorderSelectedMat : BorderNotSelectedMat);
    if (BGImg) BGImg->SetMaterial(selected ? BGSelectedMat : BGNotSelectedMat);
    // The logo is tinted with a plain colour, whereas border and background swap whole materials,
    // despite the similar names.
    if (LogoImg) LogoImg->SetColor(selected ? LogoSelectedMat : LogoNotSelectedMat);
}

void ShopCategoryToggleButton::OnCreate() {
    platform::Button* button = Object().GetComponent<platform::Button>();
    if (!button) return;
    // The listener holds a Ref and tests it, so a click that arrives after the tab is destroyed
    // does nothing.
    platform::Ref<ShopCategoryToggleButton> self(this);
    button->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
}

void ShopCategoryToggleButton::OnClick() {
    // Without a shop the click is ignored; an index outside the category list is ignored by
    // ShowCategory.
    if (ShopController* shop = ShopController::Current()) shop->ShowCategory(index);
}

}  // namespace Orvane::Vorp::Shop
