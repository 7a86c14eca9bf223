/*
 * Reveals the redeem code of one locked shop item position by position, then hands over to the
 * keypad. Show settles the item through ChosenItem, uncovers one position and passes the masked
 * characters to the two-argument Show, which sets up the panel; OnReward uncovers all positions
 * and ends in the same step. Changes to the chosen id and the uncovered flags are written to the
 * store at once. RedeemSucc clears both together, since the flags belong to the item they were
 * earned on. Init has to run first, because it finds the parts the other methods use.
 */
#include "game/screens/popups/PopupRedeemEgg.h"

#include "channel/bridge/ad/ADManager.h"
#include "channel/bridge/ui/RewardedAds.h"
#include "game/race/flow/GameController.h"
#include "game/screens/popups/InputCodeWindow.h"
#include "game/screens/skills/SkillUi.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/reflect/Reflect.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Canvas.h"

SKYDASH_REGISTER_COMPONENT(PopupRedeemEgg);

using Orvane::Vorp::Shop::ShopController;
using Orvane::Vorp::Shop::ShopItemStatus;

void PopupRedeemEgg::Reflect(platform::TypeBuilder<PopupRedeemEgg>& type) {
    type.Base<BasePanelControllerBase>();
}

void PopupRedeemEgg::Init() {
    BasePanelControllerBase::Init();
    platform::SceneObject& root = Object();
    _animator = platform::Ref<platform::Animator>(root.GetComponent<platform::Animator>());
    _txtNums.clear();
    if (platform::SceneObject* nums = root.FindChild("Nums", true)) {
        // Text i later shows code position i, so the order of the children under "Nums" matters; a
        // child without a Text still takes up its place.
        for (size_t i = 0; i < nums->ChildCount(); ++i) {
            _txtNums.emplace_back(nums->Child(i).GetComponent<platform::Text>());
        }
    }
    _btnRedeem = skillui::Part<platform::Button>(root, "BtnRedeem");
    _btnReward = skillui::Part<platform::Button>(root, "BtnReward");
    _btnClose = skillui::Part<platform::Button>(root, "BtnClose");
    _redeemTips = skillui::Child(root, "RedeemTips");
    _rewardTips = skillui::Child(root, "RewardTips");
    const platform::Ref<PopupRedeemEgg> self(this);
    auto bind = [self](const platform::Ref<platform::Button>& button, void (PopupRedeemEgg::*action)()) {
        if (platform::Button* held = button.Get()) {
            held->onClick.AddListener([self, action] {
                if (PopupRedeemEgg* popup = self.Get()) (popup->*action)();
            });
        }
    };
    bind(_btnRedeem, &PopupRedeemEgg::OnRedeem);
    bind(_btnReward, &PopupRedeemEgg::OnReward);
    bind(_btnClose, &PopupRedeemEgg::Hide);
}

ShopController* PopupRedeemEgg::Shop() {
    ShopController* shop = ShopController::Current();
    // A shop that is not initialised yet counts as no shop, so ChosenItem cannot drop the stored
    // item before the shop is ready.
    return shop && shop->IsInitialized() ? shop : nullptr;
}

void PopupRedeemEgg::Show() {
    // The item is settled before anything is uncovered, because ChosenItem clears the old flags
    // when it replaces a stored item. That can happen even on a pass without eggs.
    ItemPtr item = ChosenItem();
    if (!item) return;
    GameController* flow = GameController::Instance();
    if (!flow || flow->EggCounts <= 0) return;
    BasePanelControllerBase::Show();
    // One pass uncovers one position, however many eggs were counted. With positions 0 and 2
    // already uncovered, covered is {1, 3, 4, 5}, and a draw of 2 uncovers position 4.
    std::vector<int> covered;
    for (int position = 0; position < TotalRedeemNumCounts; ++position) {
        if (!GetUnlockNumbers(position)) covered.push_back(position);
    }
    if (!covered.empty() && flow->EggCounts > 0) {
        flow->EggCounts = 0;
        const int drawn = platform::Random::Range(0, static_cast<int>(covered.size()));
        SetUnlockNumbers(covered[static_cast<size_t>(drawn)], true);
    }
    // Taken after the draw, so uncovering the last position in this very pass already brings up
    // the redeem button.
    isUnlockAllCode = AllUncovered();
    flow->ResetEgg();
    platform::Log::Info("egg popup: revealing the code of " + item->id);
    Show(isUnlockAllCode, GetUnlockCode(item->id));
}

// Draws the panel from its arguments and leaves the egg count and the stored flags as they are, so
// OnReward can use it without spending eggs.
void PopupRedeemEgg::Show(bool unlockAllCode, const std::vector<std::string>& codes) {
    isUnlockAllCode = unlockAllCode;
    if (platform::Canvas* canvas = Object().GetComponent<platform::Canvas>()) canvas->SetSortingOrder(3);
    Object().SetActive(true);
    if (platform::Animator* animator = _animator.Get()) animator->SetTrigger("open");
    skillui::SetShown(_btnRedeem, unlockAllCode);
    skillui::SetShown(_btnReward, !unlockAllCode && Zq::ADManager::Instance().IsAdReady(kRewardAdvert));
    skillui::SetActive(_redeemTips, unlockAllCode);
    skillui::SetActive(_rewardTips, !unlockAllCode);
    for (size_t i = 0; i < _txtNums.size(); ++i) {
        skillui::SetText(_txtNums[i], i < codes.size() ? codes[i] : std::string(kCovered));
    }
}

void PopupRedeemEgg::Hide() {
    BasePanelControllerBase::Hide();
    if (platform::Animator* animator = _animator.Get()) animator->SetTrigger("close");
}

// The chosen item and its flags are not cleared here; RedeemSucc does that, so going on to the
// keypad costs no progress by itself.
void PopupRedeemEgg::OnRedeem() {
    if (platform::Animator* animator = _animator.Get()) animator->SetTrigger("close");
    HideWitoutMiniVideo();
    if (InputCodeWindow* keypad = InputCodeWindow::Instance()) keypad->Show();
}

void PopupRedeemEgg::OnReward() {
    Orvane::Tools::UI::RewardedAds::OpenFor(*this, _adPending, kRewardAdvert, [this] {
        // The item is taken again: it may have gone while the advert played.
        const ItemPtr item = ChosenItem();
        if (!item) return;
        // The flags are set before the code is read, since GetUnlockCode masks every position that
        // is still covered.
        for (int position = 0; position < TotalRedeemNumCounts; ++position) SetUnlockNumbers(position, true);
        Show(true, GetUnlockCode(item->id));
    });
}

void PopupRedeemEgg::RedeemSucc() {
    SetUnlockingEgg("");
    for (int position = 0; position < TotalRedeemNumCounts; ++position) SetUnlockNumbers(position, false);
}

// The store is read once; after that the array answers, and SetUnlockNumbers keeps both in step.
// Only a stored 1 counts as uncovered.
void PopupRedeemEgg::LoadUnlockNumbers() {
    if (_numbersLoaded) return;
    _numbersLoaded = true;
    const platform::KeyValueStore& store = platform::KeyValueStore::Current();
    for (int position = 0; position < TotalRedeemNumCounts; ++position) {
        _unlockNumbers[static_cast<size_t>(position)] =
            store.GetInt(kUnlockNumbersKey + std::to_string(position), 0) == 1;
    }
}

bool PopupRedeemEgg::GetUnlockNumbers(int position) {
    LoadUnlockNumbers();
    if (position < 0 || position >= TotalRedeemNumCounts) return false;
    return _unlockNumbers[static_cast<size_t>(position)];
}

void PopupRedeemEgg::SetUnlockNumbers(int position, bool unlocked) {
    LoadUnlockNumbers();
    // A position outside 0 to 5 is ignored, so no key is written that LoadUnlockNumbers would not
    // read.
    if (position < 0 || position >= TotalRedeemNumCounts) return;
    _unlockNumbers[static_cast<size_t>(position)] = unlocked;
    platform::KeyValueStore& store = platform::KeyValueStore::Current();
    store.SetInt(kUnlockNumbersKey + std::to_string(position), unlocked ? 1 : 0);
    store.Commit();
}

bool PopupRedeemEgg::AllUncovered() {
    for (int position = 0; position < TotalRedeemNumCounts; ++position) {
        if (!GetUnlockNumbers(position)) return false;
    }
    return true;
}

PopupRedeemEgg::ItemPtr PopupRedeemEgg::GetRandomLockEggs() {
    ShopController* shop = Shop();
    // The list is taken once and kept, but only when the shop is ready; a call before that leaves
    // the flag unset, and the next one tries again. The status of the items is tested anew at each
    // call.
    if (!_nativeItemsTaken && shop) {
        _allNativeItems = shop->GetNativeUnlockItems();
        _nativeItemsTaken = true;
    }
    std::vector<ItemPtr> candidates;
    for (const ItemPtr& item : _allNativeItems) {
        if (item && item->status() == ShopItemStatus::Locked && !item->CDKey1.empty()) candidates.push_back(item);
    }
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(candidates.size())))];
}

PopupRedeemEgg::ItemPtr PopupRedeemEgg::ChosenItem() {
    ShopController* shop = Shop();
    if (!shop) return nullptr;
    const std::string stored = UnlockingEgg();
    if (!stored.empty()) {
        ItemPtr item = shop->GetItem(stored);
        // An item gone from the shop, or owned since (redeemed in the shop's window), would keep the eggs on a
        // code that can no longer be won: the choice is made again.
        if (item && item->status() == ShopItemStatus::Locked) return item;
        platform::Log::Info("egg popup: the stored item " + stored + " is gone or owned; another is chosen");
        // The flags go with the old item: if they were kept, the next item would start with
        // positions uncovered that were earned on another code.
        RedeemSucc();
    }
    ItemPtr chosen = GetRandomLockEggs();
    // Stored at once, so that the next pass goes on with this item instead of drawing another.
    if (chosen) SetUnlockingEgg(chosen->id);
    return chosen;
}

std::vector<std::string> PopupRedeemEgg::GetUnlockCode(const std::string& id) {
    // Starts fully covered, and a position opens only when it is uncovered and the code reaches
    // that far. A code of four characters with all flags set gives those four and then two covered
    // marks.
    std::vector<std::string> codes(TotalRedeemNumCounts, kCovered);
    ShopController* shop = Shop();
    const ItemPtr item = shop ? shop->GetItem(id) : nullptr;
    const std::vector<std::string> characters = item ? item->GetRedeemCodes() : std::vector<std::string>{};
    for (int position = 0; position < TotalRedeemNumCounts; ++position) {
        const auto at = static_cast<size_t>(position);
        if (GetUnlockNumbers(position) && at < characters.size()) codes[at] = characters[at];
    }
    platform::Log::Info("egg popup: " + std::to_string(codes.size()) + " code positions");
    return codes;
}

std::string PopupRedeemEgg::UnlockingEgg() const {
    return platform::KeyValueStore::Current().GetString(kUnlockingEggKey, "");
}

void PopupRedeemEgg::SetUnlockingEgg(const std::string& id) {
    platform::KeyValueStore& store = platform::KeyValueStore::Current();
    store.SetString(kUnlockingEggKey, id);
    store.Commit();
}
