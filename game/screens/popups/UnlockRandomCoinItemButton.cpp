/*
 * Prices the wheel by progress and starts it through the wallet. UpdateButtonState recounts the
 * unlocked coin items into _currentIndex, and that index picks both the price shown and the price
 * Onclick charges. The base class calls UpdateButtonState again when a wheel ends, after the prize
 * was given, so the next press already finds the raised price.
 */
#include "game/screens/popups/UnlockRandomCoinItemButton.h"

#include "game/race/economy/CoinsController.h"
#include "game/screens/shop/SubShopController.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Vorp::Shop::UnlockRandomCoinItemButton);

namespace Orvane::Vorp::Shop {

void UnlockRandomCoinItemButton::Reflect(platform::TypeBuilder<UnlockRandomCoinItemButton>& type) {
    type.Base<SubUnlockRandomItemButton>()
        .Field("Costs", &UnlockRandomCoinItemButton::Costs)
        .Field("priceText", &UnlockRandomCoinItemButton::priceText);
}

void UnlockRandomCoinItemButton::ShowStep() {
    SubUnlockRandomItemButton::ShowStep();
    UpdateButtonState();
}

void UnlockRandomCoinItemButton::UpdateButtonState() {
    SetInteractable(!_wheelRunning);
    _currentIndex = 0;
    SubShopController* shop = SubShopController::Instance();
    const ShopCategory* category = shop && shop->IsInitialized() ? shop->GetActiveCategory() : nullptr;
    if (category) {
        // Only unlocked Coins items of the active category count: with Costs of 100, 200 and 300
        // and two such items, the index is 2 and the price 300.
        for (const auto& item : shop->GetAllSubShopItem()) {
            if (item && item->IsUnlocked() && item->categoryName == category->name && item->TownType == TownType::Coins)
                ++_currentIndex;
        }
    }
    if (platform::SceneObject* parent = Object().Parent()) {
        parent->SetActive(!GetUnlockableItems(TownType::Coins).empty());
    }
    // Once the index has run past the last price, the text keeps what it showed before.
    if (_currentIndex < static_cast<int32_t>(Costs.size())) {
        if (platform::Text* text = priceText.Get())
            text->SetText(std::to_string(Costs[static_cast<size_t>(_currentIndex)]));
    }
}

void UnlockRandomCoinItemButton::Onclick() {
    if (_wheelRunning) return;
    Cells cells = GetUnlockableItems(TownType::Coins);
    if (cells.empty()) return;
    // This check comes before the wallet is touched. Three prices and three unlocked items give
    // index 3, which the log reports as unlock number 4.
    if (_currentIndex < 0 || _currentIndex >= static_cast<int32_t>(Costs.size())) {
        platform::Log::Warningf(
            "UnlockRandomCoinItemButton: no price for the coin unlock number {}; nothing is charged",
            _currentIndex + 1);
        return;
    }
    CoinsController* wallet = CoinsController::Instance();
    if (!wallet) return;
    // The wheel gives its prize on every way out once started, so starting it is the grant.
    wallet->BuyCoins(Costs[static_cast<size_t>(_currentIndex)], kLocation,
                     [this, &cells] { return StartWheel(std::move(cells)); });
}

}  // namespace Orvane::Vorp::Shop
