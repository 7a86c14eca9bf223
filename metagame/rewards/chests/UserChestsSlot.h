#pragma once
// The player's chest slots: the owned chests in the order they were added, stored under "MY_CHESTS" for good.
// One record serves a whole run (ChestControllerOffline::GetMine); the chests callers hold are the objects in it,
// and every change to them is followed by Save.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/json/JSONBasedClass.h"
#include "metagame/rewards/chests/ChestProduct.h"
#include "metagame/rewards/chests/UserChest.h"
#include "platform/async/Promise.h"

namespace Orvane::Services::MetaGame::Chest {

class UserChestsSlot : public Libs::JSON::JSONBasedClass {
public:
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;

    static constexpr const char* kSlotsFull = "Your slots are full";

    UserChestsSlot() = default;

    using JSONBasedClass::Init;
    // "user_chests", read only when present.
    void Init(const JSONObjectPtr& json) override;
    JSONObjectPtr ToJSON() const override;

    // Adds quantity closed chests of that product, one at a time while a slot is free; the first that finds none
    // logs kSlotsFull and ends the additions. Resolves once they are done; rejects when the configuration is missing.
    platform::Promise<void> AddChest(const ChestProductPtr& chest, int32_t quantity);
    platform::Promise<void> AddChests(const ChestProductPtr& chest, int32_t quantity) {
        return AddChest(chest, quantity);
    }
    // True while "nbSlots" >= the chests held + quantity; logs kSlotsFull and answers false otherwise.
    platform::Promise<bool> CheckAuthorizedToAddChest(int32_t quantity);
    // "nbSlots" of the selected player application.
    static platform::Promise<int32_t> GetNbSlot();
    void ActivateOneUserChest(const UserChestPtr& chest);
    // Removes this very chest object and stores; false (nothing stored) when it is not held.
    bool RemoveChest(const UserChestPtr& chest);
    void Save();

    std::vector<UserChestPtr> UserChests;
};

using UserChestsSlotPtr = std::shared_ptr<UserChestsSlot>;

}  // namespace Orvane::Services::MetaGame::Chest
