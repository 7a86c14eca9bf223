/*
 * Derives an item's status from two stored flags and the controller's selection, changes those
 * flags, and finds the sprite, colour and 3D render record for a status. A change of status runs
 * in a fixed order: the cell's image leaves the old record while the old status still reads, then
 * the flags are written, then the shop and the cell are refreshed. Cell and controller are
 * optional links, looked up again on each use, so flags can be read and written without them.
 * Render records are found or made by RendererFor and kept per status in the item's map.
 */
#include "game/screens/shop/ShopItem.h"

#include "channel/bridge/core/CoreManager.h"
#include "core/data/DataCache.h"
#include "core/extensions/SceneBehaviourExtensions.h"
#include "core/log/ZorbelLog.h"
#include "game/screens/shop/ShopController.h"
#include "game/screens/shop/ShopItemUI.h"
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

// The camera settings go through a property because the item holds them by pointer. The setter
// writes into the existing object instead of replacing it, so render records that share the
// pointer see the new values. The pointer must not be null here.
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
        .Field("spriteColor", &ShopItem::spriteColor)
        .Field("spriteLockedColor", &ShopItem::spriteLockedColor)
        .Field("SpriteSelectedColor", &ShopItem::SpriteSelectedColor)
        .Field("useLockedSprite", &ShopItem::useLockedSprite)
        .Field("lockedSprite", &ShopItem::lockedSprite)
        .Field("useSelectedSprite", &ShopItem::useSelectedSprite)
        .Field("selectedSprite", &ShopItem::selectedSprite)
        .Field("blueprint", &ShopItem::blueprint)
        .Field("useLockedBlueprint", &ShopItem::useLockedBlueprint)
        .Field("lockedBlueprint", &ShopItem::lockedBlueprint)
        .Field("useSelectedBlueprint", &ShopItem::useSelectedBlueprint)
        .Field("selectedBlueprint", &ShopItem::selectedBlueprint)
        .Property(
            "cameraSettings", [](const ShopItem& item) { return *item.cameraSettings; },
            [](ShopItem& item, Orvane::Tools::UI::CameraSettings value) { *item.cameraSettings = value; })
        .Field("selected3DItemContainer", &ShopItem::selected3DItemContainer)
        .Field("unlocked3DItemContainer", &ShopItem::unlocked3DItemContainer)
        .Field("locked3DItemContainer", &ShopItem::locked3DItemContainer)
        .Field("animate3DObject", &ShopItem::animate3DObject);
}

// ---- Stored flags

std::optional<bool> ShopItem::ReadFlag(const char* key) const {
    // The cache key is the prefix followed by the id, so two items with the same id share their
    // flags, and changing an id leaves the stored flags behind under the old one.
    const auto value = DataCache::GetValue(key + id);
    // An entry that is not a boolean counts as missing, which Flag then turns into false.
    if (!value || !value->IsBoolean()) return std::nullopt;
    return value->AsBool();
}

void ShopItem::WriteFlag(const char* key, bool value) const {
    // The same value again changes nothing but would cost a store commit at every start; a missing flag reads
    // false already.
    const std::optional<bool> held = ReadFlag(key);
    // Stored true with true, or nothing stored with false, returns here; stored false with true
    // goes on to the write.
    if (held == value || (!held && !value)) return;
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

// Selection is tested before the flags, so a selected item reads Selected whether it is unlocked
// or only previewed. Unlocked then wins over Preview: with both flags set and another item
// selected, the result is Unlocked. Without a controller the flags alone decide.
ShopItemStatus ShopItem::status() const {
    if (ShopController* shop = shopController()) {
        const ShopController::ItemPtr selected = shop->GetSelectedItem(shop->CategoryOf(*this));
        // Ids are compared, not addresses, so a copy made by ToType reads as selected together
        // with its source.
        if (selected && selected->id == id) return ShopItemStatus::Selected;
    }
    if (IsUnlocked()) return ShopItemStatus::Unlocked;
    if (IsPreview()) return ShopItemStatus::Preview;
    return ShopItemStatus::Locked;
}

// Each case touches one flag and leaves the other alone. Unlocked keeps a stored preview flag, and
// Locked does not clear it, which is why Lock removes the preview flag itself before coming here.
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

void ShopItem::LeaveRecordOf(ShopItemStatus next) {
    // Must run before the flags change, since status() has to name the record that shows the image
    // now. Sizes of zero make both lookups use the cell's own image size. When both statuses use
    // the same root object the image stays attached; otherwise it is taken off the current record.
    ShopItemUI* cell = shopItemUi();
    if (!cell || !cell->rawImageToDrawTexture) return;
    const auto current = GetRendererFor(status(), 0, 0, false);
    const auto coming = GetRendererFor(next, 0, 0, false);
    if (current && (!coming || current->rootObject() != coming->rootObject()))
        current->RemoveRenderDisplay(&cell->rawImageToDrawTexture->GetRectTransform());
}

// Returns true when the item is unlocked on return, including when it already was. An item that is
// selected while only previewed passes the first guard and gets its unlocked flag here.
bool ShopItem::Unlock(bool displayNotificationUI) {
    LeaveRecordOf(ShopItemStatus::Unlocked);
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
    // Written before the refreshes below, so that a cell or shop reading status() during them gets
    // the new value.
    setStatus(ShopItemStatus::Unlocked);
    ShopController* shop = shopController();
    if (shop) shop->UpdateShopUI(false);
    UpdateUI();
    ZorbelLog::Log(LogSource::Shop, "Item Unlocked: " + id);
    AnalyticsParameters parameters;
    parameters["item"] = id;
    AnalyticsCenter::SendGamePlayEvent("shop unlocked item", 1, parameters);
    if (shop) {
        // Counted after the flag is stored, so the total can include this item.
        AnalyticsCenter::SetUserProperty("nb items unlocked", static_cast<int32_t>(shop->NbItemsUnlocked()));
        // Listeners run last and find the flag stored and the cell refreshed. Without a controller
        // the unlock is still stored, but this event and the user property are skipped.
        shop->OnItemUnlocked.Invoke("ShopController", id);
    }
    return true;
}

// Takes the selection away first, then the flags, then refreshes. Returns true also when the item
// was locked from the start.
bool ShopItem::Lock() {
    LeaveRecordOf(ShopItemStatus::Locked);
    if (status() == ShopItemStatus::Locked) {
        ZorbelLog::Log(LogSource::Shop, "Item already locked" + id);
        return true;
    }
    ShopController* shop = shopController();
    // Both flags are read once up front, because they choose the replacement selection and later
    // tell which entries to remove.
    const bool unlocked = IsUnlocked();
    const bool preview = IsPreview();
    // The selection has to move on before the flags go: status() tests it first, so an item left
    // selected would still read Selected with no flag set.
    if (shop && status() == ShopItemStatus::Selected) {
        if (ShopCategory* category = shop->CategoryOf(*this)) {
            if (unlocked) {
                shop->SelectDefaultItem(*category);
            } else if (preview) {
                shop->SelectDefaultUnlockedItem(*category);
            }
        }
    }
    // The entries are removed instead of being set to false. A missing flag reads false, so the
    // setStatus call below finds nothing to write.
    if (unlocked) {
        Remove(ItemUnlockedKey);
        Remove(ShowUnlockNotificationUIKey);
    }
    if (preview) Remove(ItemPreviewKey);
    setStatus(ShopItemStatus::Locked);
    if (shop) shop->UpdateShopUI(false);
    UpdateUI();
    // Also covers an item that was only previewed, whose "new" flag is not among the entries
    // removed above.
    EnableNewItemNotification(false);
    return true;
}

// On an item that is already unlocked the preview flag is stored too, but the status does not
// become Preview, since the unlocked flag is tested first.
bool ShopItem::Preview() {
    WriteFlag(ItemPreviewKey, true);
    setStatus(ShopItemStatus::Preview);
    if (ShopController* shop = shopController()) shop->UpdateShopUI(false);
    UpdateUI();
    return true;
}

// SelectItem needs the shared pointer the controller holds, so the list is searched for this very
// object by address. An item that is not in the list, such as a fresh ToType copy, gives false.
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

// A normal item is handed to the controller and unlocks nothing here. The other types unlock from
// a callback that runs later and captures this item by raw pointer, so the item must still exist
// by then.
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
                    // The count is read when the reward arrives, not when it is asked for. With
                    // nbRewarded at 2 and nothing stored, the first reward stores 1 and the second
                    // stores 0 and unlocks.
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
            // The controller runs the delayed call, so without one the page opens and the item
            // keeps its status.
            if (ShopController* shop = shopController()) {
                Zorbel::Tools::Extensions::SceneBehaviourExtensions::ExecuteWithDelay(*shop, 0.5f,
                                                                                      [this] { Unlock(true); });
            }
            break;
        }
    }
}

void ShopItem::LimitBoxSelcet() {
    // Unlocking comes first because selecting succeeds only for an unlocked item.
    Unlock(true);
    Select();
}

void ShopItem::EnableNewItemNotification(bool enable) {
    if (ShopItemUI* cell = shopItemUi()) {
        // With a cell present nothing is stored here directly; the cell handles both the badge and
        // the flag, for which WriteNewFlag is public.
        cell->EnableNewItemNotificationUI(enable);
    } else {
        // No cell yet: the flag is kept for the cell that will show it.
        WriteNewFlag(enable);
    }
}

void ShopItem::UpdateUI() {
    if (ShopItemUI* cell = shopItemUi()) cell->UpdateUI();
}

// A single reward item derives its count from the unlocked flag: 1 while locked, 0 after. Normal
// and social items give 0 even while locked, so 0 alone does not mean unlocked.
int ShopItem::GetRemainingRewardedToUnlock() const {
    switch (type) {
        case ShopItemType::Rewarded:
            return IsUnlocked() ? 0 : 1;
        case ShopItemType::MultiRewarded: {
            const auto value = DataCache::GetValue(ItemRemainingrewardedKey + id);
            // Before the first reward nothing is stored, and the full nbRewarded is still to go.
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
    // The second key wins when both are set; with both empty the result is an empty list.
    const std::string& code = CDKey2.empty() ? CDKey1 : CDKey2;
    std::vector<std::string> characters;
    // One string per character: "AB12" becomes "A", "B", "1", "2".
    for (char c : code) characters.emplace_back(1, c);
    // Only the length is logged, since the characters themselves are a reward key.
    platform::Log::Info(std::to_string(characters.size()));
    return characters;
}

std::string ShopItem::GetSpecific3DRendererIdFor(ShopItemStatus value) const {
    // An item "hat" gets "hat_" followed by the status name, so each status has its own id in the
    // controller's renderer.
    return id + "_" + std::string(platform::EnumName(value));
}

// ---- Looks by status

std::shared_ptr<platform::Sprite> ShopItem::GetSpriteFor(ShopItemStatus value) const {
    // The switch decides, not the sprite: with useLockedSprite on and no lockedSprite set, the
    // result is null, not the preview image. Unlocked and Preview both use the preview image.
    if (value == ShopItemStatus::Locked && useLockedSprite) return lockedSprite;
    if (value == ShopItemStatus::Selected && useSelectedSprite) return selectedSprite;
    return previewImage;
}

// The colours follow the sprite switches. A locked colour has no effect until useLockedSprite is
// on, and the same holds for the selected one.
platform::Color ShopItem::GetSpriteColorFor(ShopItemStatus value) const {
    if (value == ShopItemStatus::Locked && useLockedSprite) return spriteLockedColor;
    if (value == ShopItemStatus::Selected && useSelectedSprite) return SpriteSelectedColor;
    return spriteColor;
}

// Returns a reference to the item's own field, valid only as long as the item lives.
const platform::TemplateRef& ShopItem::Get3DBlueprintFor(ShopItemStatus value) const {
    if (value == ShopItemStatus::Locked && useLockedBlueprint) return lockedBlueprint;
    if (value == ShopItemStatus::Selected && useSelectedBlueprint) return selectedBlueprint;
    return blueprint;
}

// Unlike the figures, containers have no switches: an empty locked or selected container is
// returned as it is, without falling back to the unlocked one.
const platform::TemplateRef& ShopItem::Get3DContainerBlueprintFor(ShopItemStatus value) const {
    if (value == ShopItemStatus::Locked) return locked3DItemContainer;
    if (value == ShopItemStatus::Selected) return selected3DItemContainer;
    return unlocked3DItemContainer;
}

bool ShopItem::ShouldEnable2DImageFor(ShopItemStatus value, bool isCellView) const {
    if (GetSpriteFor(value)) return true;
    // Without animator controllers on items, only a sprite lights the image.
    (void)isCellView;
    return false;
}

std::shared_ptr<ShopSpecificRenderItem> ShopItem::GetRendererFor(ShopItemStatus value, float width, float height,
                                                                 bool forceCreate) {
    return RendererFor(value, width, height, forceCreate, false);
}

std::shared_ptr<ShopSpecificRenderItem> ShopItem::GetPopupRendererFor(ShopItemStatus value, float width, float height,
                                                                      bool forceCreate) {
    return RendererFor(value, width, height, forceCreate, true);
}

std::shared_ptr<ShopSpecificRenderItem> ShopItem::GetSimilarRenderer(
    const platform::TemplateRef& objectBlueprint, const platform::TemplateRef& containerBlueprint) const {
    for (const auto& [status, record] : renderers) {
        // Both templates must match. An item with no locked or selected figure still gets separate
        // records if its containers differ.
        if (record && record->object3DBlueprint == objectBlueprint && record->containerBlueprint == containerBlueprint)
            return record;
    }
    return nullptr;
}

// Looks for the record in the item's own map, then in the controller's renderer by id, then among
// the item's other statuses, and only then has one created. Cell and popup share the same ids and
// records; the popup flag only adds a log line. forceCreate matters only once the first two
// lookups have failed: it then skips sharing with another status.
std::shared_ptr<ShopSpecificRenderItem> ShopItem::RendererFor(ShopItemStatus value, float width, float height,
                                                              bool forceCreate, bool popup) {
    const std::string rendererId = GetSpecific3DRendererIdFor(value);
    if (popup) platform::Log::Info("rendererid " + rendererId);
    const platform::TemplateRef& object = Get3DBlueprintFor(value);
    const platform::TemplateRef& container = Get3DContainerBlueprintFor(value);
    // One template is enough to go on; only an item with neither has nothing to render.
    if (object.IsEmpty() && container.IsEmpty()) return nullptr;
    // Without a cell (a popup's item too) the size is (0, 0): the record still comes, its texture 1 x 1.
    glm::vec2 size{0, 0};
    if (ShopItemUI* cell = shopItemUi()) {
        // The test is on the squared length, so a size shorter than 0.00001 counts as none. (0, 0)
        // takes the cell's image size, while (256, 128) is used as given.
        size = width * width + height * height < 1e-10f ? cell->RawImageSize() : glm::vec2(width, height);
    }
    // Each record that is returned passes through here, which fits its texture to the size and
    // stores it under the status for the next call.
    auto sized = [&](const std::shared_ptr<ShopSpecificRenderItem>& record) {
        record->CreateRenderTextureIfNeeded(size.x, size.y);
        renderers[value] = record;
        return record;
    };
    ShopController* shop = shopController();
    if (const auto held = renderers.find(value); held != renderers.end()) {
        if (held->second) return sized(held->second);
    } else if (shop) {
        // A renderer kept under this id but of another type fails the cast and counts as unknown.
        if (auto known = std::dynamic_pointer_cast<ShopSpecificRenderItem>(shop->renderer3D().GetRenderer(rendererId)))
            return sized(known);
    }
    // A record already held is returned above even without a controller; making a new one needs
    // the controller's renderer.
    if (!shop) return nullptr;
    ShopRendererController& renderer = shop->renderer3D();
    const auto similar = GetSimilarRenderer(object, container);
    std::shared_ptr<ShopSpecificRenderItem> record;
    if (!similar || forceCreate) {
        record = renderer.GetOrCreateRendererFor(rendererId, object, container, size, forceCreate, cameraSettings);
    } else {
        // The same look as another status: one object and one texture for both.
        record = std::make_shared<ShopSpecificRenderItem>();
        record->id = rendererId;
        record->status = value;
        record->enabled = true;
        record->cameraSettings = cameraSettings;
        record->object3D = similar->object3D;
        record->object3DBlueprint = similar->object3DBlueprint;
        record->container = similar->container;
        record->containerBlueprint = similar->containerBlueprint;
        record->renderTexture = similar->renderTexture;
        // Registered under its own id, so a later lookup by id finds it even after the item's map
        // has been emptied.
        renderer.AddRenderer(record);
    }
    if (!record) return nullptr;
    // The creating call is not given the status, so it is set here.
    record->status = value;
    return sized(record);
}

// The first two networks share one page. A value that matches no case ends in the empty string,
// which ClickedLocked tests before opening anything.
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
    // An item can outlive the controller it was linked to. The reference then reads null, the cast
    // passes null on, and the current controller is used instead.
    if (auto* held = dynamic_cast<ShopController*>(_shopController.Get())) return held;
    return ShopController::Current();
}

// Passing null clears the link but does not cut the item off: shopController() then answers with
// the current controller.
void ShopItem::SetShopController(ShopController* controller) {
    _shopController =
        controller ? platform::Ref<platform::Component>(controller) : platform::Ref<platform::Component>();
}

ShopItemUI* ShopItem::shopItemUi() const {
    // A linked component that does not implement ShopItemUI gives null, so the item behaves as if
    // it had no cell.
    return dynamic_cast<ShopItemUI*>(_shopItemUi.Get());
}

void ShopItem::SetShopItemUi(platform::Component* cell) {
    _shopItemUi = cell ? platform::Ref<platform::Component>(cell) : platform::Ref<platform::Component>();
}

}  // namespace Orvane::Vorp::Shop
