#pragma once
// What the game flow calls of the screens (the UI controller implements it): the menu, the race HUD and the three
// end screens, the daily view's canvas and buttons, the chaos icons and the menu's extras.

#include <functional>

#include "game/race/director/PlayMode.h"

class GameDailyRace;

class GameScreens {
public:
    virtual ~GameScreens() = default;

    // Once, from the game flow's initialisation.
    virtual void Init(int stage) = 0;
    // The menu of the stage; 9999 stands for the menu after a chaos race.
    virtual void MenuPanel(int stage) = 0;
    // The menu's closing animation, whose end starts the race.
    virtual void ClickOnPlay() = 0;
    virtual void GamePanel(PlayMode mode) = 0;
    virtual void EndGamePanel(bool win, int place, int keys, bool chestRoomUnlocked) = 0;
    virtual void DailyEndGamePanel(GameDailyRace& dailyRace) = 0;
    virtual void ChaosEndGamePanel(bool isWin) = 0;
    // The end screen's closing animation, whose end returns to the menu.
    virtual void ClickOnReturnToMenu() = 0;
    virtual void CloseEndGame() = 0;
    virtual bool IsEndGamePanelActive() const = 0;
    virtual bool IsDailyRaceEndPanelActive() const = 0;

    virtual void SetDailyCanvasActive(bool active) = 0;
    virtual void SetButtonDailyGo(bool active) = 0;
    virtual void TriggerSwape() = 0;

    virtual void SetGameEggVisible(bool visible) = 0;
    virtual void UIWarning(bool active) = 0;
    virtual void ShowChickTips() = 0;
    virtual void SetChickIconActive(bool group, bool icons) = 0;
    virtual void SetChickState(bool state) = 0;
    virtual void ShowEagleCountDown() = 0;
    // The skill or skin offer before a classic race; the continuation runs when it is done (or at once).
    virtual void ShowSkillOrSkinGift(std::function<void()> continuation) = 0;

    virtual void ShowMiniVideo() = 0;
    virtual void CloseMiniVideo() = 0;
    virtual void HideVivoCenterButton() = 0;
};
