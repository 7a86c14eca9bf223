#pragma once
// The game scene's entry and the owner of the game's flow: it starts the scene's controllers in a fixed order,
// drives the race each frame and each physics step, starts a race in one of the three play modes, receives the
// race's end, grants and saves its results, and returns to the menu.
//
// Menu -> LaunchGame (the menu's closing animation) -> Play -> race (_inGame) -> EndGame (end screen) -> the end
// screen's closing animation -> ReturnToMenu -> GoToMenu -> menu. A launch holds until the menu shows again: while
// it holds, taps and mode buttons start nothing, so one launch starts one race.
//
// The screens, the track builder, the camera, the chest room, the daily race, the skills, the shop and the egg
// popup are reached through their narrow interfaces (GameScreens, RaceTrackBuilder, ...): by the editor's
// reference where there is one, else as found in the scenes; a missing one is left out.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "channel/features/FeatureGame.h"
#include "game/race/common/RaceFlow.h"
#include "game/race/common/RaceSeam.h"
#include "game/race/director/PlayMode.h"
#include "game/race/director/PlayerController.h"
#include "game/race/director/RaceShop.h"
#include "game/race/flow/GameChestRoom.h"
#include "game/race/flow/GameDailyRace.h"
#include "game/race/flow/GameEggPopup.h"
#include "game/race/flow/GameScreens.h"
#include "game/race/flow/GameShop.h"
#include "game/race/flow/GameSkillTry.h"
#include "game/race/track/RaceTrack.h"
#include "game/race/track/RaceTrackBuilder.h"
#include "game/race/track/TrackFlow.h"
#include "game/race/view/GameCamera.h"
#include "marketing/CrossPromotionGame.h"
#include "platform/render/Camera.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Signal.h"

class CoinsController;

namespace platform {
template <class T>
class TypeBuilder;
}

class GameController : public platform::Behaviour,
                       public RaceFlow,
                       public TrackFlow,
                       public FeatureGame,
                       public CrossPromotionGame {
public:
    static constexpr const char* kSaveCurrentStage = "SaveCurrentStage";
    static constexpr const char* kChestRoomKeys = "ChestRoomKeys";
    static constexpr int32_t kDailyTryPrice = 500;
    static constexpr int32_t kDailySkipPrice = 2500;
    static constexpr int32_t kUnlockAllCoins = 8000;
    static constexpr const char* kDailyTryAdvert = "fast_mfzs";
    // The track builder's chaos tracks, and the menu's stage after a chaos race.
    static constexpr int kEagleTrack = 10000;
    static constexpr int kChickTrack = 9999;
    static constexpr int kChaosMenuStage = 9999;

    static void Reflect(platform::TypeBuilder<GameController>& type);

    // The live game controller, or null.
    static GameController* Instance() { return _instance.Get(); }
    // The stage index as stored, 0 when none is.
    static int ReadCachedStage();
    // Stores the stage index as the stage reached, where ReadCachedStage finds it.
    static void StoreStage(int stage);
    // The chest room's stored key count, 0 when none is.
    static int ReadCachedKeys();

    // The initialisation sequence; the creation step runs it.
    void Init();

    // Starts a race from the menu. Refused (false, with a log line) while a launch holds, until the menu shows again.
    bool LaunchGame() override;
    bool IsLaunching() const { return _launching; }
    bool CanLaunch() const override { return !_launching && !_inGame; }
    void PlayClassicMode();
    void PlayDailyMode();
    void PlayChaosMode(PlayMode mode);
    // From the menu's closing animation: starts play, once per launch.
    void Play();
    void PlayStep();
    // A classic or daily race ended with the player's place; a chaos race ended. An end while no race runs is
    // ignored.
    void EndGame(int place) override;
    void EndGame(bool isWin) override;
    void ReturnToMenu(bool unused);
    void GoToMenu(bool isChaosMode);
    void SetDailyMode(bool active);
    void ApplyDailyMode(bool active);

    // One daily try for 500 coins; then the end screen closes whatever the outcome.
    void BuyDailyChance();
    // One daily try for an advert; presses while its advert plays are ignored.
    void RewardedDailyChance();
    bool IsDailyChanceAdPending() const { return _dailyChanceAdPending; }

    void ResetEgg();
    void OpenChestroom() { _chestRoomOpened = true; }
    bool PopupHandler() const { return _chestRoomOpened; }
    void SetPopupShown(bool shown) { _popupShown = shown; }

    bool IsDailyModeActive() const override { return _dailyRaceMode; }
    bool IsInGame() const { return _inGame; }
    int GetCurrentStage() const override { return _currentStage; }
    float GetFps() const { return _fps; }
    PlayMode GetPlayMode() const { return _playMode; }
    bool IsLost() const { return _lost; }
    bool IsUpdatingCamera() const { return _updateCam; }

    void ShowChickIcon() override;
    void ActiveUIWarning(bool active) override;

    // The race director's dressing and poses.
    void SetPlayerVisble(bool visible);
    void EquipPlayerSize();
    void EquipPlayerInitSize();
    void TempEquipPlayer(const std::array<std::optional<ShopLook>, 3>& items);
    void SetSkinGiftRenderTexture() override;
    void PlayerIdle() override;
    void PlayerTriggerIdle();
    void PlayerAnimShow();
    // Only outside a race and while the end screen is closed.
    void EquipPlayer() override;

    void SetEnemiesVisble(bool visible);
    void ShowPlayerInTexture() override;
    void HidePlayerTexture() override;
    void CloseSpecialNotice();
    void SetFollowCameraDistance();
    void ShowMiniVideo();
    void CloseMiniVideo();
    void HideVivoCenterButton() override;

    // Buttons of the channel edition.
    void Privacy();
    void Agreement();
    void ShowVivoCenter();
    void OpenOppoPush();
    void ReloadScene();
    // The reward server's check, written to the log.
    void Post();
    void Check() { Post(); }
    // Hides the object for a second; it comes back unless adverts are off by then.
    void DebugDesactiveActive(platform::SceneObject& object) override;
    // What the cross-promotion asks of the game.
    bool HasNoAds() const override { return hasNoAds; }
    // Adverts switched off for this player; nothing in this build sets it.
    bool hasNoAds = false;

    // What the channel features ask of the game.
    bool IsVessaVersion() const override { return _isVessaVersion; }
    // The prize edition asked for from outside the scene (skydash play --prize-edition): the game controllers made
    // from now on have the designer flag IsVessaVersion set, whatever the scene says.
    static void SetPrizeEditionOverride(bool on) { _prizeEditionOverride = on; }
    bool IsVivoVersion() const override { return _isVivoVersion; }
    void LeaveDailyView() override;
    void PlayChaosMode(bool playerIsEagle) override {
        PlayChaosMode(playerIsEagle ? PlayMode::chaos_Eagle : PlayMode::chaos_Chick);
    }
    void TempEquipPlayer(const std::array<std::string, 3>& itemIds) override;
    bool BuyCoins(int32_t price, const std::string& location, const std::function<bool()>& grant) override;
    double GetRemainTime(const std::string& key) const override;
    void SaveDateTime(const std::string& key, double secondsFromNow) override;
    void StartCountDown(const std::string& key, std::function<void()> timeUp) override;
    void AddDelayInvoke(float seconds, std::function<void()> action) override;
    void ShowTips(const std::string& text) override;
    std::string RandomString(int length) override;
    std::string RandomNumbers(int length) override;
    std::array<int32_t, 4> GetNativeAdPosAndSize() const override;

    // The wallet's balance (0 without a wallet).
    int32_t CurrentCoins() const;
    GameDailyRace* DailyRace();

    // Raised by the track's egg when the player's runner touches it.
    platform::Signal<>& TriggerEggHandler() override { return _triggerEggHandler; }
    // Eggs touched in the current race; read and cleared by the egg popup.
    int EggCounts = 0;
    // Prefix of the reward-server check's log lines.
    std::string sign = "check ";

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

private:
    PlayerController* Director() const { return _playerController.Get(); }
    GameScreens* Screens();
    RaceTrack* Track();
    RaceTrackBuilder* Builder();
    GameCamera* CameraRig();
    GameChestRoom* ChestRoom();
    GameSkillTry* SkillTry();
    GameShop* Shop();
    GameEggPopup* EggPopup();
    CoinsController* Wallet() const;
    PlayerController::Pieces SpawnedPieces();

    void UpdateFps();
    bool TapLaunches();
    void ApplyPushItemScale();
    void SaveCurrentStage();
    // The daily try is granted and saved at once, so a try that was paid for survives the app being closed.
    bool GrantDailyTry();
    // In 64 bits: a stage read back at the largest int still names its level.
    std::string LevelName() const { return "L_" + std::to_string(static_cast<int64_t>(_currentStage) + 1); }
    std::optional<std::string> SelectedSkinName();
    platform::Routine StartMenuMusic();
    platform::Routine DebugHideAndShow(platform::Ref<platform::SceneObject> object);

    inline static platform::Ref<GameController> _instance;
    inline static bool _prizeEditionOverride = false;

    // Editor values.
    bool _isVessaVersion = false;    ///< the lucky-draw panel and its notices are on
    bool _isUnlockAllItems = false;  ///< developer switch: every shop item unlocked and 8000 coins, once at start

    // Editor references.
    platform::Ref<PlayerController> _playerController;        ///< the race director
    platform::Ref<platform::SceneObject> _patternController;  ///< the track builder
    platform::Ref<platform::SceneObject> _uiController;       ///< the screens
    platform::Ref<platform::SceneObject> _cameraController;   ///< the follow camera
    platform::Ref<platform::SceneObject> _chestRoomWrapper;
    platform::Ref<platform::SceneObject> _coinsController;  ///< the coin wallet
    platform::Ref<platform::SceneObject> _dailyRaceController;
    platform::Ref<platform::Camera> _textureCamera;    ///< renders the player's figure into a texture for the UI
    platform::Ref<platform::SceneObject> pushItemObj;  ///< the menu's push item: scale 0 below stage index 2, else 1.6
    platform::Ref<platform::SceneObject> specialNotice;  ///< a notice CloseSpecialNotice hides
    platform::Ref<platform::SceneObject> enemiesNode;    ///< holder of every bot; hidden in the menu

    // Run state.
    bool _isVivoVersion = false;  ///< the channel is "vivo"
    int _currentStage = 0;        ///< stage index, 0 for the first; the player sees index + 1
    PlayMode _playMode = PlayMode::normal;
    bool _dailyRaceMode = false;  ///< the daily view is active (and a daily race is played from it)
    bool _inGame = false;         ///< a race runs; the runners are driven only while it is set
    bool _updateCam = false;      ///< the follow camera steps each physics step: from the menu until a race ends
    bool _lost = false;           ///< the last classic or daily race was lost: the next one starts with the bots nerfed
    double _fixedDeltaTime = 0.02;  ///< seconds: the physics step read at Init, restored before races and menus
    bool _chestRoomOpened = false;  ///< the chest room was opened from the current end screen
    bool _popupShown = false;       ///< the chest room has already been shown for that end screen
    // Set by LaunchGame, cleared when the menu shows again.
    bool _launching = false;
    // Play ran for the current launch.
    bool _playStarted = false;
    bool _dailyChanceAdPending = false;  ///< RewardedDailyChance's advert plays; presses are ignored
    // The frame-rate counter, read once a second of game time.
    float _fps = 60;                     ///< whole frames per unscaled second at the last reading
    double _timerFps = 0;                ///< game time in seconds of the next reading
    double _totalUnscaledDeltaTime = 0;  ///< unscaled seconds of the frames counted since the last reading
    int64_t _frameCounter = 0;           ///< frames counted since the last reading

    platform::Signal<> _triggerEggHandler;

    RaceSeam<GameScreens> _screensSeam;
    RaceSeam<RaceTrack> _trackSeam;
    RaceSeam<RaceTrackBuilder> _builderSeam;
    RaceSeam<GameCamera> _cameraSeam;
    RaceSeam<GameChestRoom> _chestRoomSeam;
    RaceSeam<GameDailyRace> _dailySeam;
    RaceSeam<GameSkillTry> _skillSeam;
    RaceSeam<GameShop> _shopSeam;
    RaceSeam<GameEggPopup> _eggSeam;
};
