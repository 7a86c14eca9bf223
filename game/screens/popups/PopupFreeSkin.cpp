/*
 * Offers one locked item and unlocks it when the rewarded advert calls back. Show draws the item
 * and starts its render; a click asks for the advert, whose callback runs Reward, and Reward
 * unlocks, announces, hides and then follows the configured next step. The drawn item and the
 * watched flag are kept from Show until Hide, which stops the render and puts both into the
 * closing event.
 */
#include "game/screens/popups/PopupFreeSkin.h"

#include "game/screens/popups/PopupsController.h"
#include "game/screens/shop/SubShopController.h"
#include "marketing/AnalyticsCenter.h"
#include "marketing/MonetizationManager.h"
#include "platform/random/Random.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Vorp::PopupsManager::PopupFreeSkin);

namespace Orvane::Vorp::PopupsManager {

using Shop::ShopItemStatus;

void PopupFreeSkin::Reflect(platform::TypeBuilder<PopupFreeSkin>& type) {
    type.Base<Popup>()
        .Field("image2D", &PopupFreeSkin::image2D)
        .Field("animator2D", &PopupFreeSkin::animator2D)
        .Field("image3D", &PopupFreeSkin::image3D)
        .Field("skinUnlockedAction", &PopupFreeSkin::skinUnlockedAction);
}

PopupFreeSkin::PopupFreeSkin() {
    OnEventMethod("OnRewardedClicked", [this] { OnRewardedClicked(); });
}

std::shared_ptr<Shop::ShopItem> PopupFreeSkin::GetRandomRewardedItem() {
    SubShopController* shop = SubShopController::Instance();
    // A shop that is not ready counts as having nothing to offer, which also makes CanBeShown
    // refuse.
    if (!shop || !shop->IsInitialized()) return nullptr;
    std::vector<std::shared_ptr<Shop::ShopItem>> candidates;
    for (const auto& item : shop->GetAllSubShopItem()) {
        if (item && item->type == Shop::ShopItemType::Rewarded && item->status() == ShopItemStatus::Locked) {
            candidates.push_back(item);
        }
    }
    if (candidates.empty()) return nullptr;
    // The index needs an exclusive upper bound: three candidates allow 0, 1 or 2.
    return candidates[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(candidates.size())))];
}

bool PopupFreeSkin::CanBeShown() {
    const MonetizationManager& monetization = MonetizationManager::Instance();
    // The item drawn by this test is discarded, since only its existence matters; Show draws again
    // and may get a different one.
    return Popup::CanBeShown() && monetization.IsCorrectlyInit() && monetization.IsRewardedReady() &&
           GetRandomRewardedItem() != nullptr;
}

void PopupFreeSkin::Show() {
    _rewardedItem = GetRandomRewardedItem();
    // Only a popup that may be shown is asked to; an item gone since is no reason to show an empty one.
    if (!_rewardedItem) return;
    Popup::Show();
    if (Shop::ShopController* shop = Shop::ShopController::Current()) {
        // Both paths take the same item, look and target image; a subclass picks between them by
        // overriding PopupRender and Look.
        if (PopupRender()) {
            shop->StartPopupRendering(_rewardedItem, Look(), nullptr, image3D.Get(), false, nullptr, nullptr, nullptr,
                                      false);
        } else {
            shop->StartRendering(_rewardedItem, Look(), nullptr, image3D.Get(), false, nullptr, nullptr, nullptr,
                                 false);
        }
    }
    if (platform::Image* flat = image2D.Get()) flat->Object().SetActive(false);
    if (platform::RawImage* raw = image3D.Get()) raw->Object().SetActive(true);
    _rewardedWatched = false;
}

void PopupFreeSkin::OnRewardedClicked() {
    // The popup may be destroyed before the advert calls back, so the callback tests a reference
    // instead of using a bare pointer.
    const platform::Ref<PopupFreeSkin> self(this);
    MonetizationManager::Instance().DisplayRewarded(
        kLocation,
        [self] {
            if (PopupFreeSkin* popup = self.Get()) popup->Reward();
        },
        true);
}

void PopupFreeSkin::Reward() {
    if (!_rewardedItem) return;
    // This copy keeps the same item in use to the end, even if a listener makes the popup draw
    // another one.
    const std::shared_ptr<Shop::ShopItem> item = _rewardedItem;
    // Set before Hide, which reads the flag for its event.
    _rewardedWatched = true;
    Shop::ShopController* shop = Shop::ShopController::Current();
    if (shop) shop->UnlockItem(item, true);
    OnFreeSkinUnlocked.Invoke(Object().Name(), item->id);
    // Hiding comes before the next step, so this item's render is stopped before another popup or
    // the shop is opened.
    Hide();
    if (skinUnlockedAction == UnlockedAction::ShowNewSkinPopup) {
        platform::SceneManager* scenes = platform::SceneManager::TryCurrent();
        if (auto* popups = scenes ? scenes->FindObjectOfType<PopupsController>(true) : nullptr) popups->ShowPopup();
    } else if (skinUnlockedAction == UnlockedAction::OpenShop && shop) {
        shop->SelectItem(item);
        shop->OpenShopOnPage(item->pageIndex);
    }
}

void PopupFreeSkin::Hide() {
    Popup::Hide();
    if (Shop::ShopController* shop = Shop::ShopController::Current(); shop && _rewardedItem) {
        // The item, look and image match those given when the render was started.
        shop->StopRendering(_rewardedItem, Look(), image3D.Get());
    }
    AnalyticsParameters parameters;
    parameters["rewarded watched"] = _rewardedWatched;
    // The id is empty when no item was drawn.
    parameters["skin unlocked"] = _rewardedItem ? _rewardedItem->id : std::string();
    AnalyticsCenter::SendGamePlayEvent(kClosedEvent, 1, parameters);
}

}  // namespace Orvane::Vorp::PopupsManager
