/*
 * Runs the item shop: it loads the items, builds views, pages and cells for the categories that
 * have templates, and keeps one selection per category and one large preview. Building a cell
 * resets its item's status, so start-up restores the stored selections from the data cache only
 * after building. Later changes pass through SelectItem and UnlockItem, which update the items and
 * raise the events. Drawing goes through an item's cell and one shared 3D renderer, so an item
 * without a cell is not drawn. Delayed steps hold a Ref to the shop and give up if it has gone.
 */
#include "game/screens/shop/ShopController.h"

#include <algorithm>
#include <exception>
#include <set>
#include <stdexcept>

#include "channel/bridge/core/CoreManager.h"
#include "core/data/DataCache.h"
#include "core/events/EventDispatcher.h"
#include "core/extensions/SceneBehaviourExtensions.h"
#include "core/log/ZorbelLog.h"
#include "core/sequence/Sequence.h"
#include "core/ui/AdjustGridLayoutCellSize.h"
#include "game/screens/shop/CategoryScrollViewManager.h"
#include "game/screens/shop/ShopPageUIRefs.h"
#include "game/screens/shop/ShopViewCanvasReferencer.h"
#include "marketing/AnalyticsCenter.h"
#include "marketing/CommonEvents.h"
#include "platform/content/Resources.h"
#include "platform/json/JSON.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Vorp::Shop::ShopController);

namespace Orvane::Vorp::Shop {

using Orvane::Services::DevTools::Cache::DataCache;
using Orvane::Services::DevTools::Event::EventDispatcher;
using Orvane::Services::UI::Console::LogSource;
using Orvane::Services::UI::Console::ZorbelLog;

namespace {

constexpr const char* kOwner = "ShopController";

// Gives an empty string both for a missing key and for a value that is not a string; callers read
// empty as "nothing stored".
std::string StoredText(const std::string& key) {
    const auto value = DataCache::GetValue(key);
    if (!value || !value->IsString()) return {};
    return value->AsString();
}

// Writes only when the text differs from what is stored, so selecting the same item again costs no
// cache write.
void StoreText(const std::string& key, const std::string& text) {
    if (StoredText(key) == text) return;
    DataCache::CacheValue(key, std::make_shared<Orvane::Libs::JSON::JSONString>(text), -1);
}

bool Holds(const std::vector<std::string>& list, const std::string& value) {
    for (const std::string& entry : list) {
        if (entry == value) return true;
    }
    return false;
}

}  // namespace

// Two file names differ from their members: "items" fills itemPaths, from which LoadItems makes
// the real items, and "shopItemUi" fills the cell template.
void ShopController::Reflect(platform::TypeBuilder<ShopController>& type) {
    type.Field("shopViewCanvas", &ShopController::shopViewCanvas)
        .Field("items", &ShopController::itemPaths)
        .Field("categories", &ShopController::categories)
        .Field("canPreviewLockedItems", &ShopController::canPreviewLockedItems)
        .Field("useCategories", &ShopController::useCategories)
        .Field("MultiPages", &ShopController::MultiPages)
        .Field("useDifferentViewForSelectedItem", &ShopController::useDifferentViewForSelectedItem)
        .Field("moveCategoryScrollViewDownIfCategoriesEnabled",
               &ShopController::moveCategoryScrollViewDownIfCategoriesEnabled)
        .Field("shopItemUi", &ShopController::shopItemUiTemplate)
        .Field("NbItemsUnlockedText", &ShopController::NbItemsUnlockedText)
        .Field("SelectedItemNameText", &ShopController::SelectedItemNameText)
        .Field("SelectedItemNameDescription", &ShopController::SelectedItemNameDescription)
        .Field("SelectedItemPreviewImage", &ShopController::SelectedItemPreviewImage)
        .Field("SelectedItemPreviewAnimator", &ShopController::SelectedItemPreviewAnimator)
        .Field("SelectedItemPreviewRenderTexture", &ShopController::SelectedItemPreviewRenderTexture);
}

// The shop can be driven by named events as well as by direct calls. The page events look up the
// view when they arrive, so they act on the category active at that moment and do nothing if it
// has no view.
ShopController::ShopController() {
    OnEventMethod("OpenShop", [this] { OpenShop(); });
    OnEventMethod("CloseShop", [this] { CloseShop(); });
    OnEventMethod("NextPage", [this] {
        if (platform::PageScrollView* view = GetCurrentScrollView()) view->NextPage();
    });
    OnEventMethod("PreviousPage", [this] {
        if (platform::PageScrollView* view = GetCurrentScrollView()) view->PreviousPage();
    });
}

// Prefers the shop recorded by OnCreate, but not one that is being destroyed; then it searches the
// scene. The result is null when there is no scene manager or no shop, so callers must test it.
ShopController* ShopController::Current() {
    if (ShopController* held = _current.Get(); held && !held->IsDestroyPending()) return held;
    platform::SceneManager* scenes = platform::SceneManager::TryCurrent();
    return scenes ? scenes->FindObjectOfType<ShopController>(true) : nullptr;
}

// ---- Start-up

void ShopController::OnCreate() {
    SetInstance(this);
    _current = platform::Ref<ShopController>(this);
    // A renderer left from an earlier shop goes; the first use makes a fresh one.
    for (auto* old : platform::SceneManager::Current().FindObjectsOfType<ShopRendererController>(true)) {
        // Must happen before CreateItemsUI below, which asks renderer3D() for a renderer of this
        // same name.
        if (old->Object().Name() == "ShopRenderer") old->Object().Destroy();
    }
    // Dropping the held Ref makes renderer3D() look up or create a renderer again instead of
    // returning the old one.
    _renderer3D = {};
    _isInitialized = false;
    // The order from here matters. Filtering needs the loaded items, RestoreSelection needs the
    // save keys, and building the cells resets statuses to Unlocked, Preview or Locked. Restoring
    // before building would therefore lose the Selected status again.
    LoadItems();
    FilterByChannel(Zq::CoreManager::Instance().GetChannel());
    for (ShopCategory& category : categories) category.saveKey = ShopCategory::SaveKeyFor(category.name);
    for (const ItemPtr& item : items) item->SetShopController(this);
    CreateItemsUI(true);
    for (ShopCategory& category : categories) RestoreSelection(category);
    BeforeInitialized();
    _isInitialized = true;
    OnShopInitialized.Invoke(kOwner);
}

void ShopController::OnEnable() {
    if (ShopCategory* active = GetActiveCategory(); active && active->instance && active->instance->pageTitleText)
        active->instance->pageTitleText->SetText(GetCurrentPageName());
    // The first enabling only clears the flag; each later one refreshes all items and the counter.
    if (_firstEnable) {
        _firstEnable = false;
        return;
    }
    UpdateShopUI(true);
}

void ShopController::OnDestroy() {
    // The items are shared assets that outlive the scene; they let go of it here.
    for (const ItemPtr& item : items) {
        // An item that already belongs to another shop keeps it: clearing it unconditionally would
        // cut off a shop that claimed the item before this one was destroyed.
        if (item->shopController() == this) item->SetShopController(nullptr);
    }
    EngineSingleton<ShopController>::OnDestroy();
}

// Takes the paths one by one. A file that fails to load, is absent, fails Validate or repeats an
// id is logged and skipped, so the rest of the shop still comes up. List order is kept, and it
// decides which item is a category's default.
void ShopController::LoadItems() {
    items.clear();
    std::set<std::string> ids;
    for (const std::string& path : itemPaths) {
        std::shared_ptr<ShopItem> item;
        try {
            item = platform::Resources::Load<ShopItem>(path);
        } catch (const std::exception& e) {
            platform::Log::Error(std::string("Shop: ") + e.what());
            continue;
        }
        if (!item) {
            platform::Log::Error("Shop: no shop item at resources/" + path + ".json");
            continue;
        }
        const std::string problem = Validate(*item);
        if (!problem.empty()) {
            platform::Log::Error("Shop: resources/" + path + ".json: " + problem);
            continue;
        }
        // The insertion itself is the test: its second value is false if the id was there already,
        // so the first path in the list wins. This runs before the channel filter, so two items
        // may not share an id even when they are meant for different channels.
        if (!ids.insert(item->id).second) {
            platform::Log::Error("Shop: resources/" + path + ".json: the id '" + item->id + "' is taken already");
            continue;
        }
        items.push_back(std::move(item));
    }
}

// Returns the reason for refusing the item, or an empty string when it is acceptable. Categories
// must be filled in before this runs.
std::string ShopController::Validate(const ShopItem& item) const {
    // An empty id is left to the channel filter, which drops it as the shop always has.
    bool known = false;
    for (const ShopCategory& category : categories) known = known || category.name == item.categoryName;
    if (!known) return "the category '" + item.categoryName + "' is not one of the shop's";
    // Both codes are optional, but one that is given must be exactly six characters long: "ABC12"
    // has five and is refused.
    for (const std::string* code : {&item.CDKey1, &item.CDKey2}) {
        // The code itself stays out of the message: codes are reward keys.
        if (!code->empty() && code->size() != 6) return "a redeem code must have six characters";
    }
    if (item.nbRewarded < 1) return "nbRewarded must be at least 1";
    return {};
}

// Exclusion is tested first, so a channel named in both lists does not get the item. An empty
// ProIdForUse means every channel that is not excluded; with ProIdForUse holding just "7", channel
// "8" gets nothing.
bool ShopController::ExistsOnChannel(const ShopItem& item, const std::string& channel) {
    if (item.id.empty() || Holds(item.ProIdForUnuse, channel)) return false;
    return item.ProIdForUse.empty() || Holds(item.ProIdForUse, channel);
}

// The remaining items keep their order, on which GetSelectDefaultItem relies.
void ShopController::FilterByChannel(const std::string& channel) {
    std::erase_if(items, [&](const ItemPtr& item) { return !ExistsOnChannel(*item, channel); });
}

// Picks the item a category starts with, in this order: the selection already in memory, the
// stored item if owned, the last owned one, and finally the category's first item.
void ShopController::RestoreSelection(ShopCategory& category) {
    if (auto held = selectedItem.find(category.name);
        held != selectedItem.end() && held->second && !held->second->id.empty()) {
        return;
    }
    const std::string storedId = StoredText(ItemSelectedKey + category.saveKey);
    // The stored id may name an item that is not in the list now, for example because the channel
    // filter dropped it. It is then treated like no stored id at all.
    const ItemPtr stored = storedId.empty() ? nullptr : GetItem(storedId);
    if (!stored) {
        SelectDefaultItem(category);
    } else if (stored->IsUnlocked()) {
        SelectItem(stored);
    } else if (const ItemPtr unlocked = GetDefaultUnlockedItem(category)) {
        // The stored selection was only tried on: the last owned one comes back.
        SelectItem(unlocked);
    } else {
        SelectDefaultItem(category);
    }
}

// ---- Lookups

ShopController::ItemPtr ShopController::GetItem(const std::string& id) const {
    // Plain scan; LoadItems keeps ids unique, so at most one item can match. Null means the id is
    // unknown on this channel.
    for (const ItemPtr& item : items) {
        if (item->id == id) return item;
    }
    return nullptr;
}

// Compares CDKey1 exactly, with case, and gives the first match; CDKey2 plays no part here.
ShopController::ItemPtr ShopController::GetItemByCode(const std::string& code) const {
    for (const ItemPtr& item : items) {
        if (item->CDKey1 == code) return item;
    }
    return nullptr;
}

// The pointer leads into the categories vector, so it must not be kept across a change to that
// vector.
ShopCategory* ShopController::GetCategory(const std::string& name) {
    for (ShopCategory& category : categories) {
        if (category.name == name) return &category;
    }
    return nullptr;
}

// Settles on the first category when none has been chosen yet, which is why this getter is not
// const. It gives null when there are no categories or the active name is not among them.
ShopCategory* ShopController::GetActiveCategory() {
    if (activeCategory.empty() && !categories.empty()) activeCategory = categories.front().name;
    return GetCategory(activeCategory);
}

// Loaded items have a known category, since Validate checks it; the fallback serves other items
// passed in. Callers still test for null.
ShopCategory* ShopController::CategoryOf(const ShopItem& item) {
    if (ShopCategory* category = GetCategory(item.categoryName)) return category;
    return FirstCategory();
}

// A null category stands for the first one. The lookup uses find rather than the index operator,
// so asking about a category without a selection does not add an empty entry to the map.
ShopController::ItemPtr ShopController::GetSelectedItem(const ShopCategory* category) {
    if (!category) category = FirstCategory();
    if (!category) return nullptr;
    const auto found = selectedItem.find(category->name);
    return found == selectedItem.end() ? nullptr : found->second;
}

// An unknown name gives null here; passing the null category on would answer for the first
// category instead.
ShopController::ItemPtr ShopController::GetSelectedItem(const std::string& categoryName) {
    ShopCategory* category = GetCategory(categoryName);
    return category ? GetSelectedItem(category) : nullptr;
}

// Gives the item to show as worn while a locked one is merely being tried on. An owned selection
// is returned as it is; otherwise the stored id decides, and with nothing stored the category's
// first item. A stored id that is not in the list gives null.
ShopController::ItemPtr ShopController::GetShowSelectedItem(const ShopCategory* category) {
    if (!category) category = FirstCategory();
    if (!category) return nullptr;
    const ItemPtr selected = GetSelectedItem(category);
    if (!selected) return nullptr;
    if (selected->IsUnlocked()) return selected;
    const std::string storedId = StoredText(ItemSelectedKey + category->saveKey);
    if (!storedId.empty()) return GetItem(storedId);
    return GetSelectDefaultItem(*category);
}

ShopController::ItemPtr ShopController::GetShowSelectedItem(const std::string& categoryName) {
    ShopCategory* category = GetCategory(categoryName);
    return category ? GetShowSelectedItem(category) : nullptr;
}

// The default is simply the category's first item in list order, whether owned or not; null if the
// category has no items.
ShopController::ItemPtr ShopController::GetSelectDefaultItem(const ShopCategory& category) const {
    for (const ItemPtr& item : items) {
        if (item->categoryName == category.name) return item;
    }
    return nullptr;
}

// Reads the second stored key, which SelectItem writes for owned items. It gives null if nothing
// was stored or the item is not in the list.
ShopController::ItemPtr ShopController::GetDefaultUnlockedItem(const ShopCategory& category) const {
    const std::string storedId = StoredText(ItemSelectedUnlockedKey + category.saveKey);
    return storedId.empty() ? nullptr : GetItem(storedId);
}

// Only the status Locked counts, so items in Preview are left out. GetLockItems takes the locked
// items of the other town types, so no item appears in both lists.
std::vector<ShopController::ItemPtr> ShopController::GetNativeItems() const {
    std::vector<ItemPtr> found;
    for (const ItemPtr& item : items) {
        if (item->townType == TownType::Native && item->status() == ShopItemStatus::Locked) found.push_back(item);
    }
    return found;
}

std::vector<ShopController::ItemPtr> ShopController::GetLockItems() const {
    std::vector<ItemPtr> found;
    for (const ItemPtr& item : items) {
        if (item->townType != TownType::Native && item->status() == ShopItemStatus::Locked) found.push_back(item);
    }
    return found;
}

std::vector<ShopController::ItemPtr> ShopController::GetLockItems(const std::string& categoryName) const {
    std::vector<ItemPtr> found = GetLockItems();
    std::erase_if(found, [&](const ItemPtr& item) { return item->categoryName != categoryName; });
    return found;
}

// The three keys are fixed and present even when their lists are empty; locked items of categories
// with other names do not appear.
std::map<std::string, std::vector<ShopController::ItemPtr>> ShopController::GetLockItemSuit() const {
    return {{"Skins", GetLockItems("Skins")}, {"Trails", GetLockItems("Trails")}, {"Tags", GetLockItems("Tags")}};
}

// Compares the status strictly: an item whose status is Selected or Preview answers false here,
// unlike a test through the item's own IsUnlocked().
bool ShopController::IsItemUnlocked(const ShopItem* item) const {
    return item && item->status() == ShopItemStatus::Unlocked;
}

int ShopController::GetNbNewItems() const {
    int count = 0;
    for (const ItemPtr& item : items) count += item->IsNewlyUnlocked() ? 1 : 0;
    return count;
}

int ShopController::NbItemsUnlocked() const {
    int count = 0;
    for (const ItemPtr& item : items) count += item->IsUnlocked() ? 1 : 0;
    return count;
}

// ---- Changes

bool ShopController::SelectItem(const std::string& id) {
    const ItemPtr item = GetItem(id);
    if (!item) {
        // Tested first: an unknown id has no category to fall back on.
        ZorbelLog::Log(LogSource::Shop, "Item not found: Can not select");
        return false;
    }
    const ItemPtr selected = GetSelectedItem(CategoryOf(*item));
    // A repeat of the selected id ends here with true; nothing is stored and no event is raised.
    if (selected && selected->id == id) return true;
    return SelectItem(item);
}

// Makes the item its category's selection, then updates statuses, storage, preview and listeners
// in turn. The result tells whether the item is owned, not whether anything changed: a locked item
// becomes the selection in memory and still yields false.
bool ShopController::SelectItem(const ItemPtr& item) {
    if (!item) {
        ZorbelLog::Log(LogSource::Shop, "Item not found: Can not select");
        return false;
    }
    ShopCategory* category = CategoryOf(*item);
    if (!category) return false;
    const ItemPtr previous = GetSelectedItem(category);
    if (previous && previous->id == item->id && item->IsUnlocked()) {
        // Bought while it was being looked at: stored now, or a restart would give the old selection back.
        StoreText(ItemSelectedUnlockedKey + category->saveKey, item->id);
        StoreText(ItemSelectedKey + category->saveKey, item->id);
        // Another locked item may have been put in the large preview since; this brings the
        // selected one back.
        if (canPreviewLockedItems && previous != previewingItem) SetSelectedPreviewItem(previous, false);
        return true;
    }
    const ShopItemStatus previousStatus = previous ? previous->status() : ShopItemStatus::Locked;

    selectedItem[category->name] = item;
    item->setStatus(ShopItemStatus::Selected);
    item->EnableNewItemNotification(false);
    item->UpdateUI();
    SaveItem(*item);
    if (previous) {
        previous->setStatus(previousStatus);
        previous->UpdateUI();
        SaveItem(*previous);
    }
    // The two keys let a trial be undone. Say A is owned and selected, then B in preview is
    // chosen: the plain key becomes B while this one stays A. At the next start RestoreSelection
    // finds B not unlocked and selects A.
    if (item->IsUnlocked()) StoreText(ItemSelectedUnlockedKey + category->saveKey, item->id);
    // A locked item is selected in memory only.
    if (item->IsUnlockedOrIsPreview()) StoreText(ItemSelectedKey + category->saveKey, item->id);
    // At start-up RestoreSelection selects in one category after another; without this test the
    // last one would take over the large preview from the active category.
    if (GetActiveCategory() == category) SetSelectedPreviewItem(item, false);

    ZorbelLog::Log(LogSource::Shop, "Selected item: " + item->id);
    AnalyticsCenter::SetUserProperty("shop item", item->id);
    // Listeners are told last, so they find status, storage and preview already settled when they
    // query the shop.
    EventDispatcher::Trigger(SHOP_ITEM_SELECTED_NOTIFICATION, item->id);
    OnItemSelected.Invoke(kOwner, item->id);
    return item->IsUnlocked();
}

// False means a null item or one whose Unlock refused; in both cases no event is triggered here
// and nothing is saved. The event goes out before SaveItem runs.
bool ShopController::UnlockItem(const ItemPtr& item, bool displayNotificationUI) {
    if (!item || !item->Unlock(displayNotificationUI)) return false;
    EventDispatcher::Trigger(SHOP_ITEM_UNLOCKED_NOTIFICATION, item->id);
    SaveItem(*item);
    return true;
}

// An unknown id becomes a null item, which the other overload answers with false.
bool ShopController::UnlockItem(const std::string& id, bool displayNotificationUI) {
    return UnlockItem(GetItem(id), displayNotificationUI);
}

// Gives the player the category's first item if it is not owned yet, with the notification off,
// and selects it. A category without items stays without a selection.
void ShopController::SelectDefaultItem(const ShopCategory& category) {
    const ItemPtr item = GetSelectDefaultItem(category);
    if (!item) return;
    // Owned already: no second unlock (and no second unlock event) for the selected default item.
    if (!item->IsUnlocked()) item->Unlock(false);
    item->Select();
    SaveItem(*item);
}

// Like SelectDefaultItem, but prefers the last owned selection, so a tried-on item can be dropped
// without falling back to the first item.
void ShopController::SelectDefaultUnlockedItem(const ShopCategory& category) {
    ItemPtr item = GetDefaultUnlockedItem(category);
    if (!item) item = GetSelectDefaultItem(category);
    if (!item) return;
    if (!item->IsUnlocked()) item->Unlock(false);
    item->Select();
    SaveItem(*item);
}

// Leaves the selection as it is: the item at most goes into the large preview, and listeners learn
// of the click, for instance to offer a way to get the item.
void ShopController::ClickedLocked(const ItemPtr& item) {
    if (!item) return;
    if (canPreviewLockedItems) SetSelectedPreviewItem(item, false);
    EventDispatcher::Trigger(LOCKED_SHOP_ITEM_CLICKED_NOTIFICATION, item->id);
    OnLockedItemClicked.Invoke(kOwner, item->id);
}

// Moves the large preview from the previous item to this one. A null item leaves the preview as it
// is, and the item already shown is skipped unless force is set.
void ShopController::SetSelectedPreviewItem(const ItemPtr& item, bool force) {
    if (!item || (item == previewingItem && !force)) return;
    if (const ItemPtr previous = previewingItem) {
        const bool locked = previous->status() == ShopItemStatus::Locked;
        // A locked item was drawn with its Unlocked look, so its display has to be taken off the
        // record of that status, not of Locked.
        StopRendering(previous, locked ? ShopItemStatus::Unlocked : ShopItemStatus::Selected,
                      SelectedItemPreviewRenderTexture.Get());
        if (locked) {
            previous->UpdateUI();
        } else if (useDifferentViewForSelectedItem) {
            if (ShopItemUI* cell = previous->shopItemUi()) cell->AutoSetUIForState(ShopItemStatus::Unlocked, false);
        }
    }
    // A locked item is shown with its unlocked look.
    const ShopItemStatus status = item->status();
    const bool locked = status == ShopItemStatus::Locked;
    // The last argument sets forceCreate for locked items, which are drawn with a look other than
    // the one their status names.
    StartRendering(item, locked ? ShopItemStatus::Unlocked : status, SelectedItemPreviewImage.Get(),
                   SelectedItemPreviewRenderTexture.Get(), false, SelectedItemPreviewAnimator.Get(),
                   SelectedItemNameText.Get(), SelectedItemNameDescription.Get(), locked);
    previewingItem = item;
}

// Clears both the stored mark and the visible badge; an item without a cell loses just the mark.
void ShopController::ResetNewItems() {
    for (const ItemPtr& item : items) {
        DataCache::RemoveOne(ShopItem::ShowUnlockNotificationUIKey + item->id);
        if (ShopItemUI* cell = item->shopItemUi()) cell->HideNewItemBadge();
    }
}

// Calls the items directly, so UnlockItem's event is not triggered from here. The rebuild then
// derives the statuses of items with cells from what is owned.
void ShopController::UnlockAllItems() {
    for (const ItemPtr& item : items) item->Unlock(false);
    CreateItemsUI(true);
    UpdateShopUI();
}

// The counterpart of UnlockAllItems, with the same rebuild to bring the cells in line.
void ShopController::LockAllItems() {
    for (const ItemPtr& item : items) item->Lock();
    CreateItemsUI(true);
    UpdateShopUI();
}

// ---- Screen

void ShopController::OpenShop() {
    platform::SceneObject* canvas = shopViewCanvas.Get();
    // A canvas with this component takes over the whole opening; the menu event and OnOpenShop
    // below are raised here just for a plain canvas.
    if (auto* view = canvas ? canvas->GetComponent<ShopViewCanvasReferencer>() : nullptr) {
        view->OpenShopAnimated();
        return;
    }
    if (canvas) canvas->SetActive(true);
    CommonEvents::OpenMenu("Shop");
    OnOpenShop.Invoke(kOwner);
}

// Waits until the shop canvas is active, then for the delay, then turns the page. The view is
// looked up at the very end, so the page applies to the category active by then.
void ShopController::SwitchPageLater(float delay, int page) {
    platform::Ref<ShopController> self(this);
    Zorbel::Tools::Extensions::SceneBehaviourExtensions::Wait(
        *this, [self] { return !self || self->IsShopCanvasActive(); },
        [self, delay, page] {
            if (!self) return;
            Orvane::Services::DevTools::Sequence::Create()
                ->AddDelay(delay)
                .AddAction([self, page] {
                    if (!self) return;
                    if (platform::PageScrollView* view = self->GetCurrentScrollView()) view->GoToPage(page);
                })
                .Run();
        });
}

void ShopController::OpenShopOnPage(int page) {
    OpenShop();
    // Without MultiPages the page number is ignored and the shop just opens.
    if (MultiPages) SwitchPageLater(1.0f, page);
}

void ShopController::OpenShopOnCategory(int index, int page) {
    // An index out of range opens the shop on the category it already has: with three categories,
    // index 3 ends here.
    if (index < 0 || static_cast<size_t>(index) >= categories.size()) {
        OpenShop();
        return;
    }
    OpenShopOnCategory(&categories[static_cast<size_t>(index)], page);
}

void ShopController::OpenShopOnCategory(const std::string& name, int page) {
    OpenShopOnCategory(GetCategory(name), page);
}

// Opens first, since the page switch waits for an active canvas. A null category leaves the active
// one in place, and the page switch then applies to that one.
void ShopController::OpenShopOnCategory(ShopCategory* category, int page) {
    OpenShop();
    if (!useCategories) return;
    ShowCategory(category);
    SwitchPageLater(1.0f, page);
}

// Mirrors OpenShop: the component on the canvas handles the closing if there is one, and
// OnCloseShop is raised here just for a plain canvas.
void ShopController::CloseShop() {
    platform::SceneObject* canvas = shopViewCanvas.Get();
    if (auto* view = canvas ? canvas->GetComponent<ShopViewCanvasReferencer>() : nullptr) {
        view->CloseShopAnimated();
        return;
    }
    if (canvas) canvas->SetActive(false);
    OnCloseShop.Invoke(kOwner);
}

// Looks at the whole hierarchy, so a canvas under an inactive parent counts as closed too.
bool ShopController::IsShopCanvasActive() const {
    const platform::SceneObject* canvas = shopViewCanvas.Get();
    return canvas && canvas->IsActiveInHierarchy();
}

void ShopController::ShowCategory(int index) {
    if (index < 0 || static_cast<size_t>(index) >= categories.size()) return;
    ShowCategory(&categories[static_cast<size_t>(index)]);
}

void ShopController::ShowCategory(const std::string& name) {
    ShowCategory(GetCategory(name));
}

void ShopController::ShowCategory(ShopCategory* category) {
    if (!category) return;
    // Must be set before the rest: the loop compares against it, and GetCurrentScrollView finds
    // the view through it.
    activeCategory = category->name;
    for (ShopCategory& each : categories) {
        if (CategoryScrollViewManager* view = each.instance.Get())
            view->Object().SetActive(each.name == activeCategory);
    }
    // If the category has no selection this passes null, and the preview keeps what it shows.
    SetSelectedPreviewItem(GetSelectedItem(category), false);
    platform::PageScrollView* view = GetCurrentScrollView();
    // Changing the category does not scroll a view, so the page is reported by hand; without a
    // view it counts as page 0.
    OnShopPageChangeEvent(view ? view->CurrentPage() : 0);
}

// Refreshing the items is optional, but the counter and the events run each time. With 3 of 12
// items owned the text reads "3/12"; the total covers the items left after the channel filter.
void ShopController::UpdateShopUI(bool updateAllItems) {
    ZorbelLog::Log(LogSource::Shop,
                   std::string("Updating global UI (updateAllItems = ") + (updateAllItems ? "True" : "False") + ")");
    if (updateAllItems) {
        for (const ItemPtr& item : items) item->UpdateUI();
    }
    if (NbItemsUnlockedText)
        NbItemsUnlockedText->SetText(std::to_string(NbItemsUnlocked()) + "/" + std::to_string(items.size()));
    EventDispatcher::Trigger(SHOP_UI_UPDATED_NOTIFICATION);
    OnShopUIUpdate.Invoke(kOwner);
}

// ---- Pages and the renderer

platform::PageScrollView* ShopController::GetCurrentScrollView() {
    // Null at any link of the chain, from category to view to scroller, ends in null; callers
    // treat that as "no pages to turn".
    ShopCategory* active = GetActiveCategory();
    CategoryScrollViewManager* view = active ? active->instance.Get() : nullptr;
    return view ? view->horizontalScrollSnap.Get() : nullptr;
}

ShopPage* ShopController::GetCurrentPage() {
    ShopCategory* active = GetActiveCategory();
    if (!active || active->pages.empty()) return nullptr;
    platform::PageScrollView* view = GetCurrentScrollView();
    // Keeps the index within the list: with three pages, 5 becomes 2 and -1 becomes 0. The empty
    // list is turned away above, because std::clamp needs an upper bound that is not below the
    // lower one.
    const int page = std::clamp(view ? view->CurrentPage() : 0, 0, static_cast<int>(active->pages.size()) - 1);
    return &active->pages[static_cast<size_t>(page)];
}

// Falls back to "Items" both when there is no page and when the page has no name, so the title is
// not blank.
std::string ShopController::GetCurrentPageName() {
    const ShopPage* page = GetCurrentPage();
    return page && !page->name.empty() ? page->name : "Items";
}

// Creates the shared renderer on demand and keeps a Ref to it. One that is being destroyed is not
// handed out, since records made on it would go with it.
ShopRendererController& ShopController::renderer3D() {
    if (ShopRendererController* held = _renderer3D.Get(); held && !held->Object().IsDestroyPending()) return *held;
    ShopRendererController& renderer = ShopRendererController::GetOrCreateRenderer("ShopRenderer", true, false, true);
    _renderer3D = platform::Ref<ShopRendererController>(&renderer);
    return renderer;
}

// ---- Building

void ShopController::CreateItemsUI(bool force) {
    // The items let go of their records before ClearAll destroys the objects behind them;
    // otherwise an item could go on using a record whose object is gone.
    for (const ItemPtr& item : items) item->renderers.clear();
    renderer3D().ClearAll();
    platform::SceneObject* canvas = shopViewCanvas.Get();
    bool whole = !force;
    for (const ShopCategory& category : categories) {
        const CategoryScrollViewManager* view = category.instance.Get();
        whole = whole && view && view->pagesHolder && view->pagesHolder->ChildCount() == category.pages.size();
    }
    if (!whole) {
        // The views are about to be replaced, so the shop returns to its first category, the one
        // BuildCategory will leave visible.
        activeCategory = categories.empty() ? std::string() : categories.front().name;
        if (canvas) {
            // Goes backwards, so a child that leaves the list does not shift those still to be
            // visited. Children without a view component, such as other parts of the canvas, stay.
            for (size_t i = canvas->ChildCount(); i-- > 0;) {
                platform::SceneObject& child = canvas->Child(i);
                if (child.GetComponent<CategoryScrollViewManager>()) child.Destroy();
            }
        }
    }
    if (canvas) {
        for (ShopCategory& category : categories) BuildCategory(category, force);
    }
    if (MultiPages) SetupPaginationDots();
    // The cell sizes are adjusted a frame later, by which time the shop may be gone; hence the
    // Ref. The events below go out before that adjustment.
    platform::Ref<ShopController> self(this);
    Orvane::Services::DevTools::Sequence::Create()
        ->AddFrameDelay(1)
        .AddAction([self] {
            if (self) self->AutoAdjustCellSize();
        })
        .Run();
    EventDispatcher::Trigger(SHOP_CELLS_FILLED_NOTIFICATION);
    OnShopCellsCreated.Invoke(kOwner);
}

// Makes the category's view under the canvas and then its pages. The steps are ordered: the view
// gets its settings before CreateUI, and the category gets the view before BuildPage, which reads
// it from there.
void ShopController::BuildCategory(ShopCategory& category, bool force) {
    // A category without a view template or pages gets no view, and its items no cells.
    if (category.blueprint.IsEmpty() || category.pages.empty()) {
        category.instance = {};
        return;
    }
    platform::SceneObject& object = category.blueprint.Instantiate(shopViewCanvas.Get());
    object.GetTransform().SetLocalPosition({0, 0, 0});
    object.GetTransform().SetLocalRotation({1, 0, 0, 0});
    object.SetName(category.name + " Scrollview");
    auto* view = object.GetComponent<CategoryScrollViewManager>();
    if (!view) {
        platform::Log::Error("Shop: the view template of " + category.name + " has no CategoryScrollViewManager");
        // The object is of no use without the component, so it is removed rather than left on the
        // canvas.
        object.Destroy();
        return;
    }
    view->category = category.name;
    view->moveCategoryScrollViewDownIfCategoriesEnabled = moveCategoryScrollViewDownIfCategoriesEnabled;
    view->CreateUI();
    // Anchors are fractions of the parent and the offsets are zero, so the view spans the full
    // width and 68% of the height: 680 units of a canvas 1000 high.
    platform::RectTransform& rect = platform::RectTransform::Of(object);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 0.68f});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    category.instance = platform::Ref<CategoryScrollViewManager>(view);
    object.SetActive(category.name == activeCategory);
    int counter = 0;
    for (ShopPage& page : category.pages) {
        // Page numbers come from the order in the list, starting at 0; BuildPage matches each
        // item's pageIndex against them.
        page.index = counter++;
        // A page that cannot be built is logged and passed over, so one broken template does not
        // cost the category its other pages.
        try {
            BuildPage(category, page, force);
        } catch (const std::exception& e) {
            platform::Log::Error("Shop: page " + page.name + " of " + category.name + ": " + e.what());
        }
    }
}

// Places one page and fills it with cells. Missing holders or templates are reported by throwing,
// which BuildCategory catches for each page, so category.instance must be set beforehand.
void ShopController::BuildPage(ShopCategory& category, ShopPage& page, bool force) {
    CategoryScrollViewManager& view = *category.instance;
    if (!view.pagesHolder) throw std::runtime_error("the view has no pages holder");
    platform::SceneObject& holder = *view.pagesHolder;
    const float width = platform::RectTransform::Of(holder).GetRect().width;
    platform::SceneObject& pageObject = page.blueprint.Instantiate(&holder);
    page.pageObject = platform::Ref<platform::SceneObject>(&pageObject);
    pageObject.SetName(page.name);
    platform::Transform& at = pageObject.GetTransform();
    // Pages lie side by side, two holder widths apart: with a width of 800, page 0 stays where it
    // is and page 2 moves 3200 to the right.
    at.SetPosition(at.Position() + glm::vec3(width * 2.0f * static_cast<float>(page.index), 0, 0));
    const auto* refs = pageObject.GetComponentInChildren<ShopPageUIRefs>(true);
    page.cellsHolder = refs ? refs->cellsHolder : platform::Ref<platform::SceneObject>();
    if (!page.cellsHolder) throw std::runtime_error("the page has no cells holder");
    platform::SceneObject& cells = *page.cellsHolder;

    std::vector<ItemPtr> pageItems;
    for (const ItemPtr& item : items) {
        // Without MultiPages every page holds every item (the last cell built is the one each item keeps).
        if (!MultiPages || (item->pageIndex == page.index && item->categoryName == category.name))
            pageItems.push_back(item);
    }
    // Compares numbers only: without force, a holder with as many cells as the page has items is
    // taken as filled.
    if (!force && cells.ChildCount() == pageItems.size()) return;
    // Counts down because SetParent takes the child out at once and would shift the children after
    // it.
    for (size_t i = cells.ChildCount(); i-- > 0;) {
        // Out of the holder at once, so that what sorts the cells sees only the new ones.
        platform::SceneObject& child = cells.Child(i);
        child.SetActive(false);
        child.SetParent(nullptr, false);
        child.Destroy();
    }
    if (shopItemUiTemplate.IsEmpty()) throw std::runtime_error("the shop has no cell template");
    for (const ItemPtr& item : pageItems) {
        platform::SceneObject& cellObject = shopItemUiTemplate.Instantiate(&cells);
        cellObject.SetName(item->id);
        auto* cell = cellObject.GetComponent<ShopItemUI>();
        if (!cell) throw std::runtime_error("the cell template has no ShopItemUI");
        // Cell and item both know the shop before SetItem joins them.
        cell->SetShopController(this);
        item->SetShopController(this);
        cell->SetItem(item);
        // The status is worked out afresh from ownership, so Selected does not survive a build;
        // OnCreate therefore restores the selections afterwards.
        if (item->IsUnlocked()) {
            item->setStatus(ShopItemStatus::Unlocked);
        } else if (item->IsPreview()) {
            item->setStatus(ShopItemStatus::Preview);
        } else {
            item->setStatus(ShopItemStatus::Locked);
        }
        platform::Ref<ShopController> self(this);
        // The weak pointer keeps this pending step from holding the item alive by itself.
        std::weak_ptr<ShopItem> weak = item;
        Orvane::Services::DevTools::Sequence::Create()
            ->AddFrameDelay(1)
            .AddAction([self, weak] {
                const auto held = weak.lock();
                if (!self || !held) return;
                // The status is read when the step runs, not when it is queued: a selection
                // restored in between has its own record, and that is the one to enable. It is
                // drawn only while the shop canvas is active.
                const auto found = held->renderers.find(held->status());
                if (found != held->renderers.end() && found->second) found->second->Enable(self->IsShopCanvasActive());
            })
            .Run();
        SaveItem(*item);
    }
}

// Brings the number of dots in line with the number of pages, using the first dot as the model.
// With five dots and three pages, dots 4 to 1 go and two new ones join the first.
void ShopController::SetupPaginationDots() {
    for (ShopCategory& category : categories) {
        CategoryScrollViewManager* view = category.instance.Get();
        if (!view || !view->horizontalScrollSnap) continue;
        platform::SceneObject* dots = view->horizontalScrollSnap->Pagination();
        const size_t wanted = category.pages.size();
        // Without any dot there is no model to start from, so an empty row is left alone, as is
        // one that already fits.
        if (!dots || dots->ChildCount() == wanted || dots->ChildCount() == 0) continue;
        platform::SceneObject& first = dots->Child(0);
        // Stops before index 0, so the model dot survives. Each extra dot is detached before it is
        // destroyed, so that it no longer counts as a child when the new ones are added.
        for (size_t i = dots->ChildCount(); i-- > 1;) {
            platform::SceneObject& extra = dots->Child(i);
            extra.SetParent(nullptr, false);
            extra.Destroy();
        }
        const auto* model = first.GetComponent<platform::Toggle>();
        for (size_t i = 1; i < wanted; ++i) {
            platform::SceneObject& dot = dots->CreateChild(first.Name());
            if (model) {
                auto& toggle = dot.AddComponent<platform::Toggle>();
                // Set without notifying, so building the dots does not set off toggle listeners.
                // The dots show the position and take no clicks.
                toggle.SetIsOnWithoutNotify(false);
                toggle.SetInteractable(false);
            }
        }
        if (auto* toggle = first.GetComponent<platform::Toggle>()) {
            toggle->SetIsOnWithoutNotify(true);
            toggle->SetInteractable(false);
        }
        // Has to come last, when the row has its final number of dots.
        view->horizontalScrollSnap->RefreshDots();
    }
}

// Covers the grids of all views under the canvas, so a category shown later is adjusted as well.
void ShopController::AutoAdjustCellSize() {
    platform::SceneObject* canvas = shopViewCanvas.Get();
    if (!canvas) return;
    for (auto* grid : canvas->GetComponentsInChildren<Orvane::Tools::UI::AdjustGridLayoutCellSize>(true))
        grid->UpdateCellSize();
}

// ---- Drawing through the cells

void ShopController::StartRendering(const ItemPtr& item, ShopItemStatus status, platform::Image* image,
                                    platform::RawImage* rawImage, bool isCellView, platform::Animator* animator2D,
                                    platform::Text* name, platform::Text* description, bool forceCreate) {
    // Draws the item into images and texts that may lie outside its cell, with the cell doing the
    // work. Without a cell the raw image is still enabled, but nothing is drawn into it.
    if (!item) return;
    if (rawImage) rawImage->SetEnabled(true);
    if (ShopItemUI* cell = item->shopItemUi())
        cell->SetUIForState(status, image, rawImage, false, isCellView, animator2D, name, description, forceCreate);
}

// Takes the same path as StartRendering, but through the cell's popup variant.
void ShopController::StartPopupRendering(const ItemPtr& item, ShopItemStatus status, platform::Image* image,
                                         platform::RawImage* rawImage, bool isCellView, platform::Animator* animator2D,
                                         platform::Text* name, platform::Text* description, bool forceCreate) {
    if (!item) return;
    if (rawImage) rawImage->SetEnabled(true);
    if (ShopItemUI* cell = item->shopItemUi())
        cell->SetPopupUIForState(status, image, rawImage, false, isCellView, animator2D, name, description,
                                 forceCreate);
}

// A null item is treated like an item without a cell: nothing happens.
void ShopController::StartPopupRendering(const ItemPtr& item, platform::RawImage* rawImage) {
    if (ShopItemUI* cell = item ? item->shopItemUi() : nullptr) cell->PlaySelectAnimated(rawImage);
}

// Removes just this image's display, identified by its rect transform, from the record of the
// given status. The status must be the one the drawing was started with, as each status has its
// own record.
void ShopController::StopRendering(const ItemPtr& item, ShopItemStatus status, platform::RawImage* rawImage) {
    if (!item || !rawImage) return;
    if (const auto record = item->GetRendererFor(status, 0, 0, false))
        record->RemoveRenderDisplay(&rawImage->GetRectTransform());
}

// Uses the item's present status; if that has changed since the drawing began, call the overload
// above with the earlier one.
void ShopController::StopRendering(const ItemPtr& item, platform::RawImage* rawImage) {
    if (item) StopRendering(item, item->status(), rawImage);
}

}  // namespace Orvane::Vorp::Shop
