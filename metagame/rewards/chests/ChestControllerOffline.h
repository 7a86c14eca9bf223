#pragma once
// The chest service on the device: the player's slots, the activation, acceleration and claim of a slot's chest,
// opening it at once for premium currency, buying chests to open at once, and the rolls of an opening, whose
// prizes reach the catalogue through the shop's grants.
//
// A paid opening first checks that it can succeed (the configuration, every roll drawable, a product for every
// category and level a roll can draw, a quantity of at least 1 in each), then pays, draws every roll and grants them
// all in one multiple grant, which the shop refuses as a whole. If the grant still fails the payment is given back
// in its currency and a slot's chest stays in its slot, so nothing is paid for nothing and nothing is granted twice.
//
// Acceleration is free and unlimited, as the local service has it: the caller should gate it (behind an advert).
// The timers count the data cache's clock (the device's UTC clock), so a device clock moved forward ends them.

#include <cstdint>
#include <string>
#include <vector>

#include "backend/CURRENCY.h"
#include "metagame/rewards/chests/ChestProduct.h"
#include "metagame/rewards/chests/OpenChest.h"
#include "metagame/rewards/chests/UserChest.h"
#include "metagame/rewards/chests/UserChestsSlot.h"
#include "platform/async/Promise.h"

namespace Orvane::Services::MetaGame::Chest {

class ChestControllerOffline {
public:
    using CURRENCY = Shop::CURRENCY;
    using OpenChestList = std::vector<OpenChestPtr>;

    static constexpr const char* kNotActivated = "Chest not activated";
    static constexpr const char* kTimeNotOver = "Chest, activation time not over";
    static constexpr const char* kNoElements = "Offer chest : No ShopProducts were found in the chest ";
    static constexpr const char* kNoChest = "No chest";

    ChestControllerOffline() = delete;

    static platform::Promise<std::vector<ChestProductPtr>> GetChests();
    static platform::Promise<ChestProductPtr> GetChest(const std::string& productId);
    // The one slot record of the run: read from the cache on the first call (a new empty one when none is stored).
    static UserChestsSlotPtr GetMine();
    // Starts (or starts again) the chest's wait from now and stores the slots.
    static UserChestsSlotPtr ActivateOne(const UserChestPtr& chest);
    static platform::Promise<UserChestPtr> AccelerateOne(const UserChestPtr& chest);
    // Opens a ready chest and removes it from the slots.
    static platform::Promise<OpenChestList> ClaimOne(const UserChestPtr& chest);
    // Opens a slot's chest at once for premium currency, priced by the wait still left.
    static platform::Promise<OpenChestList> OpenWithCurrency(const UserChestPtr& chest);
    // Pays price x quantity in the currency and opens quantity chests; they never enter the slots.
    static platform::Promise<OpenChestList> Buy(const ChestProductPtr& chest, CURRENCY currency, int32_t quantity);
    // Adds closed chests to the slots while there is room and returns the slots at once.
    static UserChestsSlotPtr UnlockClosed(const ChestProductPtr& chest, int32_t quantity);
    // UnlockClosed, resolved with the slots once the additions are done.
    static platform::Promise<UserChestsSlotPtr> AddClosed(const ChestProductPtr& chest, int32_t quantity);
    // Opens quantity copies of the chest: every roll drawn, then all granted at once.
    static platform::Promise<OpenChestList> Open(const ChestProductPtr& chest, int32_t quantity);
    // Open, then removes the chest from the slots (only when the opening succeeded).
    static platform::Promise<OpenChestList> OpenUserChests(const UserChestPtr& chest, int32_t quantity);
};

}  // namespace Orvane::Services::MetaGame::Chest
