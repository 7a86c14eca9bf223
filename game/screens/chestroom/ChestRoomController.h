#pragma once
// The chest room module's controller (one per run): it keeps the player's collected keys under "ChestRoomKeys",
// builds a visit's chests (given items, or coin chests from its default amounts), opens its view, and hands out a
// fresh set of keys for the "gift_mfzs" advert. The game derives from it to decide what the chests hold.
//
// A visit: Show -> the state holds the items and nbKeys keys -> each opened chest spends one -> keys out: the view
// offers more by advert (while chests remain and the state allows it) or the close button -> Close.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/class/EngineSingleton.h"
#include "game/screens/chestroom/ChestRoomItem.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Signal.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Vorp::ChestRoom {

class ChestRoomUI;

class ChestRoomController : public Orvane::Tools::Class::EngineSingleton<ChestRoomController> {
public:
    static constexpr const char* kKeysKey = "ChestRoomKeys";
    static constexpr const char* kMoreKeysAdvert = "gift_mfzs";
    static constexpr const char* kNoItemsError =
        "Items List and coinAmounts are both null or empty. Please set default coin amounts in ChestRoomController or "
        "pass a List<ChestRoomItem> as parameter.";
    static constexpr const char* kNoAmountsError =
        "No coin amounts found. Please set default coin amounts in ChestRoomController or pass a List<int> as "
        "parameter.";

    // One visit: its chests, the keys left and whether running out of keys offers more by advert.
    struct ChestRoomState {
        std::vector<ChestRoomItemPtr> currentItems;
        int remainingKeys = 0;
        bool showRewardedButton = false;

        void RefillKeys(ChestRoomController& controller);
        // Spends one key; once keys or closed chests run out, raises the events and tells the view what to offer.
        void UseKey(ChestRoomController& controller);
    };

    static void Reflect(platform::TypeBuilder<ChestRoomController>& type);

    // ---- Settings (scene data)
    platform::Ref<ChestRoomUI> chestRoomUI;
    int nbKeys = 3;
    bool canHaveMoreChancesWithRewarded = true;
    bool displayMoneyAmount = true;
    std::shared_ptr<platform::Sprite> coinImg;
    // Sorted from largest to smallest when the controller is created.
    std::vector<int> coinAmounts;

    ChestRoomState currentState;

    platform::Signal<ChestRoomItemPtr> OnChestOpen;
    platform::Signal<> OnChestRoomOpen, OnChestRoomClose, OnChestRoomRewardedWatched, OnChestRoomAllKeysUsed,
        OnChestRoomAllChestsUnlocked;

    // Links the view, hides it and reads the collected keys.
    virtual void Init();
    // The first scene's ChestRoomUI becomes the view when none is set.
    void SetChestRoomUI();

    // ---- Collected keys
    void AddKey();
    void Removekey();
    void ResetAllKeys();
    int GetNbKeys() const { return currentNbKeys; }
    bool HasAllKeys() const { return currentNbKeys >= nbKeys; }

    // ---- A visit
    virtual void Show(std::vector<ChestRoomItemPtr> items);
    virtual void Show(ChestRoomItemPtr bestItem, std::vector<int> amounts);
    virtual void Show(const std::vector<std::shared_ptr<Shop::ShopItem>>& shopItems);
    virtual void Show(const std::shared_ptr<Shop::ShopItem>& bestShopItem, std::vector<int> amounts);
    virtual void Close();
    virtual void UpdateUI();
    // Presses while the advert is under way are ignored, so one advert gives one set of keys.
    virtual void WatchRewardedForKeys();
    bool IsRewardedPending() const { return _rewardedPending; }
    virtual void SetMoney(int amount);

    // The best item first (when given), then one coin chest per amount from the largest down, each "money_" + its
    // index among the amounts sorted ascending; with a best item the largest amount is left out.
    std::vector<ChestRoomItemPtr> GenerateItemsList(const ChestRoomItemPtr& bestItem, std::vector<int> amounts) const;

protected:
    void OnCreate() override;
    // Runs after a watched advert, just before the keys are refilled.
    virtual void BeforeRefillKeys() {}
    // A coin chest of the amount, named by its index among the sorted amounts.
    ChestRoomItemPtr CoinChest(size_t index, int amount) const;

    int currentNbKeys = 0;

private:
    void StoreKeys();

    bool _rewardedPending = false;
};

}  // namespace Orvane::Vorp::ChestRoom
