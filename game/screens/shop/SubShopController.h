#pragma once
// The game's shop controller, the shop present in the game scene: it dresses the runners and bots from the
// catalogue (RaceShop), answers the game flow (GameShop) and the track builder (TrackShop), serves the
// channel-edition features (FeatureShop), and keeps the redeem-code items by their codes. Until the shop has
// started (IsInitialized) the race and the game flow get nothing from it: no look, no locked redeem-code item.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "channel/features/FeatureShop.h"
#include "game/race/common/CheckIsChildZero.h"
#include "game/race/flow/GameShop.h"
#include "game/race/track/TrackShop.h"
#include "game/screens/shop/ShopController.h"
#include "game/screens/shop/SubShopItem.h"
#include "platform/anim/Animator.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"
#include "platform/scene/Ref.h"

namespace platform {
class RectTransform;
class ScrollRect;
}  // namespace platform

class ShopPreviewManager;

class SubShopController : public Orvane::Vorp::Shop::ShopController,
                          public GameShop,
                          public RaceShop,
                          public TrackShop,
                          public FeatureShop {
public:
    static constexpr const char* kInvalidCode = "兑换码无效";
    static constexpr const char* kAlreadyClaimed = "您已领取该奖励";

    static void Reflect(platform::TypeBuilder<SubShopController>& type);

    // The game's shop of the loaded scenes, or null.
    static SubShopController* Instance();

    std::shared_ptr<SubShopItem> GetSubShopItem(const std::string& id) const;
    std::vector<std::shared_ptr<SubShopItem>> GetAllSubShopItem() const;

    // The shop screen's large figure, taken from the canvas on first use.
    platform::Ref<ShopPreviewManager> previewManager;
    // The item last passed to SelectItem: the try-on and unlock buttons act on it.
    ItemPtr CurShopItem;
    std::map<std::string, ItemPtr> dicNativeItems;
    // The sections' emptiness checks, gathered while the pages are sorted.
    std::vector<platform::Ref<CheckIsChildZero>> SpecialItemsCheck;

    // ---- Redeem codes
    // The unlocked item; none (after a toast) for an unknown code or an owned item.
    ItemPtr UnlockNativeItem(const std::string& code);
    ItemPtr GetNativeItemByCode(const std::string& code) const;
    std::vector<std::string> GetAllLockedNativeItemId() const;

    // ---- Town queries, by the game's town type
    std::shared_ptr<SubShopItem> GetAvailableShopItemByTownAndCategory(Orvane::Vorp::Shop::TownType town,
                                                                       const std::string& category) const;
    std::shared_ptr<SubShopItem> GetLockedShopItemByTownAndCategory(Orvane::Vorp::Shop::TownType town,
                                                                    const std::string& category) const;
    // The item, unlocked first (with the notification) when the player does not own it.
    std::shared_ptr<SubShopItem> GetSpecialSkinItem(const std::string& id);

    // Step of the scroll toward an item's cell, per frame times 1.5.
    float scrollSpeed = 0.02f;
    // Scrolls the view until the cell shows whole, within the view's range; after 3.5 s of real time without that,
    // the view goes back to where it was.
    platform::RoutineHandle ScrollTo(platform::ScrollRect& scroll, platform::RectTransform& cell);

    using ShopController::SelectItem;
    bool SelectItem(const ItemPtr& item) override;
    void OpenShop() override;
    void CloseShop() override;
    using ShopController::OpenShopOnCategory;
    // The page changes 0.5 s after the canvas is up.
    void OpenShopOnCategory(Orvane::Vorp::Shop::ShopCategory* category, int page) override;
    // Opens the item's category on its page and, 0.5 s later, scrolls its page to the item's cell.
    void OpenShopOnItem(const ItemPtr& item);
    void OpenShopOnItem(const std::string& id);
    using ShopController::ShowCategory;
    void ShowCategory(Orvane::Vorp::Shop::ShopCategory* category) override;
    // Builds as the shop does, then sorts each page into its town sections.
    void CreateItemsUI(bool force) override;
    // Settles each section's visibility, while the shop is not quitting.
    void CheckSpecialItems() override;

    // ---- GameShop
    bool IsShopCanvasActive() const override { return ShopController::IsShopCanvasActive(); }
    std::string GetSelectedItemName(std::string_view category) override;
    std::optional<ShopLook> GetItemLook(std::string_view id) override;
    void UnlockAllItems() override { ShopController::UnlockAllItems(); }
    // ---- RaceShop
    std::optional<ShopLook> GetShowSelectedItem(std::string_view category) override;
    std::optional<ShopLook> GetSpecialSkin(std::string_view id) override;
    std::vector<ShopLook> GetCategoryItems(std::string_view category) override;
    // ---- TrackShop
    bool HasLockedNativeItem() override { return IsInitialized() && !GetNativeItems().empty(); }
    // ---- FeatureShop
    std::optional<FeatureShopItem> GetItem(const std::string& id) override;
    std::optional<FeatureShopItem> GetCurShopItem() override;
    std::vector<FeatureShopItem> GetLockItemSuit(const std::string& category) override;
    void Lock(const std::string& id) override;
    bool UnlockItem(const std::string& id) override;
    int CountUnlockedCoinItems(const std::string& category) override;
    using ShopController::IsItemUnlockedByData;
    bool IsItemUnlockedByData(const std::string& id) override;
    bool PreviewAndSelect(const std::string& id) override;
    bool Unlock(const std::string& id, bool displayNotificationUI) override;
    bool Select(const std::string& id) override;
    bool LimitBoxSelcet(const std::string& id) override;
    void StartRendering(const std::string& id, FeatureItemStatus status, platform::RawImage& image) override;
    void StopRendering(const std::string& id, FeatureItemStatus status, platform::RawImage& image) override;
    void SetPreviewPose(const std::string& id, bool previewing) override;

protected:
    void OnCreate() override;
    // The code map is whole before anyone hears that the shop has started.
    void BeforeInitialized() override;

private:
    static ShopLook LookOf(const Orvane::Vorp::Shop::ShopItem& item);
    static FeatureShopItem FeatureItemOf(const Orvane::Vorp::Shop::ShopItem& item);
    static void Toast(const std::string& text);
    platform::Routine ScrollRoutine(platform::Ref<platform::ScrollRect> scroll,
                                    platform::Ref<platform::RectTransform> cell);

    // The figures the features have put in the preview pose, by item id, to be put back.
    std::map<std::string, platform::Ref<platform::Animator>, std::less<>> _posedFigures;
};
