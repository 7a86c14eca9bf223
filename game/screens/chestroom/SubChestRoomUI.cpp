/*
 * Decides at the moment of a click whether the clicked chest holds the best prize, by exchanging
 * contents between chest views. The controller supplies the key set's draw and the count of chests
 * left in the set; this screen makes a second draw per chest and keeps that count up to date.
 */
#include "game/screens/chestroom/SubChestRoomUI.h"

#include <fmt/format.h>

#include <string>

#include "channel/bridge/ad/ADManager.h"
#include "game/screens/chestroom/SubChestRoomController.h"
#include "game/screens/chestroom/SubChestRoomItemUI.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/Text.h"

SKYDASH_REGISTER_COMPONENT(SubChestRoomUI);

using Orvane::Vorp::ChestRoom::ChestRoomItem;

void SubChestRoomUI::Reflect(platform::TypeBuilder<SubChestRoomUI>& type) {
    type.Base<ChestRoomUI>().Field("moreKeysText", &SubChestRoomUI::moreKeysText);
}

void SubChestRoomUI::Open() {
    ChestRoomUI::Open();
    Zq::ADManager::Instance().CloseAd(kNativeAdvert);
}

void SubChestRoomUI::AnimateNoMoreKeysUI(bool offerMoreKeys) {
    if (offerMoreKeys) {
        const Orvane::Vorp::ChestRoom::ChestRoomController* owner = Controller();
        if (platform::Text* text = moreKeysText.Get(); text && owner)
            text->SetText(fmt::format("x{}", owner->nbKeys));
    }
    ChestRoomUI::AnimateNoMoreKeysUI(offerMoreKeys);
}

void SubChestRoomUI::SwitchChests(SubChestRoomItemUI& first, SubChestRoomItemUI& second) {
    // The first item is held in a local, since the first ChangeItem replaces it before the second
    // view can take it.
    auto firstItem = first.item();
    first.ChangeItem(second.item());
    second.ChangeItem(std::move(firstItem));
}

// Returns the first match in the order of chests; views of another type and views without an item
// are passed over.
SubChestRoomItemUI* SubChestRoomUI::FindChest(bool (*wanted)(const ChestRoomItem&)) const {
    for (const auto& chest : chests) {
        auto* view = dynamic_cast<SubChestRoomItemUI*>(chest.Get());
        if (view && view->item() && wanted(*view->item())) return view;
    }
    return nullptr;
}

void SubChestRoomUI::OpenWeightedRandomChest(SubChestRoomItemUI& clicked) {
    SubChestRoomController* owner = SubChestRoomController::Instance();
    if (!owner) return;
    const bool clickedIsBest = clicked.item() && clicked.item()->isBestReward();
    if (!bestRewardDiscovered && owner->WeightMode()) {
        bool comesOut = false;
        if (owner->KeySetHasBestReward()) {
            const int chests = owner->ChestsInKeySet();
            // The chance grows as the set runs down: 3 chests left give 33, 2 give 50 and 1 gives
            // 100. A count of 0 or below counts as 100 and avoids the division.
            const int chance = chests > 0 ? 100 / chests : 100;
            comesOut = platform::Random::Range(0, 100) < chance;
        }
        if (comesOut) {
            if (!clickedIsBest) {
                SubChestRoomItemUI* best = FindChest([](const ChestRoomItem& item) { return item.isBestReward(); });
                if (best) {
                    SwitchChests(clicked, *best);
                } else {
                    // Nothing to exchange with: the chest opens with what it holds.
                    platform::Log::Error(kNoBestRewardChest);
                }
            }
        } else if (clickedIsBest) {
            // The prize moves only to a chest that is still undiscovered; when there is none, the
            // clicked chest keeps it.
            SubChestRoomItemUI* other =
                FindChest([](const ChestRoomItem& item) { return !item.isBestReward() && !item.hasBeenDiscovered(); });
            if (other) SwitchChests(clicked, *other);
        }
    }
    owner->SetChestsInKeySet(owner->ChestsInKeySet() - 1);
}
