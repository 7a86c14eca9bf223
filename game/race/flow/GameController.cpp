/*
 * Drives the race flow through a few flags: a launch sets _launching, Play sets _playStarted,
 * PlayStep sets _inGame, an EndGame overload clears that one, and GoToMenu clears the first two.
 * The screens, track, camera, daily race and other parts are looked up at each use and tested for
 * null, so the flow carries on when one is absent. The current stage, the play mode and the daily
 * flag together choose the branch taken at each step. The stage is read from the data cache in
 * Init and written back after a won classic race.
 */
#include "game/race/flow/GameController.h"

#include <chrono>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include "channel/bridge/ad/ADManager.h"
#include "channel/bridge/ad/ADUnit.h"
#include "channel/bridge/core/CoreManager.h"
#include "channel/bridge/tj/TjManager.h"
#include "channel/bridge/tool/ToolManager.h"
#include "channel/bridge/ui/RewardedAds.h"
#include "channel/features/BulletScreenPanelController.h"
#include "channel/features/HongbaoCtrl.h"
#include "channel/features/LuckyDrawPanelController.h"
#include "channel/features/PopupLimitBoxController.h"
#include "channel/features/SDKManager.h"
#include "channel/features/ServerManager.h"
#include "channel/features/VivoCenterPanelController.h"
#include "core/data/DataCache.h"
#include "core/extensions/EventSystemExtensions.h"
#include "core/sequence/StaticWaits.h"
#include "core/ui/PopupType.h"
#include "game/race/common/CommonTools.h"
#include "game/race/common/TipsManager.h"
#include "game/race/economy/Clock.h"
#include "game/race/economy/CoinsController.h"
#include "game/race/economy/TimerManager.h"
#include "game/race/view/SoundController.h"
#include "marketing/AnalyticsCenter.h"
#include "marketing/CrossPromotionSquare.h"
#include "marketing/HyperCasualGameEvents.h"
#include "platform/device/DeviceClock.h"
#include "platform/input/Input.h"
#include "platform/json/JSON.h"
#include "platform/log/Log.h"
#include "platform/loop/Host.h"
#include "platform/loop/Time.h"
#include "platform/reflect/EnumNames.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"

SKYDASH_REGISTER_COMPONENT(GameController);

using Orvane::Libs::JSON::JSONNumber;
using Orvane::Services::DevTools::StaticWaits;
using Orvane::Services::DevTools::Cache::DataCache;
using Orvane::Tools::Extensions::EventSystemExtensions;
using platform::Ref;
using platform::SceneObject;
using COMPLETION_STATUS = HyperCasualGameEvents::COMPLETION_STATUS;

namespace {

constexpr float kPushItemScale = 1.6f;

// A popup that shows closes the menu's mini-video advert and one that hides asks for it again; before the game
// controller exists (or while it goes) there is no advert to close or open.
[[maybe_unused]] const bool kPopupsMoveTheAdvert = [] {
    // Registered during static initialisation, since the constant exists only to run this lambda.
    // The hook looks the controller up on each call instead of holding on to one.
    PopupType::SetVisibilityHook([](bool visible) {
        GameController* game = GameController::Instance();
        if (!game || game->IsDestroyPending()) return;
        if (visible) {
            game->CloseMiniVideo();
        } else {
            game->ShowMiniVideo();
        }
    });
    return true;
}();

// The component implementing T on an editor reference, else the one found in the scenes.
template <class T>
T* Reach(const Ref<SceneObject>& reference, RaceSeam<T>& seam) {
    // A referenced object without a T component falls through to the seam, just as an empty
    // reference does.
    if (SceneObject* object = reference.Get()) {
        if (T* found = object->GetComponent<T>()) return found;
    }
    return seam.Get();
}

std::string ModeName(PlayMode mode) {
    // A value without a registered name is written as its number, so the log still shows which
    // mode was asked for.
    const std::string_view name = platform::EnumName(mode);
    return name.empty() ? std::to_string(static_cast<int>(mode)) : std::string(name);
}

int CachedInt(const char* key) {
    // A missing key reads as 0, so callers cannot tell it from a stored 0.
    const auto value = DataCache::GetValue(key);
    return value ? value->AsInt() : 0;
}

}  // namespace

void GameController::Reflect(platform::TypeBuilder<GameController>& type) {
    // The strings are the names the fields are registered under and need not match the members, as
    // IsVessaVersion and _isVessaVersion show. Renaming a member does not call for changing its
    // string.
    type.Field("IsVessaVersion", &GameController::_isVessaVersion)
        .Field("IsUnlockAllItems", &GameController::_isUnlockAllItems)
        .Field("_playerController", &GameController::_playerController)
        .Field("_patternController", &GameController::_patternController)
        .Field("_uiController", &GameController::_uiController)
        .Field("_cameraController", &GameController::_cameraController)
        .Field("_chestRoomWrapper", &GameController::_chestRoomWrapper)
        .Field("_coinsController", &GameController::_coinsController)
        .Field("_dailyRaceController", &GameController::_dailyRaceController)
        .Field("_textureCamera", &GameController::_textureCamera)
        .Field("pushItemObj", &GameController::pushItemObj)
        .Field("specialNotice", &GameController::specialNotice)
        .Field("enemiesNode", &GameController::enemiesNode);
}

int GameController::ReadCachedStage() {
    // Negative cached values are raised to the lowest stage: -3 reads as 0, while 5 stays 5.
    return std::max(CachedInt(kSaveCurrentStage), 0);
}

void GameController::StoreStage(int stage) {
    // Uses the key that ReadCachedStage reads, so the two must change together.
    DataCache::CacheValue(kSaveCurrentStage, std::make_shared<JSONNumber>(static_cast<int64_t>(stage)), -1);
}

int GameController::ReadCachedKeys() {
    return std::max(CachedInt(kChestRoomKeys), 0);
}

// --- the parts of the game the flow talks to ---

GameScreens* GameController::Screens() {
    return Reach(_uiController, _screensSeam);
}

RaceTrack* GameController::Track() {
    // The track and its builder are two interfaces looked for on the same _patternController
    // object, each with its own seam as the fallback.
    return Reach(_patternController, _trackSeam);
}

RaceTrackBuilder* GameController::Builder() {
    return Reach(_patternController, _builderSeam);
}

GameCamera* GameController::CameraRig() {
    return Reach(_cameraController, _cameraSeam);
}

GameChestRoom* GameController::ChestRoom() {
    return Reach(_chestRoomWrapper, _chestRoomSeam);
}

GameDailyRace* GameController::DailyRace() {
    return Reach(_dailyRaceController, _dailySeam);
}

GameSkillTry* GameController::SkillTry() {
    // The skill try, the shop and the egg popup have no editor reference here, so the seam is
    // their only source.
    return _skillSeam.Get();
}

GameShop* GameController::Shop() {
    return _shopSeam.Get();
}

GameEggPopup* GameController::EggPopup() {
    return _eggSeam.Get();
}

PlayerController::Pieces GameController::SpawnedPieces() {
    // Without a track the director is handed an empty set of pieces. The answer is what the track
    // holds at the time of the call, so callers respawn first and ask afterwards.
    const RaceTrack* track = Track();
    return track ? track->GetPatternSpawneds() : PlayerController::Pieces{};
}

// --- the wallet, the timer and the trusted clock: the only places the flow touches them ---

CoinsController* GameController::Wallet() const {
    // The result can still be null after both lookups: CurrentCoins then reports 0 and BuyCoins
    // refuses the purchase.
    if (SceneObject* object = _coinsController.Get()) {
        if (CoinsController* wallet = object->GetComponent<CoinsController>()) return wallet;
    }
    return CoinsController::Instance();
}

int32_t GameController::CurrentCoins() const {
    const CoinsController* wallet = Wallet();
    return wallet ? wallet->GetCurrentCoins() : 0;
}

bool GameController::BuyCoins(int32_t price, const std::string& location, const std::function<bool()>& grant) {
    CoinsController* wallet = Wallet();
    // Without a wallet the grant is never run, so nothing is handed out for free.
    if (!wallet) {
        platform::Log::Errorf("GameController: no coin wallet; {} is not bought", location);
        return false;
    }
    return wallet->BuyCoins(price, location, grant);
}

namespace {

// The game's own toast, or the channel layer's while the game has none.
void ShowGameToast(const std::string& text) {
    if (TipsManager* tips = TipsManager::Instance()) {
        tips->Show(text);
    } else {
        Zq::ToolManager::Instance().ShowToast(text);
    }
}

}  // namespace

double GameController::GetRemainTime(const std::string& key) const {
    return TimerManager::GetRemainTime(key);
}

void GameController::SaveDateTime(const std::string& key, double secondsFromNow) {
    // The cast drops whatever is smaller than one tick of the device clock. What gets stored is an
    // absolute UTC instant, not a length: 90 seconds saved at 12:00:00 becomes 12:01:30.
    const auto span = std::chrono::duration_cast<platform::DeviceClock::Instant::duration>(
        std::chrono::duration<double>(secondsFromNow));
    TimerManager::SaveDateTime(key, platform::DeviceClock::Current().UtcNow() + span);
}

void GameController::StartCountDown(const std::string& key, std::function<void()> timeUp) {
    TimerManager& timer = TimerManager::Instance();
    timer.StartCountDown(key, std::move(timeUp), nullptr);
    timer.GetRemainTimeString(key);
}

void GameController::AddDelayInvoke(float seconds, std::function<void()> action) {
    TimerManager::Instance().AddDelayInvoke(seconds, std::move(action));
}

void GameController::ShowTips(const std::string& text) {
    ShowGameToast(text);
}

std::string GameController::RandomString(int length) {
    return CommonTools::RandomString(length);
}

std::string GameController::RandomNumbers(int length) {
    return CommonTools::RandomNumbers(length);
}

std::array<int32_t, 4> GameController::GetNativeAdPosAndSize() const {
    return CommonTools::GetNativeAdPosAndSize();
}

// --- creation and initialisation ---

void GameController::OnCreate() {
    Zq::TjManager::Instance().TJCustomEvent("app_home_show");
    // Set ahead of the registrations and Init, so that code they reach can already find this
    // controller.
    _instance = this;
    // The override can only switch the flag on; a value of true set in the editor stays true
    // without it.
    if (_prizeEditionOverride) _isVessaVersion = true;
    FeatureGame::Register(*this);
    CrossPromotionGame::Register(*this);
    // A rewarded button's "not ready" reaches the player as the game's own toast.
    Orvane::Tools::UI::RewardedAds::SetToastPresenter(&ShowGameToast);
    Zq::CoreManager& core = Zq::CoreManager::Instance();
    if (!core.getConfigMiraboValue("Hongbao").empty()) {
        TimerManager::Instance().AddDelayInvoke(0.3f, [] { HongbaoStarter::HongbaoCtrl::CheckShowHongbao(nullptr); });
    }
    _isVivoVersion = core.GetChannel() == "vivo";
    // Without an activity the studio SDK stays unavailable (it says so); the rest of the scene still starts.
    SDKManager::Instance().Build();
    platform::Time::SetTargetFrameRate(60);
    Clock::Init();
    Init();
}

void GameController::Init() {
    // The first frame-rate reading falls due one second of scaled time from now.
    _timerFps = platform::Time::ScaledTime() + 1;
    // Must be read before the screens and the builder are started, as both take the stage as an
    // argument.
    _currentStage = ReadCachedStage();
    if (CoinsController* wallet = Wallet()) wallet->Init();
    if (GameScreens* screens = Screens()) screens->Init(_currentStage);
    if (RaceTrackBuilder* builder = Builder()) builder->Init(_currentStage);
    if (GameCamera* camera = CameraRig()) camera->Init();
    // Remembered so that PlayStep and GoToMenu can restore this physics step together with a time
    // scale of 1. A step altered in between then does not carry over into the next race or the
    // menu.
    _fixedDeltaTime = platform::Time::FixedDeltaTime();
    if (GameChestRoom* chestRoom = ChestRoom()) chestRoom->InitModule();
    // The director receives the pieces present at this moment, so this stays behind the builder's
    // Init.
    if (PlayerController* director = Director()) director->Init(SpawnedPieces());
    if (GameDailyRace* daily = DailyRace()) daily->Init();
    _updateCam = true;
    StartRoutine(StartMenuMusic());
    ApplyPushItemScale();
    // The listener captures a reference that can be tested, not the bare pointer, so an event
    // arriving after the controller is gone does nothing.
    const Ref<GameController> self(this);
    _triggerEggHandler.AddListener([self] {
        if (!self) return;
        ++self->EggCounts;
        if (GameScreens* screens = self->Screens()) screens->SetGameEggVisible(true);
    });
}

platform::Routine GameController::StartMenuMusic() {
    // Puts the sound controller's lookup off to the end of the frame, so one created later in the
    // same frame than this component can still be found.
    co_await platform::EndOfFrame{};
    if (SoundController* sound = SoundController::Instance()) sound->PlayBgm(SoundController::BgmTypeEnum::classic);
}

void GameController::OnStart() {
    if (PlayerController* director = Director()) director->EquipPlayer();
    // With the flag on, both the unlocking and the extra coins are applied at each start of this
    // component.
    if (!_isUnlockAllItems) return;
    if (GameShop* shop = Shop()) shop->UnlockAllItems();
    if (CoinsController* wallet = Wallet()) wallet->AddCoins(kUnlockAllCoins);
}

void GameController::OnDestroy() {
    // Another controller may have taken the slot in the meantime, so only the one still holding it
    // clears it.
    if (_instance.Get() == this) _instance = {};
}

void GameController::ApplyPushItemScale() {
    if (SceneObject* item = pushItemObj.Get()) {
        // Scale 0 makes the item invisible while its object stays active: stages 0 and 1 give 0,
        // stage 2 and above give 1.6. Init and GoToMenu both call this because the stage may have
        // changed since the last time.
        item->GetTransform().SetLocalScale(glm::vec3(_currentStage < 2 ? 0.0f : kPushItemScale));
    }
}

// --- each frame and each physics step ---

void GameController::UpdateFps() {
    // Frames are counted over a window of scaled time but divided by the unscaled time they took,
    // rounded down: 61 frames in 1.02 real seconds give 59.8, stored as 59. At half speed the
    // window lasts about two real seconds, yet the result is still frames per real second.
    if (platform::Time::ScaledTime() > _timerFps) {
        // No frame time counted (the controller was not running since the last reading): keep the last reading.
        if (_totalUnscaledDeltaTime > 0) {
            _fps = static_cast<float>(std::floor(static_cast<double>(_frameCounter) / _totalUnscaledDeltaTime));
        }
        _frameCounter = 0;
        _totalUnscaledDeltaTime = 0;
        _timerFps = platform::Time::ScaledTime() + 1;
    }
    // Counted after the check, so the frame that closes one window is the first of the next.
    ++_frameCounter;
    _totalUnscaledDeltaTime += platform::Time::UnscaledDeltaTime();
}

bool GameController::TapLaunches() {
    // A tap beside the buttons starts a race only on stages 0 to 2 and outside the daily view.
    // From stage 3 on, LaunchGame has to be called some other way.
    if (_dailyRaceMode || _currentStage > 2 || !CanLaunch()) return false;
    if (const GameShop* shop = Shop(); shop && shop->IsShopCanvasActive()) return false;
    bool pressed = platform::Input::GetMouseButtonDown(0);
    // Touches are looked at only when no mouse press was seen, and the loop ends at the first one
    // that began in this frame. A finger held down from earlier does not count.
    for (int i = 0; !pressed && i < platform::Input::TouchCount(); ++i) {
        pressed = platform::Input::GetTouch(i).phase == platform::TouchPhase::Began;
    }
    // A press on a UI element belongs to that element, so using a button does not also launch the
    // race.
    return pressed && !EventSystemExtensions::IsTouchOverUIObject(platform::EventSystem::Current());
}

void GameController::OnFrame() {
    UpdateFps();
    // During a race the frame goes to the players alone, so taps are not tested for a launch.
    if (_inGame) {
        if (PlayerController* director = Director()) director->PlayersUpdate();
        return;
    }
    if (TapLaunches()) LaunchGame();
}

void GameController::OnPhysicsStep() {
    // The camera has a flag of its own because it also follows in the menu, where no players are
    // stepped. Both flags go off when a race ends, and GoToMenu turns only this one back on.
    if (_updateCam) {
        if (GameCamera* camera = CameraRig()) camera->CameraFixedUpdate();
    }
    if (_inGame) {
        if (PlayerController* director = Director()) director->PlayersFixedUpdate();
    }
}

// --- starting a race ---

bool GameController::LaunchGame() {
    // A refused launch changes nothing. An accepted one just prepares the race and hands over to
    // the screens; Play comes later, from the event of the menu's closing animation.
    if (!CanLaunch()) {
        platform::Log::Info("GameController: a launch is already under way; this one is ignored");
        return false;
    }
    _launching = true;
    ResetEgg();
    if (BulletScreenPanelController* bullets = BulletScreenPanelController::Instance()) bullets->Hide();
    if (PlayerController* director = Director()) {
        director->BeforePlay();
        // _inGame is still false, so OnFrame does not update the players yet. This single update
        // applies what BeforePlay set up until PlayStep takes over.
        director->PlayersUpdate();
    }
    if (GameScreens* screens = Screens()) screens->ClickOnPlay();
    if (_dailyRaceMode) {
        if (GameDailyRace* daily = DailyRace()) {
            // The try is spent and saved at the launch, not at the finish, so quitting in the
            // middle of the race does not give it back. GrantDailyTry is the way to get another.
            daily->SetCanRace(false);
            daily->QuickSave();
        }
    }
    return true;
}

void GameController::PlayClassicMode() {
    if (PlayerController* director = Director()) director->EquipPlayer();
    // Play branches on this value, so it must be back at normal after a chaos race, or the next
    // classic race would skip its gift offer and start events.
    _playMode = PlayMode::normal;
    if (GameScreens* screens = Screens()) screens->SetChickIconActive(false, false);
}

void GameController::PlayDailyMode() {
    // A daily race uses the normal play mode too; what sets it apart is _dailyRaceMode, which
    // SetDailyMode controls.
    PlayClassicMode();
}

void GameController::PlayChaosMode(PlayMode mode) {
    // Selects the mode and prepares the skin, screens and track without starting the race. Any
    // value other than the two chaos modes below is stored and logged, and nothing else happens.
    _playMode = mode;
    platform::Log::Info("playmode " + ModeName(mode));
    PlayerController* director = Director();
    GameScreens* screens = Screens();
    RaceTrackBuilder* builder = Builder();
    if (mode == PlayMode::chaos_Eagle) {
        if (director) director->EquipEagleSkin();
        if (screens) {
            screens->ShowEagleCountDown();
            screens->SetChickIconActive(true, false);
        }
        // Replaces the stage's track until GoToMenu spawns _currentStage again.
        if (builder) builder->SpawnStage(kEagleTrack);
    } else if (mode == PlayMode::chaos_Chick) {
        if (director) director->EquipChickSkin();
        if (screens) {
            screens->SetChickIconActive(true, true);
            screens->ShowChickTips();
        }
        if (builder) builder->SpawnStage(kChickTrack);
    }
}

std::optional<std::string> GameController::SelectedSkinName() {
    GameShop* shop = Shop();
    // A missing shop and an empty name both become "no value", so the start event does not report
    // an empty skin name.
    if (!shop) return std::nullopt;
    std::string name = shop->GetSelectedItemName("Skins");
    if (name.empty()) return std::nullopt;
    return name;
}

void GameController::Play() {
    // One start per launch: a second event of the closing animation must not start the race again.
    if (_playStarted) {
        platform::Log::Warning("GameController: play has already started for this launch");
        return;
    }
    // Stays set through the race and its end screen until GoToMenu clears it.
    _playStarted = true;
    PlayerController* director = Director();
    // The daily flag outranks both the stage and the play mode. Otherwise stage 2 and above take
    // the middle branch, while stages 0 and 1 take the last one, which makes no gift offer, leaves
    // the enemies node as it is and reports only StartLevel.
    if (_dailyRaceMode) {
        GameDailyRace* daily = DailyRace();
        HyperCasualGameEvents::StartGame("dailyrace", daily ? daily->GetCurrentDailyRaceIndex() : 0,
                                         SelectedSkinName());
        if (daily) daily->SetStartTimer(platform::Time::ScaledTime());
        SetEnemiesVisble(true);
        if (director) director->SetPlayerVisble(true);
        PlayStep();
    } else if (_currentStage > 1) {
        if (director) director->SetPlayerVisble(true);
        // Chaos races go straight in, with no gift offer and neither of the two start events.
        if (_playMode != PlayMode::normal) {
            SetEnemiesVisble(true);
            PlayStep();
            return;
        }
        const Ref<GameController> self(this);
        // The screens may call this well after Play has returned, hence the test of self. The
        // level name and the skin are read inside, so a skin changed by the gift is the one
        // reported.
        auto start = [self] {
            if (!self) return;
            Zq::TjManager::Instance().StartLevel(self->LevelName());
            HyperCasualGameEvents::StartGame("classic", self->_currentStage, self->SelectedSkinName());
            self->SetEnemiesVisble(true);
            self->PlayStep();
        };
        if (GameScreens* screens = Screens()) {
            screens->ShowSkillOrSkinGift(std::move(start));
        } else {
            // Without screens nobody would call the start back, so it runs at once.
            start();
        }
    } else {
        if (director) director->SetPlayerVisble(true);
        Zq::TjManager::Instance().StartLevel(LevelName());
        PlayStep();
    }
}

void GameController::PlayStep() {
    if (PopupLimitBoxController* box = PopupLimitBoxController::Instance()) box->JustHide();
    platform::Host::Current().SetFixedDeltaTime(_fixedDeltaTime);
    platform::Time::SetTimeScale(1);
    if (PlayerController* director = Director()) director->Play(_playMode);
    if (GameScreens* screens = Screens()) screens->GamePanel(_playMode);
    if (GameCamera* camera = CameraRig()) camera->Play();
    _inGame = true;
    // A loss is used up here: the race right after it gets ApplyNerf, whatever its mode, and the
    // following one does not unless this one is lost as well. The call has to come before the flag
    // is cleared.
    if (_lost) {
        if (PlayerController* director = Director()) director->ApplyNerf();
    }
    _lost = false;
}

// --- the end of a race ---

void GameController::EndGame(int place) {
    // Lets one result through per race. A second finish finds _inGame already false, so the stage
    // and the key cannot be counted twice.
    if (!_inGame) {
        platform::Log::Warning("GameController: a race end arrived while no race runs; it is ignored");
        return;
    }
    // Stops the camera's physics updates before the finishing view is set, so the next step does
    // not move it away. This happens for losses as well as wins.
    _updateCam = false;
    if (GameCamera* camera = CameraRig()) camera->CameraWin();
    _inGame = false;
    if (PopupLimitBoxController* box = PopupLimitBoxController::Instance()) box->LoseLimitBox();
    if (GameSkillTry* skill = SkillTry()) skill->LoseSkill();

    GameDailyRace* daily = DailyRace();
    const std::string placeText = std::to_string(place);
    // Shared by both daily outcomes: the win flag goes only to FinishRace, while the event is sent
    // as COMPLETE either way. The index and the percentage are read after FinishRace has run, so
    // swapping the two calls could change what is reported.
    auto dailyEnd = [&](bool isWin) {
        if (daily) daily->FinishRace(isWin);
        HyperCasualGameEvents::EndGame(COMPLETION_STATUS::COMPLETE,
                                       static_cast<float>(daily ? daily->GetCurrentDailyRaceIndex() : 0), placeText,
                                       daily ? static_cast<int>(daily->GetPlayerLastPourcent()) : 0);
    };
    // Place 1 is the win and 2 or more a loss. A classic loss leaves the stage and the keys as
    // they were.
    if (place > 1) {
        if (_dailyRaceMode) {
            dailyEnd(false);
        } else {
            HyperCasualGameEvents::EndGame(COMPLETION_STATUS::FAIL, static_cast<float>(_currentStage), placeText, 0);
            Zq::TjManager::Instance().FailLevel(LevelName(), placeText);
        }
        // Set for daily and classic losses alike; the next PlayStep reads it.
        _lost = true;
    } else if (_dailyRaceMode) {
        dailyEnd(true);
    } else {
        // Reported before the stage goes up: after winning stage 4, this call still sees 4, and
        // then 5 is saved.
        Zq::TjManager::Instance().FinishLevel(LevelName(), placeText);
        // At the largest int the stage stays where it is, because overflowing a signed integer is
        // undefined behaviour.
        if (_currentStage < std::numeric_limits<int>::max()) ++_currentStage;
        // Written at once, so closing the game on the end screen does not lose the win.
        SaveCurrentStage();
        if (GameChestRoom* chestRoom = ChestRoom()) chestRoom->WinKey();
        // Tests the stage already raised: winning stage 2 makes it 3 and counts for the lucky
        // draw, winning stage 1 makes it 2 and does not.
        if (_currentStage > 2) {
            if (LuckyDrawPanelController* luckyDraw = LuckyDrawPanelController::Instance()) luckyDraw->WinGame();
        }
    }

    GameScreens* screens = Screens();
    if (!screens) return;
    // A daily race whose controller is absent is shown on the classic end panel instead.
    if (_dailyRaceMode && daily) {
        screens->DailyEndGamePanel(*daily);
    } else {
        // The keys are asked for after WinKey above. With no chest room the cached count stands
        // in, and the room is shown as locked.
        const GameChestRoom* chestRoom = ChestRoom();
        screens->EndGamePanel(place < 2, place, chestRoom ? chestRoom->KeysCount() : ReadCachedKeys(),
                              chestRoom && chestRoom->ChestRoomUnlocked());
    }
}

void GameController::EndGame(bool isWin) {
    // Handles chaos results, which leave the stage, the keys and _lost untouched and send no level
    // events. The argument's type picks the overload: EndGame(true) comes here, while EndGame(1)
    // is a first place in the version above.
    if (!_inGame) {
        platform::Log::Warning("GameController: a chaos result arrived while no race runs; it is ignored");
        return;
    }
    _inGame = false;
    _updateCam = false;
    if (PopupLimitBoxController* box = PopupLimitBoxController::Instance()) box->LoseLimitBox();
    if (GameSkillTry* skill = SkillTry()) skill->LoseSkill();
    if (GameScreens* screens = Screens()) screens->ChaosEndGamePanel(isWin);
}

void GameController::SaveCurrentStage() {
    StoreStage(_currentStage);
}

// --- back to the menu ---

void GameController::ReturnToMenu(bool /*unused*/) {
    GameScreens* screens = Screens();
    const bool dailyEndShown = screens && screens->IsDailyRaceEndPanelActive();
    // After a chest room visit in classic play, the first call only closes the end screen and sets
    // _popupShown; the second finds that flag set and carries on to the menu. In daily mode, or
    // with the daily end panel showing, a single call is enough.
    if (!_dailyRaceMode && !_popupShown && !dailyEndShown && _chestRoomOpened) {
        // The chest room stays in front; the next return goes to the menu.
        _popupShown = true;
        if (screens) screens->CloseEndGame();
        return;
    }
    _popupShown = false;
    _chestRoomOpened = false;
    GoToMenu(false);
    // The daily view is switched only after GoToMenu, which itself reads _dailyRaceMode to decide
    // about the track, the director's reset and the swipe.
    if (_dailyRaceMode) {
        if (GameDailyRace* daily = DailyRace()) daily->ClickOnDailyRaces();
    }
}

void GameController::GoToMenu(bool isChaosMode) {
    platform::Host::Current().SetFixedDeltaTime(_fixedDeltaTime);
    platform::Time::SetTimeScale(1);
    _updateCam = true;
    if (!_dailyRaceMode) {
        // Comes before the director's Reset below, which takes the pieces of the track just
        // spawned. In daily mode the track is left alone.
        if (RaceTrackBuilder* builder = Builder()) builder->SpawnStage(_currentStage);
    }
    if (_isVessaVersion) {
        if (LuckyDrawPanelController* luckyDraw = LuckyDrawPanelController::Instance()) luckyDraw->ShowWithCondition();
    }
    GameScreens* screens = Screens();
    // A chaos return shows the menu of a fixed stage value; _currentStage and its saved copy do
    // not change.
    if (screens) screens->MenuPanel(isChaosMode ? kChaosMenuStage : _currentStage);
    ApplyPushItemScale();
    if (PlayerController* director = Director()) director->Reset(SpawnedPieces(), _dailyRaceMode);
    if (GameCamera* camera = CameraRig()) camera->Reset();
    // Applies at exactly stage 2, so the content is switched on after stage 1 has been won;
    // returns at other stages leave it as it is.
    if (_currentStage == 2) {
        if (CrossPromotionSquare* square = CrossPromotionSquare::Instance()) {
            if (SceneObject* content = square->AllGO.Get()) content->SetActive(true);
        }
    }
    if (_dailyRaceMode && screens) screens->TriggerSwape();
    if (GameEggPopup* egg = EggPopup()) egg->Show();
    // Cleared last, so anything called by the steps above still sees the previous launch as under
    // way.
    _launching = false;
    _playStarted = false;
}

// --- the daily view and its tries ---

void GameController::SetDailyMode(bool active) {
    AnalyticsCenter::SendGamePlayEvent(active ? "click on daily" : "click on classic", 1);
    _dailyRaceMode = active;
    if (PopupLimitBoxController* box = PopupLimitBoxController::Instance()) {
        if (active) {
            box->JustHide();
        } else {
            box->JustShow();
        }
    }
    GameDailyRace* daily = DailyRace();
    if (GameScreens* screens = Screens()) {
        screens->SetDailyCanvasActive(active);
        // The button needs the daily view open and a try left, so a missing daily race turns it
        // off.
        screens->SetButtonDailyGo(active && daily && daily->CanRace());
    }
    if (active) Zq::TjManager::Instance().TJCustomEvent("Daily", "0");
}

void GameController::ApplyDailyMode(bool active) {
    // Switching off goes through the daily race controller so that its own view follows. The flag
    // is then tested again: if it was cleared on the way, a second SetDailyMode(false) would send
    // the analytics event twice. With no controller the flag is still set, and the call at the end
    // does the switch.
    if (!active && _dailyRaceMode) {
        // The daily race controller switches its view back and calls SetDailyMode(false) itself.
        if (GameDailyRace* daily = DailyRace()) daily->ClickOnDailyRaces();
        if (!_dailyRaceMode) return;
    }
    SetDailyMode(active);
}

void GameController::LeaveDailyView() {
    // ClickOnDailyRaces is the same handler a press uses, so it is called only while there is a
    // daily view to leave.
    if (!_dailyRaceMode) return;
    if (GameDailyRace* daily = DailyRace()) daily->ClickOnDailyRaces();
}

bool GameController::GrantDailyTry() {
    GameDailyRace* daily = DailyRace();
    // The result doubles as the answer to the wallet in BuyDailyChance, so false has to mean that
    // no try was given.
    if (!daily) {
        platform::Log::Error("GameController: no daily race to grant a try to");
        return false;
    }
    daily->SetCanRace(true);
    // Saved immediately, so a try that was paid for or earned by an advert survives a restart.
    daily->QuickSave();
    if (GameScreens* screens = Screens()) screens->SetButtonDailyGo(true);
    return true;
}

void GameController::BuyDailyChance() {
    // The wallet receives the grant as a callback, and the event is sent only if the purchase
    // reports success. The return to the menu below happens either way.
    if (BuyCoins(kDailyTryPrice, "daily try", [this] { return GrantDailyTry(); })) {
        Zq::TjManager::Instance().TJCustomEvent("Daily", "1");
    }
    if (GameScreens* screens = Screens()) screens->ClickOnReturnToMenu();
}

void GameController::RewardedDailyChance() {
    if (_dailyChanceAdPending) {
        platform::Log::Info("GameController: the daily try's advert is already under way; press ignored");
        return;
    }
    // Set before OpenAd because the callback may run inside that call; setting it afterwards would
    // then leave it on and block later presses.
    _dailyChanceAdPending = true;
    const Ref<GameController> self(this);
    Zq::ADManager::Instance().OpenAd(kDailyTryAdvert, [self](Zq::ADResult result, const Zq::ADParam*) {
        if (!self) return;
        // Cleared ahead of the result check, so a failed advert can be asked for again.
        self->_dailyChanceAdPending = false;
        if (result != Zq::ADResult::Success) {
            Orvane::Tools::UI::RewardedAds::ShowToast(Zq::ADUnit::NotReadyToast);
            return;
        }
        if (self->GrantDailyTry()) Zq::TjManager::Instance().TJCustomEvent("Daily", "-1");
    });
}

// --- small handlers ---

void GameController::ResetEgg() {
    // Undoes what the listener added in Init does, so each launch begins with no eggs counted and
    // the egg hidden.
    EggCounts = 0;
    if (GameScreens* screens = Screens()) screens->SetGameEggVisible(false);
}

void GameController::ShowChickIcon() {
    if (GameScreens* screens = Screens()) screens->SetChickState(_playMode == PlayMode::chaos_Eagle);
}

void GameController::ActiveUIWarning(bool active) {
    if (GameScreens* screens = Screens()) screens->UIWarning(active);
}

void GameController::SetPlayerVisble(bool visible) {
    if (PlayerController* director = Director()) director->SetPlayerVisble(visible);
}

void GameController::EquipPlayerSize() {
    if (PlayerController* director = Director()) director->EquipPlayerSize();
}

void GameController::EquipPlayerInitSize() {
    if (PlayerController* director = Director()) director->EquipPlayerInitSize();
}

void GameController::TempEquipPlayer(const std::array<std::optional<ShopLook>, 3>& items) {
    if (PlayerController* director = Director()) director->PlayerSkinShow(items);
}

void GameController::TempEquipPlayer(const std::array<std::string, 3>& itemIds) {
    std::array<std::optional<ShopLook>, 3> items;
    if (GameShop* shop = Shop()) {
        // Positions are kept and an empty id leaves its slot unset: ids "a", "" and "c" ask the
        // shop for slots 0 and 2 only. Without a shop all three slots stay unset and are still
        // passed on.
        for (size_t i = 0; i < items.size(); ++i) {
            if (!itemIds[i].empty()) items[i] = shop->GetItemLook(itemIds[i]);
        }
    }
    TempEquipPlayer(items);
}

void GameController::SetSkinGiftRenderTexture() {
    if (PlayerController* director = Director()) director->PlayerFrameIn();
}

void GameController::PlayerIdle() {
    if (PlayerController* director = Director()) director->PlayerIdle();
}

void GameController::PlayerTriggerIdle() {
    if (PlayerController* director = Director()) director->PlaySelfIdle();
}

void GameController::PlayerAnimShow() {
    if (PlayerController* director = Director()) director->PlayerShow();
}

void GameController::EquipPlayer() {
    // Ignored during a race and while the end panel shows, so the player's look does not change
    // under either of them.
    if (_inGame) return;
    if (const GameScreens* screens = Screens(); screens && screens->IsEndGamePanelActive()) return;
    if (PlayerController* director = Director()) director->EquipPlayer();
}

void GameController::SetEnemiesVisble(bool visible) {
    if (SceneObject* enemies = enemiesNode.Get()) enemies->SetActive(visible);
}

void GameController::ShowPlayerInTexture() {
    if (platform::Camera* camera = _textureCamera.Get()) camera->SetEnabled(true);
}

void GameController::HidePlayerTexture() {
    if (platform::Camera* camera = _textureCamera.Get()) camera->SetEnabled(false);
}

void GameController::CloseSpecialNotice() {
    if (SceneObject* notice = specialNotice.Get()) notice->SetActive(false);
}

void GameController::SetFollowCameraDistance() {
    if (GameCamera* camera = CameraRig()) camera->SetFOV();
}

void GameController::ShowMiniVideo() {
    if (GameScreens* screens = Screens()) screens->ShowMiniVideo();
}

void GameController::CloseMiniVideo() {
    if (GameScreens* screens = Screens()) screens->CloseMiniVideo();
}

void GameController::HideVivoCenterButton() {
    if (GameScreens* screens = Screens()) screens->HideVivoCenterButton();
}

void GameController::Privacy() {
    Zq::CoreManager::Instance().OpenPrivacyPolicy();
}

void GameController::Agreement() {
    Zq::CoreManager::Instance().OpenUserAgreementByWeb();
}

void GameController::ShowVivoCenter() {
    if (VivoCenterPanelController* panel = VivoCenterPanelController::Instance()) panel->Show();
}

void GameController::OpenOppoPush() {
    try {
        SDKManager::Instance().OpenOppoCrossPush();
    } catch (const std::exception& error) {
        // A standard exception from the manager ends here as a log line and does not reach the
        // caller.
        platform::Log::Errorf("GameController: the studio SDK manager is not available: {}", error.what());
    }
}

void GameController::ReloadScene() {
    platform::SceneManager::Current().LoadScene(0);
}

void GameController::Post() {
    // Copied into both callbacks, which use no member, so they still work if the reply comes after
    // this controller is gone.
    const std::string prefix = sign;
    uvo::ServerManager::Instance().PostCheckRequest(
        [prefix](bool succeeded, const std::string& message) {
            platform::Log::Info(prefix + (succeeded ? "True" : "False"));
            platform::Log::Info(prefix + message);
        },
        [prefix](const std::vector<uvo::CheckRequestResponseBoundsLog>& log) {
            for (const auto& entry : log) platform::Log::Info(prefix + entry.dt + " " + entry.desc);
        });
}

void GameController::DebugDesactiveActive(SceneObject& object) {
    // The routine outlives this call, so it gets a reference that can be tested in place of the
    // plain C++ one.
    StartRoutine(DebugHideAndShow(Ref<SceneObject>(&object)));
}

platform::Routine GameController::DebugHideAndShow(Ref<SceneObject> object) {
    if (!object) co_return;
    object->SetActive(false);
    co_await StaticWaits::wfs1;
    // The object may have been destroyed during the wait, hence the second test. hasNoAds is also
    // read only now, and when it is set the object stays hidden.
    if (object && !hasNoAds) object->SetActive(true);
}
