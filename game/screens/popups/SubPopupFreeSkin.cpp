/*
 * Offers one locked item for a rewarded advert, unlocks it when the advert pays out and brings the
 * game back to the menu on closing. Show draws the item through Draw and keeps it in
 * _rewardedItem; OnRewardedClicked starts the advert, whose callback Grant unlocks that item and
 * ends in Hide. The _shown flag guards the path: a click, a grant or a hide does nothing while the
 * popup is closed. The banner advert is closed on opening and opened again on hiding.
 */
#include "game/screens/popups/SubPopupFreeSkin.h"

#include "channel/bridge/ad/ADManager.h"
#include "channel/bridge/ui/RewardedAds.h"
#include "channel/features/PopupLimitBoxController.h"
#include "game/race/flow/GameController.h"
#include "game/screens/popups/PopupShop.h"
#include "game/screens/shop/SubShopController.h"
#include "game/screens/skills/SkillUi.h"
#include "marketing/AnalyticsCenter.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/Sprite.h"

SKYDASH_REGISTER_COMPONENT(SubPopupFreeSkin);

using Orvane::Vorp::PopupsManager::UnlockedAction;
using Orvane::Vorp::Shop::ShopItemStatus;
using Orvane::Vorp::Shop::TownType;

namespace {

constexpr const char* kSkins = "Skins";
constexpr const char* kTrails = "Trails";
constexpr const char* kBanner = "banner";

}  // namespace

void SubPopupFreeSkin::Reflect(platform::TypeBuilder<SubPopupFreeSkin>& type) {
    type.Field("animator", &SubPopupFreeSkin::animator)
        .Field("image3D", &SubPopupFreeSkin::image3D)
        .Field("skinUnlockedAction", &SubPopupFreeSkin::skinUnlockedAction);
}

SubPopupFreeSkin::SubPopupFreeSkin() {
    OnEventMethod("Show", [this] { Show(); });
}

// Collects the rewarded town's locked items and picks one at random; a null category accepts every
// category. Null comes back when the shop is not ready or nothing fits, and Show treats both the
// same way.
std::shared_ptr<SubShopItem> SubPopupFreeSkin::Draw(const std::string* category) {
    SubShopController* shop = SubShopController::Instance();
    if (!shop || !shop->IsInitialized()) return nullptr;
    std::vector<std::shared_ptr<SubShopItem>> candidates;
    for (const auto& item : shop->GetAllSubShopItem()) {
        if (!item || item->TownType != TownType::Rewarded || item->status() != ShopItemStatus::Locked) continue;
        if (category && item->categoryName != *category) continue;
        candidates.push_back(item);
    }
    if (candidates.empty()) return nullptr;
    // With three candidates the call is Range(0, 3) and the valid indices are 0 to 2, so this
    // needs the upper bound to be exclusive. The check above rules out an empty list.
    return candidates[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(candidates.size())))];
}

std::shared_ptr<SubShopItem> SubPopupFreeSkin::GetItemByCategory(const std::string& category) {
    return Draw(&category);
}

std::shared_ptr<SubShopItem> SubPopupFreeSkin::GetRandomRewardedItem() {
    return Draw(nullptr);
}

void SubPopupFreeSkin::Show() {
    platform::SceneObject& root = Object();
    _skintextGo = skillui::Child(root, "SkinText");
    _trailtextGo = skillui::Child(root, "TrailText");
    _tagtextGo = skillui::Child(root, "TagText");
    _image2D = skillui::Part<platform::Image>(root, "Image2D");
    // The first opening offers a skin when one is left; later ones any category.
    std::shared_ptr<SubShopItem> item = _nbOpenTime == 0 ? GetItemByCategory(kSkins) : nullptr;
    if (!item) item = GetRandomRewardedItem();
    // Decided before the popup is activated or its state changed, so on this way out there is
    // nothing to close again.
    if (!item) {
        platform::Log::Info("free skin popup: no locked rewarded item is left; back to the menu");
        if (GameController* flow = GameController::Instance()) flow->ReturnToMenu(false);
        return;
    }
    if (PopupLimitBoxController* limitBox = PopupLimitBoxController::Instance()) limitBox->JustHide();
    // The item is set only after OnPopupShow has fired, so its listeners see IsShown as true but
    // RewardedItem as null.
    _rewardedItem = nullptr;
    root.SetActive(true);
    _shown = true;
    if (platform::Animator* held = animator.Get()) held->SetTrigger("open");
    OnPopupShow.Invoke(root.Name());
    // Counts only openings that found an item. A try that found none leaves it at 0, and the next
    // one still prefers a skin.
    ++_nbOpenTime;
    _rewardedItem = item;
    const bool skin = item->categoryName == kSkins;
    popupshop::RenderInto(item, ShopItemStatus::Selected, image3D, skin ? 1.5f : 0.75f);
    skillui::SetActive(_skintextGo, false);
    skillui::SetActive(_trailtextGo, false);
    skillui::SetActive(_tagtextGo, false);
    if (skin) {
        skillui::SetActive(_skintextGo, true);
    } else {
        // Trails and tags are shown flat: the preview picture replaces the texture after
        // RenderInto, which must therefore run first. Without a preview picture the image is left
        // as RenderInto set it.
        if (platform::RawImage* raw = image3D.Get(); raw && item->previewImage) {
            raw->SetTexture(item->previewImage->GetTexture());
        }
        // Any category other than skins and trails gets the tag caption.
        skillui::SetActive(item->categoryName == kTrails ? _trailtextGo : _tagtextGo, true);
    }
    if (platform::Image* flat = _image2D.Get()) flat->Object().SetActive(false);
    if (platform::RawImage* raw = image3D.Get()) raw->Object().SetActive(true);
    _rewardedWatched = false;
    if (skin) _preview.Start(*this, item);
    Zq::ADManager::Instance().CloseAd(kBanner);
}

void SubPopupFreeSkin::OnRewardedClicked() {
    if (!_shown || !_rewardedItem) return;
    // Grant takes no item from here; it reads _rewardedItem when the callback runs, which is why
    // it repeats the check above.
    Orvane::Tools::UI::RewardedAds::OpenFor(*this, _adPending, kAdvert, [this] { Grant(); });
}

void SubPopupFreeSkin::Grant() {
    // The popup may have been closed while the advert played: the offer went with it.
    if (!_shown || !_rewardedItem) return;
    // The local copy keeps the item alive through the listeners and the shop calls, even if one of
    // them changes _rewardedItem.
    const std::shared_ptr<SubShopItem> item = _rewardedItem;
    // Must be set before Hide, which reports it in the closing event.
    _rewardedWatched = true;
    SubShopController* shop = SubShopController::Instance();
    if (shop) shop->ShopController::UnlockItem(item, true);
    OnFreeSkinUnlocked.Invoke(Object().Name(), item->id);
    // Opening the shop on the item also selects it. Without a shop this step is skipped, but the
    // signal and Hide still run.
    if (skinUnlockedAction == UnlockedAction::OpenShop && shop) {
        shop->OpenShopOnItem(item);
        shop->SelectItem(Orvane::Vorp::Shop::ShopController::ItemPtr(item));
    }
    Hide();
}

void SubPopupFreeSkin::Hide() {
    if (!_shown) return;
    // Cleared before anything is called, so a Hide that comes back in through the menu return or a
    // listener stops at the guard. Each opening thus sends one closing event.
    _shown = false;
    if (GameController* flow = GameController::Instance()) flow->ReturnToMenu(false);
    popupshop::StopRender(_rewardedItem, ShopItemStatus::Selected, image3D);
    AnalyticsParameters parameters;
    parameters["rewarded watched"] = _rewardedWatched;
    parameters["skin unlocked"] = _rewardedItem ? _rewardedItem->id : std::string();
    AnalyticsCenter::SendGamePlayEvent(kClosedEvent, 1, parameters);
    _preview.Reset();
    if (platform::Animator* held = animator.Get()) held->SetTrigger("close");
    OnPopupHide.Invoke(Object().Name());
    Object().SetActive(false);
    Zq::ADManager::Instance().OpenAd(kBanner);
}
