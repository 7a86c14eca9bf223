#pragma once
// One cosmetic of the skin shop (a runner skin, a trail or a tag): a read-only settings asset under
// content/resources/Shop/. What changes at run time, its status, lives as flags in the data cache keyed by the
// item's id; being its category's selection lives in the shop controller. Items are shared assets that outlive a
// scene: the links to the controller and to the cell are references that read empty once those are gone.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/screens/shop/ShopItemUI.h"
#include "game/screens/shop/ShopTypes.h"
#include "platform/reflect/SettingsAsset.h"
#include "platform/reflect/TemplateRef.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
class Sprite;
}  // namespace platform

namespace Orvane::Vorp::Shop {

class ShopController;
struct ShopCategory;

class ShopItem : public platform::SettingsAsset {
public:
    static constexpr const char* ItemUnlockedKey = "OrvaneShopItemUnlocked-";
    static constexpr const char* ItemPreviewKey = "UVOShopItemPreview-";
    static constexpr const char* ItemRemainingrewardedKey = "OrvaneShopItemRemainingRewarded-";
    static constexpr const char* ShowUnlockNotificationUIKey = "OrvaneShopShowUnlockNotificationUI-";

    static void Reflect(platform::TypeBuilder<ShopItem>& type);

    std::string id;
    std::string itemName;
    std::string description;
    std::shared_ptr<platform::Sprite> previewImage;
    int32_t pageIndex = 0;
    TownType townType = TownType::Default;
    // Redeem codes, six characters each; empty means none. Reward keys: never logged.
    std::string CDKey1;
    std::string CDKey2;
    std::vector<std::string> ProIdForUse;
    std::vector<std::string> ProIdForUnuse;
    ShopItemType type = ShopItemType::Normal;
    ShopItemSocialNetwork socialNetwork = ShopItemSocialNetwork::Orvane;
    int32_t nbRewarded = 2;
    std::string categoryName = "Main";
    // The item's 3D figure (a skin's runner figure).
    platform::TemplateRef blueprint;

    // ---- Status
    ShopItemStatus status() const;
    void setStatus(ShopItemStatus value);
    bool IsUnlocked() const;
    bool IsPreview() const;
    bool IsUnlockedOrIsPreview() const;
    bool IsNewlyUnlocked() const;
    virtual bool CanUnlock() const { return true; }
    ShopCategory* GetCategory() const;

    // ---- Changes
    virtual bool Unlock(bool displayNotificationUI);
    virtual bool Lock();
    virtual bool Preview();
    // Asks the controller to select this item; true when the item is unlocked.
    virtual bool Select();
    // What a click on the item's cell does, locked or not.
    virtual void OnClick();
    // The unlock path of a locked item by its type.
    virtual void ClickedLocked();
    // The limit box's offer: unlocked with the notification, then selected.
    void LimitBoxSelcet();
    virtual void UpdateUI();
    // The "new" badge and its stored flag, through the cell when the item has one.
    void EnableNewItemNotification(bool enable);
    int GetRemainingRewardedToUnlock() const;
    void SetRemainingRewardedToUnlock(int value);

    // ---- Codes, text and renderer ids
    // The characters of CDKey2 when set, else of CDKey1.
    std::vector<std::string> GetRedeemCodes() const;
    std::string GetSpecific3DRendererIdFor(ShopItemStatus value) const;
    // The item's id only: the codes are reward keys.
    virtual std::string ToString() const { return id; }
    // The public page a social item opens; empty for a value beyond the table.
    static std::string SocialNetworkUrl(ShopItemSocialNetwork network);

    // ---- Links made when the shop starts and builds its cells
    ShopController* shopController() const;
    void SetShopController(ShopController* controller);
    ShopItemUI* shopItemUi() const;
    // The cell must implement ShopItemUI; null unlinks it.
    void SetShopItemUi(platform::Component* cell);

private:
    std::optional<bool> ReadFlag(const char* key) const;
    bool Flag(const char* key) const { return ReadFlag(key).value_or(false); }
    void WriteFlag(const char* key, bool value) const;
    void Remove(const char* key) const;

    platform::Ref<platform::Component> _shopController;
    platform::Ref<platform::Component> _shopItemUi;
};

}  // namespace Orvane::Vorp::Shop
