#pragma once
// The menu's mode panel: the classic race, the daily race (free, for coins or for an advert, and the day skip for
// coins or an advert) and the chaos modes. Each button starts a launch; while a launch holds (or a race runs) the
// buttons do nothing, so a coin or an advert is never spent on a launch that cannot happen. Coins are spent through
// the wallet's BuyCoins at the moment of the tap, whatever the buttons showed when the panel opened.

#include <memory>
#include <vector>

#include "core/ui/RewardedButtonLock.h"
#include "platform/render/Sprite.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

class GameController;
class GameDailyRace;

namespace platform {
template <class T>
class TypeBuilder;
}

class GameModeItem : public platform::Behaviour {
public:
    static constexpr const char* kSkipAdvert = "skin";

    static void Reflect(platform::TypeBuilder<GameModeItem>& type);

    // Wires the seven buttons; the screens call it once.
    void Init();
    // The panel shows with the chest room's keys and exactly one daily button, once the daily race is set up.
    void Show();
    void Hide();
    void OnBtnClick(platform::Button& button);

private:
    GameController* Game() const;
    GameDailyRace* Daily() const;
    // Enters the daily view when needed and launches the daily race; false when the launch was refused.
    bool StartDailyTry();
    // An advert that buys a daily start; presses while it plays are ignored.
    void OpenAdvertFor(const platform::Ref<platform::Button>& button, const char* advert, bool skipDay);
    platform::Routine DailyButtonRoutine();
    void ShowKeys();
    static void SetShown(const platform::Ref<platform::Button>& button, bool shown);

    // Editor references.
    platform::Ref<platform::Button> _btnStartChaosMode;           ///< opens the random-match panel
    platform::Ref<platform::Button> _btnStartDailyMode;           ///< the free daily try
    platform::Ref<platform::Button> _btnCoinStartDailyMode;       ///< a daily try for 500 coins
    platform::Ref<platform::Button> _btnVideoStartDailyMode;      ///< a daily try for an advert
    platform::Ref<platform::Button> _btnCoinSkipStartDailyMode;   ///< skip the day for 2500 coins
    platform::Ref<platform::Button> _btnVideoSkipStartDailyMode;  ///< skip the day for an advert
    std::vector<platform::Ref<platform::Image>> _imgKeys;  ///< image i is on while i is below the chest-room keys
    std::shared_ptr<platform::Sprite> _sp_KeyOn;
    std::shared_ptr<platform::Sprite> _sp_KeyOff;
    platform::Ref<platform::Button> _btnStartClassic;

    // Run state.
    platform::RoutineHandle _dailyButtonRoutine;  ///< shows the one daily button that fits, once the race is set up
    bool _handlersAdded = false;                  ///< Init added the click handlers (once only)
};
