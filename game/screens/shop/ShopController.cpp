#include "game/screens/shop/ShopController.h"

#include <exception>
#include <set>

#include "channel/bridge/core/CoreManager.h"
#include "core/data/DataCache.h"
#include "core/events/EventDispatcher.h"
#include "core/log/ZorbelLog.h"
#include "marketing/AnalyticsCenter.h"
#include "platform/content/Resources.h"
#include "platform/json/JSON.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneManager.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Vorp::Shop::ShopController);

namespace Orvane::Vorp::Shop {

using Orvane::Services::DevTools::Cache::DataCache;
using Orvane::Services::DevTools::Event::EventDispatcher;
using Orvane::Services::UI::Console::LogSource;
using Orvane::Services::UI::Console::ZorbelLog;

namespace {

constexpr const char* kOwner = "ShopController";

std::string StoredText(const std::string& key) {
    const auto value = DataCache::GetValue(key);
    if (!value || !value->IsString()) return {};
    return value->AsString();
}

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

void ShopController::Reflect(platform::TypeBuilder<ShopController>& type) {
    type.Field("shopViewCanvas", &ShopController::shopViewCanvas)
        .Field("items", &ShopController::itemPaths)
        .Field("categories", &ShopController::categories)
        .Field("canPreviewLockedItems", &ShopController::canPreviewLockedItems)
        .Field("useCategories", &ShopController::useCategories);
}

ShopController* ShopController::Current() {
    if (ShopController* held = _current.Get(); held && !held->IsDestroyPending()) return held;
    platform::SceneManager* scenes = platform::SceneManager::TryCurrent();
    return scenes ? scenes->FindObjectOfType<ShopController>(true) : nullptr;
}

// ---- Start-up

void ShopController::OnCreate() {
    SetInstance(this);
    _current = platform::Ref<ShopController>(this);
    _isInitialized = false;
    LoadItems();
    FilterByChannel(Zq::CoreManager::Instance().GetChannel());
    for (ShopCategory& category : categories) category.saveKey = ShopCategory::SaveKeyFor(category.name);
    for (const ItemPtr& item : items) item->SetShopController(this);
    for (ShopCategory& category : categories) RestoreSelection(category);
    BeforeInitialized();
    _isInitialized = true;
    OnShopInitialized.Invoke(kOwner);
}

void ShopController::OnEnable() {
    if (_firstEnable) {
        _firstEnable = false;
        return;
    }
    UpdateShopUI(true);
}

void ShopController::OnDestroy() {
    // The items are shared assets that outlive the scene; they let go of it here.
    for (const ItemPtr& item : items) {
        if (item->shopController() == this) item->SetShopController(nullptr);
    }
    EngineSingleton<ShopController>::OnDestroy();
}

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
        if (!ids.insert(item->id).second) {
            platform::Log::Error("Shop: resources/" + path + ".json: the id '" + item->id + "' is taken already");
            continue;
        }
        items.push_back(std::move(item));
    }
}

std::string ShopController::Validate(const ShopItem& item) const {
    // An empty id is left to the channel filter, which drops it as the shop always has.
    bool known = false;
    for (const ShopCategory& category : categories) known = known || category.name == item.categoryName;
    if (!known) return "the category '" + item.categoryName + "' is not one of the shop's";
    for (const std::string* code : {&item.CDKey1, &item.CDKey2}) {
        // The code itself stays out of the message: codes are reward keys.
        if (!code->empty() && code->size() != 6) return "a redeem code must have six characters";
    }
    if (item.nbRewarded < 1) return "nbRewarded must be at least 1";
    return {};
}

bool ShopController::ExistsOnChannel(const ShopItem& item, const std::string& channel) {
    if (item.id.empty() || Holds(item.ProIdForUnuse, channel)) return false;
    return item.ProIdForUse.empty() || Holds(item.ProIdForUse, channel);
}

void ShopController::FilterByChannel(const std::string& channel) {
    std::erase_if(items, [&](const ItemPtr& item) { return !ExistsOnChannel(*item, channel); });
}

void ShopController::RestoreSelection(ShopCategory& category) {
    if (auto held = selectedItem.find(category.name);
        held != selectedItem.end() && held->second && !held->second->id.empty()) {
        return;
    }
    const std::string storedId = StoredText(ItemSelectedKey + category.saveKey);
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
    for (const ItemPtr& item : items) {
        if (item->id == id) return item;
    }
    return nullptr;
}

ShopController::ItemPtr ShopController::GetItemByCode(const std::string& code) const {
    for (const ItemPtr& item : items) {
        if (item->CDKey1 == code) return item;
    }
    return nullptr;
}

ShopCategory* ShopController::GetCategory(const std::string& name) {
    for (ShopCategory& category : categories) {
        if (category.name == name) return &category;
    }
    return nullptr;
}

ShopCategory* ShopController::GetActiveCategory() {
    if (activeCategory.empty() && !categories.empty()) activeCategory = categories.front().name;
    return GetCategory(activeCategory);
}

ShopCategory* ShopController::CategoryOf(const ShopItem& item) {
    if (ShopCategory* category = GetCategory(item.categoryName)) return category;
    return FirstCategory();
}

ShopController::ItemPtr ShopController::GetSelectedItem(const ShopCategory* category) {
    if (!category) category = FirstCategory();
    if (!category) return nullptr;
    const auto found = selectedItem.find(category->name);
    return found == selectedItem.end() ? nullptr : found->second;
}

ShopController::ItemPtr ShopController::GetSelectedItem(const std::string& categoryName) {
    ShopCategory* category = GetCategory(categoryName);
    return category ? GetSelectedItem(category) : nullptr;
}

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

ShopController::ItemPtr ShopController::GetSelectDefaultItem(const ShopCategory& category) const {
    for (const ItemPtr& item : items) {
        if (item->categoryName == category.name) return item;
    }
    return nullptr;
}

ShopController::ItemPtr ShopController::GetDefaultUnlockedItem(const ShopCategory& category) const {
    const std::string storedId = StoredText(ItemSelectedUnlockedKey + category.saveKey);
    return storedId.empty() ? nullptr : GetItem(storedId);
}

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

std::map<std::string, std::vector<ShopController::ItemPtr>> ShopController::GetLockItemSuit() const {
    return {{"Skins", GetLockItems("Skins")}, {"Trails", GetLockItems("Trails")}, {"Tags", GetLockItems("Tags")}};
}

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
    if (selected && selected->id == id) return true;
    return SelectItem(item);
}

bool ShopController::SelectItem(const ItemPtr& item) {
    if (!item) {
        ZorbelLog::Log(LogSource::Shop, "Item not found: Can not select");
        return false;
    }
    ShopCategory* category = CategoryOf(*item);
    if (!category) return false;
    const ItemPtr previous = GetSelectedItem(category);
    if (previous && previous->id == item->id && item->IsUnlocked()) {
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
    if (item->IsUnlocked()) StoreText(ItemSelectedUnlockedKey + category->saveKey, item->id);
    // A locked item is selected in memory only.
    if (item->IsUnlockedOrIsPreview()) StoreText(ItemSelectedKey + category->saveKey, item->id);
    if (GetActiveCategory() == category) SetSelectedPreviewItem(item, false);

    ZorbelLog::Log(LogSource::Shop, "Selected item: " + item->id);
    AnalyticsCenter::SetUserProperty("shop item", item->id);
    EventDispatcher::Trigger(SHOP_ITEM_SELECTED_NOTIFICATION, item->id);
    OnItemSelected.Invoke(kOwner, item->id);
    return item->IsUnlocked();
}

bool ShopController::UnlockItem(const ItemPtr& item, bool displayNotificationUI) {
    if (!item || !item->Unlock(displayNotificationUI)) return false;
    EventDispatcher::Trigger(SHOP_ITEM_UNLOCKED_NOTIFICATION, item->id);
    SaveItem(*item);
    return true;
}

bool ShopController::UnlockItem(const std::string& id, bool displayNotificationUI) {
    return UnlockItem(GetItem(id), displayNotificationUI);
}

void ShopController::SelectDefaultItem(const ShopCategory& category) {
    const ItemPtr item = GetSelectDefaultItem(category);
    if (!item) return;
    // Owned already: no second unlock (and no second unlock event) for the selected default item.
    if (!item->IsUnlocked()) item->Unlock(false);
    item->Select();
    SaveItem(*item);
}

void ShopController::SelectDefaultUnlockedItem(const ShopCategory& category) {
    ItemPtr item = GetDefaultUnlockedItem(category);
    if (!item) item = GetSelectDefaultItem(category);
    if (!item) return;
    if (!item->IsUnlocked()) item->Unlock(false);
    item->Select();
    SaveItem(*item);
}

void ShopController::ClickedLocked(const ItemPtr& item) {
    if (!item) return;
    if (canPreviewLockedItems) SetSelectedPreviewItem(item, false);
    EventDispatcher::Trigger(LOCKED_SHOP_ITEM_CLICKED_NOTIFICATION, item->id);
    OnLockedItemClicked.Invoke(kOwner, item->id);
}

void ShopController::SetSelectedPreviewItem(const ItemPtr& item, bool force) {
    if (!item || (item == previewingItem && !force)) return;
    // The selected view's drawing comes with the shop's renderer; the previous item's cell is brought up to date.
    if (previewingItem) previewingItem->UpdateUI();
    previewingItem = item;
}

void ShopController::ResetNewItems() {
    for (const ItemPtr& item : items) {
        DataCache::RemoveOne(ShopItem::ShowUnlockNotificationUIKey + item->id);
        if (ShopItemUI* cell = item->shopItemUi()) cell->HideNewItemBadge();
    }
}

void ShopController::UnlockAllItems() {
    for (const ItemPtr& item : items) item->Unlock(false);
    UpdateShopUI();
}

void ShopController::LockAllItems() {
    for (const ItemPtr& item : items) item->Lock();
    UpdateShopUI();
}

// ---- Screen

void ShopController::OpenShop() {
    if (platform::SceneObject* canvas = shopViewCanvas.Get()) canvas->SetActive(true);
    OnOpenShop.Invoke(kOwner);
}

void ShopController::CloseShop() {
    if (platform::SceneObject* canvas = shopViewCanvas.Get()) canvas->SetActive(false);
    OnCloseShop.Invoke(kOwner);
}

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
    activeCategory = category->name;
    SetSelectedPreviewItem(GetSelectedItem(category), false);
}

void ShopController::UpdateShopUI(bool updateAllItems) {
    ZorbelLog::Log(LogSource::Shop,
                   std::string("Updating global UI (updateAllItems = ") + (updateAllItems ? "True" : "False") + ")");
    if (updateAllItems) {
        for (const ItemPtr& item : items) item->UpdateUI();
    }
    EventDispatcher::Trigger(SHOP_UI_UPDATED_NOTIFICATION);
    OnShopUIUpdate.Invoke(kOwner);
}

}  // namespace Orvane::Vorp::Shop
