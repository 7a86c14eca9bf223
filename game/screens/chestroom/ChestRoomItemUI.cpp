/*
 * Draws one chest or the best-reward display from its item, and opens the chest on a click.
 * ChestRoomUI sets the item and itself first and then calls UpdateUI, which picks between a shop
 * preview, a coin picture with its amount and an item picture. A click goes through CanOpen, marks
 * the item discovered and reports back to the screen, whose counters feed the closing statistics.
 */
#include "game/screens/chestroom/ChestRoomItemUI.h"

#include "game/screens/chestroom/ChestRoomController.h"
#include "game/screens/chestroom/ChestRoomUI.h"
#include "marketing/AnalyticsCenter.h"
#include "platform/anim/Animator.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Vorp::ChestRoom::ChestRoomItemUI);

namespace Orvane::Vorp::ChestRoom {

namespace {

// Changes opacity and leaves the object active, unlike Show, which switches the image's whole
// object on or off.
void SetAlpha(const platform::Ref<platform::CanvasGroup>& group, bool opaque) {
    if (platform::CanvasGroup* held = group.Get()) held->SetAlpha(opaque ? 1.0f : 0.0f);
}

void Show(const platform::Ref<platform::Image>& image, bool shown) {
    if (platform::Image* held = image.Get()) held->Object().SetActive(shown);
}

}  // namespace

void ChestRoomItemUI::Reflect(platform::TypeBuilder<ChestRoomItemUI>& type) {
    type.Field("isBestRewardUI", &ChestRoomItemUI::isBestRewardUI)
        .Field("image", &ChestRoomItemUI::image)
        .Field("coinsImage", &ChestRoomItemUI::coinsImage)
        .Field("nbText", &ChestRoomItemUI::nbText)
        .Field("animator", &ChestRoomItemUI::animator)
        .Field("chestHolder", &ChestRoomItemUI::chestHolder)
        .Field("coinsHolder", &ChestRoomItemUI::coinsHolder)
        .Field("itemHolder", &ChestRoomItemUI::itemHolder)
        .Field("_fxImage", &ChestRoomItemUI::_fxImage);
}

// The best-reward display has its animator turned off, which fits StartAnimation returning early
// for it. An ordinary chest keeps the animator and starts with its effect object hidden.
void ChestRoomItemUI::OnCreate() {
    if (isBestRewardUI) {
        if (platform::Animator* animation = animator.Get()) animation->SetEnabled(false);
    } else if (platform::SceneObject* fx = _fxImage.Get()) {
        fx->SetActive(false);
    }
}

// A null view clears the link; OnClick then still opens the chest but skips the screen's counters.
void ChestRoomItemUI::SetChestRoomUI(ChestRoomUI* view) {
    _chestRoomUI = view ? platform::Ref<ChestRoomUI>(view) : platform::Ref<ChestRoomUI>();
}

void ChestRoomItemUI::StartAnimation() {
    if (isBestRewardUI) return;
    if (platform::Animator* animation = animator.Get()) animation->SetTrigger("idle");
}

// A view without an item and a room without a controller both answer false. The key count is read
// from the controller's current state at each call, so nothing has to be refreshed here when keys
// are won or spent.
bool ChestRoomItemUI::CanOpen() const {
    const ChestRoomController* controller = ChestRoomController::Instance();
    return _item && !_item->hasBeenDiscovered() && controller && controller->currentState.remainingKeys > 0;
}

void ChestRoomItemUI::OnClick() {
    if (!CanOpen()) return;
    // The item is held here: a listener of the opening may redraw the views.
    const ChestRoomItemPtr opened = _item;
    // Discovering comes before the reporting and the animation, which work from `opened` and not
    // from `_item`, as that may have been replaced by then.
    opened->Discover();
    if (ChestRoomUI* view = _chestRoomUI.Get()) {
        // Close compares this count with the number of chests and sends it with the closing event.
        ++view->nbChestsOpened;
        if (opened->isBestReward()) view->BestRewardDiscovered();
    }
    AnalyticsCenter::SendGamePlayEvent("chest opened", 1, {{"item id", opened->id}});
    if (platform::Animator* animation = animator.Get()) {
        animation->SetTrigger(opened->isUnique ? "openChestItem" : "openChestCoins");
    }
}

void ChestRoomItemUI::UpdateUI() {
    // Without an item the view keeps what it showed before.
    if (!_item) return;
    // Coins means neither unique nor linked to a shop item. A non-unique item that has a shop link
    // therefore lights itemHolder, not coinsHolder, on the best-reward display.
    const bool coins = !_item->isUnique && !_item->linkedShopItem;
    if (isBestRewardUI) {
        SetAlpha(chestHolder, false);
        SetAlpha(coinsHolder, coins);
        SetAlpha(itemHolder, !coins);
    }
    if (const auto& shopItem = _item->linkedShopItem) {
        // The item's picture in the shop's look stands in for its live render.
        Show(coinsImage, false);
        // Must be active for the preview to be seen, even for a non-unique item, whose `image` the
        // code further down would hide. The return keeps that code from undoing this choice.
        Show(image, true);
        if (platform::Image* shown = image.Get()) shown->SetSprite(shopItem->previewImage);
        return;
    }
    Show(image, _item->isUnique && _item->is2D());
    Show(coinsImage, !_item->isUnique && _item->is2D());
    // The amount is written for non-unique items alone; for a unique one the text keeps its old
    // content.
    if (!_item->isUnique) {
        if (platform::Text* text = nbText.Get()) text->SetText(std::to_string(_item->numberOfUnits));
    }
    if (_item->is3D()) {
        SetupObject3D();
        return;
    }
    // Matches the two Show calls above: the sprite goes to the image that was just made visible
    // for a 2D item.
    const platform::Ref<platform::Image>& target = _item->isUnique ? image : coinsImage;
    if (platform::Image* shown = target.Get()) shown->SetSprite(_item->image);
}

void ChestRoomItemUI::StopRendering() {}

void ChestRoomItemUI::SetupObject3D() {}

}  // namespace Orvane::Vorp::ChestRoom
