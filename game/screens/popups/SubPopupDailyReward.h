#pragma once
// The daily race's reward: the skin won with its trail and tag, or the coins when no skin was. Closing it makes the
// skin its category's selection and closes the shop view.

#include <cstdint>
#include <memory>
#include <string>

#include "core/extensions/EventMethodTarget.h"
#include "game/race/daily/DailyRewardPopup.h"
#include "game/screens/popups/PopupSkinPreview.h"
#include "game/screens/popups/UnlockedAction.h"
#include "game/screens/shop/ShopItem.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Signal.h"

class SubPopupDailyReward : public platform::Behaviour,
                            public Zorbel::Tools::Extensions::EventMethodTarget,
                            public DailyRewardPopup {
public:
    static void Reflect(platform::TypeBuilder<SubPopupDailyReward>& type);

    // Its close button reaches it by the method name "Hide".
    SubPopupDailyReward();

    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::Image> image2D;
    platform::Ref<platform::RawImage> image3D;
    platform::Ref<platform::SceneObject> itemSkin;
    platform::Ref<platform::Image> logo, imgTag, imgTrail;
    platform::Ref<platform::Canvas> canvas;
    Orvane::Vorp::PopupsManager::UnlockedAction skinUnlockedAction = Orvane::Vorp::PopupsManager::UnlockedAction::None;
    platform::Ref<platform::SceneObject> Coins;
    platform::Signal<std::string> OnFreeSkinUnlocked;
    platform::Signal<> OnPopupShow, OnPopupHide;

    // Without an item the popup shows the coins.
    void Show(std::shared_ptr<Orvane::Vorp::Shop::ShopItem> item, std::shared_ptr<platform::Sprite> trail,
              std::shared_ptr<platform::Sprite> tag, std::shared_ptr<platform::Sprite> townLogo);
    void Hide();
    void OnRewardedClicked() {}

    // The daily race's reward step: the shop's items by id, the trail and the tag by their preview pictures.
    void ShowDailyReward(const std::string& skin, const std::string& trail, const std::string& tag,
                         std::shared_ptr<platform::Sprite> townLogo) override;

    const std::shared_ptr<Orvane::Vorp::Shop::ShopItem>& RewardedItem() const { return _rewardedItem; }

private:
    std::shared_ptr<Orvane::Vorp::Shop::ShopItem> _rewardedItem;
    bool _rewardedWatched = false;
    int32_t _nbOpenTime = 0;
    PopupSkinPreview _preview;
};
