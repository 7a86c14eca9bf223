/*
 * Builds the chest list of a visit and, when weights are configured, draws for the current key set
 * whether the best prize may come out in it. Show records the chest total, starts key set 0 and
 * hands the list to the module; BeforeRefillKeys then moves on by one set. The screen reads the
 * result of the draw when a chest is clicked.
 */
#include "game/screens/chestroom/SubChestRoomController.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(SubChestRoomController);

using Orvane::Vorp::ChestRoom::ChestRoomItemPtr;

void SubChestRoomController::Reflect(platform::TypeBuilder<SubChestRoomController>& type) {
    type.Base<ChestRoomController>();
}

SubChestRoomController* SubChestRoomController::Instance() {
    return dynamic_cast<SubChestRoomController*>(ChestRoomController::Instance());
}

std::vector<ChestRoomItemPtr> SubChestRoomController::SubGenerateItemsList(std::vector<ChestRoomItemPtr> prizes) const {
    std::vector<int> amounts = coinAmounts;
    std::sort(amounts.begin(), amounts.end());
    // More prizes than amounts leaves no coin chest, never a negative count.
    const size_t left = amounts.size() - std::min(prizes.size(), amounts.size());
    std::vector<ChestRoomItemPtr> items = std::move(prizes);
    // With amounts 10, 20 and 30 and one prize, left is 2, so coin chests of 20 and then 10 follow
    // the prize.
    for (size_t i = left; i-- > 0;) items.push_back(CoinChest(i, amounts[i]));
    return items;
}

void SubChestRoomController::Show(std::vector<ChestRoomItemPtr> prizes) {
    std::vector<ChestRoomItemPtr> items = SubGenerateItemsList(std::move(prizes));
    _totalChests = static_cast<int>(items.size());
    _weightMode = !weightsByKeySet.empty();
    // Needs _totalChests from above, as the set's chest count is worked out from it.
    if (_weightMode) UpdateKeySet(true);
    ChestRoomController::Show(std::move(items));
}

void SubChestRoomController::UpdateKeySet(bool reset) {
    _keySet = reset ? 0 : _keySet + 1;
    _chestsInKeySet = nbKeys > 0 ? _totalChests / nbKeys : _totalChests;
    _keySetHasBestReward = platform::Random::Range(0, 100) < GetCurrentKeySetWeight();
}

int SubChestRoomController::GetCurrentKeySetWeight() const {
    if (_keySet >= 0 && static_cast<size_t>(_keySet) < weightsByKeySet.size()) {
        return weightsByKeySet[static_cast<size_t>(_keySet)];
    }
    platform::Log::Error(kNoWeightError);
    // A set without its own weight gets an even share: four weights give 25, an empty list gives
    // 100.
    return weightsByKeySet.empty() ? 100 : 100 / static_cast<int>(weightsByKeySet.size());
}

void SubChestRoomController::BeforeRefillKeys() {
    // Only a watched advert starts the next key set: a failed one leaves the set, its draw and its odds as they were.
    if (_weightMode) UpdateKeySet(false);
}
