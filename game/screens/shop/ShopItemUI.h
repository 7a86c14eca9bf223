#pragma once
// The cell of one shop item: its name, description, sprite or live 3D render, the holder that says how a locked
// item is unlocked, the unlocked, selected and preview frames, the "new" badge and the random-draw highlight. It
// plays the unlock animation of a newly unlocked item once the cell shows whole, and hands clicks to its item.
// Other screens draw an item into any image through SetUIForState and drive its figure with GetFirstAnimator.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "game/screens/shop/ShopTypes.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace platform {
template <class T>
class TypeBuilder;
class RectTransform;
}  // namespace platform

namespace Orvane::Vorp::Shop {

class ShopItem;
class ShopController;

class ShopItemUI : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<ShopItemUI>& type);

    platform::Ref<platform::Text> nameText, descriptionText;
    platform::Ref<platform::Image> previewImage, SkinItemImage;
    platform::Ref<platform::Animator> CellItemPreviewAnimator;
    platform::Ref<platform::RawImage> rawImageToDrawTexture;
    platform::Ref<platform::SceneObject> LockedUIHolder, UnlockedUIHolder, SelectedUIHolder, PreviewUIHolder,
        RewardedLockedUIHolder, MultiRewardedLockedUIHolder;
    platform::Ref<platform::Text> multiRewardedCountText;
    platform::Ref<platform::SceneObject> OrvaneLockedUIHolder, FacebookLockedUIHolder, TwitterLockedUIHolder,
        InstagramLockedUIHolder, YoutubeLockedUIHolder, notificationUIImage, randomUnlockAnimationIndicator;

    // The linked item, else the shop's item of the linked id.
    std::shared_ptr<ShopItem> item() const;
    const std::string& linkedItemId() const { return _linkedItemId; }
    ShopController* shopController() const;
    void SetShopController(ShopController* controller);

    virtual void SetItem(const std::shared_ptr<ShopItem>& value);
    bool SelectItem();
    bool UnlockItem(bool showNotification = false);
    virtual void OnClick();
    // Stores the item's "new" flag and shows or hides the badge.
    virtual void EnableNewItemNotificationUI(bool enable);
    // Hides the badge object now, leaving the stored flag as it is.
    void HideNewItemBadge();
    virtual void EnableRandomAnimationIndicator(bool enable);
    bool IsActiveInScene() const { return Object().IsActiveInHierarchy(); }
    virtual void UpdateUI();
    // The remaining adverts of a multi-rewarded item, in decimal.
    void SetMultiRewardedCount(int remaining);
    // The size of the raw image the item's render shows in; (0, 0) without one.
    glm::vec2 RawImageSize() const;

    void AutoSetUIForState(ShopItemStatus status, bool forceCreate);
    virtual void SetUIForState(ShopItemStatus status, platform::Image* image, platform::RawImage* rawImage,
                               bool newlyUnlocked, bool isCellView, platform::Animator* animator2D,
                               platform::Text* name, platform::Text* description, bool forceCreate);
    virtual void SetPopupUIForState(ShopItemStatus status, platform::Image* image, platform::RawImage* rawImage,
                                    bool newlyUnlocked, bool isCellView, platform::Animator* animator2D,
                                    platform::Text* name, platform::Text* description, bool forceCreate);
    void PlaySelectAnimated(platform::RawImage* rawImage);
    void StopSelectAnimated(platform::Animator* animator3D);
    // The animator of the first 3D figure seen that is still alive; none without one.
    platform::Animator* GetFirstAnimator();
    platform::Animator* Get3DObjectAnimator(platform::SceneObject* object);

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void AnimateUnlock(platform::Animator* animator2D, platform::Animator* animator3D);
    virtual void Animate3DObjectIfNeeded(ShopItemStatus status, platform::Animator* animator3D, bool newlyUnlocked);
    // The figure's pose while selected, and the triggers every other pose also resets.
    virtual void SelectedPose(platform::Animator* animator);
    virtual std::vector<std::string> ExtraResets() const { return {}; }
    // Sets the trigger and resets the others, on an animator that has a controller and is active.
    static void Pose(platform::Animator* animator, const std::string& set, const std::vector<std::string>& reset);
    static bool Usable(platform::Animator* animator);
    void SetActiveIfNeeded(const platform::Ref<platform::SceneObject>& holder, bool active) const;

    bool _enabledTreated = false;

private:
    void ApplyUIForState(ShopItemStatus status, platform::Image* image, platform::RawImage* rawImage,
                         bool newlyUnlocked, bool isCellView, platform::Animator* animator2D, platform::Text* name,
                         platform::Text* description, bool forceCreate, bool popup);
    void PreviewImageState(ShopItemStatus status, platform::Image* image, bool newlyUnlocked, bool isCellView,
                           platform::Animator* animator2D);
    void AfterFullyVisible(platform::RectTransform* rect, std::function<void()> action);

    std::shared_ptr<ShopItem> _item;
    std::string _linkedItemId;
    platform::Ref<platform::Component> _shopController;
    // Kept by handle and in the order seen, so that a destroyed figure is skipped and "first" stays the first.
    std::vector<std::pair<platform::Ref<platform::SceneObject>, platform::Ref<platform::Animator>>> _3DObjectAnimator;
    std::vector<platform::Ref<platform::SceneObject>> _alreadyTriedFetchingAnimator;
};

}  // namespace Orvane::Vorp::Shop
