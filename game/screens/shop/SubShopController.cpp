/*
 * Turns the shop catalogue into answers for the race, the game flow, the track builder and the
 * channel features, and drives the shop screen on top of the base controller. Callers outside the
 * shop pass an id or a category name and read items through ShopLook and FeatureShopItem values,
 * not through the items themselves. BeforeInitialized files the redeem-code items that the code
 * methods look up later. Opening on an item chains the canvas, the category, a delayed page change
 * and a scroll routine. CreateItemsUI gathers the section checks that CheckSpecialItems walks, so
 * it has to run first.
 */
#include "game/screens/shop/SubShopController.h"

#include <algorithm>
#include "channel/bridge/tool/ToolManager.h"
#include "channel/features/PopupLimitBoxController.h"
#include "channel/features/TrialButton.h"
#include "channel/features/UnlockButton.h"

#include "core/extensions/SceneBehaviourExtensions.h"
#include "core/extensions/ZorbelRectTrasformExtensions.h"
#include "core/sequence/Sequence.h"
#include "game/screens/shop/CategoryScrollViewManager.h"
#include "game/screens/shop/ItemPreviewPose.h"
#include "game/screens/shop/ShopPageOrganizer.h"
#include "game/screens/shop/ShopPreviewManager.h"
#include "marketing/CommonEvents.h"
#include "platform/device/Screen.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "platform/reflect/Reflect.h"
#include "platform/routine/Waits.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

SKYDASH_REGISTER_COMPONENT(SubShopController);

using Orvane::Vorp::Shop::ItemPreviewPose;
using Orvane::Vorp::Shop::ShopCategory;
using Orvane::Vorp::Shop::ShopItem;
using Orvane::Vorp::Shop::ShopItemStatus;
using Orvane::Vorp::Shop::TownType;

void SubShopController::Reflect(platform::TypeBuilder<SubShopController>& type) {
    type.Base<ShopController>();
}

// The cast gives null both when no shop controller is current and when the current one is of
// another type, so callers test the result.
SubShopController* SubShopController::Instance() {
    return dynamic_cast<SubShopController*>(ShopController::Current());
}

void SubShopController::OnCreate() {
    ShopController::OnCreate();
    FeatureShop::Register(*this);
    // A try-on that ended while the app was closed is over before anything wears it.
    OnShopInitialized.AddListener([] { TrialButton::LockEndedTryOns(); });
}

// Rebuilds the code map from scratch, so a repeated start leaves no stale entries. An item with
// two codes is filed under both, and both entries share the same item. Empty codes are left out,
// otherwise an empty input would find an item.
void SubShopController::BeforeInitialized() {
    dicNativeItems.clear();
    for (const ItemPtr& item : items) {
        if (item->townType != TownType::Native) continue;
        // The first item to claim a code keeps it.
        if (!item->CDKey1.empty()) dicNativeItems.try_emplace(item->CDKey1, item);
        if (!item->CDKey2.empty()) dicNativeItems.try_emplace(item->CDKey2, item);
    }
}

std::shared_ptr<SubShopItem> SubShopController::GetSubShopItem(const std::string& id) const {
    return std::dynamic_pointer_cast<SubShopItem>(ShopController::GetItem(id));
}

// Builds a new list on each call, in catalogue order, leaving out items that are not SubShopItem.
// The list shares ownership of the items, so it stays usable if the catalogue changes meanwhile.
std::vector<std::shared_ptr<SubShopItem>> SubShopController::GetAllSubShopItem() const {
    std::vector<std::shared_ptr<SubShopItem>> all;
    for (const ItemPtr& item : items) {
        if (auto sub = std::dynamic_pointer_cast<SubShopItem>(item)) all.push_back(std::move(sub));
    }
    return all;
}

// ---- Redeem codes

void SubShopController::Toast(const std::string& text) {
    Zq::ToolManager::Instance().ShowToast(text);
}

SubShopController::ItemPtr SubShopController::UnlockNativeItem(const std::string& code) {
    const ItemPtr item = GetNativeItemByCode(code);
    if (!item) {
        Toast(kInvalidCode);
        return nullptr;
    }
    // Only Unlocked and Selected count as claimed here. An item that is Locked or merely in
    // Preview goes on to Unlock, so trying an item on does not use up its code.
    const ShopItemStatus status = item->status();
    if (status == ShopItemStatus::Unlocked || status == ShopItemStatus::Selected) {
        Toast(kAlreadyClaimed);
        return nullptr;
    }
    item->Unlock(true);
    return item;
}

SubShopController::ItemPtr SubShopController::GetNativeItemByCode(const std::string& code) const {
    const auto found = dicNativeItems.find(code);
    return found == dicNativeItems.end() ? nullptr : found->second;
}

std::vector<std::string> SubShopController::GetAllLockedNativeItemId() const {
    std::vector<std::string> codes;
    for (const auto& [code, item] : dicNativeItems) {
        if (item->status() != ShopItemStatus::Locked) continue;
        // CDKey2 is preferred when an item has both codes, and CDKey1 is the fallback. The results
        // are redeem codes, ready for UnlockNativeItem, not item ids.
        if (!item->CDKey2.empty()) {
            codes.push_back(item->CDKey2);
        } else if (!item->CDKey1.empty()) {
            codes.push_back(item->CDKey1);
        }
    }
    return codes;
}

// ---- Town queries

std::shared_ptr<SubShopItem> SubShopController::GetAvailableShopItemByTownAndCategory(
    TownType town, const std::string& category) const {
    // Compares the game's own TownType, not the base townType that SelectItem and the redeem codes
    // use. The two fields can differ on one item. With several matches the first in catalogue
    // order wins.
    for (const auto& item : GetAllSubShopItem()) {
        if (item->TownType == town && item->categoryName == category && item->IsUnlocked()) return item;
    }
    return nullptr;
}

std::shared_ptr<SubShopItem> SubShopController::GetLockedShopItemByTownAndCategory(TownType town,
                                                                                   const std::string& category) const {
    for (const auto& item : GetAllSubShopItem()) {
        if (item->TownType == town && item->categoryName == category && !item->IsUnlocked()) return item;
    }
    return nullptr;
}

// Hands out the skin and gives it to the player in the same call. An unknown id, or an item that
// is not a SubShopItem, gives null and unlocks nothing.
std::shared_ptr<SubShopItem> SubShopController::GetSpecialSkinItem(const std::string& id) {
    std::shared_ptr<SubShopItem> item = GetSubShopItem(id);
    // Owned already (also while selected): no second unlock.
    if (item && !item->IsUnlocked()) item->Unlock(true);
    return item;
}

// ---- Selection and screen

bool SubShopController::SelectItem(const ItemPtr& item) {
    // Stored before the base selection runs, so code called from there that asks for
    // GetCurShopItem already gets the new item. A null item clears the current one.
    CurShopItem = item;
    const bool unlocked = ShopController::SelectItem(item);
    platform::SceneManager* scenes = platform::SceneManager::TryCurrent();
    TrialButton* trial = scenes ? scenes->FindObjectOfType<TrialButton>(true) : nullptr;
    UnlockButton* unlock = scenes ? scenes->FindObjectOfType<UnlockButton>(true) : nullptr;
    // With nothing selected, or an item that needs no unlocking, both buttons go away. Past this
    // point the item exists and the base selection has returned false.
    if (unlocked || !item) {
        if (trial) trial->SetActive(false);
        if (unlock) unlock->Hide();
        return unlocked;
    }
    // One of the two buttons is offered at a time: Rewarded and Coins items get the unlock button,
    // the other towns the try-on button. Each branch hides the opposite button, since the previous
    // selection may have left it showing.
    if (item->townType != TownType::Rewarded && item->townType != TownType::Coins) {
        if (unlock) unlock->Hide();
        if (trial) {
            trial->SetActive(true);
            trial->SetText();
        }
    } else {
        if (trial) trial->SetActive(false);
        if (unlock) unlock->Show(FeatureItemOf(*item));
    }
    return false;
}

void SubShopController::OpenShop() {
    if (PopupLimitBoxController* box = PopupLimitBoxController::Instance()) box->JustHide();
    ShopController::OpenShop();
}

void SubShopController::OpenShopOnCategory(ShopCategory* category, int page) {
    OpenShop();
    // Without categories there is no category view or page to go to, so the shop is simply left
    // open.
    if (!useCategories) return;
    ShowCategory(category);
    // Read after ShowCategory, so that it is the view of the category just shown. It is held as a
    // Ref because the page change comes later, when the view may be gone.
    platform::Ref<platform::PageScrollView> view(GetCurrentScrollView());
    platform::Ref<SubShopController> self(this);
    // The condition also holds once the controller is destroyed; otherwise the wait would go on
    // for a canvas that can no longer come up.
    Zorbel::Tools::Extensions::SceneBehaviourExtensions::Wait(
        *this, [self] { return !self || self->IsShopCanvasActive(); },
        [view, page] {
            Orvane::Services::DevTools::Sequence::Create()
                ->AddDelay(0.5f)
                .AddAction([view, page] {
                    if (view) view->GoToPage(page);
                })
                .Run();
        });
}

void SubShopController::OpenShopOnItem(const std::string& id) {
    OpenShopOnItem(ShopController::GetItem(id));
}

void SubShopController::OpenShopOnItem(const ItemPtr& item) {
    // Compares pointers, so an item that merely has the same id as a catalogue entry is refused,
    // as is null. Nothing has been opened at this point.
    if (!item || std::find(items.begin(), items.end(), item) == items.end()) return;
    ShopCategory* category = CategoryOf(*item);
    if (!category) return;
    OpenShopOnCategory(category, item->pageIndex);
    platform::Ref<SubShopController> self(this);
    // Held weakly, so the pending scroll does not keep an item alive after the catalogue has
    // dropped it.
    std::weak_ptr<ShopItem> weak = item;
    Orvane::Services::DevTools::Sequence::Create()
        ->AddDelay(0.5f)
        .AddAction([self, weak] {
            const auto held = weak.lock();
            if (!self || !held) return;
            // View, cell and pages are read when the delay ends, not when it is set up, so changes
            // made in between are seen. If one is missing the scroll is dropped and the shop stays
            // open.
            platform::PageScrollView* view = self->GetCurrentScrollView();
            Orvane::Vorp::Shop::ShopItemUI* cell = held->shopItemUi();
            if (!view || !cell) return;
            const std::vector<platform::SceneObject*> pages = view->Pages();
            // The page index comes from the item and may not fit the built pages. With 3 pages,
            // indexes 0 to 2 pass, while 3 and -1 stop here. The sign is tested first because -1
            // cast to size_t would be huge.
            if (held->pageIndex < 0 || static_cast<size_t>(held->pageIndex) >= pages.size()) return;
            // This is the scroll view inside the page, which moves within that page; the outer
            // PageScrollView changes pages.
            auto* scroll =
                pages[static_cast<size_t>(held->pageIndex)]->GetComponentInChildren<platform::ScrollRect>(true);
            if (scroll) self->ScrollTo(*scroll, platform::RectTransform::Of(cell->Object()));
        })
        .Run();
}

void SubShopController::ShowCategory(ShopCategory* category) {
    ShopController::ShowCategory(category);
    if (!category) return;
    // The search is repeated on each call until a preview manager is found, then the Ref is
    // reused. If the found object is destroyed, the next call searches again.
    if (!previewManager) {
        platform::SceneObject* canvas = shopViewCanvas.Get();
        if (auto* found = canvas ? canvas->GetComponentInChildren<ShopPreviewManager>(true) : nullptr)
            previewManager = platform::Ref<ShopPreviewManager>(found);
    }
    if (ShopPreviewManager* preview = previewManager.Get()) preview->SetAnimatorTriggerForCategory(category->name);
    // Refreshes just the cells of the category being shown. Items of other categories are
    // refreshed when their own category is shown.
    for (const ItemPtr& item : items) {
        if (item->categoryName == category->name) item->UpdateUI();
    }
}

void SubShopController::CreateItemsUI(bool force) {
    // The base build comes first because the loop below works on the page objects. The checks from
    // an earlier build are then dropped, so that a rebuild does not add the same sections twice.
    ShopController::CreateItemsUI(force);
    SpecialItemsCheck.clear();
    // An exception ends the sorting for all pages still to come, but not the build. Pages already
    // sorted keep their layout, and the checks gathered so far stay in the list.
    try {
        for (ShopCategory& category : categories) {
            for (Orvane::Vorp::Shop::ShopPage& page : category.pages) {
                platform::SceneObject* object = page.pageObject.Get();
                auto* organizer = object ? object->GetComponent<ShopPageOrganizer>() : nullptr;
                if (!organizer) continue;
                organizer->SetupUI(page);
                if (organizer->CheckIsChildZero) SpecialItemsCheck.push_back(organizer->CheckIsChildZero);
            }
        }
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("Shop: sorting the pages: ") + e.what());
    }
}

void SubShopController::CheckSpecialItems() {
    if (ApplicationIsQuitting()) return;
    // Every section is settled, not only the first (the rest would keep a stale title).
    for (const auto& check : SpecialItemsCheck) {
        if (check) check->Check();
    }
}

void SubShopController::CloseShop() {
    CommonEvents::CloseMenu("Shop");
    ShopController::CloseShop();
}

// The references are turned into Refs because the routine runs on over later frames, when either
// object may have been destroyed.
platform::RoutineHandle SubShopController::ScrollTo(platform::ScrollRect& scroll, platform::RectTransform& cell) {
    return StartRoutine(
        ScrollRoutine(platform::Ref<platform::ScrollRect>(&scroll), platform::Ref<platform::RectTransform>(&cell)));
}

platform::Routine SubShopController::ScrollRoutine(platform::Ref<platform::ScrollRect> scroll,
                                                   platform::Ref<platform::RectTransform> cell) {
    const glm::vec2 start = scroll->NormalizedPosition();
    const float cellY = cell->Object().GetTransform().Position().y;
    // The direction is picked once, from where the cell stands against the middle of the screen
    // with a margin of 100. On a height of 1920 the middle is 960: a cell at y 900 gives -60,
    // which is above -100, so the position rises; a cell at y 800 gives -160, so it falls.
    const glm::vec2 direction =
        cellY - static_cast<float>(platform::Screen::Height()) / 2 > -100 ? glm::vec2(0, 1) : glm::vec2(0, -1);
    double timer = 0;
    bool first = true;
    while (scroll && cell) {
        // The first pass adds no time, since that frame's delta belongs to the time before the
        // scroll. Unscaled time keeps the limit running while the game is paused.
        if (!first) timer += platform::Time::UnscaledDeltaTime();
        first = false;
        if (timer > 3.5) {
            scroll->SetNormalizedPosition(start);
            co_return;
        }
        // Tested before the step, so a cell that is already whole on screen leaves the view where
        // it is.
        if (ZorbelRectTrasformExtensions::IsFullyVisible(cell.Get())) co_return;
        // Kept within the view's range, whatever its movement type.
        const glm::vec2 next = scroll->NormalizedPosition() + direction * scrollSpeed * 1.5f;
        scroll->SetNormalizedPosition(glm::clamp(next, glm::vec2(0), glm::vec2(1)));
        co_await platform::NextFrame{};
    }
}

// ---- The race's and the game flow's view

ShopLook SubShopController::LookOf(const ShopItem& item) {
    ShopLook look;
    look.figure = item.blueprint;
    if (const auto* sub = dynamic_cast<const SubShopItem*>(&item)) look.trail = sub->trail;
    look.preview = item.previewImage;
    look.native = item.townType == TownType::Native;
    return look;
}

// The name returned is the item's id, which GetItemLook accepts. An empty string means that the
// category has no selected item.
std::string SubShopController::GetSelectedItemName(std::string_view category) {
    const ItemPtr item = GetSelectedItem(std::string(category));
    return item ? item->id : std::string();
}

std::optional<ShopLook> SubShopController::GetItemLook(std::string_view id) {
    if (!IsInitialized()) return std::nullopt;
    const ItemPtr item = ShopController::GetItem(std::string(id));
    if (!item) return std::nullopt;
    return LookOf(*item);
}

std::optional<ShopLook> SubShopController::GetShowSelectedItem(std::string_view category) {
    if (!IsInitialized()) return std::nullopt;
    // The base lookup wants the category object, so the name is resolved first. An unknown name
    // and a category with nothing to show both end in no look.
    ShopCategory* found = GetCategory(std::string(category));
    const ItemPtr item = found ? ShopController::GetShowSelectedItem(found) : nullptr;
    if (!item) return std::nullopt;
    return LookOf(*item);
}

// Not a plain query: GetSpecialSkinItem unlocks the skin when the player does not own it yet. The
// start check comes first, so nothing is unlocked before the shop is ready.
std::optional<ShopLook> SubShopController::GetSpecialSkin(std::string_view id) {
    if (!IsInitialized()) return std::nullopt;
    const auto item = GetSpecialSkinItem(std::string(id));
    if (!item) return std::nullopt;
    return LookOf(*item);
}

std::vector<ShopLook> SubShopController::GetCategoryItems(std::string_view category) {
    std::vector<ShopLook> looks;
    // An empty list can mean either that the shop has not started or that the category has no
    // items.
    if (!IsInitialized()) return looks;
    for (const ItemPtr& item : items) {
        if (item->categoryName == category) looks.push_back(LookOf(*item));
    }
    return looks;
}

// ---- The channel features' view

FeatureShopItem SubShopController::FeatureItemOf(const ShopItem& item) {
    FeatureShopItem feature;
    feature.id = item.id;
    feature.category = item.categoryName;
    feature.rewardedTown = item.townType == TownType::Rewarded;
    feature.coinsTown = item.townType == TownType::Coins;
    feature.unlocked = item.IsUnlocked();
    feature.preview = item.IsPreview();
    return feature;
}

std::optional<FeatureShopItem> SubShopController::GetItem(const std::string& id) {
    const ItemPtr item = ShopController::GetItem(id);
    if (!item) return std::nullopt;
    return FeatureItemOf(*item);
}

std::optional<FeatureShopItem> SubShopController::GetCurShopItem() {
    if (!CurShopItem) return std::nullopt;
    return FeatureItemOf(*CurShopItem);
}

std::vector<FeatureShopItem> SubShopController::GetLockItemSuit(const std::string& category) {
    std::vector<FeatureShopItem> found;
    for (const ItemPtr& item : GetLockItems(category)) found.push_back(FeatureItemOf(*item));
    return found;
}

void SubShopController::Lock(const std::string& id) {
    if (const ItemPtr item = ShopController::GetItem(id)) item->Lock();
}

// Goes through the item's LimitBoxSelcet, not through Unlock. True means that the id was found and
// the call was made; Unlock below instead passes on the item's own result.
bool SubShopController::UnlockItem(const std::string& id) {
    const ItemPtr item = ShopController::GetItem(id);
    if (!item) return false;
    item->LimitBoxSelcet();
    return true;
}

bool SubShopController::IsItemUnlockedByData(const std::string& id) {
    return ShopController::IsItemUnlockedByData(ShopController::GetItem(id).get());
}

// The preview is started before the selection, and the results of the two calls are not reported.
// False stands for an unknown id alone.
bool SubShopController::PreviewAndSelect(const std::string& id) {
    const ItemPtr item = ShopController::GetItem(id);
    if (!item) return false;
    item->Preview();
    item->Select();
    return true;
}

// StartRendering and StopRendering cast between the two enums by number. Reordering or renumbering
// one of them would make the features render the wrong state, so the build stops instead.
static_assert(static_cast<int>(FeatureItemStatus::Locked) == static_cast<int>(ShopItemStatus::Locked) &&
                  static_cast<int>(FeatureItemStatus::Unlocked) == static_cast<int>(ShopItemStatus::Unlocked) &&
                  static_cast<int>(FeatureItemStatus::Selected) == static_cast<int>(ShopItemStatus::Selected) &&
                  static_cast<int>(FeatureItemStatus::Preview) == static_cast<int>(ShopItemStatus::Preview),
              "the features name the shop's states by the shop's numbers");

// False covers both an unknown id and an item whose own Unlock returned false; the caller cannot
// tell them apart.
bool SubShopController::Unlock(const std::string& id, bool displayNotificationUI) {
    const ItemPtr item = ShopController::GetItem(id);
    return item && item->Unlock(displayNotificationUI);
}

bool SubShopController::Select(const std::string& id) {
    const ItemPtr item = ShopController::GetItem(id);
    return item && item->Select();
}

bool SubShopController::LimitBoxSelcet(const std::string& id) {
    const ItemPtr item = ShopController::GetItem(id);
    if (!item) return false;
    item->LimitBoxSelcet();
    return true;
}

void SubShopController::StartRendering(const std::string& id, FeatureItemStatus status, platform::RawImage& image) {
    ShopController::StartRendering(ShopController::GetItem(id), static_cast<ShopItemStatus>(status), nullptr, &image,
                                   false, nullptr, nullptr, nullptr, false);
}

void SubShopController::StopRendering(const std::string& id, FeatureItemStatus status, platform::RawImage& image) {
    ShopController::StopRendering(ShopController::GetItem(id), static_cast<ShopItemStatus>(status), &image);
}

void SubShopController::SetPreviewPose(const std::string& id, bool previewing) {
    if (!previewing) {
        const auto posed = _posedFigures.find(id);
        if (posed == _posedFigures.end()) return;
        // The animator is taken out before the erase, which invalidates the iterator. The entry
        // goes even if the figure has been destroyed, so the same id can be posed again later.
        platform::Animator* animator = posed->second.Get();
        _posedFigures.erase(posed);
        if (animator) ItemPreviewPose::Leave(*animator);
        return;
    }
    const ItemPtr item = ShopController::GetItem(id);
    // A figure already in the pose is not entered a second time, which keeps one Leave for each
    // recorded Enter.
    if (!item || _posedFigures.contains(id)) return;
    // When Enter gives no animator nothing is recorded. Leaving is then a no-op for this id, and a
    // later call may try again.
    if (platform::Animator* animator = ItemPreviewPose::Enter(*item)) _posedFigures.emplace(id, animator);
}

int SubShopController::CountUnlockedCoinItems(const std::string& category) {
    int count = 0;
    for (const ItemPtr& item : items) {
        // Counts by the base townType, like the coinsTown flag in FeatureItemOf, and not by the
        // game's TownType.
        if (item->categoryName == category && item->townType == TownType::Coins && item->IsUnlocked()) ++count;
    }
    return count;
}
