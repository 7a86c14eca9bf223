#pragma once
// The game scene's screens: the menu with its stage counter and timed extras, the race HUD, the end screen of a
// classic race with its place and keys, the daily race's end screen and the chaos end screen with its coin reward.
// The game controller calls it at every transition (it implements GameScreens); the screens' buttons are wired to
// its handlers when it starts. It opens and closes the channel's adverts that belong to these screens and keeps the
// list of popup markers that decides whether the menu's mini-video advert may show.
//
// Every screen is scene data: the objects, widgets and animators it names are set in the scene file, and each is
// optional (a missing one is left out), so that a test or a script reaches a widget by its path.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/race/flow/GameScreens.h"
#include "platform/anim/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

class EndgameKeyUI;
class GameModeItem;
class PopupType;

namespace platform {
template <class T>
class TypeBuilder;
class SceneObject;
}  // namespace platform

class UiController : public platform::Behaviour, public GameScreens {
public:
    static constexpr const char* kMiniVideoAdvert = "mini_video";
    static constexpr const char* kNativeAdvert = "load_msg";
    static constexpr const char* kChaosTripleAdvert = "double_mfzs";
    static constexpr int kChaosWinReward = 100;
    static constexpr int kChaosLossReward = 10;

    static void Reflect(platform::TypeBuilder<UiController>& type);

    // The popup markers of the run (panels add theirs as they are created); a destroyed marker reads empty.
    static std::vector<platform::Ref<PopupType>>& allPopupTypes();
    // Whether a marker of the list is showing.
    static bool AnyPopupShowing();
    // The English ordinal suffix of a place: "ST", "ND", "RD", or "TH" (11 to 13 take "TH").
    static std::string RankLetter(int place);
    // The menu's stage text for a stage index: n/m, m the next hundred above n = index + 1.
    static std::string MenuStageText(int stage);

    // Set while the mini-video advert is asked for.
    inline static bool HasShowMiniVideo = false;
    static const int Close;
    static const int Swape;

    int ResolutionType = 0;
    int ChaosRewardCount = 0;

    // GameScreens.
    void Init(int stage) override;
    void MenuPanel(int stage) override;
    void ClickOnPlay() override;
    void GamePanel(PlayMode mode) override;
    void EndGamePanel(bool win, int place, int keys, bool chestRoomUnlocked) override;
    void DailyEndGamePanel(GameDailyRace& dailyRace) override;
    void ChaosEndGamePanel(bool isWin) override;
    void ClickOnReturnToMenu() override;
    void CloseEndGame() override;
    bool IsEndGamePanelActive() const override;
    bool IsDailyRaceEndPanelActive() const override;
    void SetDailyCanvasActive(bool active) override;
    void SetButtonDailyGo(bool active) override;
    void TriggerSwape() override;
    void SetGameEggVisible(bool visible) override;
    void UIWarning(bool active) override;
    void ShowChickTips() override;
    void SetChickIconActive(bool group, bool icons) override;
    void SetChickState(bool state) override;
    void ShowEagleCountDown() override;
    // Offers the skill video popup before a classic race while it has a use left; the race starts as it closes.
    void ShowSkillOrSkinGift(std::function<void()> continuation) override;
    // The menu's skill button: the skill popup.
    void PopupSkillWindow();
    void ShowMiniVideo() override;
    void CloseMiniVideo() override;
    void HideVivoCenterButton() override;

    bool IsMenuActive() const;
    bool IsChaosEndGamePanelActive() const;
    // The menu's stage text as shown.
    std::string ShownMenuStage() const;
    // The place as the end screen shows it (number and letter), "" while it is closed.
    std::string ShownPlace() const;
    // The chaos end screen's title (a win) and coin reward as shown.
    bool IsChaosWinShown() const;
    std::string ShownChaosReward() const;

    void ShowKeys(int keys);
    void SetDailyCoinsRetry(bool interactable);
    void ActiveByABTest(bool withPoint);
    void ShowNative();
    void HideNative();
    void GoOnClick();
    void KeyClose();

    void ChaosRewardToggleChange(bool isOn);
    void ChaosReward();
    void ChaosNormalReward();
    void ChaosTribleReward();
    bool IsChaosAdPending() const { return _chaosAdPending; }

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnFocus(bool hasFocus) override;
    void OnPause(bool paused) override;

private:
    void WireButtons();
    void ShowKeyImages(int keys);
    // The end screens' entry animations replay (focus regained, resumed, or an advert seen).
    void ReplayEndScreens();
    void CloseChaosEndGame();
    // Opens the triple reward's advert; the screen stays until a result 0 grants and closes it.
    void OpenChaosTripleAdvert(bool turnToggleOff);
    void GrantChaosCoins(int64_t amount);
    void DelayInvoke(float seconds, std::function<void(UiController&)> action);
    void ShowTimedExtras();
    platform::Routine DelayShowChaosButton();
    platform::Routine BulletScreenRoutine();
    platform::Routine VivoButtonRoutine();
    platform::Routine CheckResolution();
    platform::Routine OpenMiniVideoNextFrame();
    void StartBulletScreenRoutine();

    // Menu.
    platform::Ref<platform::SceneObject> _menuBg;
    platform::Ref<platform::Image> _titleLogo;
    platform::Ref<platform::SceneObject> _menuPanel;
    platform::Ref<platform::Animator> _menuAnimator;
    platform::Ref<platform::Text> _textCurrentStageMenu;
    platform::Ref<platform::SceneObject> _shopButtonGo;
    platform::Ref<platform::SceneObject> _dailyButtonGo;
    platform::Ref<platform::Button> _dailyRaceButton;
    platform::Ref<platform::SceneObject> _btnSkill;
    platform::Ref<platform::SceneObject> _goTextRemaining;
    platform::Ref<platform::SceneObject> _activePartGO;
    platform::Ref<platform::Image> _imgLockDaily;
    std::vector<platform::Ref<platform::Image>> _imgKeys;
    std::shared_ptr<platform::Sprite> _spriteKeyOn;
    std::shared_ptr<platform::Sprite> _spriteKeyOff;
    platform::Ref<platform::SceneObject> _objClassic;
    platform::Ref<platform::SceneObject> _objGuideClassic;
    platform::Ref<platform::SceneObject> _objVivo;
    platform::Ref<GameModeItem> _gameModeItem;
    platform::Ref<platform::SceneObject> _mainOppoPush;
    platform::Ref<platform::SceneObject> _mainEggButton;
    platform::Ref<platform::RectTransform> _rectMiniVideo;
    platform::Ref<platform::Text> _textDailyPrice;
    platform::Ref<platform::Button> _playDailyRaceButton;
    platform::Ref<platform::Button> _coinsDailyRaceButton;
    platform::Ref<platform::SceneObject> _coinsDailyRaceButtonGo;
    platform::Ref<platform::SceneObject> _rewardedDailyRaceButtonGo;

    // Race HUD.
    platform::Ref<platform::SceneObject> _gamePanel;
    platform::Ref<platform::Text> _textCurrentStageGame;
    platform::Ref<platform::Text> _textPlace;
    platform::Ref<platform::Image> _imgFlagIngame;
    platform::Ref<platform::Image> _imgEagleSlider;
    std::vector<platform::Ref<platform::Image>> _imgCountDown;
    platform::Ref<platform::SceneObject> _objEagleCountDown;
    platform::Ref<platform::SceneObject> _objChicks;
    std::vector<platform::Ref<platform::SceneObject>> _objShowChicks;
    platform::Ref<platform::SceneObject> _spineWaring;
    platform::Ref<platform::SceneObject> _txtChickTips;
    platform::Ref<platform::SceneObject> _gameEggShow;
    bool _isEagleCountDownShow = false;
    float _curEagleCountDown = 0;

    // End screen.
    platform::Ref<platform::SceneObject> _endGamePanel;
    platform::Ref<platform::Animator> _endGameAnimator;
    platform::Ref<platform::Text> _textCurrentStageEndGame;
    platform::Ref<platform::SceneObject> _losePanel;
    platform::Ref<platform::SceneObject> _winPanel;
    platform::Ref<platform::SceneObject> _endgameBackgroundGo;
    platform::Ref<platform::Text> _textRankNumber;
    platform::Ref<platform::Text> _textRankLetter;
    std::vector<platform::Ref<EndgameKeyUI>> _keySteps;
    platform::Ref<platform::SceneObject> _openChestRoomGo;
    platform::Ref<platform::SceneObject> _openChestRoomButtonGo;
    platform::Ref<platform::Button> _openChestRoomButton;
    platform::Ref<platform::Button> _rewardedChestRoomButton;
    platform::Ref<platform::Button> _continueButton;
    platform::Ref<platform::SceneObject> _objLotteryTips;
    platform::Ref<platform::Text> _txtLotteryTips;
    platform::Ref<platform::SceneObject> oppoPush;
    platform::Ref<platform::RectTransform> nativeRect;

    // Daily end screen.
    platform::Ref<platform::SceneObject> _dailyEndGamePanel;
    platform::Ref<platform::Animator> _dailyEndGameAnimator;
    platform::Ref<platform::Button> _coinsDailyRaceEndGameButton;
    platform::Ref<platform::Text> _textDailyPriceEndGame;

    // A/B variants.
    std::vector<platform::Ref<platform::SceneObject>> _goTestWithoutPoint;
    std::vector<platform::Ref<platform::SceneObject>> _goTestWithPoint;

    // Chaos end screen.
    platform::Ref<platform::SceneObject> _chaosEndGame;
    platform::Ref<platform::SceneObject> _objChaosSuccTitle;
    platform::Ref<platform::SceneObject> _objChaosFailTitle;
    platform::Ref<platform::Button> _btnChaosReward;
    platform::Ref<platform::Button> _btnChaosTribleReward;
    platform::Ref<platform::Text> _txtChaosReward;
    platform::Ref<platform::Toggle> _toggleChaosTribleReward;

    std::vector<platform::Ref<platform::SceneObject>> _allPopupObjs;
    int _endKeys = 0;

    bool _wired = false;
    // The triple reward's advert is under way: presses of either reward button are ignored until its result.
    bool _chaosAdPending = false;
    // One pending routine per purpose.
    platform::RoutineHandle _bulletScreenWait;
    platform::RoutineHandle _vivoButtonWait;
    platform::RoutineHandle _miniVideoOpening;
    platform::RoutineHandle _resolutionCheck;
};
