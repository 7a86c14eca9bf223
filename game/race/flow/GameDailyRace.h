#pragma once
// What the game flow asks of the daily race (the daily race controller implements it): its start, the daily view,
// the day's try, the current record's numbers, the end of a daily race and the day skip.

class GameDailyRace {
public:
    virtual ~GameDailyRace() = default;

    // Once, from the game flow's initialisation.
    virtual void Init() = 0;
    // Toggles between the classic and the daily view.
    virtual void ClickOnDailyRaces() = 0;
    // The free or bought try of the day is available.
    virtual bool CanRace() const = 0;
    // Sets the try in the controller and in the current record.
    virtual void SetCanRace(bool canRace) = 0;
    // Writes the current record at once.
    virtual void QuickSave() = 0;
    virtual bool IsSetupFinish() const = 0;
    // The day's three rewards are won.
    virtual bool IsFinishCurDay() const = 0;
    virtual int GetCurrentDailyRaceIndex() const = 0;
    // The current record's last percentage.
    virtual float GetPlayerLastPourcent() const = 0;
    // When the daily race in play started, in game seconds.
    virtual void SetStartTimer(double time) = 0;
    virtual void FinishRace(bool isWin) = 0;
    virtual void SkipDay(bool endgame) = 0;
    virtual void ShowDailyRaceProgress() = 0;
};
