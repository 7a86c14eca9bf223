/*
 * Fills a list with the shop's selected item names whenever the component is enabled or set up
 * again.
 */
#include "game/race/daily/DailyRaceButtonTeaser.h"

#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(DailyRaceButtonTeaser);

void DailyRaceButtonTeaser::Reflect(platform::TypeBuilder<DailyRaceButtonTeaser>& /*type*/) {}

void DailyRaceButtonTeaser::OnEnable() {
    // Cleared before the shop is looked up, so without a shop no old names remain.
    items.clear();
    GameShop* shop = _shop.Get();
    if (!shop) return;
    for (const char* category : kCategories) items.push_back(shop->GetSelectedItemName(category));
}

void DailyRaceButtonTeaser::OnDisable() {
    if (_shop.Get()) items.clear();
}

void DailyRaceButtonTeaser::ReSetup() {
    // Emptied, then filled again: a re-set-up leaves the current selections.
    OnDisable();
    OnEnable();
}
