/*
 * Extends the base tab's update by shifting the border and logo of an unselected tab by a
 * reflected offset.
 */
#include "game/screens/shop/SubShopCategoryToggleButton.h"

#include "platform/reflect/Reflect.h"
#include "platform/ui/RectTransform.h"

SKYDASH_REGISTER_COMPONENT(SubShopCategoryToggleButton);

void SubShopCategoryToggleButton::Reflect(platform::TypeBuilder<SubShopCategoryToggleButton>& type) {
    type.Base<ShopCategoryToggleButton>().Field("notSelectedOffset", &SubShopCategoryToggleButton::notSelectedOffset);
}

void SubShopCategoryToggleButton::UpdateUI(bool selected) {
    ShopCategoryToggleButton::UpdateUI(selected);
    // A selected tab keeps exactly what the base update gave it.
    if (selected) return;
    if (BorderImg) {
        platform::RectTransform& border = BorderImg->GetRectTransform();
        // Both vertical offsets get the same value, -20 by default, so the border moves without
        // its height depending on the offset. Values are assigned, not added, so repeated updates
        // do not push it further.
        border.SetOffsetMin({border.OffsetMin().x, -notSelectedOffset});
        border.SetOffsetMax({border.OffsetMax().x, -notSelectedOffset});
    }
    if (LogoImg) {
        platform::RectTransform& logo = LogoImg->GetRectTransform();
        // Only the lower edge is set, to half the offset: 10 for the default 20.
        logo.SetOffsetMin({logo.OffsetMin().x, notSelectedOffset * 0.5f});
    }
}
