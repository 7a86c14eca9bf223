/*
 * Keeps a section's counter text current: counts on enable, then again whenever a matching item is
 * unlocked. The listener lives from OnEnable to OnDisable.
 */
#include "game/screens/shop/UnlockedItemsText.h"

#include "game/screens/shop/SubShopController.h"
#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(UnlockedItemsText);

void UnlockedItemsText::Reflect(platform::TypeBuilder<UnlockedItemsText>& type) {
    type.Field("category", &UnlockedItemsText::category).Field("type", &UnlockedItemsText::type);
}

void UnlockedItemsText::OnCreate() {
    if (auto* text = Object().GetComponent<platform::Text>()) _text = platform::Ref<platform::Text>(text);
}

void UnlockedItemsText::OnEnable() {
    UpdateCount();
    if (SubShopController* shop = SubShopController::Instance()) {
        platform::Ref<UnlockedItemsText> self(this);
        // The listener is stored in the shop's signal, so it holds a Ref and does nothing once
        // this object is gone.
        _listener = shop->OnItemUnlocked.AddListener([self](const std::string& id) {
            if (self) self->OnShopItemUnlocked(id);
        });
    }
}

void UnlockedItemsText::OnDisable() {
    // Zero means not listening, so a second disable removes nothing.
    if (SubShopController* shop = SubShopController::Instance(); shop && _listener != 0) {
        shop->OnItemUnlocked.RemoveListener(_listener);
        _listener = 0;
    }
}

void UnlockedItemsText::UpdateCount() {
    SubShopController* shop = SubShopController::Instance();
    if (!shop || !_text) return;
    int total = 0;
    int unlocked = 0;
    for (const auto& item : shop->GetAllSubShopItem()) {
        if (item->categoryName != category || item->TownType != type) continue;
        ++total;
        unlocked += item->IsUnlocked() ? 1 : 0;
    }
    // With 8 matching items, 3 of them unlocked, the text reads "3/8"; with no match it reads
    // "0/0".
    _text->SetText(std::to_string(unlocked) + "/" + std::to_string(total));
}

void UnlockedItemsText::OnShopItemUnlocked(const std::string& id) {
    SubShopController* shop = SubShopController::Instance();
    const auto item = shop ? shop->GetSubShopItem(id) : nullptr;
    // Unlocks in other sections cannot change this count, so they skip the walk over the whole
    // catalogue.
    if (item && item->TownType == type && item->categoryName == category) UpdateCount();
}
