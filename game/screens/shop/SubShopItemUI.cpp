/*
 * Draws a shop cell on top of the base cell: tints it by the item's state, shows a bonus label on
 * premium cells and plays the selected pose. The base class calls in through the overrides, and
 * each one tolerates a cell without an item.
 */
#include "game/screens/shop/SubShopItemUI.h"

#include "game/screens/shop/SubShopController.h"
#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(SubShopItemUI);

using Orvane::Vorp::Shop::ShopItemStatus;

void SubShopItemUI::Reflect(platform::TypeBuilder<SubShopItemUI>& type) {
    type.Base<ShopItemUI>()
        .Field("unlocked3DColor", &SubShopItemUI::unlocked3DColor)
        .Field("locked3DColor", &SubShopItemUI::locked3DColor)
        .Field("_textBonusGos", &SubShopItemUI::_textBonusGos);
}

// Cached once found. The controller is asked first by the linked id, then the cell's own item is
// tried; a miss is not cached, so the next call looks again.
std::shared_ptr<SubShopItem> SubShopItemUI::GetSubShopItem() {
    if (_SubShopItem) return _SubShopItem;
    if (SubShopController* shop = SubShopController::Instance()) _SubShopItem = shop->GetSubShopItem(linkedItemId());
    if (!_SubShopItem) _SubShopItem = std::dynamic_pointer_cast<SubShopItem>(item());
    return _SubShopItem;
}

void SubShopItemUI::UpdateUI() {
    ShopItemUI::UpdateUI();
    const auto held = item();
    if (!held) return;
    const ShopItemStatus status = held->status();
    if (!held->blueprint.IsEmpty()) {
        const bool owned = held->IsUnlockedOrIsPreview();
        // Selected alone does not prove ownership, so a selected item that is neither unlocked nor
        // in preview stays dim.
        const bool dim = status == ShopItemStatus::Locked || (status == ShopItemStatus::Selected && !owned);
        const platform::Color tint = dim ? locked3DColor : unlocked3DColor;
        if (rawImageToDrawTexture) rawImageToDrawTexture->SetColor(tint);
        if (SkinItemImage) SkinItemImage->SetColor(tint);
    } else if (held->previewImage && previewImage) {
        previewImage->SetColor(status == ShopItemStatus::Locked ? locked3DColor : unlocked3DColor);
    }
}

void SubShopItemUI::OnEnable() {
    ShopItemUI::OnEnable();
    const auto held = GetSubShopItem();
    if (!held || held->TownType != Orvane::Vorp::Shop::TownType::Premium) return;
    // A cell third among its siblings has index 2 and switches on label 2; places beyond the list
    // get none.
    const size_t place = Object().SiblingIndex();
    if (place < _textBonusGos.size() && _textBonusGos[place]) _textBonusGos[place]->SetActive(true);
}

void SubShopItemUI::SelectedPose(platform::Animator* animator) {
    const auto held = item();
    if (!held) return;
    Pose(animator, selected3DAnimatorTrigger,
         {held->object3DUnlockingTrigger, held->object3DLockedTrigger, held->object3DUnlockedTrigger});
}
