#include "game/screens/shop/ShopItem.h"

#include "channel/bridge/core/CoreManager.h"
#include "core/data/DataCache.h"
#include "core/extensions/SceneBehaviourExtensions.h"
#include "core/log/ZorbelLog.h"
#include "game/screens/shop/ShopController.h"
#include "marketing/AnalyticsCenter.h"
#include "marketing/MonetizationManager.h"
#include "platform/json/JSON.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/RenderFields.h"

SKYDASH_REGISTER_ASSET(Orvane::Vorp::Shop::ShopItem);

namespace Orvane::Vorp::Shop {

using Orvane::Services::DevTools::Cache::DataCache;
using Orvane::Services::UI::Console::LogSource;
using Orvane::Services::UI::Console::ZorbelLog;

void ShopItem::Reflect(platform::TypeBuilder<ShopItem>& type) {
    type.Field("id", &ShopItem::id)
        .Field("itemName", &ShopItem::itemName)
        .Field("description", &ShopItem::description)
        .Field("previewImage", &ShopItem::previewImage)
        .Field("pageIndex", &ShopItem::pageIndex)
        .Field("townType", &ShopItem::townType)
        .Field("CDKey1", &ShopItem::CDKey1)
        .Field("CDKey2", &ShopItem::CDKey2)
        .Field("ProIdForUse", &ShopItem::ProIdForUse)
        .Field("ProIdForUnuse", &ShopItem::ProIdForUnuse)
        .Field("type", &ShopItem::type)
        .Field("socialNetwork", &ShopItem::socialNetwork)
        .Field("nbRewarded", &ShopItem::nbRewarded)
        .Field("categoryName", &ShopItem::categoryName)
        .Field("blueprint", &ShopItem::blueprint);
}

// ---- Stored flags

std::optional<bool> ShopItem::ReadFlag(const char* key) const {
    const auto value = DataCache::GetValue(key + id);
    if (!value || !value->IsBoolean()) return std::nullopt;
    return value->AsBool();
}

void ShopItem::WriteFlag(const char* key, bool value) const {
    // The same value again changes nothing but would cost a store commit at every start.
    if (ReadFlag(key) == value) return;
    DataCache::CacheValue(key + id, std::make_shared<Orvane::Libs::JSON::JSONBool>(value), -1);
}

void ShopItem::Remove(const char* key) const {
    DataCache::RemoveOne(key + id);
}

bool ShopItem::IsUnlocked() const {
    return Flag(ItemUnlockedKey);
}

bool ShopItem::IsPreview() const {
    return Flag(ItemPreviewKey);
}

bool ShopItem::IsUnlockedOrIsPreview() const {
    return IsUnlocked() || IsPreview();
}

bool ShopItem::IsNewlyUnlocked() const {
    return Flag(ShowUnlockNotificationUIKey);
}

ShopItemStatus ShopItem::status() const {
    if (ShopController* shop = shopController()) {
        const ShopController::ItemPtr selected = shop->GetSelectedItem(shop->CategoryOf(*this));
        if (selected && selected->id == id) return ShopItemStatus::Selected;
    }
    if (IsUnlocked()) return ShopItemStatus::Unlocked;
    if (IsPreview()) return ShopItemStatus::Preview;
    return ShopItemStatus::Locked;
}

void ShopItem::setStatus(ShopItemStatus value) {
    switch (value) {
        case ShopItemStatus::Locked:
            WriteFlag(ItemUnlockedKey, false);
            break;
        case ShopItemStatus::Unlocked:
            WriteFlag(ItemUnlockedKey, true);
            break;
        case ShopItemStatus::Preview:
            WriteFlag(ItemPreviewKey, true);
            break;
        case ShopItemStatus::Selected:
            // Being selected is the controller's; only the item's own flag is written again.
            if (IsUnlocked()) {
                WriteFlag(ItemUnlockedKey, true);
            } else if (IsPreview()) {
                WriteFlag(ItemPreviewKey, true);
            }
            break;
    }
}

ShopCategory* ShopItem::GetCategory() const {
    ShopController* shop = shopController();
    return shop ? shop->GetCategory(categoryName) : nullptr;
}

// ---- Changes

bool ShopItem::Unlock(bool displayNotificationUI) {
    // The guard is on the status: the selected item of its category goes on (callers that mean "not owned" test
    // IsUnlocked first).
    if (status() == ShopItemStatus::Unlocked) {
        ZorbelLog::Log(LogSource::Shop, "Item already unlocked" + id);
        return true;
    }
    if (!CanUnlock()) {
        ZorbelLog::Log(LogSource::Shop, "Item not unlockable: Can not unlock " + id);
        return false;
    }
    EnableNewItemNotification(displayNotificationUI);
    if (ShopItemUI* cell = shopItemUi(); cell && cell->IsActiveInScene()) cell->HideNewItemBadge();
    setStatus(ShopItemStatus::Unlocked);
    ShopController* shop = shopController();
    if (shop) shop->UpdateShopUI(false);
    UpdateUI();
    ZorbelLog::Log(LogSource::Shop, "Item Unlocked: " + id);
    AnalyticsParameters parameters;
    parameters["item"] = id;
    AnalyticsCenter::SendGamePlayEvent("shop unlocked item", 1, parameters);
    if (shop) {
        AnalyticsCenter::SetUserProperty("nb items unlocked", static_cast<int32_t>(shop->NbItemsUnlocked()));
        shop->OnItemUnlocked.Invoke("ShopController", id);
    }
    return true;
}

bool ShopItem::Lock() {
    if (status() == ShopItemStatus::Locked) {
        ZorbelLog::Log(LogSource::Shop, "Item already locked" + id);
        return true;
    }
    ShopController* shop = shopController();
    const bool unlocked = IsUnlocked();
    const bool preview = IsPreview();
    if (shop && status() == ShopItemStatus::Selected) {
        if (ShopCategory* category = shop->CategoryOf(*this)) {
            if (unlocked) {
                shop->SelectDefaultItem(*category);
            } else if (preview) {
                shop->SelectDefaultUnlockedItem(*category);
            }
        }
    }
    if (unlocked) {
        Remove(ItemUnlockedKey);
        Remove(ShowUnlockNotificationUIKey);
    }
    if (preview) Remove(ItemPreviewKey);
    setStatus(ShopItemStatus::Locked);
    if (shop) shop->UpdateShopUI(false);
    UpdateUI();
    EnableNewItemNotification(false);
    return true;
}

bool ShopItem::Preview() {
    WriteFlag(ItemPreviewKey, true);
    setStatus(ShopItemStatus::Preview);
    if (ShopController* shop = shopController()) shop->UpdateShopUI(false);
    UpdateUI();
    return true;
}

bool ShopItem::Select() {
    ShopController* shop = shopController();
    if (!shop) return false;
    for (const ShopController::ItemPtr& item : shop->items) {
        if (item.get() == this) return shop->SelectItem(item);
    }
    return false;
}

void ShopItem::OnClick() {
    ZorbelLog::Log(LogSource::Shop, "Item cell clicked: " + id);
    Select();
}

void ShopItem::ClickedLocked() {
    switch (type) {
        case ShopItemType::Normal:
            if (ShopController* shop = shopController()) shop->ClickedLocked(shop->GetItem(id));
            break;
        case ShopItemType::Rewarded:
            MonetizationManager::Instance().DisplayRewarded(
                "shop_" + id, [this] { Unlock(false); }, true);
            break;
        case ShopItemType::MultiRewarded:
            MonetizationManager::Instance().DisplayRewarded(
                "shop_" + id,
                [this] {
                    const int remaining = GetRemainingRewardedToUnlock() - 1;
                    SetRemainingRewardedToUnlock(remaining);
                    if (remaining <= 0) Unlock(false);
                },
                true);
            break;
        case ShopItemType::Social: {
            const std::string url = SocialNetworkUrl(socialNetwork);
            if (url.empty()) {
                // A value beyond the table opens nothing, and unlocks nothing either.
                ZorbelLog::LogWarning(LogSource::Shop, "Unknown social network for " + id + ": nothing opened");
                break;
            }
            Zq::CoreManager::Instance().OpenUrl(url);
            if (ShopController* shop = shopController()) {
                Zorbel::Tools::Extensions::SceneBehaviourExtensions::ExecuteWithDelay(*shop, 0.5f,
                                                                                      [this] { Unlock(true); });
            }
            break;
        }
    }
}

void ShopItem::LimitBoxSelcet() {
    Unlock(true);
    Select();
}

void ShopItem::EnableNewItemNotification(bool enable) {
    if (ShopItemUI* cell = shopItemUi()) {
        cell->EnableNewItemNotificationUI(enable);
    } else {
        // No cell yet: the flag is kept for the cell that will show it.
        WriteFlag(ShowUnlockNotificationUIKey, enable);
    }
}

void ShopItem::UpdateUI() {
    if (ShopItemUI* cell = shopItemUi()) cell->UpdateUI();
}

int ShopItem::GetRemainingRewardedToUnlock() const {
    switch (type) {
        case ShopItemType::Rewarded:
            return IsUnlocked() ? 0 : 1;
        case ShopItemType::MultiRewarded: {
            const auto value = DataCache::GetValue(ItemRemainingrewardedKey + id);
            if (!value || !value->IsNumber()) return nbRewarded;
            return value->AsInt();
        }
        default:
            return 0;
    }
}

void ShopItem::SetRemainingRewardedToUnlock(int value) {
    DataCache::CacheValue(ItemRemainingrewardedKey + id,
                          std::make_shared<Orvane::Libs::JSON::JSONNumber>(static_cast<int64_t>(value)), -1);
    if (ShopItemUI* cell = shopItemUi()) cell->SetMultiRewardedCount(value);
}

// ---- Codes and ids

std::vector<std::string> ShopItem::GetRedeemCodes() const {
    const std::string& code = CDKey2.empty() ? CDKey1 : CDKey2;
    std::vector<std::string> characters;
    for (char c : code) characters.emplace_back(1, c);
    platform::Log::Info(std::to_string(characters.size()));
    return characters;
}

std::string ShopItem::GetSpecific3DRendererIdFor(ShopItemStatus value) const {
    return id + "_" + std::string(platform::EnumName(value));
}

std::string ShopItem::SocialNetworkUrl(ShopItemSocialNetwork network) {
    switch (network) {
        case ShopItemSocialNetwork::Orvane:
        case ShopItemSocialNetwork::Youtube:
            return "https://www.orvane.example/";
        case ShopItemSocialNetwork::Facebook:
            return "https://www.facebook.com/orvane.example";
        case ShopItemSocialNetwork::Twitter:
            return "https://twitter.com/orvane_example";
        case ShopItemSocialNetwork::Instagram:
            return "https://www.instagram.com/orvane.example/";
    }
    return {};
}

// ---- Links

ShopController* ShopItem::shopController() const {
    if (auto* held = dynamic_cast<ShopController*>(_shopController.Get())) return held;
    return ShopController::Current();
}

void ShopItem::SetShopController(ShopController* controller) {
    _shopController =
        controller ? platform::Ref<platform::Component>(controller) : platform::Ref<platform::Component>();
}

ShopItemUI* ShopItem::shopItemUi() const {
    return dynamic_cast<ShopItemUI*>(_shopItemUi.Get());
}

void ShopItem::SetShopItemUi(platform::Component* cell) {
    _shopItemUi = cell ? platform::Ref<platform::Component>(cell) : platform::Ref<platform::Component>();
}

}  // namespace Orvane::Vorp::Shop
