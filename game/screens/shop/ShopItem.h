#pragma once
// One cosmetic of the skin shop (a runner skin, a trail or a tag): a read-only settings asset under
// content/resources/Shop/. What changes at run time, its status, lives as flags in the data cache keyed by the
// item's id; being its category's selection lives in the shop controller. Items are shared assets that outlive a
// scene: the links to the controller and to the cell are references that read empty once those are gone.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "game/screens/shop/CameraSettings.h"
#include "game/screens/shop/ShopSpecificRenderItem.h"
#include "game/screens/shop/ShopTypes.h"
#include "platform/math/Color.h"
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
class ShopItemUI;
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
    platform::Color spriteColor{1, 1, 1, 1};
    platform::Color spriteLockedColor{1, 1, 1, 1};
    platform::Color SpriteSelectedColor{1, 1, 1, 1};
    bool useLockedSprite = false;
    std::shared_ptr<platform::Sprite> lockedSprite;
    bool useSelectedSprite = false;
    std::shared_ptr<platform::Sprite> selectedSprite;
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
    bool useLockedBlueprint = false;
    platform::TemplateRef lockedBlueprint;
    bool useSelectedBlueprint = false;
    platform::TemplateRef selectedBlueprint;
    // Shared by reference with the item's render records.
    std::shared_ptr<Orvane::Tools::UI::CameraSettings> cameraSettings =
        std::make_shared<Orvane::Tools::UI::CameraSettings>();
    platform::TemplateRef selected3DItemContainer;
    platform::TemplateRef unlocked3DItemContainer;
    platform::TemplateRef locked3DItemContainer;
    // Triggers of the cell's 2D animator and of the 3D figure's animator.
    std::string cellUnlockedTrigger = "Unlocked";
    std::string cellUnlockingTrigger = "Unlocking";
    std::string cellLockedTrigger = "Locked";
    bool animate3DObject = true;
    std::string object3DUnlockedTrigger = "Unlocked";
    std::string object3DUnlockingTrigger = "Unlocking";
    std::string object3DLockedTrigger = "Locked";
    // The item's render record per status; emptied each time the shop builds its cells.
    std::map<ShopItemStatus, std::shared_ptr<ShopSpecificRenderItem>> renderers;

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
    // The stored "new" flag alone.
    void WriteNewFlag(bool enable) const { WriteFlag(ShowUnlockNotificationUIKey, enable); }
    int GetRemainingRewardedToUnlock() const;
    void SetRemainingRewardedToUnlock(int value);

    // ---- Looks by status
    std::shared_ptr<platform::Sprite> GetSpriteFor(ShopItemStatus value) const;
    platform::Color GetSpriteColorFor(ShopItemStatus value) const;
    const platform::TemplateRef& Get3DBlueprintFor(ShopItemStatus value) const;
    const platform::TemplateRef& Get3DContainerBlueprintFor(ShopItemStatus value) const;
    bool ShouldEnable2DImageFor(ShopItemStatus value, bool isCellView) const;
    // The render record of the status, shared with another status that looks the same; none without templates.
    // A near-zero size takes the cell's raw image size, and an item without a cell renders at (0, 0).
    std::shared_ptr<ShopSpecificRenderItem> GetRendererFor(ShopItemStatus value, float width, float height,
                                                           bool forceCreate);
    std::shared_ptr<ShopSpecificRenderItem> GetRenderer(float width, float height, bool forceCreate) {
        return GetRendererFor(status(), width, height, forceCreate);
    }
    std::shared_ptr<ShopSpecificRenderItem> GetRendererPopup(ShopItemStatus value, float width, float height) {
        return GetPopupRendererFor(value, width, height, false);
    }
    std::shared_ptr<ShopSpecificRenderItem> GetPopupRendererFor(ShopItemStatus value, float width, float height,
                                                                bool forceCreate);
    std::shared_ptr<ShopSpecificRenderItem> GetSimilarRenderer(const platform::TemplateRef& objectBlueprint,
                                                               const platform::TemplateRef& containerBlueprint) const;

    // ---- Conversions
    // A new item of the asked shop item type with every public field this item has copied; the links to the
    // shop and to a cell stay behind. A type that is no shop item does not compile.
    template <class T>
    std::shared_ptr<T> ToType() const;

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
    std::shared_ptr<ShopSpecificRenderItem> RendererFor(ShopItemStatus value, float width, float height,
                                                        bool forceCreate, bool popup);
    // Takes the cell's raw image out of the current status's record when the status's look changes object.
    void LeaveRecordOf(ShopItemStatus next);

    std::optional<bool> ReadFlag(const char* key) const;
    bool Flag(const char* key) const { return ReadFlag(key).value_or(false); }
    void WriteFlag(const char* key, bool value) const;
    void Remove(const char* key) const;

    platform::Ref<platform::Component> _shopController;
    platform::Ref<platform::Component> _shopItemUi;
};

template <class T>
std::shared_ptr<T> ShopItem::ToType() const {
    static_assert(std::is_base_of_v<ShopItem, T>, "an item converts only to a shop item type");
    auto copy = std::make_shared<T>();
    if (const T* self = dynamic_cast<const T*>(this)) {
        *copy = *self;
    } else {
        static_cast<ShopItem&>(*copy) = *this;
    }
    copy->SetShopController(nullptr);
    copy->SetShopItemUi(nullptr);
    return copy;
}

}  // namespace Orvane::Vorp::Shop
