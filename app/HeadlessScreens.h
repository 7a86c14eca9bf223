#pragma once
// The screens of the headless game: no menu, race HUD or end screen is drawn, but the game flow sees them come and
// go as it would on a phone. The menu's and the end screen's closing animations end on the next frame, with the
// same animation events the scene's AnimatorEvents hands to the game controller; the end screens keep what they
// were shown (the place, the chaos result) for the run's report; the offer before a race is declined at once.

#include <functional>
#include <optional>

#include "game/race/flow/GameScreens.h"
#include "platform/scene/Behaviour.h"

namespace app {

class HeadlessScreens : public platform::Behaviour, public GameScreens {
public:
    struct EndScreen {
        bool win = false;
        // The classic race's place; empty at the end of a chaos race.
        std::optional<int> place;
    };

    bool IsMenuShown() const { return _menuShown; }
    // The end screen on show, if one is.
    const std::optional<EndScreen>& Shown() const { return _endScreen; }

    void Init(int stage) override;
    void MenuPanel(int stage) override;
    void ClickOnPlay() override;
    void GamePanel(PlayMode mode) override;
    void EndGamePanel(bool win, int place, int keys, bool chestRoomUnlocked) override;
    void DailyEndGamePanel(GameDailyRace& dailyRace) override;
    void ChaosEndGamePanel(bool isWin) override;
    void ClickOnReturnToMenu() override;
    void CloseEndGame() override { _endScreen.reset(); }
    bool IsEndGamePanelActive() const override { return _endScreen.has_value(); }
    bool IsDailyRaceEndPanelActive() const override { return _dailyEnd; }

    void SetDailyCanvasActive(bool) override {}
    void SetButtonDailyGo(bool) override {}
    void TriggerSwape() override {}
    void SetGameEggVisible(bool) override {}
    void UIWarning(bool) override {}
    void ShowChickTips() override {}
    void SetChickIconActive(bool, bool) override {}
    void SetChickState(bool) override {}
    void ShowEagleCountDown() override {}
    void ShowSkillOrSkinGift(std::function<void()> continuation) override;
    void ShowMiniVideo() override {}
    void CloseMiniVideo() override {}
    void HideVivoCenterButton() override {}

protected:
    void OnFrame() override;

private:
    enum class Closing { None, Menu, EndScreen };
    // Raises the closing animation's event through the scene's animation events.
    void Closed(Closing which);

    // The game scene opens on its menu.
    bool _menuShown = true;
    bool _dailyEnd = false;
    std::optional<EndScreen> _endScreen;
    Closing _closing = Closing::None;
};

}  // namespace app
