#pragma once
// The egg popup: after a race in which eggs were touched, it uncovers one more character of the code of a locked
// redeem-code item (a rewarded advert, "box_mfzs", uncovers all of them), and once the code shows whole it leads to
// the keypad. The chosen item and the uncovered positions are kept in the engine's store, across restarts.
//
// Stored: "UnlockingEgg" (the chosen item's id, empty when none) and "EggUnlockNumbers_" + position (1 uncovered).
// Parts by path under its object: the six texts, the children of "Nums" in order; the buttons "BtnRedeem",
// "BtnReward" and "BtnClose"; the hints "RedeemTips" and "RewardTips".

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/race/flow/GameEggPopup.h"
#include "game/screens/panels/BasePanelController.h"
#include "game/screens/shop/ShopController.h"
#include "platform/anim/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class PopupRedeemEgg : public BasePanelController<PopupRedeemEgg>, public GameEggPopup {
public:
    static constexpr int32_t TotalRedeemNumCounts = 6;
    static constexpr const char* kUnlockingEggKey = "UnlockingEgg";
    static constexpr const char* kUnlockNumbersKey = "EggUnlockNumbers_";
    static constexpr const char* kRewardAdvert = "box_mfzs";
    static constexpr const char* kCovered = "*";

    using ItemPtr = Orvane::Vorp::Shop::ShopController::ItemPtr;

    static void Reflect(platform::TypeBuilder<PopupRedeemEgg>& type);

    void Init() override;
    // The pass at every return to the menu: shows only after a race that found eggs.
    void Show() override;
    void Show(bool unlockAllCode, const std::vector<std::string>& codes);
    void Hide() override;
    void OnRedeem();
    void OnReward();
    // The chosen item's code was redeemed (or another's): the progress starts again.
    void RedeemSucc();

    bool GetUnlockNumbers(int position);
    void SetUnlockNumbers(int position, bool unlocked);
    ItemPtr GetRandomLockEggs();
    // The six characters of the item's code, "*" where covered or where the code is too short.
    std::vector<std::string> GetUnlockCode(const std::string& id);
    std::string UnlockingEgg() const;
    void SetUnlockingEgg(const std::string& id);

    bool isUnlockAllCode = false;

private:
    void LoadUnlockNumbers();
    bool AllUncovered();
    // The stored item when it still exists and is still locked, else a newly chosen one (stored), else none.
    ItemPtr ChosenItem();
    static Orvane::Vorp::Shop::ShopController* Shop();

    platform::Ref<platform::Animator> _animator;
    std::vector<platform::Ref<platform::Text>> _txtNums;
    platform::Ref<platform::Button> _btnRedeem, _btnReward, _btnClose;
    platform::Ref<platform::SceneObject> _redeemTips, _rewardTips;
    std::array<bool, TotalRedeemNumCounts> _unlockNumbers{};
    bool _numbersLoaded = false;
    std::vector<ItemPtr> _allNativeItems;
    bool _nativeItemsTaken = false;
    bool _adPending = false;
};
