/*
 * Offers a random locked suit, lends it after an advert and takes it back when the race is over.
 * Show draws into _previewShopItems and dresses the runner; the advert's reward runs
 * ObtainLimitBox, which copies that draw to _curShopItems, unlocks it through the shop and writes
 * its ids to the store. LoseLimitBox reads the stored ids, not the members, to lock the items
 * again. DelayInit rebuilds _curShopItems and _isUsing from the same keys after a restart. While
 * the panel is visible, OnFrame calls Show for a new draw about every 30 seconds.
 */
#include "channel/features/PopupLimitBoxController.h"

#include <sstream>

#include "channel/bridge/ad/ADManager.h"
#include "channel/bridge/ui/RewardedAds.h"
#include "channel/features/FeatureGame.h"
#include "platform/loop/Time.h"
#include "platform/reflect/Reflect.h"
#include "platform/routine/Waits.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/RawImage.h"

using Orvane::Tools::UI::RewardedAds;
using Orvane::Tools::UI::RewardedButtonLock;

void PopupLimitBoxController::Reflect(platform::TypeBuilder<PopupLimitBoxController>& type) {
    type.Field("_btnVideo", &PopupLimitBoxController::_btnVideo)
        .Field("_previewCamera", &PopupLimitBoxController::_previewCamera);
}

void PopupLimitBoxController::Init() {
    // A button assigned through the reflected field wins; the path lookup only fills an empty one.
    if (!_btnVideo) _btnVideo = Object().FindChild("Content/ButtonPart/BtnVideo", true);
    if (platform::SceneObject* no = Object().FindChild("Content/ButtonPart/BtnNo", true)) {
        _btnNo = no->GetComponent<platform::Button>();
    }
    const platform::Ref<PopupLimitBoxController> self(this);
    platform::SceneObject* videoObject = _btnVideo.Get();
    platform::Button* video = videoObject ? videoObject->GetComponent<platform::Button>() : nullptr;
    for (platform::Button* button : {video, _btnNo.Get()}) {
        if (!button) continue;
        const platform::Ref<platform::Button> target(button);
        button->onClick.AddListener([self, target] {
            if (self && target) self->OnBtnClick(*target);
        });
    }
    if (video) {
        RewardedButtonLock* lock = video->GetComponent<RewardedButtonLock>();
        // Reuses a lock already on the button and adds one only when there is none; OnBtnClick
        // opens no advert without it.
        _videoLock = lock ? lock : &video->Object().AddComponent<RewardedButtonLock>();
    }
    _renderTexture = std::make_shared<platform::RenderTexture>(kPreviewSize, kPreviewSize, 16);
    // The preview camera draws into the same texture that the panel's image displays, which is how
    // the runner appears inside the popup.
    if (platform::Camera* camera = _previewCamera.Get()) camera->SetTargetTexture(_renderTexture);
    if (platform::SceneObject* image = Object().FindChild("Content/PlayerBg/PlayerImage", true)) {
        if (auto* raw = image->GetComponent<platform::RawImage>()) raw->SetTexture(_renderTexture);
    }
}

platform::Routine PopupLimitBoxController::DelayInit() {
    // The shop's items exist once it has started.
    const platform::WaitUntil shopReady([] { return FeatureShop::Current() != nullptr; });
    co_await shopReady;
    FeatureShop* shop = FeatureShop::Current();
    platform::KeyValueStore& store = platform::KeyValueStore::Current();
    for (size_t slot = 0; slot < _curShopItems.size(); ++slot) {
        // A missing key and a stored "null" both read as "null" and leave the slot empty. One
        // restored item is enough to set _isUsing.
        const std::string id = store.GetString(kSlotKey + std::to_string(slot), "null");
        _curShopItems[slot] = id == "null" ? std::nullopt : shop->GetItem(id);
        _isUsing = _isUsing || _curShopItems[slot].has_value();
    }
}

bool PopupLimitBoxController::GetRandomLockItem() {
    // Cleared first, so a category with nothing locked ends up empty instead of keeping the item
    // from the previous draw.
    _previewShopItems = {};
    FeatureShop* shop = FeatureShop::Current();
    if (!shop) return false;
    bool any = false;
    for (size_t slot = 0; slot < kCategories.size(); ++slot) {
        std::vector<FeatureShopItem> locked = shop->GetLockItemSuit(kCategories[slot]);
        if (locked.empty()) continue;
        // Passes 0 and the list size, relying on Range to leave out its upper bound: with three
        // locked items the index has to be 0, 1 or 2.
        _previewShopItems[slot] = locked[static_cast<size_t>(_random.Range(0, static_cast<int>(locked.size())))];
        any = true;
    }
    return any;
}

// Answers the same question as GetRandomLockItem but draws nothing, so JustShow can ask it without
// replacing the suit on offer.
bool PopupLimitBoxController::HasRandomLockItem() {
    FeatureShop* shop = FeatureShop::Current();
    if (!shop) return false;
    for (const char* category : kCategories) {
        if (!shop->GetLockItemSuit(category).empty()) return true;
    }
    return false;
}

void PopupLimitBoxController::SetVideoButton(bool show) {
    if (platform::SceneObject* button = _btnVideo.Get()) button->SetActive(show);
}

void PopupLimitBoxController::SetPreviewCamera(bool on) {
    if (platform::Camera* camera = _previewCamera.Get()) camera->SetEnabled(on);
}

void PopupLimitBoxController::Show() {
    // Reset ahead of the early returns: when no suit can be drawn, OnFrame then waits another 30
    // seconds instead of calling Show on each frame.
    _curReplaceTime = 0;
    if (!_btnVideo) return;
    // Hidden before the draw, so the button stays off if the draw finds nothing, for example after
    // the last locked items have just been lent.
    SetVideoButton(false);
    if (!GetRandomLockItem()) return;
    SetVideoButton(Zq::ADManager::Instance().IsAdReady(kAdvert));
    if (FeatureGame* game = FeatureGame::Current()) {
        std::array<std::string, 3> ids;
        for (size_t slot = 0; slot < ids.size(); ++slot) {
            // A slot without an item passes an empty id, so the three ids keep the order skin,
            // trail, tag.
            if (_previewShopItems[slot]) ids[slot] = _previewShopItems[slot]->id;
        }
        game->TempEquipPlayer(ids);
        game->SetSkinGiftRenderTexture();
        game->ShowPlayerInTexture();
    }
    SetPreviewCamera(true);
    FeaturePanelBase::Show();
}

void PopupLimitBoxController::Hide() {
    if (FeatureGame* game = FeatureGame::Current()) game->HidePlayerTexture();
    SetPreviewCamera(false);
    FeaturePanelBase::Hide();
}

// Neither draws a suit nor restarts the replacement timer. If the timer has already passed 30
// seconds, the next OnFrame sees a visible panel and calls Show for a fresh suit.
void PopupLimitBoxController::JustShow() {
    const FeatureGame* game = FeatureGame::Current();
    if (game && game->IsDailyModeActive()) return;
    SetPreviewCamera(true);
    SetVideoButton(false);
    if (!HasRandomLockItem()) return;
    SetVideoButton(Zq::ADManager::Instance().IsAdReady(kAdvert));
    FeaturePanelBase::Show();
}

void PopupLimitBoxController::JustHide() {
    SetPreviewCamera(false);
    FeaturePanelBase::Hide();
}

void PopupLimitBoxController::OnBtnClick(platform::Button& button) {
    if (&button == _btnNo.Get()) {
        Hide();
        return;
    }
    RewardedButtonLock* lock = _videoLock.Get();
    // _btnVideo refers to the scene object, not the button component, so the comparison goes
    // through the button's object.
    if (!lock || &button.Object() != _btnVideo.Get()) return;
    const platform::Ref<PopupLimitBoxController> self(this);
    RewardedAds::OpenFor(*lock, kAdvert, [self] {
        if (!self) return;
        // Has to run before Show below, which overwrites _previewShopItems with a new draw; the
        // other order would lend a suit the player has not seen.
        self->ObtainLimitBox();
        if (FeatureGame* game = FeatureGame::Current()) {
            game->EquipPlayer();
            game->PlayerIdle();
        }
        self->Show();
    });
}

void PopupLimitBoxController::ObtainLimitBox() {
    FeatureShop* shop = FeatureShop::Current();
    if (!shop) return;
    platform::KeyValueStore& store = platform::KeyValueStore::Current();
    // Continues the existing list, because several boxes can be won before one race while the slot
    // keys hold just the latest suit. With "_a" stored, lending b and c gives "_a_b_c", and
    // LoseLimitBox can lock all three.
    std::string lent = store.GetString(kTempSkinsKey);
    _curShopItems = _previewShopItems;
    for (size_t slot = 0; slot < _curShopItems.size(); ++slot) {
        const std::optional<FeatureShopItem>& item = _curShopItems[slot];
        // An empty slot is written as "null" so that it replaces an id left there by an earlier
        // box.
        store.SetString(kSlotKey + std::to_string(slot), item ? item->id : "null");
        if (!item) continue;
        shop->LimitBoxSelcet(item->id);
        lent += "_" + item->id;
    }
    store.SetString(kTempSkinsKey, lent);
    store.Commit();
    _isUsing = true;
}

void PopupLimitBoxController::LoseLimitBox() {
    FeatureShop* shop = FeatureShop::Current();
    // Without the shop nothing can be locked again: the keys stay for the next race end.
    if (!shop) return;
    platform::KeyValueStore& store = platform::KeyValueStore::Current();
    _isUsing = false;
    _curShopItems = {};
    for (size_t slot = 0; slot < kCategories.size(); ++slot) {
        const std::string key = kSlotKey + std::to_string(slot);
        if (!store.HasKey(key)) continue;
        const std::string id = store.GetString(key);
        // Locks the latest suit by its slot keys; the list below also names these items, so Lock
        // can be called twice for the same id.
        if (!id.empty() && id != "null") shop->Lock(id);
        store.DeleteKey(key);
    }
    std::istringstream lent(store.GetString(kTempSkinsKey));
    // Splits at each underscore: "_a_b" yields an empty piece, then a, then b. The empty piece
    // comes from the leading separator and is skipped, as are ids the shop does not know. An id
    // must not contain an underscore itself, or it would not come back whole.
    for (std::string id; std::getline(lent, id, '_');) {
        if (!id.empty() && shop->GetItem(id)) shop->Lock(id);
    }
    // Every item the box lent is locked now; what the player gets later in another way stays unlocked.
    store.SetString(kTempSkinsKey, "");
    store.Commit();
}

void PopupLimitBoxController::OnFrame() {
    // Stops adding once past 30, so the value stays just above the limit while the panel is hidden
    // instead of growing on.
    if (_curReplaceTime <= ReplaceTime) _curReplaceTime += static_cast<float>(platform::Time::DeltaTime());
    if (_curReplaceTime > ReplaceTime && IsVisible()) Show();
}

SKYDASH_REGISTER_COMPONENT(PopupLimitBoxController);
