/*
 * Runs chest room visits between a view, a list of items and a saved count of keys. The Show
 * overloads end in the one that takes items, which replaces currentState and opens the view. Each
 * chest opened comes back through ChestRoomItem::Discover to UseKey, which ends the visit when
 * keys or closed chests run out. The collected keys (currentNbKeys, kept in DataCache) are
 * separate from the visit's remainingKeys, which start at nbKeys.
 */
#include "game/screens/chestroom/ChestRoomController.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "channel/bridge/ui/RewardedAds.h"
#include "core/data/DataCache.h"
#include "core/log/ZorbelLog.h"
#include "game/screens/chestroom/ChestRoomUI.h"
#include "platform/anim/Animator.h"
#include "platform/json/JSON.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/RenderFields.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Vorp::ChestRoom::ChestRoomController);

namespace Orvane::Vorp::ChestRoom {

using Orvane::Libs::JSON::JSONNumber;
using Orvane::Services::DevTools::Cache::DataCache;
using Orvane::Services::UI::Console::LogSource;
using Orvane::Services::UI::Console::ZorbelLog;

void ChestRoomController::Reflect(platform::TypeBuilder<ChestRoomController>& type) {
    type.Field("chestRoomUI", &ChestRoomController::chestRoomUI)
        .Field("nbKeys", &ChestRoomController::nbKeys)
        .Field("canHaveMoreChancesWithRewarded", &ChestRoomController::canHaveMoreChancesWithRewarded)
        .Field("displayMoneyAmount", &ChestRoomController::displayMoneyAmount)
        .Field("coinImg", &ChestRoomController::coinImg)
        .Field("coinAmounts", &ChestRoomController::coinAmounts);
}

// ---- The visit's state

void ChestRoomController::ChestRoomState::RefillKeys(ChestRoomController& controller) {
    // The count is set, not added to: with 1 key left and nbKeys at 3 the result is 3. It changes
    // before the view is told to update.
    remainingKeys = controller.nbKeys;
    if (ChestRoomUI* view = controller.chestRoomUI.Get()) {
        view->UpdateKeysCountUI();
        view->AnimateEarnedKeysUI();
    }
}

// Discover marks its item opened before calling this, so that chest no longer counts as closed.
// With 9 chests and 3 keys the third call raises only OnChestRoomAllKeysUsed; with 2 chests and 3
// keys the second call raises both events, with 1 key left.
void ChestRoomController::ChestRoomState::UseKey(ChestRoomController& controller) {
    --remainingKeys;
    ChestRoomUI* view = controller.chestRoomUI.Get();
    if (view) view->UpdateKeysCountUI();
    const bool chestsLeft = std::any_of(currentItems.begin(), currentItems.end(), [](const ChestRoomItemPtr& item) {
        return item && !item->hasBeenDiscovered();
    });
    if (chestsLeft && remainingKeys > 0) return;
    if (!chestsLeft) controller.OnChestRoomAllChestsUnlocked.Invoke("ChestRoomController");
    // Also raised when the last chest opens with keys left: the game listens to it as "the visit is over".
    controller.OnChestRoomAllKeysUsed.Invoke("ChestRoomController");
    if (view) view->AnimateNoMoreKeysUI(chestsLeft && showRewardedButton);
}

// ---- Set-up

void ChestRoomController::OnCreate() {
    EngineSingleton::OnCreate();
    SetChestRoomUI();
    std::sort(coinAmounts.begin(), coinAmounts.end(), std::greater<>());
    if (ChestRoomUI* view = chestRoomUI.Get()) {
        const platform::SceneObject* holder = view->ChestsHolder.Get();
        // Only a holder that already has children is cleared and given zero keys.
        if (holder && holder->ChildCount() > 0) {
            view->DestroyAllChests();
            view->CreateKeys(0);
        }
    }
}

// Only a view found by the search gets its controller link here; one set beforehand is left as it
// is.
void ChestRoomController::SetChestRoomUI() {
    if (chestRoomUI) return;
    for (ChestRoomUI* view : platform::SceneManager::Current().FindObjectsOfType<ChestRoomUI>(true)) {
        chestRoomUI = platform::Ref<ChestRoomUI>(view);
        view->controller = platform::Ref<ChestRoomController>(this);
        return;
    }
}

void ChestRoomController::Init() {
    SetChestRoomUI();
    if (ChestRoomUI* view = chestRoomUI.Get()) view->Object().SetActive(false);
    const auto stored = DataCache::GetValue(kKeysKey);
    // A missing value gives 0, and so does a negative one: -2 becomes max(-2, 0) = 0.
    currentNbKeys = stored ? static_cast<int>(std::max<int64_t>(stored->AsInt(), 0)) : 0;
}

// ---- Collected keys

void ChestRoomController::StoreKeys() {
    DataCache::CacheValue(kKeysKey, std::make_shared<JSONNumber>(static_cast<int64_t>(currentNbKeys)), -1);
}

void ChestRoomController::AddKey() {
    // At the largest int the count stays put, since one more would overflow a signed integer.
    if (currentNbKeys < std::numeric_limits<int>::max()) ++currentNbKeys;
    StoreKeys();
}

void ChestRoomController::Removekey() {
    currentNbKeys = std::max(currentNbKeys - 1, 0);
    StoreKeys();
}

void ChestRoomController::ResetAllKeys() {
    currentNbKeys = 0;
    StoreKeys();
}

// ---- A visit

ChestRoomItemPtr ChestRoomController::CoinChest(size_t index, int amount) const {
    return std::make_shared<ChestRoomItem>("money_" + std::to_string(index), coinImg, amount);
}

// Amounts {50, 10, 30} sort to {10, 30, 50} and give money_2 (50), money_1 (30), money_0 (10).
// With a best item the list is that item, money_1, money_0, so the number of chests stays the
// same. The sort works on a copy, leaving coinAmounts in its own order.
std::vector<ChestRoomItemPtr> ChestRoomController::GenerateItemsList(const ChestRoomItemPtr& bestItem,
                                                                     std::vector<int> amounts) const {
    if (amounts.empty()) amounts = coinAmounts;
    std::sort(amounts.begin(), amounts.end());
    std::vector<ChestRoomItemPtr> items;
    size_t count = amounts.size();
    if (bestItem) {
        items.push_back(bestItem);
        if (count > 0) --count;
    }
    // The index is compared before it is lowered, so the body sees count - 1 down to 0 and an
    // empty list runs no step, despite the unsigned type.
    for (size_t i = count; i-- > 0;) items.push_back(CoinChest(i, amounts[i]));
    return items;
}

void ChestRoomController::Show(std::vector<ChestRoomItemPtr> items) {
    if (items.empty()) {
        if (coinAmounts.empty()) {
            ZorbelLog::LogError(LogSource::ChestRoom, kNoItemsError);
            return;
        }
        items = GenerateItemsList(nullptr, {});
    }
    // The whole state is replaced before the view opens, so nothing of an earlier visit carries
    // over.
    currentState = ChestRoomState{std::move(items), nbKeys, canHaveMoreChancesWithRewarded};
    if (ChestRoomUI* view = chestRoomUI.Get()) view->Open();
}

void ChestRoomController::Show(ChestRoomItemPtr bestItem, std::vector<int> amounts) {
    // Tested here because a best item alone would make a non-empty list and pass the check in the
    // items overload.
    if (amounts.empty() && coinAmounts.empty()) {
        ZorbelLog::LogError(LogSource::ChestRoom, kNoAmountsError);
        return;
    }
    Show(GenerateItemsList(bestItem, std::move(amounts)));
}

// An empty list still reaches the items overload, which falls back to coin chests.
void ChestRoomController::Show(const std::vector<std::shared_ptr<Shop::ShopItem>>& shopItems) {
    std::vector<ChestRoomItemPtr> items;
    for (const auto& shopItem : shopItems) {
        items.push_back(std::make_shared<ChestRoomItem>(shopItem, Shop::ShopItemStatus::Selected));
    }
    Show(std::move(items));
}

void ChestRoomController::Show(const std::shared_ptr<Shop::ShopItem>& bestShopItem, std::vector<int> amounts) {
    ChestRoomItemPtr best;
    // A null shop item leaves best null, which gives coin chests only, the largest amount
    // included.
    if (bestShopItem) best = std::make_shared<ChestRoomItem>(bestShopItem, Shop::ShopItemStatus::Selected);
    Show(std::move(best), std::move(amounts));
}

void ChestRoomController::Close() {
    if (ChestRoomUI* view = chestRoomUI.Get()) view->Close();
}

void ChestRoomController::UpdateUI() {
    if (ChestRoomUI* view = chestRoomUI.Get()) view->UpdateUI();
}

void ChestRoomController::SetMoney(int amount) {
    ChestRoomUI* view = chestRoomUI.Get();
    if (!view) return;
    if (platform::Text* text = view->moneyText.Get()) text->SetText(std::to_string(amount));
    if (platform::Animator* animation = view->animator.Get()) animation->SetTrigger("currencyBounce");
}

void ChestRoomController::WatchRewardedForKeys() {
    // The callback holds a Ref instead of using this directly, because the controller may be gone
    // when the advert ends; the reward is then dropped.
    const platform::Ref<ChestRoomController> self(this);
    Orvane::Tools::UI::RewardedAds::OpenFor(*this, _rewardedPending, kMoreKeysAdvert, [self] {
        ChestRoomController* controller = self.Get();
        if (!controller) return;
        // The hook still sees the old key count, while listeners to OnChestRoomRewardedWatched see
        // the refilled one.
        controller->BeforeRefillKeys();
        controller->currentState.RefillKeys(*controller);
        controller->OnChestRoomRewardedWatched.Invoke("ChestRoomController");
    });
}

}  // namespace Orvane::Vorp::ChestRoom
