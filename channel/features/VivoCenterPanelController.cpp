#include "channel/features/VivoCenterPanelController.h"

#include "channel/features/FeatureGame.h"
#include "channel/features/SDKManager.h"
#include "channel/features/StoredDay.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/routine/Waits.h"
#include "platform/store/KeyValueStore.h"

void VivoCenterPanelController::Reflect(platform::TypeBuilder<VivoCenterPanelController>& /*type*/) {}

void VivoCenterPanelController::Init() {
    try {
        _isStartFromVivoCenter = SDKManager::Instance().IsOpenFromVivoCenter();
    } catch (const std::exception& error) {
        platform::Log::Warning(std::string("VivoCenterPanelController: ") + error.what());
        _isStartFromVivoCenter = false;
    }
    // A new day (either way from the stored one) allows each automatic opening once more.
    platform::KeyValueStore& store = platform::KeyValueStore::Current();
    const date::local_days today = StoredDay::Today();
    const date::local_days stored = StoredDay::Parse(store.GetString(kDateKey, "1970-1-1"));
    if (today != stored) {
        store.SetInt(kTipShownKey, 0);
        store.SetInt(kRewardShownKey, 0);
        store.SetString(kDateKey, StoredDay::Text(today));
        store.Commit();
    }
}

std::optional<FeatureShopItem> VivoCenterPanelController::RewardShopItem() const {
    FeatureShop* shop = FeatureShop::Current();
    return shop ? shop->GetItem(RewardItemId) : std::nullopt;
}

bool VivoCenterPanelController::IsGiftUnlock() const {
    const std::optional<FeatureShopItem> gift = RewardShopItem();
    return gift && gift->unlocked;
}

void VivoCenterPanelController::Show() {
    const FeatureGame* game = FeatureGame::Current();
    if (!game || !game->IsVivoVersion() || IsGiftUnlock()) return;
    if (!RewardShopItem()) platform::Log::Debug("@@@@@@@RewardShopItem is null");
    if (!_waitingToShow) _waitingToShow = StartRoutine(ShowWhenGiftExists());
}

platform::Routine VivoCenterPanelController::ShowWhenGiftExists() {
    // Named first: g++ 12 mishandles a lambda written inside a co_await expression.
    const platform::WaitUntil giftExists([this] { return RewardShopItem().has_value(); });
    co_await giftExists;
    FeaturePanelBase::Show();
}

void VivoCenterPanelController::AutoShow() {
    platform::KeyValueStore& store = platform::KeyValueStore::Current();
    const char* key = _isStartFromVivoCenter ? kRewardShownKey : kTipShownKey;
    if (store.GetInt(key) == 1) return;
    store.SetInt(key, 1);
    Show();
}

SKYDASH_REGISTER_COMPONENT(VivoCenterPanelController);
