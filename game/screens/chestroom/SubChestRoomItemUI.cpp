/*
 * Runs the screen's weighted exchange on a clicked chest and then lets the module open it.
 */
#include "game/screens/chestroom/SubChestRoomItemUI.h"

#include "game/screens/chestroom/SubChestRoomUI.h"
#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(SubChestRoomItemUI);

using Orvane::Vorp::ChestRoom::ChestRoomItemPtr;

void SubChestRoomItemUI::Reflect(platform::TypeBuilder<SubChestRoomItemUI>& type) {
    type.Base<ChestRoomItemUI>();
}

void SubChestRoomItemUI::OnClick() {
    if (!CanOpen()) return;
    // This has to come before the base OnClick, or the chest would open with the content it had
    // before the exchange.
    if (auto* view = dynamic_cast<SubChestRoomUI*>(chestRoomUI())) view->OpenWeightedRandomChest(*this);
    ChestRoomItemUI::OnClick();
}

ChestRoomItemPtr SubChestRoomItemUI::ChangeItem(ChestRoomItemPtr newItem) {
    StopRendering();
    ChestRoomItemPtr old = item();
    SetItem(std::move(newItem));
    UpdateUI();
    return old;
}
