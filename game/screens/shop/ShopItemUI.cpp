/*
 * Draws the cell of a shop item and animates it through animator triggers. Linking an item leads
 * to UpdateUI, which switches the status holders and passes a render status through SetUIForState
 * to the sprite, the 2D animator and the live 3D render. Waits and delays run as Sequences that
 * hold the cell by handle and test it again before acting. A newly unlocked item is first posed
 * locked; AnimateUnlock then opens it and calls UpdateUI when the clip ends. The _enabledTreated
 * flag tells whether a redraw may start the 3D unlock or must leave it to OnEnable.
 */
#include "game/screens/shop/ShopItemUI.h"

#include <algorithm>

#include "core/data/DataCache.h"
#include "core/extensions/AnimatorControllerExtensions.h"
#include "core/extensions/ZorbelRectTrasformExtensions.h"
#include "core/log/ZorbelLog.h"
#include "core/sequence/Sequence.h"
#include "game/screens/shop/ShopController.h"
#include "game/screens/shop/ShopItem.h"
#include "platform/json/JSON.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/RectTransform.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Vorp::Shop::ShopItemUI);

namespace Orvane::Vorp::Shop {

using Orvane::Services::DevTools::Cache::DataCache;
using Orvane::Services::UI::Console::LogSource;
using Orvane::Services::UI::Console::ZorbelLog;

void ShopItemUI::Reflect(platform::TypeBuilder<ShopItemUI>& type) {
    type.Field("nameText", &ShopItemUI::nameText)
        .Field("descriptionText", &ShopItemUI::descriptionText)
        .Field("previewImage", &ShopItemUI::previewImage)
        .Field("SkinItemImage", &ShopItemUI::SkinItemImage)
        .Field("CellItemPreviewAnimator", &ShopItemUI::CellItemPreviewAnimator)
        .Field("rawImageToDrawTexture", &ShopItemUI::rawImageToDrawTexture)
        .Field("LockedUIHolder", &ShopItemUI::LockedUIHolder)
        .Field("UnlockedUIHolder", &ShopItemUI::UnlockedUIHolder)
        .Field("SelectedUIHolder", &ShopItemUI::SelectedUIHolder)
        .Field("PreviewUIHolder", &ShopItemUI::PreviewUIHolder)
        .Field("RewardedLockedUIHolder", &ShopItemUI::RewardedLockedUIHolder)
        .Field("MultiRewardedLockedUIHolder", &ShopItemUI::MultiRewardedLockedUIHolder)
        .Field("multiRewardedCountText", &ShopItemUI::multiRewardedCountText)
        .Field("OrvaneLockedUIHolder", &ShopItemUI::OrvaneLockedUIHolder)
        .Field("FacebookLockedUIHolder", &ShopItemUI::FacebookLockedUIHolder)
        .Field("TwitterLockedUIHolder", &ShopItemUI::TwitterLockedUIHolder)
        .Field("InstagramLockedUIHolder", &ShopItemUI::InstagramLockedUIHolder)
        .Field("YoutubeLockedUIHolder", &ShopItemUI::YoutubeLockedUIHolder)
        .Field("notificationUIImage", &ShopItemUI::notificationUIImage)
        .Field("randomUnlockAnimationIndicator", &ShopItemUI::randomUnlockAnimationIndicator);
}

// ---- Links

std::shared_ptr<ShopItem> ShopItemUI::item() const {
    // The held item wins. The shop lookup is repeated on each call and its result is not stored,
    // so a null answer now can become an item later; the first wait in OnEnable depends on that.
    if (_item) return _item;
    ShopController* shop = shopController();
    return shop ? shop->GetItem(_linkedItemId) : nullptr;
}

ShopController* ShopItemUI::shopController() const {
    // The reference is kept as a plain Component, so the cast recovers the controller type. If
    // that yields nothing, the current shop is used; this too can be null, so callers test the
    // result.
    if (auto* held = dynamic_cast<ShopController*>(_shopController.Get())) return held;
    return ShopController::Current();
}

void ShopItemUI::SetShopController(ShopController* controller) {
    _shopController =
        controller ? platform::Ref<platform::Component>(controller) : platform::Ref<platform::Component>();
}

void ShopItemUI::SetItem(const std::shared_ptr<ShopItem>& value) {
    // The item learns of its cell before the cell takes the item. A null value clears both the
    // held item and the linked id.
    if (value) value->SetShopItemUi(this);
    _item = value;
    _linkedItemId = value ? value->id : std::string();
    // Both images are switched on first because a cell can be linked again: one that last held a
    // skin has previewImage off, and without this reset it would stay off for an item of another
    // category.
    if (previewImage) previewImage->SetEnabled(true);
    if (SkinItemImage) SkinItemImage->SetEnabled(true);
    if (value && value->categoryName == "Skins") {
        // Though switched off, previewImage still serves as a source: PreviewImageState writes the
        // item's sprite to it, and SkinItemImage copies the sprite from there.
        if (previewImage) previewImage->SetEnabled(false);
        if (SkinItemImage && previewImage) SkinItemImage->SetSprite(previewImage->GetSprite());
    } else if (SkinItemImage) {
        SkinItemImage->SetEnabled(false);
    }
    UpdateUI();
}

bool ShopItemUI::SelectItem() {
    const auto held = item();
    // The "new" flag and badge are cleared only after Select reports success, so a refused
    // selection leaves the item marked as new.
    if (!held || !held->Select()) return false;
    EnableNewItemNotificationUI(false);
    return true;
}

bool ShopItemUI::UnlockItem(bool showNotification) {
    const auto held = item();
    // False means either that there is no item or that its Unlock returned false.
    return held && held->Unlock(showNotification);
}

void ShopItemUI::OnClick() {
    if (const auto held = item()) held->OnClick();
}

void ShopItemUI::EnableNewItemNotificationUI(bool enable) {
    if (const auto held = item()) held->WriteNewFlag(enable);
    SetActiveIfNeeded(notificationUIImage, enable);
}

void ShopItemUI::HideNewItemBadge() {
    SetActiveIfNeeded(notificationUIImage, false);
}

void ShopItemUI::EnableRandomAnimationIndicator(bool enable) {
    SetActiveIfNeeded(randomUnlockAnimationIndicator, enable);
}

void ShopItemUI::SetMultiRewardedCount(int remaining) {
    if (multiRewardedCountText) multiRewardedCountText->SetText(std::to_string(remaining));
}

glm::vec2 ShopItemUI::RawImageSize() const {
    if (!rawImageToDrawTexture) return {0, 0};
    const platform::Rect rect = rawImageToDrawTexture->GetRectTransform().GetRect();
    return {rect.width, rect.height};
}

void ShopItemUI::SetActiveIfNeeded(const platform::Ref<platform::SceneObject>& holder, bool active) const {
    // Compares the object's own flag, not its state in the hierarchy, so a holder under an
    // inactive parent is still set correctly for later. Empty holders are skipped, which lets a
    // cell leave some of them unassigned.
    if (holder && holder->IsActiveSelf() != active) holder->SetActive(active);
}

// ---- The look of each status

void ShopItemUI::UpdateUI() {
    // The look is rebuilt from the item's present state on each call, so this can follow any
    // change to the item. Without an item the cell keeps the look it has.
    const auto held = item();
    if (!held) return;
    ShopController* shop = shopController();
    if (held->townType == TownType::Native) {
        // A redeem-code item shows only once it is owned.
        const bool owned = held->IsUnlocked();
        // This switches the whole cell object, not just a holder. CheckSpecialItems runs whether
        // or not the item is owned; the rest is skipped for an unowned one, as its cell is hidden.
        if (Object().IsActiveSelf() != owned) Object().SetActive(owned);
        if (shop) shop->CheckSpecialItems();
        if (!owned) return;
    }
    const bool skins = held->categoryName == "Skins";
    if (skins && SkinItemImage && previewImage) SkinItemImage->SetSprite(previewImage->GetSprite());
    if (nameText) nameText->SetText(held->itemName);
    if (descriptionText) descriptionText->SetText(held->description);
    // Newly unlocked counts only when there is something to animate. The locked look it brings is
    // replaced by the UpdateUI call at the end of the unlock clip, so an item with neither a 3D
    // animation nor a 2D controller could otherwise stay looking locked.
    const bool newlyUnlocked =
        held->IsNewlyUnlocked() &&
        (held->animate3DObject || (CellItemPreviewAnimator && CellItemPreviewAnimator->HasController()));

    const ShopItemStatus status = held->status();
    const bool locked = status == ShopItemStatus::Locked;
    const bool social = locked && held->type == ShopItemType::Social;
    // Status, type and network each have one value, so at most one of these holders is active. A
    // locked Social item of the Facebook network, for example, turns on FacebookLockedUIHolder and
    // turns off LockedUIHolder, both rewarded holders and those of the other networks.
    SetActiveIfNeeded(LockedUIHolder, locked && held->type == ShopItemType::Normal);
    SetActiveIfNeeded(UnlockedUIHolder, status == ShopItemStatus::Unlocked);
    // Exactly while tried on: an item bought after a try-on loses its preview frame.
    SetActiveIfNeeded(PreviewUIHolder, status == ShopItemStatus::Preview);
    SetActiveIfNeeded(SelectedUIHolder, status == ShopItemStatus::Selected);
    SetActiveIfNeeded(RewardedLockedUIHolder, locked && held->type == ShopItemType::Rewarded);
    const bool multi = locked && held->type == ShopItemType::MultiRewarded;
    SetActiveIfNeeded(MultiRewardedLockedUIHolder, multi);
    if (multi) SetMultiRewardedCount(held->GetRemainingRewardedToUnlock());
    SetActiveIfNeeded(OrvaneLockedUIHolder, social && held->socialNetwork == ShopItemSocialNetwork::Orvane);
    SetActiveIfNeeded(FacebookLockedUIHolder, social && held->socialNetwork == ShopItemSocialNetwork::Facebook);
    SetActiveIfNeeded(TwitterLockedUIHolder, social && held->socialNetwork == ShopItemSocialNetwork::Twitter);
    SetActiveIfNeeded(InstagramLockedUIHolder, social && held->socialNetwork == ShopItemSocialNetwork::Instagram);
    SetActiveIfNeeded(YoutubeLockedUIHolder, social && held->socialNetwork == ShopItemSocialNetwork::Youtube);

    if (skins) {
        // A skin cell shows its sprite, and its live render only while selected.
        if (SkinItemImage) SkinItemImage->SetEnabled(status != ShopItemStatus::Selected);
        if (rawImageToDrawTexture) rawImageToDrawTexture->SetEnabled(status == ShopItemStatus::Selected);
    }
    const bool differentView = shop && shop->useDifferentViewForSelectedItem;
    // With useDifferentViewForSelectedItem on, a Selected item is rendered as Unlocked in its
    // cell, while SelectedUIHolder still marks it as selected. With it off, Selected passes
    // through unchanged. OnDisable has to stop the same render, so the two places must agree.
    const ShopItemStatus renderStatus =
        differentView && status == ShopItemStatus::Selected ? ShopItemStatus::Unlocked : status;
    SetUIForState(renderStatus, previewImage.Get(), rawImageToDrawTexture.Get(), newlyUnlocked, true,
                  CellItemPreviewAnimator.Get(), nameText.Get(), descriptionText.Get(), false);
    ZorbelLog::Log(LogSource::Shop, "Updated item's cell UI: " + held->id);
}

void ShopItemUI::AutoSetUIForState(ShopItemStatus status, bool forceCreate) {
    // With newlyUnlocked false and isCellView true, this draws the plain status in the cell's own
    // images and starts no unlock animation.
    SetUIForState(status, previewImage.Get(), rawImageToDrawTexture.Get(), false, true, CellItemPreviewAnimator.Get(),
                  nameText.Get(), descriptionText.Get(), forceCreate);
}

void ShopItemUI::SetUIForState(ShopItemStatus status, platform::Image* image, platform::RawImage* rawImage,
                               bool newlyUnlocked, bool isCellView, platform::Animator* animator2D,
                               platform::Text* name, platform::Text* description, bool forceCreate) {
    ApplyUIForState(status, image, rawImage, newlyUnlocked, isCellView, animator2D, name, description, forceCreate,
                    false);
}

void ShopItemUI::SetPopupUIForState(ShopItemStatus status, platform::Image* image, platform::RawImage* rawImage,
                                    bool newlyUnlocked, bool isCellView, platform::Animator* animator2D,
                                    platform::Text* name, platform::Text* description, bool forceCreate) {
    // The last argument is the one difference from SetUIForState: it makes ApplyUIForState ask the
    // item for its popup renderer.
    ApplyUIForState(status, image, rawImage, newlyUnlocked, isCellView, animator2D, name, description, forceCreate,
                    true);
}

void ShopItemUI::ApplyUIForState(ShopItemStatus status, platform::Image* image, platform::RawImage* rawImage,
                                 bool newlyUnlocked, bool isCellView, platform::Animator* animator2D,
                                 platform::Text* name, platform::Text* description, bool forceCreate, bool popup) {
    const auto held = item();
    if (!held) return;
    if (name) name->SetText(held->itemName);
    if (description) description->SetText(held->description);
    // The texts, the sprite and the 2D animator are handled before the raw image is tested, so a
    // caller may pass a null rawImage and still get them.
    PreviewImageState(status, image, newlyUnlocked, isCellView, animator2D);
    if (!rawImage) return;
    // The renderer is requested at the width and height the raw image has at this moment; a later
    // resize is not passed on from here.
    const platform::Rect rect = rawImage->GetRectTransform().GetRect();
    const auto record = popup ? held->GetPopupRendererFor(status, rect.width, rect.height, forceCreate)
                              : held->GetRendererFor(status, rect.width, rect.height, forceCreate);
    platform::Color color = rawImage->GetColor();
    // Without a record the raw image turns fully transparent, which hides a texture left by an
    // earlier call. Its enabled flag is left alone, because UpdateUI uses that one for skins.
    color.a = record ? 1.0f : 0.0f;
    rawImage->SetColor(color);
    if (!record) return;
    record->AddRenderDisplay(&rawImage->GetRectTransform());
    rawImage->SetTexture(record->renderTexture);
    Animate3DObjectIfNeeded(status, Get3DObjectAnimator(record->object3D.Get()), newlyUnlocked);
}

void ShopItemUI::PreviewImageState(ShopItemStatus status, platform::Image* image, bool newlyUnlocked, bool isCellView,
                                   platform::Animator* animator2D) {
    const auto held = item();
    // Image and animator are independent of each other: either may be null, and the other is still
    // treated.
    if (!held || (!image && !animator2D)) return;
    if (image) {
        // A newly unlocked item gets the Locked sprite but the color of its real status, since the
        // animation starts from the shut look. Visibility is carried by alpha: it is 1 only with a
        // sprite and a yes from ShouldEnable2DImageFor, else 0.
        image->SetSprite(held->GetSpriteFor(newlyUnlocked ? ShopItemStatus::Locked : status));
        platform::Color color = held->GetSpriteColorFor(status);
        color.a = image->GetSprite() && held->ShouldEnable2DImageFor(status, isCellView) ? 1.0f : 0.0f;
        image->SetColor(color);
    }
    // The sprite is already in place here, so an animator that is inactive or has no controller
    // costs only the pose.
    if (!Usable(animator2D)) return;
    const std::string& locked = held->cellLockedTrigger;
    const std::string& unlocked = held->cellUnlockedTrigger;
    const std::string& unlocking = held->cellUnlockingTrigger;
    if (status == ShopItemStatus::Locked) {
        Pose(animator2D, locked, {unlocked, unlocking});
    } else if (status == ShopItemStatus::Selected || !newlyUnlocked) {
        // Selected takes precedence over newly unlocked: an item that is both goes straight to the
        // open pose, and no 2D opening is started from here.
        Pose(animator2D, unlocked, {locked, unlocking});
    } else {
        // Newly unlocked: it starts shut and opens once on screen.
        Pose(animator2D, locked, {unlocked, unlocking});
        // The action may run many frames later, so it keeps a handle and tests it; the raw pointer
        // could dangle by then.
        platform::Ref<platform::Animator> animator(animator2D);
        platform::RectTransform* rect = animator2D->Object().GetComponent<platform::RectTransform>();
        // An animator whose object has no RectTransform is judged by the visibility of the cell
        // itself.
        if (!rect) rect = &platform::RectTransform::Of(Object());
        AfterFullyVisible(rect, [this, animator] {
            if (animator) AnimateUnlock(animator.Get(), nullptr);
        });
    }
}

// ---- Animations

bool ShopItemUI::Usable(platform::Animator* animator) {
    return animator && animator->HasController() && animator->IsActiveAndEnabled();
}

void ShopItemUI::Pose(platform::Animator* animator, const std::string& set, const std::vector<std::string>& reset) {
    if (!Usable(animator)) return;
    // Triggers left over from other poses are reset before the new one is set; one still pending
    // could otherwise carry the controller on into the wrong pose. Names the controller does not
    // define are passed over, so a controller may have only some of the triggers.
    for (const std::string& name : reset) {
        if (animator->HasParameter(platform::Animator::StringToHash(name))) animator->ResetTrigger(name);
    }
    if (animator->HasParameter(platform::Animator::StringToHash(set))) animator->SetTrigger(set);
}

void ShopItemUI::AfterFullyVisible(platform::RectTransform* rect, std::function<void()> action) {
    platform::Ref<platform::RectTransform> watched(rect);
    // When the rect is already whole on screen, the action runs inside this call, before the
    // caller goes on.
    if (ZorbelRectTrasformExtensions::IsFullyVisible(rect)) {
        action();
        return;
    }
    // For a cell inactive in the scene no wait is started and the action is dropped, not kept for
    // later.
    if (!Object().IsActiveInHierarchy()) return;
    // The wait ends with the cell: a cell hidden or gone runs nothing.
    platform::Ref<ShopItemUI> self(this);
    Orvane::Services::DevTools::Sequence::Create()
        ->WaitUntil([self, watched] {
            // Hiding or destroying the cell also ends the wait, so that no sequence goes on
            // polling for it. The next step must therefore test again to tell this ending from
            // real visibility.
            return !self || !watched || !self->IsActiveAndEnabled() ||
                   ZorbelRectTrasformExtensions::IsFullyVisible(watched.Get());
        })
        .AddAction([self, watched, action = std::move(action)] {
            if (self && watched && self->IsActiveAndEnabled()) action();
        })
        .Run();
}

void ShopItemUI::AnimateUnlock(platform::Animator* animator2D, platform::Animator* animator3D) {
    // The 2D and 3D posing paths each pass one animator and OnEnable may pass both. With neither,
    // the call ends before the stored unlock mark is touched.
    if (!animator2D && !animator3D) return;
    const auto held = item();
    if (!held) return;
    // The mark is removed before the activity check and before a clip plays, so the unlock is used
    // up even when the cell is inactive and nothing gets animated.
    if (held->IsNewlyUnlocked()) DataCache::RemoveOne(ShopItem::ShowUnlockNotificationUIKey + held->id);
    if (!Object().IsActiveInHierarchy()) return;
    platform::Ref<ShopItemUI> cell(this);
    // Each animator gets a sequence of its own. The trigger names are taken by value because the
    // sequence runs after this method has returned.
    auto play = [cell](platform::Ref<platform::Animator> animator, std::string set, std::vector<std::string> reset) {
        Orvane::Services::DevTools::Sequence::Create()
            ->AddDelay(0.5f)
            .AddAction([cell, animator, set, reset] {
                // Cell and animator are tested again after the 0.5 delay, as either may have been
                // disabled or destroyed during it.
                if (!cell || !cell->IsActiveAndEnabled() || !Usable(animator.Get())) return;
                Pose(animator.Get(), set, reset);
                // UpdateUI reads the status and the newness again once the clip is over, so the
                // locked sprite shown for the animation can give way to the unlocked one. With two
                // animators playing, it runs once for each finished clip.
                AnimatorControllerExtensions::OnNextClipFinished(*animator, [cell] {
                    if (cell) cell->UpdateUI();
                });
            })
            .Run();
    };
    if (Usable(animator2D)) {
        play(platform::Ref<platform::Animator>(animator2D), held->cellUnlockingTrigger,
             {held->cellUnlockedTrigger, held->cellLockedTrigger});
    }
    // Only null is ruled out for the 3D animator here; whether it is usable is decided after the
    // delay.
    if (!held->blueprint.IsEmpty() && held->animate3DObject && animator3D) {
        play(platform::Ref<platform::Animator>(animator3D), held->object3DUnlockingTrigger,
             {held->object3DUnlockedTrigger, held->object3DLockedTrigger});
    }
}

void ShopItemUI::Animate3DObjectIfNeeded(ShopItemStatus status, platform::Animator* animator3D, bool newlyUnlocked) {
    const auto held = item();
    if (!held || !held->animate3DObject || !Object().IsActiveInHierarchy()) return;
    platform::Ref<ShopItemUI> self(this);
    platform::Ref<platform::Animator> animator(animator3D);
    // A frame later, through the executor: the cell may be shown for the first time in this very frame.
    Orvane::Services::DevTools::Sequence::Create()
        ->AddFrameDelay(1)
        .AddAction([self, animator, status, newlyUnlocked, held] {
            ShopItemUI* cell = self.Get();
            if (!cell || !animator) return;
            const std::vector<std::string> extra = cell->ExtraResets();
            auto with = [&extra](std::vector<std::string> names) {
                names.insert(names.end(), extra.begin(), extra.end());
                return names;
            };
            // These references stay valid because the step captured the shared item itself, which
            // keeps it alive even if the cell is linked to another item during the frame of delay.
            const std::string& locked = held->object3DLockedTrigger;
            const std::string& unlocked = held->object3DUnlockedTrigger;
            const std::string& unlocking = held->object3DUnlockingTrigger;
            if (status == ShopItemStatus::Selected) {
                cell->SelectedPose(animator.Get());
            } else if (status == ShopItemStatus::Locked) {
                Pose(animator.Get(), locked, with({unlocked, unlocking}));
            } else if (!newlyUnlocked) {
                Pose(animator.Get(), unlocked, with({locked, unlocking}));
            } else {
                Pose(animator.Get(), locked, with({unlocking, unlocked}));
                // OnEnable starts the unlock itself once its item is there, and sets
                // _enabledTreated just before. Until then this path sets only the locked pose and
                // leaves the opening to OnEnable; afterwards, an item unlocked while the cell is
                // on screen is opened from here.
                if (cell->_enabledTreated && cell->IsActiveAndEnabled()) {
                    cell->AfterFullyVisible(&platform::RectTransform::Of(cell->Object()), [self, animator] {
                        if (self && animator) self->AnimateUnlock(nullptr, animator.Get());
                    });
                }
            }
        })
        .Run();
}

void ShopItemUI::SelectedPose(platform::Animator* animator) {
    // Unless a subclass overrides it, a selected figure takes the same pose as an unlocked one.
    const auto held = item();
    if (held)
        Pose(animator, held->object3DUnlockedTrigger, {held->object3DUnlockingTrigger, held->object3DLockedTrigger});
}

void ShopItemUI::PlaySelectAnimated(platform::RawImage* rawImage) {
    platform::Log::Info("PlaySelectAnimated ");
    const auto held = item();
    if (!rawImage || !held) return;
    const platform::Rect rect = rawImage->GetRectTransform().GetRect();
    // This takes the popup renderer for the item's present status and poses the figure at once,
    // without the frame of delay and the visibility wait that Animate3DObjectIfNeeded uses.
    const auto record = held->GetRendererPopup(held->status(), rect.width, rect.height);
    if (!record) return;
    platform::Log::Info("statusRenderer " + record->id);
    record->AddRenderDisplay(&rawImage->GetRectTransform());
    rawImage->SetTexture(record->renderTexture);
    platform::Animator* animator = Get3DObjectAnimator(record->object3D.Get());
    // The animator may be null for a figure that has none; Pose then does nothing.
    Pose(animator, held->object3DUnlockedTrigger, {held->object3DUnlockingTrigger, held->object3DLockedTrigger});
}

void ShopItemUI::StopSelectAnimated(platform::Animator* animator3D) {
    const auto held = item();
    // The reverse of the pose in PlaySelectAnimated, on an animator the caller supplies. It
    // changes triggers only: the render and its display are not stopped here.
    if (held)
        Pose(animator3D, held->object3DLockedTrigger, {held->object3DUnlockedTrigger, held->object3DUnlockingTrigger});
}

platform::Animator* ShopItemUI::GetFirstAnimator() {
    for (const auto& [object, animator] : _3DObjectAnimator) {
        // An entry can pair a live figure with an empty animator, so both halves are tested and
        // the search moves on to the next one.
        if (object && animator) return animator.Get();
    }
    return nullptr;
}

platform::Animator* ShopItemUI::Get3DObjectAnimator(platform::SceneObject* object) {
    if (!object) return nullptr;
    for (const auto& [seen, animator] : _3DObjectAnimator) {
        // A stored entry is final even when its animator is empty: the hierarchy is not searched
        // again and the message is not logged again for the same figure.
        if (seen.Get() == object) return animator.Get();
    }
    const auto held = item();
    const std::string id = held ? held->id : _linkedItemId;
    const platform::Ref<platform::SceneObject> handle(object);
    if (!held || held->blueprint.IsEmpty()) {
        ZorbelLog::Log(LogSource::Shop, "No blueprint found on the `" + id + "` 3D Object, can't pick an Animator");
        _3DObjectAnimator.emplace_back(handle, platform::Ref<platform::Animator>());
        return nullptr;
    }
    if (object->IsDestroyPending()) {
        // Nothing is stored for a figure about to be destroyed, so a later call looks afresh and
        // does not meet an empty entry.
        ZorbelLog::Log(LogSource::Shop, "3D object not yet created for `" + id + "`, can't pick an Animator");
        return nullptr;
    }
    // An animator on the figure's own object wins; the hierarchy is searched only without one, and
    // the first found is taken.
    platform::Animator* animator = object->GetComponent<platform::Animator>();
    if (!animator) {
        const auto below = object->GetComponentsInChildren<platform::Animator>(true);
        if (below.size() > 1) {
            ZorbelLog::Log(LogSource::Shop, "Several animators found on the `" + id +
                                                "` 3D Object's hierarchy, picking the first one !");
        }
        if (!below.empty()) animator = below.front();
    }
    if (!animator) ZorbelLog::Log(LogSource::Shop, "No animator found on the `" + id + "` 3D Object !");
    // Dead figures (a rebuild destroys them) are dropped as new ones come.
    std::erase_if(_3DObjectAnimator, [](const auto& entry) { return !entry.first; });
    _3DObjectAnimator.emplace_back(handle, platform::Ref<platform::Animator>(animator));
    return animator;
}

// ---- Show and hide

void ShopItemUI::OnEnable() {
    // Run by the executor, not by the cell: a cell shown with its canvas for the first time cannot start routines
    // yet. Each step checks that the cell is still there.
    platform::Ref<ShopItemUI> self(this);
    // There are two waits. The first lasts until item() gives an item, which may be linked after
    // the cell was enabled; the second, for a newly unlocked item only, until the cell shows
    // whole. A destroyed cell ends the first wait too, so it does not poll forever.
    Orvane::Services::DevTools::Sequence::Create()
        ->WaitUntil([self] { return !self || self->item() != nullptr; })
        .AddAction([self] {
            ShopItemUI* cell = self.Get();
            if (!cell) return;
            const bool fresh = cell->item()->IsNewlyUnlocked();
            cell->SetActiveIfNeeded(cell->notificationUIImage, fresh);
            // Set for new and old items alike, ahead of the early return: it tells
            // Animate3DObjectIfNeeded that this stage is past and that it may start later unlocks.
            cell->_enabledTreated = true;
            if (!fresh) return;
            platform::Ref<platform::RectTransform> rect(&platform::RectTransform::Of(cell->Object()));
            Orvane::Services::DevTools::Sequence::Create()
                ->WaitUntil([self, rect] {
                    return !self || !self->IsActiveAndEnabled() ||
                           ZorbelRectTrasformExtensions::IsFullyVisible(rect.Get());
                })
                .AddAction([self] {
                    if (!self || !self->IsActiveAndEnabled()) return;
                    // The item is read again because the cell may have been linked to another
                    // during the wait. Without a renderer record the 3D animator is null, and
                    // AnimateUnlock is left with the 2D one.
                    const auto now = self->item();
                    const auto record = now ? now->GetRenderer(0, 0, false) : nullptr;
                    self->AnimateUnlock(self->CellItemPreviewAnimator.Get(),
                                        self->Get3DObjectAnimator(record ? record->rootObject() : nullptr));
                })
                .Run();
        })
        .Run();
}

void ShopItemUI::OnDisable() {
    // Cleared ahead of the early return below, so that the next enable begins with its own wait
    // whatever happens here.
    _enabledTreated = false;
    const auto held = item();
    ShopController* shop = shopController();
    // While scaled time is at most 0.1, no stop is requested.
    if (!held || !shop || platform::Time::ScaledTime() <= 0.1) return;
    const ShopItemStatus status = held->status();
    shop->StopRendering(held, status, rawImageToDrawTexture.Get());
    // The item may also be showing in the shop's shared preview image, so that display is stopped
    // along with the cell's own.
    shop->StopRendering(held, status, shop->SelectedItemPreviewRenderTexture.Get());
    // UpdateUI drew a selected item as Unlocked under this option, so stopping Selected alone
    // would miss the cell's render. A Selected item thus gets three stops: Selected for both
    // images, then Unlocked for the cell's raw image.
    if (shop->useDifferentViewForSelectedItem && status == ShopItemStatus::Selected)
        shop->StopRendering(held, ShopItemStatus::Unlocked, rawImageToDrawTexture.Get());
}

}  // namespace Orvane::Vorp::Shop
