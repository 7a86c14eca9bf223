#pragma once
// The daily race: one race a day on the trusted clock's day index, built from the day's record (DailyRace) and its
// track piece. It waits for trusted time, places the day's piece, keeps the daily view's texts, check marks and
// buttons, switches between the classic and the daily view, counts wins in a row and grants the day's three rewards
// on the third (an owned item pays coins instead), skips a finished day for coins or an advert, moves on when the day
// changes while the game runs, and counts down to the next midnight ("-:-:-" until trusted time has arrived).
//
// The records are settings assets named in `_listDailyRaces` (and `_listDailyRacesBh` for the channel "bh"); an empty
// list is a configuration error reported at start, and the daily race then stays closed.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/race/common/RaceSeam.h"
#include "game/race/daily/DailyRewardPopup.h"
#include "game/race/director/RaceShop.h"
#include "game/race/flow/GameChestRoom.h"
#include "game/race/flow/GameDailyRace.h"
#include "game/race/flow/GameScreens.h"
#include "game/race/flow/GameShop.h"
#include "game/race/track/RaceTrack.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
class Button;
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace platform

class BanniereBehaviour;
class DailyRace;
class SubBanniereBehaviour;
class GameController;
class PatternBehaviour;
class PlayerController;

class DailyRaceController : public platform::Behaviour, public GameDailyRace {
public:
    static constexpr int32_t kSkipPrice = 2500;
    static constexpr const char* kSkipAdvert = "skin";
    static constexpr const char* kReplayAdvert = "fast_mfzs";
    static constexpr const char* kNoTime = "-:-:-";
    // The first stage index whose menu offers the daily race.
    static constexpr int kFirstDailyStage = 2;
    // Coins paid for a reward slot whose item is already owned: the tag, the trail, the skin.
    static constexpr int32_t kOwnedRewardCoins[3] = {500, 1000, 1500};

    static void Reflect(platform::TypeBuilder<DailyRaceController>& type);
    // The controller whose Init ran last, or null.
    static DailyRaceController* Instance() { return _instance.Get(); }

    // ---- GameDailyRace
    void Init() override;
    void ClickOnDailyRaces() override;
    bool CanRace() const override { return _canRace; }
    void SetCanRace(bool canRace) override;
    void QuickSave() override;
    bool IsSetupFinish() const override { return _isSetupFinish; }
    bool IsFinishCurDay() const override;
    int GetCurrentDailyRaceIndex() const override { return _currentDailyRaceIndex; }
    float GetPlayerLastPourcent() const override;
    void SetStartTimer(double time) override { _startTimer = time; }
    void FinishRace(bool isWin) override;
    void SkipDay(bool endgame) override;
    // Pushes the wins of the day to every banner.
    void ShowDailyRaceProgress() override;

    // Skips for 2500 coins, paid only together with the skip.
    void CoinsSkipDay(bool endgame);
    // Skips for the "skin" advert; presses while it plays are ignored.
    void VideoSkipDay();
    // Moves on to the next day's race, after a daily race in play has ended.
    void ReSetup();
    void ChangeInRunTimeNewDailyRace(int newIndex);

    const std::vector<std::shared_ptr<DailyRace>>& ListDailyRaces() const;
    const std::shared_ptr<DailyRace>& GetCurrentDailyRace() const { return _currentDailyRace; }
    PatternBehaviour* GetDailyPatternBehaviour() const { return _currentDailyPatternBehaviour.Get(); }
    int CurrentDayIndex() const { return _currentDayIndex; }
    bool WithPoint() const { return _withPoint; }
    // The progress bar's speed (an editor value); 0 or less makes the bar jump to its target.
    void SetEndAnimSpeed(float speed) { _endAnimSpeed = speed; }
    void switchABTest() { _withPoint = !_withPoint; }
    std::string GetShopitemByIndex(int index) const;
    void CheckSave() const;
    // "HH:MM:SS" until the next midnight, or "-:-:-" before trusted time.
    static std::string RemainingText();
    // ---- Banners
    void AddBanniere(BanniereBehaviour& banner);
    std::vector<BanniereBehaviour*> GetBanniereBehaviours() const;
    // A banner's reward slots: the coin picture (and the coin texts) for every slot that pays coins.
    void DisplayItemRender(BanniereBehaviour& banner);
    void StopItemRender(BanniereBehaviour& banner);
    // The win-count banner: the next reward's picture (coins when it is owned or missing) and the wins.
    void SubDisplayItemRender(SubBanniereBehaviour& banner);
    // The town logo of the day's record; null without one.
    std::shared_ptr<platform::Sprite> GetCurrentLogo() const;
    void CloseShop();

    // ---- Small screen actions
    // After 0.4 s of game time, NoThanks.
    void DelayOpenAd();
    // The "extra_win" interstitial, on every channel but "oppo".
    void NoThanks();
    // Nothing of the daily race remembers a reward to select on the way back.
    void ReturnToMenu() {}
    static float GetSliderValueByPourcent(float pourcent);
    static float GetSliderValueByPoint(float points);
    static void SetSliderWithPourcent(platform::Image& slider, float pourcent);
    static void SetSliderWithPoint(platform::Image& slider, float value);

    // Whether the reward popup waits for the bar's animation to end.
    bool HasRewardPopupPending() const { return static_cast<bool>(tempRewardPopupHandler); }

protected:
    void OnCreate() override;

private:
    void LoadLists();
    void SpawnDailyRace(int day);
    void RemovePiece();
    void SetupDailyUI();
    void ShowDailyTrack(bool daily);
    void ShowCheckmarks(int count);
    void SetEndGameButtons();
    GameController* Game() const;
    GameScreens* Screens();
    platform::Routine WaitForTrustedTime();
    platform::Routine RemainingTimeLoop();
    platform::Routine BarAnimation(int wins);
    platform::Routine WaitForRaceEnd();

    inline static platform::Ref<DailyRaceController> _instance;

    // Editor values.
    float _endAnimSpeed = 1;
    bool _withPoint = false;
    std::vector<std::string> _listDailyRaces;    ///< record resource paths
    std::vector<std::string> _listDailyRacesBh;  ///< for the channel "bh"

    // Scene references.
    platform::Ref<platform::SceneObject> _initSpawnPoint;
    platform::Ref<platform::SceneObject> _dailyParentTransf;
    platform::Ref<platform::SceneObject> _normalParentTransf;  ///< the classic track, hidden in the daily view
    platform::Ref<platform::Button> _dailyRaceButton;
    platform::Ref<platform::Button> _playDailyRaceButton;
    platform::Ref<platform::Button> _shopButton;
    platform::Ref<platform::Text> _textRemainingTimeMain;
    platform::Ref<platform::SceneObject> _objKeepWin, _objBreakWin, _objNextRace;
    platform::Ref<platform::Text> _textBestScore;
    platform::Ref<platform::Text> _textFasterThanMainWithout;
    platform::Ref<platform::Image> _imgSliderWith;
    std::vector<platform::Ref<platform::SceneObject>> _imgCheckmark, _imgMainCheckmark;
    std::vector<platform::Ref<platform::SceneObject>> _coinRewardTextGo, _coinRewardMainTextGo;
    platform::Ref<platform::SceneObject> _skipDayButtonGO, _replayRewardButtonGO, _replayCoinButtonGO;
    platform::Ref<platform::SceneObject> _endGameSkipDayButtonGO, _endGameVideoSkipDayButtonGO;
    platform::Ref<platform::SceneObject> _endGameReplayRewardButtonGO, _endGameReplayCoinButtonGO;
    platform::Ref<PlayerController> _playerController;
    std::vector<std::shared_ptr<platform::Sprite>> _logoTowns;  ///< by town type - 2
    std::shared_ptr<platform::Sprite> _coinSprite;

    // Run state.
    std::vector<std::shared_ptr<DailyRace>> _races, _racesBh;
    bool _canRace = true;
    int _currentDayIndex = 0;
    int _clockDayIndex = 0;  ///< the trusted clock's day index at the last placing; a skip leaves it
    int _currentDailyRaceIndex = 0;
    std::shared_ptr<DailyRace> _currentDailyRace;
    platform::Ref<PatternBehaviour> _currentDailyPatternBehaviour;
    bool _isSetupFinish = false;
    bool _configured = false;
    double _startTimer = 0;
    bool _skipAdPending = false;
    std::function<void()> tempRewardPopupHandler;
    std::vector<platform::Ref<BanniereBehaviour>> _bannieres;
    platform::RoutineHandle _reSetupWait;

    RaceSeam<GameScreens> _screensSeam;
    RaceSeam<RaceTrack> _trackSeam;
    RaceSeam<GameChestRoom> _chestRoomSeam;
    RaceSeam<GameShop> _shopSeam;
    RaceSeam<RaceShop> _raceShopSeam;
    RaceSeam<DailyRewardPopup> _rewardPopupSeam;
};
