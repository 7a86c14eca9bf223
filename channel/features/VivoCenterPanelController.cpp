/*
 * Runs the panel that gives a gift item to players who start the game from the vivo game centre
 * and points others to it. Init finds the parts, wires the buttons and resets the daily flags, so
 * it has to run before the panel is used. Show does not open the panel directly: it starts a
 * routine that waits for the gift to exist in the shop, begins drawing it, opens the panel and
 * then starts a second routine for the pose. Hide undoes all of this from whichever stage was
 * reached.
 */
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
    // The menu's game-centre button opens the panel by this name.
    OnEventMethod("Show", [this] { Show(); });
    // Read once here. Later only RefreshVivoCenter changes it, and only to true.
    _isStartFromVivoCenter = SDKManager::Instance().IsOpenFromVivoCenter();
    const auto findButton = [this](const char* path) -> platform::Button* {
        platform::SceneObject* part = Object().FindChild(path, true);
        // A missing part yields null, which leaves the reference empty; the code below skips such
        // buttons.
        return part ? part->GetComponent<platform::Button>() : nullptr;
    };
    _txtOpen = Object().FindChild("Content/TipsBg/TipsOpen", true);
    _txtReward = Object().FindChild("Content/TipsBg/TipsReward", true);
    _btnOpen = findButton("BtnOpenCenter");
    _btnReward = findButton("BtnReward");
    _btnBack = findButton("BackButton");
    _rawImage = Part<platform::RawImage>("Content/RawImage");
    const platform::Ref<VivoCenterPanelController> self(this);
    for (const platform::Ref<platform::Button>* button : {&_btnOpen, &_btnReward, &_btnBack}) {
        if (platform::Button* widget = button->Get()) {
            // The handler passes on the button it was added to, so one Click serves all three and
            // tells them apart by address.
            const platform::Ref<platform::Button> target(widget);
            widget->onClick.AddListener([self, target] {
                if (self && target) self->Click(*target);
            });
        }
    }
    ShowLaunchSource();
    // A new day (either way from the stored one) allows each automatic opening once more.
    platform::KeyValueStore& store = platform::KeyValueStore::Current();
    const date::local_days today = StoredDay::Today();
    // With no date saved the default is 1970-1-1, which differs from today, so a first run also
    // writes the flags and the date.
    const date::local_days stored = StoredDay::Parse(store.GetString(kDateKey, "1970-1-1"));
    if (today != stored) {
        store.SetInt(kTipShownKey, 0);
        store.SetInt(kRewardShownKey, 0);
        store.SetString(kDateKey, StoredDay::Text(today));
        // One commit follows all three writes, so the flags and the day they belong to are handed
        // over together.
        store.Commit();
    }
}

void VivoCenterPanelController::ShowLaunchSource() {
    const auto setShown = [](platform::SceneObject* part, bool shown) {
        if (part) part->SetActive(shown);
    };
    // The two pairs are always opposite: the tip and the open button for an ordinary start, the
    // reward text and the reward button for a start from the centre.
    setShown(_txtOpen.Get(), !_isStartFromVivoCenter);
    setShown(_btnOpen ? &_btnOpen->Object() : nullptr, !_isStartFromVivoCenter);
    setShown(_txtReward.Get(), _isStartFromVivoCenter);
    setShown(_btnReward ? &_btnReward->Object() : nullptr, _isStartFromVivoCenter);
}

std::optional<FeatureShopItem> VivoCenterPanelController::RewardShopItem() const {
    FeatureShop* shop = FeatureShop::Current();
    return shop ? shop->GetItem(RewardItemId) : std::nullopt;
}

bool VivoCenterPanelController::IsGiftUnlock() const {
    FeatureShop* shop = FeatureShop::Current();
    // Without a shop the answer is false, so callers treat the gift as not yet taken.
    return shop && shop->IsItemUnlockedByData(RewardItemId);
}

void VivoCenterPanelController::Show() {
    const FeatureGame* game = FeatureGame::Current();
    if (!game || !game->IsVivoVersion() || IsGiftUnlock()) return;
    if (!RewardShopItem()) platform::Log::Debug("@@@@@@@RewardShopItem is null");
    // A second call while the first still waits must not start another routine, or the panel would
    // be opened twice.
    if (!_waitingToShow) _waitingToShow = StartRoutine(ShowWhenGiftExists());
}

platform::Routine VivoCenterPanelController::ShowWhenGiftExists() {
    // Named first: g++ 12 mishandles a lambda written inside a co_await expression.
    const platform::WaitUntil giftExists([this] { return RewardShopItem().has_value(); });
    co_await giftExists;
    // Cleared as soon as the wait is over; a handle left set would make Show ignore later calls
    // until the next Hide.
    _waitingToShow = {};
    FeatureShop* shop = FeatureShop::Current();
    // _rendering pairs each start with one stop: showing an open panel again does not start a
    // second drawing.
    if (platform::RawImage* image = _rawImage.Get(); shop && image && !_rendering) {
        shop->StartRendering(RewardItemId, FeatureItemStatus::Selected, *image);
        _rendering = true;
    }
    FeaturePanelBase::Show();
    _preview = StartRoutine(PreviewGift());
}

platform::Routine VivoCenterPanelController::PreviewGift() {
    co_await platform::WaitRealSeconds{kPreviewDelay};
    // The delay is over, so Hide has no routine left to stop; it only has to reset the pose.
    _preview = {};
    if (FeatureShop* shop = FeatureShop::Current()) shop->SetPreviewPose(RewardItemId, true);
}

void VivoCenterPanelController::Hide() {
    // A Show still waiting for the gift item gives up: the panel was closed before it could open.
    StopRoutine(_waitingToShow);
    _waitingToShow = {};
    StopRoutine(_preview);
    _preview = {};
    // Stopped in the state it was started in, so that no drawing of the gift is left behind, taken or not.
    FeatureShop* shop = FeatureShop::Current();
    if (platform::RawImage* image = _rawImage.Get(); shop && image && _rendering) {
        shop->StopRendering(RewardItemId, FeatureItemStatus::Selected, *image);
    }
    // Reset even if the delayed pose was never reached.
    if (shop) shop->SetPreviewPose(RewardItemId, false);
    // Cleared even when the shop or the image is gone, so the next opening can start drawing
    // afresh.
    _rendering = false;
    FeaturePanelBase::Hide();
}

void VivoCenterPanelController::AutoShow() {
    platform::KeyValueStore& store = platform::KeyValueStore::Current();
    // Each launch source has its own flag: a player who saw the tip in the morning can still get
    // the reward panel by itself later that day.
    const char* key = _isStartFromVivoCenter ? kRewardShownKey : kTipShownKey;
    if (store.GetInt(key) == 1) return;
    // The flag is set before Show, so the attempt counts for the day even if the panel is closed
    // while it waits. Show itself is not limited by it.
    store.SetInt(key, 1);
    store.Commit();
    Show();
}

void VivoCenterPanelController::Click(platform::Button& button) {
    if (&button == _btnOpen.Get()) {
        // The panel stays open in this case; the other two buttons close it.
        SDKManager::Instance().OpenVivoGameCenter();
    } else if (&button == _btnReward.Get()) {
        FeatureShop* shop = FeatureShop::Current();
        // Only a successful unlock removes the menu's centre button. After a failure the panel
        // closes but the button remains, so the player can try again.
        if (shop && shop->UnlockItem(RewardItemId)) {
            if (FeatureGame* game = FeatureGame::Current()) {
                game->HideVivoCenterButton();
                game->EquipPlayer();
            }
        }
        Hide();
    } else if (&button == _btnBack.Get()) {
        Hide();
    }
}

void VivoCenterPanelController::RefreshVivoCenter() {
    if (IsGiftUnlock()) return;
    // Set before the two calls below, since both read it: ShowLaunchSource to pick the parts and
    // AutoShow to pick the daily flag.
    _isStartFromVivoCenter = true;
    ShowLaunchSource();
    const FeatureGame* game = FeatureGame::Current();
    // Stage 3 is the first at which the panel opens by itself. On stages 1 and 2, or with the
    // panel already open, only its parts are switched.
    if (!IsVisible() && game && game->GetCurrentStage() > 2) AutoShow();
}

SKYDASH_REGISTER_COMPONENT(VivoCenterPanelController);
