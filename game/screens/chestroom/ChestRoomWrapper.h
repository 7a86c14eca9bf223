#pragma once
// The game's glue around the chest room: one key per won classic race, the room opened from the end screen once
// enough keys are collected (or at once after the "level_win_mfzs" advert), the visit's prizes and rigging chosen by
// the visit number's configuration, the grant of every opened chest, and the way back to the menu when it closes.
//
// The visit counter lives under "NbChestRoomOpened" in the custom user-data store; the keys in the module.

#include <memory>
#include <string>
#include <vector>

#include "game/race/flow/GameChestRoom.h"
#include "game/screens/chestroom/ChestRoomItem.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
class Button;
}  // namespace platform

class ChestRoomWrapper : public platform::Behaviour, public GameChestRoom {
public:
    static constexpr const char* CATEGORY_SKIN = "Skins";
    static constexpr const char* CATEGORY_TRAILS = "Trails";
    static constexpr const char* CATEGORY_TAGS = "Tags";
    static constexpr const char* NB_OPENED_KEY = "NbChestRoomOpened";
    static constexpr const char* kOpenAdvert = "level_win_mfzs";

    // What one visit number gives: its best prize (a shop item's id; empty for the random rules) and, per key set,
    // the chance in percent that the best prize can come out in that set.
    struct ChestRoomConfig {
        static void Reflect(platform::TypeBuilder<ChestRoomConfig>& type);
        std::string bestItem;
        std::vector<int> weightedRandomValues;
    };

    static void Reflect(platform::TypeBuilder<ChestRoomWrapper>& type);

    // ---- GameChestRoom
    // Starts the module and listens to its chests and its closing.
    void InitModule() override;
    void WinKey() override;
    int KeysCount() const override { return _keysCount; }
    bool ChestRoomUnlocked() const override { return _chestRoomUnlocked; }
    void SetCoinAmounts(std::vector<int> amounts) override;

    // Presses while its advert is under way are ignored, so one advert opens one visit.
    void OpenWithRewarded();
    bool IsOpenAdvertPending() const { return _openAdvertPending; }
    void OpenChestRoom();
    // Forgets the visit's best prize, locks the room again and drops the collected keys.
    void Reset();
    // The visit number's configuration; the last one serves every later visit. Null without any.
    const ChestRoomConfig* GetCurrentConfig() const;
    void ChestOpened(const Orvane::Vorp::ChestRoom::ChestRoomItemPtr& item);
    void ChestRoomClosed();
    int NbChestRoomOpened() const { return _nbChestRoomOpened; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    std::vector<Orvane::Vorp::ChestRoom::ChestRoomItemPtr> ChoosePrizes(const ChestRoomConfig* config) const;

    // Editor values and references.
    platform::Ref<platform::Button> _buttonGetMyLoot;  ///< the end screen's open button
    platform::Ref<platform::Button> _buttonRewarded;   ///< the end screen's advert button
    int _keysToOpen = 3;
    std::vector<ChestRoomConfig> _instancesConfig;

    bool _chestRoomUnlocked = false;
    int _keysCount = 0;
    Orvane::Vorp::ChestRoom::ChestRoomItemPtr _chestRoomBestReward;
    int _nbChestRoomOpened = 0;
    bool _openAdvertPending = false;
    bool _listening = false;
};
