/*
 * Runs the chest room's screen from opening to teardown. Open activates the object, tells the
 * controller's listeners, resets the visit's counters and rebuilds the keys, chests and
 * best-reward display from the controller's current state. Opened chests report back through
 * nbChestsOpened and BestRewardDiscovered, and Close sends those figures before the closing
 * animation, or Close itself, calls Deactivate. Keys and chests are children of their holder
 * objects and are replaced as a whole on each redraw, so UpdateKeysCountUI has to follow UpdateUI.
 */
#include "game/screens/chestroom/ChestRoomUI.h"

#include <string>

#include "channel/bridge/ad/ADManager.h"
#include "core/collections/ListExtension.h"
#include "game/screens/chestroom/ChestRoomController.h"
#include "game/screens/chestroom/ChestRoomItemUI.h"
#include "marketing/AnalyticsCenter.h"
#include "marketing/CommonEvents.h"
#include "platform/anim/Animator.h"
#include "platform/reflect/Reflect.h"
#include "platform/routine/Waits.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Vorp::ChestRoom::ChestRoomUI);

namespace Orvane::Vorp::ChestRoom {

using Orvane::Tools::Extensions::ListExtension;

namespace {

void SetActive(const platform::Ref<platform::SceneObject>& object, bool active) {
    if (platform::SceneObject* shown = object.Get()) shown->SetActive(active);
}

bool MoreKeysAdvertReady() {
    return Zq::ADManager::Instance().IsAdReady(ChestRoomController::kMoreKeysAdvert);
}

}  // namespace

void ChestRoomUI::Reflect(platform::TypeBuilder<ChestRoomUI>& type) {
    type.Field("controller", &ChestRoomUI::controller)
        .Field("animator", &ChestRoomUI::animator)
        .Field("MoneyDisplayHolder", &ChestRoomUI::MoneyDisplayHolder)
        .Field("moneyText", &ChestRoomUI::moneyText)
        .Field("ChestsHolder", &ChestRoomUI::ChestsHolder)
        .Field("openXChestsText", &ChestRoomUI::openXChestsText)
        .Field("bestRewardUI", &ChestRoomUI::bestRewardUI)
        .Field("KeysHolder", &ChestRoomUI::KeysHolder)
        .Field("rewardedButton", &ChestRoomUI::rewardedButton)
        .Field("closeButton", &ChestRoomUI::closeButton)
        .Field("noThanksButton", &ChestRoomUI::noThanksButton)
        .Field("chestUIBlueprint", &ChestRoomUI::chestUIBlueprint)
        .Field("keyUIBlueprint", &ChestRoomUI::keyUIBlueprint);
}

ChestRoomUI::ChestRoomUI() {
    // Links the closing animation to the teardown: when its event arrives, chests and keys are
    // destroyed and the screen is hidden.
    OnAnimationEvent(kClosedEvent, [this] { Deactivate(); });
}

ChestRoomController* ChestRoomUI::Controller() const {
    if (ChestRoomController* linked = controller.Get()) return linked;
    return ChestRoomController::Instance();
}

// Fills the link from the current scene and leaves an existing one alone. When nothing is found
// the link stays empty and Controller falls back to the shared instance.
void ChestRoomUI::SetChestRoomController() {
    if (controller) return;
    if (ChestRoomController* found = platform::SceneManager::Current().FindObjectOfType<ChestRoomController>(true)) {
        controller = platform::Ref<ChestRoomController>(found);
    }
}

void ChestRoomUI::Fire(const char* trigger) {
    if (platform::Animator* animation = animator.Get()) animation->SetTrigger(trigger);
}

void ChestRoomUI::Open() {
    // The object is made active before its animator gets the trigger and before UpdateUI starts a
    // routine on it.
    Object().SetActive(true);
    Fire("Open");
    ChestRoomController* owner = Controller();
    if (owner) owner->OnChestRoomOpen.Invoke("ChestRoomUI");
    // Reset after the opening listeners have run and before the chests are drawn, so the counts
    // start from zero for this visit.
    bestRewardDiscovered = false;
    nbChestsOpened = 0;
    UpdateUI();
    // UpdateUI has just made the key icons; this call sets them lit or dark.
    UpdateKeysCountUI();
    CommonEvents::OpenMenu(kMenuName);
}

void ChestRoomUI::Close() {
    // Sent first, while `chests` still holds this visit's views: Deactivate empties that list, and
    // its size decides "all chests opened".
    AnalyticsCenter::SendGamePlayEvent("chest room close", 1,
                                       {{"chests opened", nbChestsOpened},
                                        {"all chests opened", nbChestsOpened >= static_cast<int>(chests.size())},
                                        {"best item unlocked", bestRewardDiscovered}});
    Fire("Close");
    if (ChestRoomController* owner = Controller()) owner->OnChestRoomClose.Invoke("ChestRoomUI");
    // Without a closing animation nothing would ever end it.
    const platform::Animator* animation = animator.Get();
    if (!animation || !animation->HasController()) Deactivate();
}

// Reached from the closing event or straight from Close. Running it twice does no harm to the
// lists, since both destroy steps accept empty holders.
void ChestRoomUI::Deactivate() {
    DestroyAllChests();
    DestroyKeys();
    Object().SetActive(false);
}

void ChestRoomUI::UpdateUI() {
    ChestRoomController* owner = Controller();
    if (!owner) return;
    SetActive(MoneyDisplayHolder, owner->displayMoneyAmount);
    const std::vector<ChestRoomItemPtr>& items = owner->currentState.currentItems;
    // With no items the money display is already updated, but keys, chests and best reward stay as
    // they were.
    if (items.empty()) return;
    const ChestRoomItemPtr& best = items.front();
    // The first item is marked before any view is drawn or clicked, because
    // ChestRoomItemUI::OnClick asks isBestReward to decide whether to call BestRewardDiscovered.
    if (best) best->SetBestReward(true);
    CreateKeys(owner->nbKeys);
    CreateAllChests(items);
    if (ChestRoomItemUI* top = bestRewardUI.Get()) {
        // The display may still show the item of an earlier draw, so that one is stopped before
        // the new item is set.
        top->StopRendering();
        top->SetItem(best);
        top->SetChestRoomUI(this);
        top->UpdateUI();
    }
    if (platform::Text* text = openXChestsText.Get()) {
        std::string shown = text->GetText();
        const std::string keys = std::to_string(owner->nbKeys);
        // Replaces each "{0}" with the key count and resumes the search behind the inserted
        // digits. With nbKeys 3, a text such as "Open {0} chests" becomes "Open 3 chests".
        for (size_t at = shown.find("{0}"); at != std::string::npos; at = shown.find("{0}", at + keys.size())) {
            shown.replace(at, 3, keys);
        }
        text->SetText(shown);
    }
}

void ChestRoomUI::DestroyKeys() {
    platform::SceneObject* holder = KeysHolder.Get();
    if (!holder) return;
    // Runs from the last child to the first, since detaching a child shortens the list: three keys
    // go as 2, 1, 0. An empty holder ends the loop at once, because the unsigned index is tested
    // before it is lowered.
    for (size_t i = holder->ChildCount(); i-- > 0;) {
        platform::SceneObject& key = holder->Child(i);
        // Detached first so that the holder no longer counts the old key, even if its destruction
        // is still pending when CreateKeys adds new ones.
        key.SetParent(nullptr);
        key.Destroy();
    }
}

// Replaces the whole row. A count of zero or less, like an empty template, leaves the row empty.
void ChestRoomUI::CreateKeys(int count) {
    DestroyKeys();
    platform::SceneObject* holder = KeysHolder.Get();
    if (!holder || keyUIBlueprint.IsEmpty()) return;
    for (int i = 0; i < count; ++i) keyUIBlueprint.Instantiate(holder);
}

void ChestRoomUI::CreateAllChests(const std::vector<ChestRoomItemPtr>& items) {
    DestroyAllChests();
    // A copy is shuffled: the state's list keeps its best reward first, however often the view is redrawn.
    std::vector<ChestRoomItemPtr> shuffled = items;
    ListExtension::Shuffle(shuffled);
    for (const ChestRoomItemPtr& item : shuffled) CreateChestForItem(item);
    // The routine gets its own copy of the list, as `chests` may be cleared or rebuilt while it is
    // waiting between two views.
    StartRoutine(StartIdleAnimations(chests));
}

void ChestRoomUI::CreateChestForItem(const ChestRoomItemPtr& item) {
    platform::SceneObject* holder = ChestsHolder.Get();
    if (!holder || chestUIBlueprint.IsEmpty()) return;
    platform::SceneObject& made = chestUIBlueprint.Instantiate(holder);
    ChestRoomItemUI* view = made.GetComponent<ChestRoomItemUI>();
    // A template without a view leaves its object in the holder but not in `chests`;
    // DestroyAllChests still removes it, because it walks the holder's children.
    if (!view) {
        platform::Log::Error("ChestRoomUI: the chest template '" + chestUIBlueprint.name + "' has no chest view");
        return;
    }
    // Item and screen are set before UpdateUI, which draws nothing without an item.
    view->SetItem(item);
    view->SetChestRoomUI(this);
    view->UpdateUI();
    chests.emplace_back(view);
}

// Works in two passes: first the views stop rendering, the best-reward display included, then the
// holder's children are detached and destroyed from the last to the first, as in DestroyKeys.
void ChestRoomUI::DestroyAllChests() {
    if (ChestRoomItemUI* top = bestRewardUI.Get()) top->StopRendering();
    for (const platform::Ref<ChestRoomItemUI>& chest : chests) {
        if (ChestRoomItemUI* view = chest.Get()) view->StopRendering();
    }
    chests.clear();
    if (platform::SceneObject* holder = ChestsHolder.Get()) {
        for (size_t i = holder->ChildCount(); i-- > 0;) {
            platform::SceneObject& chest = holder->Child(i);
            chest.SetParent(nullptr);
            chest.Destroy();
        }
    }
}

// Starts the idle animations in an order of its own, one per stagger step: with nine views the
// first starts at once and the last after about 2.4 real seconds. A view that is gone by its turn
// is skipped, but its pause is kept.
platform::Routine ChestRoomUI::StartIdleAnimations(std::vector<platform::Ref<ChestRoomItemUI>> views) {
    ListExtension::Shuffle(views);
    for (const platform::Ref<ChestRoomItemUI>& view : views) {
        if (ChestRoomItemUI* chest = view.Get()) chest->StartAnimation();
        co_await platform::WaitRealSeconds(kIdleStagger);
    }
}

void ChestRoomUI::UpdateKeysCountUI() {
    const ChestRoomController* owner = Controller();
    platform::SceneObject* holder = KeysHolder.Get();
    if (!owner || !holder) return;
    // Counts down from nbKeys while the icons run from first to last. With nbKeys 3 and two keys
    // remaining, the icons are tested against 3, 2 and 1 and come out off, on, on.
    int i = owner->nbKeys;
    std::vector<platform::SceneObject*> extra;
    for (size_t c = 0; c < holder->ChildCount(); ++c) {
        platform::SceneObject& key = holder->Child(c);
        // Icons already on their way out must not use up a number, or the live ones behind them
        // would be tested against the wrong one.
        if (key.IsDestroyPending()) continue;
        if (i <= 0) {
            // Once nbKeys toggles are set, the other children are surplus. They are collected and
            // destroyed after the loop so that the child list does not change under the index.
            extra.push_back(&key);
            continue;
        }
        if (platform::Toggle* toggle = key.GetComponent<platform::Toggle>()) {
            // Spent keys go dark from the first icon on.
            toggle->SetIsOn(owner->currentState.remainingKeys >= i);
            --i;
        }
    }
    for (platform::SceneObject* key : extra) key->Destroy();
}

// Close and no-thanks exclude each other, so one way out is shown in both cases. When keys are
// offered but no advert is ready, the no-thanks button stands alone.
void ChestRoomUI::AnimateNoMoreKeysUI(bool offerMoreKeys) {
    SetActive(rewardedButton, offerMoreKeys && MoreKeysAdvertReady());
    SetActive(noThanksButton, offerMoreKeys);
    SetActive(closeButton, !offerMoreKeys);
    Fire("NoKeys");
}

// Sets the buttons as an offer in AnimateNoMoreKeysUI does; the trigger is what differs.
void ChestRoomUI::AnimateEarnedKeysUI() {
    SetActive(closeButton, false);
    SetActive(rewardedButton, MoreKeysAdvertReady());
    SetActive(noThanksButton, true);
    Fire("NewKeys");
}

void ChestRoomUI::WatchRewarded() {
    if (ChestRoomController* owner = Controller()) owner->WatchRewardedForKeys();
}

// Called by the opened chest's view. The flag is kept for the statistics sent by Close, while the
// trigger updates the screen at once.
void ChestRoomUI::BestRewardDiscovered() {
    bestRewardDiscovered = true;
    Fire("showCheckmark");
}

}  // namespace Orvane::Vorp::ChestRoom
