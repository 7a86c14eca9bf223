#pragma once
// The skin shop: the list of items, the categories, one current selection per category, the item in the selected
// view and the shop's events. At start-up it keeps only the items meant for the running channel, restores each
// category's selection from the data cache and raises its initialised event; whoever needs the shop waits for
// IsInitialized.
//
// The item list is content: the controller's "items" field names each item's settings asset (under resources/),
// loaded when the shop starts. A stored selection lives under "OrvaneShopSelectedItem-" + the category's save key
// (only for an unlocked or previewed item) and the last unlocked one under "UVOShopSelectedUnlockedItem-".

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/class/EngineSingleton.h"
#include "core/extensions/EventMethodTarget.h"
#include "game/screens/shop/ShopCategory.h"
#include "game/screens/shop/ShopItem.h"
#include "game/screens/shop/ShopItemUI.h"
#include "game/screens/shop/ShopRendererController.h"
#include "platform/anim/Animator.h"
#include "platform/reflect/TemplateRef.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/PageScrollView.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Signal.h"
#include "platform/ui/Text.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Vorp::Shop {

// The scene's buttons reach it by method name: "OpenShop", "CloseShop", "NextPage", "PreviousPage".
class ShopController : public Orvane::Tools::Class::EngineSingleton<ShopController>,
                       public Zorbel::Tools::Extensions::EventMethodTarget {
public:
    ShopController();

    static constexpr const char* ItemSelectedKey = "OrvaneShopSelectedItem-";
    static constexpr const char* ItemSelectedUnlockedKey = "UVOShopSelectedUnlockedItem-";
    static constexpr const char* SHOP_ITEM_SELECTED_NOTIFICATION = "Vorp-ShopItemSelectedNotification";
    static constexpr const char* SHOP_ITEM_UNLOCKED_NOTIFICATION = "Vorp-ShopItemUnlockedNotification";
    static constexpr const char* LOCKED_SHOP_ITEM_CLICKED_NOTIFICATION = "Vorp-LockedShopItemClickedNotification";
    static constexpr const char* SHOP_UI_UPDATED_NOTIFICATION = "Vorp-ShopUIUpdatedNotification";
    static constexpr const char* SHOP_CELLS_FILLED_NOTIFICATION = "Vorp-ShopCellsFilledNotification";

    using ItemPtr = std::shared_ptr<ShopItem>;

    static void Reflect(platform::TypeBuilder<ShopController>& type);

    // The live shop of the loaded scenes, or null; never creates one.
    static ShopController* Current();

    // ---- Settings (scene data)
    platform::Ref<platform::SceneObject> shopViewCanvas;
    // Resource paths of the items, in shop order.
    std::vector<std::string> itemPaths;
    std::vector<ShopCategory> categories{ShopCategory(ShopCategory::MAIN_CATEGORY_NAME)};
    bool canPreviewLockedItems = false;
    bool useCategories = false;
    // Categories have several pages: page dots, paging on open.
    bool MultiPages = false;
    // Cells show the selected item in its unlocked look (the large view shows it selected).
    bool useDifferentViewForSelectedItem = false;
    bool moveCategoryScrollViewDownIfCategoriesEnabled = true;
    // The cell template (a ShopItemUI).
    platform::TemplateRef shopItemUiTemplate;
    // The selected-item view.
    platform::Ref<platform::Text> NbItemsUnlockedText, SelectedItemNameText, SelectedItemNameDescription;
    platform::Ref<platform::Image> SelectedItemPreviewImage;
    platform::Ref<platform::Animator> SelectedItemPreviewAnimator;
    platform::Ref<platform::RawImage> SelectedItemPreviewRenderTexture;

    // ---- State
    std::vector<ItemPtr> items;
    std::map<std::string, ItemPtr> selectedItem;
    ItemPtr previewingItem;
    std::string activeCategory;
    bool IsInitialized() const { return _isInitialized; }

    platform::Signal<> OnOpenShop, OnCloseShop, OnShopUIUpdate, OnShopCellsCreated, OnShopInitialized;
    platform::Signal<std::string> OnItemSelected, OnItemUnlocked, OnLockedItemClicked;
    platform::Signal<int> OnShopPageChange;

    // Why the item cannot be in this shop (its category, its codes, its advert count); empty when it can.
    std::string Validate(const ShopItem& item) const;
    // The item has an id and its channel lists let it be on this channel.
    static bool ExistsOnChannel(const ShopItem& item, const std::string& channel);

    // ---- Lookups: none instead of a failure
    ItemPtr GetItem(const std::string& id) const;
    const std::vector<ItemPtr>& GetAllItems() const { return items; }
    ItemPtr GetItemByCode(const std::string& code) const;
    ShopCategory* GetCategory(const std::string& name);
    ShopCategory* GetActiveCategory();
    // The item's category, else the first category.
    ShopCategory* CategoryOf(const ShopItem& item);
    // None means the first category.
    ItemPtr GetSelectedItem(const ShopCategory* category);
    ItemPtr GetSelectedItem(const std::string& categoryName);
    // The item to wear: an unlocked selection, else the stored selection, else the category's first item.
    ItemPtr GetShowSelectedItem(const ShopCategory* category);
    ItemPtr GetShowSelectedItem(const std::string& categoryName);
    ItemPtr GetSelectDefaultItem(const ShopCategory& category) const;
    ItemPtr GetDefaultUnlockedItem(const ShopCategory& category) const;
    std::vector<ItemPtr> GetNativeItems() const;
    std::vector<ItemPtr> GetNativeUnlockItems() const { return GetNativeItems(); }
    std::vector<ItemPtr> GetLockItems() const;
    std::vector<ItemPtr> GetLockItems(const std::string& categoryName) const;
    std::map<std::string, std::vector<ItemPtr>> GetLockItemSuit() const;
    // Status Unlocked only: the selected owned item answers false. Ownership is IsItemUnlockedByData.
    virtual bool IsItemUnlocked(const ShopItem* item) const;
    bool IsItemUnlocked(const std::string& id) const { return IsItemUnlocked(GetItem(id).get()); }
    bool IsItemUnlockedByData(const ShopItem* item) const { return item && item->IsUnlocked(); }
    virtual bool CanUnlockItem(const ShopItem* item) const { return item && item->CanUnlock(); }
    bool CanUnlockItem(const std::string& id) const { return CanUnlockItem(GetItem(id).get()); }
    int GetNbNewItems() const;
    int NbItemsUnlocked() const;
    // The active category view's paging scroll view, its page on show (clamped) and that page's name ("Items"
    // without one).
    platform::PageScrollView* GetCurrentScrollView();
    ShopPage* GetCurrentPage();
    std::string GetCurrentPageName();
    // The shop's renderer, made again when it went.
    ShopRendererController& renderer3D();

    // ---- Changes
    bool SelectItem(const std::string& id);
    virtual bool SelectItem(const ItemPtr& item);
    virtual bool UnlockItem(const ItemPtr& item, bool displayNotificationUI);
    bool UnlockItem(const std::string& id, bool displayNotificationUI);
    virtual void SelectDefaultItem(const ShopCategory& category);
    void SelectDefaultUnlockedItem(const ShopCategory& category);
    virtual void ClickedLocked(const ItemPtr& item);
    virtual void SetSelectedPreviewItem(const ItemPtr& item, bool force);
    void ResetNewItems();
    // Developer operations.
    void UnlockAllItems();
    void LockAllItems();
    virtual void SaveItem(const ShopItem&) {}

    // ---- Screen
    virtual void OpenShop();
    // With MultiPages, the page shows 1 s after the canvas is up.
    virtual void OpenShopOnPage(int page);
    void OpenShopOnCategory(int index, int page);
    void OpenShopOnCategory(const std::string& name, int page);
    virtual void OpenShopOnCategory(ShopCategory* category, int page);
    virtual void CloseShop();
    bool IsShopCanvasActive() const;
    void ShowCategory(int index);
    void ShowCategory(const std::string& name);
    virtual void ShowCategory(ShopCategory* category);
    void UpdateShopUI() { UpdateShopUI(true); }
    virtual void UpdateShopUI(bool updateAllItems);
    void OnShopPageChangeEvent(int page) { OnShopPageChange.Invoke("ShopController", page); }
    // What the cells of a redeem-code item call when they change; the game's shop settles its sections here.
    virtual void CheckSpecialItems() {}

    // ---- Building the views, pages and cells
    virtual void CreateItemsUI(bool force);
    void SetupPaginationDots();
    void AutoAdjustCellSize();

    // ---- Drawing an item into any image, through its cell
    void StartRendering(const ItemPtr& item, ShopItemStatus status, platform::Image* image,
                        platform::RawImage* rawImage, bool isCellView, platform::Animator* animator2D,
                        platform::Text* name, platform::Text* description, bool forceCreate);
    void StartPopupRendering(const ItemPtr& item, ShopItemStatus status, platform::Image* image,
                             platform::RawImage* rawImage, bool isCellView, platform::Animator* animator2D,
                             platform::Text* name, platform::Text* description, bool forceCreate);
    void StartPopupRendering(const ItemPtr& item, platform::RawImage* rawImage);
    void StopRendering(const ItemPtr& item, ShopItemStatus status, platform::RawImage* rawImage);
    void StopRendering(const ItemPtr& item, platform::RawImage* rawImage);

protected:
    void OnCreate() override;
    // Each time but the first that the shop becomes active, its view is brought up to date.
    void OnEnable() override;
    void OnDestroy() override;
    // The start-up's last step before the shop reads as initialised.
    virtual void BeforeInitialized() {}

private:
    void LoadItems();
    void FilterByChannel(const std::string& channel);
    void RestoreSelection(ShopCategory& category);
    void BuildCategory(ShopCategory& category, bool force);
    void BuildPage(ShopCategory& category, ShopPage& page, bool force);
    void SwitchPageLater(float delay, int page);
    ShopCategory* FirstCategory() { return categories.empty() ? nullptr : &categories.front(); }

    bool _isInitialized = false;
    bool _firstEnable = true;
    inline static platform::Ref<ShopController> _current;
    platform::Ref<ShopRendererController> _renderer3D;
};

}  // namespace Orvane::Vorp::Shop
