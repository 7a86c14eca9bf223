#include "channel/features/PopupLimitBoxController.h"

#include <sstream>

#include "channel/bridge/ad/ADManager.h"
#include "channel/features/FeatureGame.h"
#include "platform/random/Random.h"
#include "platform/reflect/Reflect.h"
#include "platform/store/KeyValueStore.h"

void PopupLimitBoxController::Reflect(platform::TypeBuilder<PopupLimitBoxController>& type) {
    type.Field("_btnVideo", &PopupLimitBoxController::_btnVideo)
        .Field("_previewCamera", &PopupLimitBoxController::_previewCamera);
}

bool PopupLimitBoxController::GetRandomLockItem() {
    _previewShopItems = {};
    FeatureShop* shop = FeatureShop::Current();
    if (!shop) return false;
    bool any = false;
    for (size_t slot = 0; slot < kCategories.size(); ++slot) {
        std::vector<FeatureShopItem> locked = shop->GetLockItemSuit(kCategories[slot]);
        if (locked.empty()) continue;
        _previewShopItems[slot] =
            locked[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(locked.size())))];
        any = true;
    }
    return any;
}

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
    _curReplaceTime = 0;
    if (!_btnVideo) return;
    SetVideoButton(false);
    if (!GetRandomLockItem()) return;
    SetVideoButton(Zq::ADManager::Instance().IsAdReady(kAdvert));
    if (FeatureGame* game = FeatureGame::Current()) {
        std::array<std::string, 3> ids;
        for (size_t slot = 0; slot < ids.size(); ++slot) {
            if (_previewShopItems[slot]) ids[slot] = _previewShopItems[slot]->id;
        }
        game->TempEquipPlayer(ids);
        game->SetSkinGiftRenderTexture();
        game->ShowPlayerInTexture();
    }
    SetPreviewCamera(true);
    FeaturePanelBase::Show();
}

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

void PopupLimitBoxController::LoseLimitBox() {
    FeatureShop* shop = FeatureShop::Current();
    // Without the shop nothing can be locked again: the keys stay for the next race end.
    if (!shop) return;
    platform::KeyValueStore& store = platform::KeyValueStore::Current();
    for (size_t slot = 0; slot < kCategories.size(); ++slot) {
        const std::string key = kSlotKey + std::to_string(slot);
        if (!store.HasKey(key)) continue;
        const std::string id = store.GetString(key);
        if (!id.empty() && id != "null") shop->Lock(id);
        store.DeleteKey(key);
    }
    std::istringstream lent(store.GetString(kTempSkinsKey));
    for (std::string id; std::getline(lent, id, '_');) {
        if (!id.empty()) shop->Lock(id);
    }
}

SKYDASH_REGISTER_COMPONENT(PopupLimitBoxController);
