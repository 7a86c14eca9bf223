/*
 * Presents what a daily race paid out, either a skin with its trail and tag pictures or the coins.
 * ShowDailyReward turns ids into shop items and pictures and hands them to Show, which picks the
 * branch by whether there is an item. The item kept in _rewardedItem then decides what Hide has to
 * undo, so it is what ties an opening to its closing.
 */
#include "game/screens/popups/SubPopupDailyReward.h"

#include "game/screens/flow/UiController.h"
#include "game/screens/popups/PopupShop.h"
#include "game/screens/shop/SubShopController.h"
#include "game/screens/skills/SkillUi.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

SKYDASH_REGISTER_COMPONENT(SubPopupDailyReward);

using Orvane::Vorp::Shop::ShopItemStatus;

namespace {

// A null sprite switches the image's object off, so a picture from an earlier opening cannot stay
// on screen. An image that does not resolve is skipped.
void ShowSprite(const platform::Ref<platform::Image>& image, std::shared_ptr<platform::Sprite> sprite) {
    platform::Image* held = image.Get();
    if (!held) return;
    held->Object().SetActive(static_cast<bool>(sprite));
    if (sprite) held->SetSprite(std::move(sprite));
}

}  // namespace

void SubPopupDailyReward::Reflect(platform::TypeBuilder<SubPopupDailyReward>& type) {
    type.Field("animator", &SubPopupDailyReward::animator)
        .Field("image2D", &SubPopupDailyReward::image2D)
        .Field("image3D", &SubPopupDailyReward::image3D)
        .Field("itemSkin", &SubPopupDailyReward::itemSkin)
        .Field("logo", &SubPopupDailyReward::logo)
        .Field("imgTag", &SubPopupDailyReward::imgTag)
        .Field("imgTrail", &SubPopupDailyReward::imgTrail)
        .Field("canvas", &SubPopupDailyReward::canvas)
        .Field("skinUnlockedAction", &SubPopupDailyReward::skinUnlockedAction)
        .Field("Coins", &SubPopupDailyReward::Coins);
}

SubPopupDailyReward::SubPopupDailyReward() {
    OnEventMethod("Hide", [this] { Hide(); });
}

void SubPopupDailyReward::Show(std::shared_ptr<Orvane::Vorp::Shop::ShopItem> item,
                               std::shared_ptr<platform::Sprite> trail, std::shared_ptr<platform::Sprite> tag,
                               std::shared_ptr<platform::Sprite> townLogo) {
    if (platform::Canvas* held = canvas.Get()) held->SetSortingOrder(3);
    // Cleared before the branch, so that an opening with coins leaves it null. Hide relies on that
    // to skip the selection and the shop view.
    _rewardedItem = nullptr;
    Object().SetActive(true);
    if (platform::Animator* held = animator.Get()) held->SetTrigger("open");
    ++_nbOpenTime;
    if (item) {
        skillui::SetActive(Coins, false);
        skillui::SetActive(itemSkin, true);
        // The parameter is empty after this move, so the lines below must use _rewardedItem.
        _rewardedItem = std::move(item);
        popupshop::RenderInto(_rewardedItem, ShopItemStatus::Selected, image3D, 1.0f);
        ShowSprite(imgTrail, std::move(trail));
        ShowSprite(imgTag, std::move(tag));
        _preview.Start(*this, _rewardedItem);
    } else {
        skillui::SetActive(itemSkin, false);
        // The coins branch drops any trail and tag it was given, so they appear only beside a
        // skin.
        ShowSprite(imgTrail, nullptr);
        ShowSprite(imgTag, nullptr);
        skillui::SetActive(Coins, true);
    }
    // Unlike the trail and tag, the logo is set even when the sprite is null, and its object is
    // not switched off.
    if (platform::Image* held = logo.Get()) held->SetSprite(std::move(townLogo));
    if (platform::RawImage* raw = image3D.Get()) raw->SetColor(platform::Color{1, 1, 1, 1});
    _rewardedWatched = false;
    OnPopupShow.Invoke(Object().Name());
}

// A missing shop, an empty id or an id without an item all end as null. With an empty skin id and
// a valid trail id, Show gets no item and displays the coins, and the trail picture is not used.
void SubPopupDailyReward::ShowDailyReward(const std::string& skin, const std::string& trail, const std::string& tag,
                                          std::shared_ptr<platform::Sprite> townLogo) {
    if (platform::SceneManager* scenes = platform::SceneManager::TryCurrent()) {
        if (UiController* screens = scenes->FindObjectOfType<UiController>(true)) screens->HideNative();
    }
    SubShopController* shop = SubShopController::Instance();
    const auto find = [shop](const std::string& id) {
        // The qualified name picks the base controller's GetItem, past any function of that name
        // in SubShopController.
        return shop && !id.empty() ? shop->ShopController::GetItem(id) : nullptr;
    };
    const auto picture = [&find](const std::string& id) {
        const auto item = find(id);
        return item ? item->previewImage : nullptr;
    };
    Show(find(skin), picture(trail), picture(tag), std::move(townLogo));
}

void SubPopupDailyReward::Hide() {
    // Only an opening with a skin rendered a figure, so only then is there a render to stop and an
    // item to select. The item is kept after closing, and RewardedItem returns it until the next
    // Show.
    if (_rewardedItem) {
        popupshop::StopRender(_rewardedItem, ShopItemStatus::Selected, image3D);
        _rewardedItem->Select();
        _preview.Reset();
        popupshop::CloseShopView();
    }
    if (platform::Animator* held = animator.Get()) held->SetTrigger("close");
    OnPopupHide.Invoke(Object().Name());
    Object().SetActive(false);
}
