#pragma once
// The game's free-skin popup: a locked item of the game's rewarded town offered for the advert "skin" (a skin on the
// first opening when one is left, any category later). It never opens without an item: the game then goes back to
// the menu as a hide would. A press while the advert plays is ignored, so one advert grants once.
//
// Parts: the captions "SkinText", "TrailText" and "TagText" and the flat image "Image2D", by path under its object.

#include <cstdint>
#include <memory>
#include <string>

#include "core/extensions/EventMethodTarget.h"
#include "game/screens/popups/PopupSkinPreview.h"
#include "game/screens/popups/UnlockedAction.h"
#include "game/screens/shop/SubShopItem.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Signal.h"

class SubPopupFreeSkin : public platform::Behaviour, public Zorbel::Tools::Extensions::EventMethodTarget {
public:
    static constexpr const char* kAdvert = "skin";
    static constexpr const char* kClosedEvent = "popup free skin closed";

    static void Reflect(platform::TypeBuilder<SubPopupFreeSkin>& type);

    // Scene bindings open it by the method name "Show".
    SubPopupFreeSkin();

    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::RawImage> image3D;
    Orvane::Vorp::PopupsManager::UnlockedAction skinUnlockedAction = Orvane::Vorp::PopupsManager::UnlockedAction::None;
    platform::Signal<std::string> OnFreeSkinUnlocked;
    platform::Signal<> OnPopupShow, OnPopupHide;

    void Show();
    void Hide();
    void OnRewardedClicked();
    std::shared_ptr<SubShopItem> GetItemByCategory(const std::string& category);
    std::shared_ptr<SubShopItem> GetRandomRewardedItem();

    const std::shared_ptr<SubShopItem>& RewardedItem() const { return _rewardedItem; }
    bool IsShown() const { return _shown; }
    int32_t OpenTimes() const { return _nbOpenTime; }

private:
    std::shared_ptr<SubShopItem> Draw(const std::string* category);
    void Grant();

    platform::Ref<platform::SceneObject> _skintextGo, _trailtextGo, _tagtextGo;
    platform::Ref<platform::Image> _image2D;
    std::shared_ptr<SubShopItem> _rewardedItem;
    bool _rewardedWatched = false;
    int32_t _nbOpenTime = 0;
    bool _shown = false;
    bool _adPending = false;
    PopupSkinPreview _preview;
};
