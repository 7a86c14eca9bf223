#pragma once
// The game's chest room controller: a visit holds its prizes first and then coin chests, and in weight mode the
// visit's keys are cut into key sets, each with a configured chance (in percent, per set) that the best prize may
// come out in it. A refill by advert starts the next key set, and only a watched advert does.

#include <vector>

#include "game/screens/chestroom/ChestRoomController.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class SubChestRoomController : public Orvane::Vorp::ChestRoom::ChestRoomController {
public:
    static constexpr const char* kNoWeightError = "No random weight for this set of keys";

    static void Reflect(platform::TypeBuilder<SubChestRoomController>& type);
    // The module's instance as the game's controller, or null.
    static SubChestRoomController* Instance();

    // Per key set, the chance in percent that the best prize can come out in it; set from the visit's configuration.
    std::vector<int> weightsByKeySet;

    bool KeySetHasBestReward() const { return _keySetHasBestReward; }
    int ChestsInKeySet() const { return _chestsInKeySet; }
    void SetChestsInKeySet(int value) { _chestsInKeySet = value; }
    bool WeightMode() const { return _weightMode; }
    int KeySet() const { return _keySet; }
    int TotalChests() const { return _totalChests; }

    using ChestRoomController::Show;
    // The prizes first, in order, then the coin chests from the largest amount down, without the k largest amounts
    // for k prizes (all of them when there are fewer amounts than prizes).
    void Show(std::vector<Orvane::Vorp::ChestRoom::ChestRoomItemPtr> prizes) override;
    std::vector<Orvane::Vorp::ChestRoom::ChestRoomItemPtr> SubGenerateItemsList(
        std::vector<Orvane::Vorp::ChestRoom::ChestRoomItemPtr> prizes) const;
    // The first key set on reset, else the next; its chest count and whether the best prize may come out in it.
    void UpdateKeySet(bool reset);
    int GetCurrentKeySetWeight() const;

protected:
    void BeforeRefillKeys() override;

private:
    bool _keySetHasBestReward = false;
    int _chestsInKeySet = 0;
    bool _weightMode = false;
    int _keySet = 0;
    int _totalChests = 0;
};
