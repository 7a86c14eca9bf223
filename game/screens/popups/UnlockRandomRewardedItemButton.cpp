/*
 * Offers the wheel in exchange for an advert. ShowStep picks the advert placement from the active
 * category, UpdateButtonState shows the button by that placement's readiness, and Onclick opens
 * the advert with a callback that starts the wheel. The base class's wheel then refreshes the
 * button when it ends.
 */
#include "game/screens/popups/UnlockRandomRewardedItemButton.h"

#include "channel/bridge/ad/ADManager.h"
#include "channel/bridge/ui/RewardedAds.h"
#include "game/screens/shop/ShopController.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Vorp::Shop::UnlockRandomRewardedItemButton);

namespace Orvane::Vorp::Shop {

void UnlockRandomRewardedItemButton::Reflect(platform::TypeBuilder<UnlockRandomRewardedItemButton>& type) {
    type.Base<SubUnlockRandomItemButton>().Field("_curRewardType", &UnlockRandomRewardedItemButton::_curRewardType);
}

void UnlockRandomRewardedItemButton::ShowStep() {
    SetInteractable(true);
    if (ShopController* shop = Shop()) {
        if (const ShopCategory* category = shop->GetActiveCategory()) {
            // The placement must be chosen before the inherited ShowStep, which calls
            // UpdateButtonState and so asks whether this placement is ready. A category with
            // another name keeps the earlier placement.
            if (category->name == "Skins") _curRewardType = "skin_mfzs";
            if (category->name == "Trails") _curRewardType = "dj_mfzs";
            if (category->name == "Tags") _curRewardType = "home_mfzs";
        }
    }
    SubUnlockRandomItemButton::ShowStep();
}

void UnlockRandomRewardedItemButton::UpdateButtonState() {
    const bool offered = !GetUnlockableItems(TownType::Rewarded).empty();
    SetInteractable(offered && !_adPending && !_wheelRunning);
    const bool shown = offered && Zq::ADManager::Instance().IsAdReady(_curRewardType);
    // Hiding by scale keeps the object active; StartWheel refuses to run on an inactive one.
    Object().GetTransform().SetLocalScale(shown ? glm::vec3(1, 1, 0) : glm::vec3(0, 0, 0));
}

void UnlockRandomRewardedItemButton::OnRewardedLoaded(const std::string& /*error*/) {
    UpdateButtonState();
}

void UnlockRandomRewardedItemButton::Onclick() {
    if (_adPending || _wheelRunning) return;
    SetInteractable(false);
    Orvane::Tools::UI::RewardedAds::OpenFor(*this, _adPending, _curRewardType, [this] {
        Cells cells = GetUnlockableItems();
        // Candidates are collected when the callback runs, not at the press. If the shown page
        // gives none but another page holds one locked rewarded item, the wheel runs over that
        // item.
        if (cells.empty()) cells = GetUnlockableItems(TownType::Rewarded);
        StartWheel(std::move(cells));
    });
}

}  // namespace Orvane::Vorp::Shop
