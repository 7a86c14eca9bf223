/*
 * Switches the game between its menu, race display and end screens by activating panels, filling
 * their texts and opening or closing the adverts that belong to them. Init prepares the widgets
 * and shows the menu; ClickOnPlay starts the menu's closing animation, GamePanel shows the race,
 * and one of three end-screen methods shows the result. Delayed calls, routines and advert results
 * can arrive after the screen has changed, so many of them look at the current state again before
 * acting. The saved key count and the pending-advert flag carry state between these calls.
 */
#include "game/screens/flow/UiController.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

#include "channel/bridge/ad/ADManager.h"
#include "channel/bridge/ad/ADUnit.h"
#include "channel/bridge/core/CoreManager.h"
#include "channel/bridge/ui/RewardedAds.h"
#include "channel/features/BulletScreenPanelController.h"
#include "channel/features/CallBoardPanelController.h"
#include "channel/features/LuckyDrawPanelController.h"
#include "channel/features/PopupLimitBoxController.h"
#include "channel/features/VivoCenterPanelController.h"
#include "core/ui/PopupType.h"
#include "game/race/common/CommonTools.h"
#include "game/race/economy/CoinsController.h"
#include "game/race/economy/TimerManager.h"
#include "game/race/flow/GameController.h"
#include "game/race/flow/GameModeItem.h"
#include "game/race/flow/GameShop.h"
#include "game/race/view/CameraController.h"
#include "game/screens/chestroom/EndgameKeyUI.h"
#include "game/screens/skills/NewSubPopupSkillController.h"
#include "game/screens/skills/SubPopupSkillController.h"
#include "platform/device/Screen.h"
#include "platform/log/Log.h"
#include "platform/loop/Host.h"
#include "platform/loop/Time.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/RenderFields.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/routine/Waits.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

SKYDASH_REGISTER_COMPONENT(UiController);

using platform::Ref;
using platform::SceneObject;

const int UiController::Close = platform::Animator::StringToHash("Close");
const int UiController::Swape = platform::Animator::StringToHash("Swape");

namespace {

// Length of the countdown in seconds. OnFrame divides by it, and its three digit windows of one
// second each assume the value 3.
constexpr float kEagleHeadStart = 3.0f;
constexpr float kChickTipsSeconds = 3.0f;
constexpr float kMiniVideoDelay = 0.3f;
constexpr float kModePanelDelay = 0.1f;
constexpr float kTimedExtrasDelay = 0.5f;
constexpr double kChaosButtonDelay = 1.5;
constexpr double kResolutionPeriod = 0.1;

// An unset reference is skipped, so callers can switch widgets that a given scene does not have.
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (SceneObject* target = object.Get()) target->SetActive(active);
}

template <class C>
void SetActive(const Ref<C>& component, bool active) {
    // Switches the whole object that holds the component, not just the component, so anything else
    // on that object goes with it.
    if (C* target = component.Get()) target->Object().SetActive(active);
}

bool ActiveInHierarchy(const Ref<SceneObject>& object) {
    const SceneObject* target = object.Get();
    return target && target->IsActiveInHierarchy();
}

void SetText(const Ref<platform::Text>& text, std::string value) {
    if (platform::Text* target = text.Get()) target->SetText(std::move(value));
}

std::string TextOf(const Ref<platform::Text>& text) {
    const platform::Text* target = text.Get();
    return target ? target->GetText() : std::string();
}

void Fire(const Ref<platform::Animator>& animator, int trigger) {
    if (platform::Animator* target = animator.Get()) target->SetTrigger(trigger);
}

// The panel deactivated and activated again: its entry animation replays.
void Replay(const Ref<SceneObject>& panel) {
    if (SceneObject* target = panel.Get()) {
        // Both calls are needed: activating a panel that is already active would be no change, and
        // nothing would replay.
        target->SetActive(false);
        target->SetActive(true);
    }
}

GameShop* FindShop() {
    platform::Host* host = platform::Host::TryCurrent();
    return host ? host->Scenes().FindObjectOfType<GameShop>(true) : nullptr;
}

}  // namespace

void UiController::Reflect(platform::TypeBuilder<UiController>& type) {
    type.Field("_menuBg", &UiController::_menuBg)
        .Field("_titleLogo", &UiController::_titleLogo)
        .Field("_menuPanel", &UiController::_menuPanel)
        .Field("_menuAnimator", &UiController::_menuAnimator)
        .Field("_textCurrentStageMenu", &UiController::_textCurrentStageMenu)
        .Field("_shopButtonGo", &UiController::_shopButtonGo)
        .Field("_dailyButtonGo", &UiController::_dailyButtonGo)
        .Field("_dailyRaceButton", &UiController::_dailyRaceButton)
        .Field("_btnSkill", &UiController::_btnSkill)
        .Field("_goTextRemaining", &UiController::_goTextRemaining)
        .Field("_activePartGO", &UiController::_activePartGO)
        .Field("_imgLockDaily", &UiController::_imgLockDaily)
        .Field("_imgKeys", &UiController::_imgKeys)
        .Field("_spriteKeyOn", &UiController::_spriteKeyOn)
        .Field("_spriteKeyOff", &UiController::_spriteKeyOff)
        .Field("_objClassic", &UiController::_objClassic)
        .Field("_objGuideClassic", &UiController::_objGuideClassic)
        .Field("_objVivo", &UiController::_objVivo)
        .Field("_gameModeItem", &UiController::_gameModeItem)
        .Field("_mainOppoPush", &UiController::_mainOppoPush)
        .Field("_mainEggButton", &UiController::_mainEggButton)
        .Field("_rectMiniVideo", &UiController::_rectMiniVideo)
        .Field("_textDailyPrice", &UiController::_textDailyPrice)
        .Field("_playDailyRaceButton", &UiController::_playDailyRaceButton)
        .Field("_coinsDailyRaceButton", &UiController::_coinsDailyRaceButton)
        .Field("_coinsDailyRaceButtonGo", &UiController::_coinsDailyRaceButtonGo)
        .Field("_rewardedDailyRaceButtonGo", &UiController::_rewardedDailyRaceButtonGo)
        .Field("_gamePanel", &UiController::_gamePanel)
        .Field("_textCurrentStageGame", &UiController::_textCurrentStageGame)
        .Field("_textPlace", &UiController::_textPlace)
        .Field("_imgFlagIngame", &UiController::_imgFlagIngame)
        .Field("_imgEagleSlider", &UiController::_imgEagleSlider)
        .Field("_imgCountDown", &UiController::_imgCountDown)
        .Field("_objEagleCountDown", &UiController::_objEagleCountDown)
        .Field("_objChicks", &UiController::_objChicks)
        .Field("_objShowChicks", &UiController::_objShowChicks)
        .Field("_spineWaring", &UiController::_spineWaring)
        .Field("_txtChickTips", &UiController::_txtChickTips)
        .Field("_gameEggShow", &UiController::_gameEggShow)
        .Field("_endGamePanel", &UiController::_endGamePanel)
        .Field("_endGameAnimator", &UiController::_endGameAnimator)
        .Field("_textCurrentStageEndGame", &UiController::_textCurrentStageEndGame)
        .Field("_losePanel", &UiController::_losePanel)
        .Field("_winPanel", &UiController::_winPanel)
        .Field("_endgameBackgroundGo", &UiController::_endgameBackgroundGo)
        .Field("_textRankNumber", &UiController::_textRankNumber)
        .Field("_textRankLetter", &UiController::_textRankLetter)
        .Field("_keySteps", &UiController::_keySteps)
        .Field("_openChestRoomGo", &UiController::_openChestRoomGo)
        .Field("_openChestRoomButtonGo", &UiController::_openChestRoomButtonGo)
        .Field("_openChestRoomButton", &UiController::_openChestRoomButton)
        .Field("_rewardedChestRoomButton", &UiController::_rewardedChestRoomButton)
        .Field("_continueButton", &UiController::_continueButton)
        .Field("_objLotteryTips", &UiController::_objLotteryTips)
        .Field("_txtLotteryTips", &UiController::_txtLotteryTips)
        .Field("oppoPush", &UiController::oppoPush)
        .Field("nativeRect", &UiController::nativeRect)
        .Field("_dailyEndGamePanel", &UiController::_dailyEndGamePanel)
        .Field("_dailyEndGameAnimator", &UiController::_dailyEndGameAnimator)
        .Field("_coinsDailyRaceEndGameButton", &UiController::_coinsDailyRaceEndGameButton)
        .Field("_textDailyPriceEndGame", &UiController::_textDailyPriceEndGame)
        .Field("_goTestWithoutPoint", &UiController::_goTestWithoutPoint)
        .Field("_goTestWithPoint", &UiController::_goTestWithPoint)
        .Field("_chaosEndGame", &UiController::_chaosEndGame)
        .Field("_objChaosSuccTitle", &UiController::_objChaosSuccTitle)
        .Field("_objChaosFailTitle", &UiController::_objChaosFailTitle)
        .Field("_btnChaosReward", &UiController::_btnChaosReward)
        .Field("_btnChaosTribleReward", &UiController::_btnChaosTribleReward)
        .Field("_txtChaosReward", &UiController::_txtChaosReward)
        .Field("_toggleChaosTribleReward", &UiController::_toggleChaosTribleReward)
        .Field("_allPopupObjs", &UiController::_allPopupObjs)
        .Field("ResolutionType", &UiController::ResolutionType)
        .Field("ChaosRewardCount", &UiController::ChaosRewardCount);
}

// --- helpers of every screen ---

std::vector<Ref<PopupType>>& UiController::allPopupTypes() {
    // The list is shared: Init adds a marker for each popup object and AnyPopupShowing reads them.
    // It is returned by reference, so what callers add stays in it.
    return PopupType::RunMarkers();
}

bool UiController::AnyPopupShowing() {
    return std::any_of(allPopupTypes().begin(), allPopupTypes().end(), [](const Ref<PopupType>& marker) {
        const PopupType* shown = marker.Get();
        // A marker counts only while it still exists, is not about to be destroyed and says it is
        // showing, so a popup on its way out no longer holds back the mini-video.
        return shown && !shown->IsDestroyPending() && shown->IsShowing;
    });
}

std::string UiController::RankLetter(int place) {
    const int lastTwo = std::abs(place % 100);
    // 11, 12 and 13 take TH in spite of their last digit: place 112 leaves 12 and gives TH, while
    // 21 gives ST and 103 gives RD. The abs is there because % keeps the sign of a negative
    // number.
    if (lastTwo >= 11 && lastTwo <= 13) return "TH";
    switch (lastTwo % 10) {
        case 1:
            return "ST";
        case 2:
            return "ND";
        case 3:
            return "RD";
        default:
            return "TH";
    }
}

std::string UiController::MenuStageText(int stage) {
    // The number shown is one-based and the total is the next hundred above it: stage 41 gives
    // "42/100" and stage 99 gives "100/200". The sum is done in 64 bits so that the largest int
    // stage does not overflow.
    const int64_t n = static_cast<int64_t>(stage) + 1;
    const int64_t m = n / 100 * 100 + 100;
    return std::to_string(n) + "/" + std::to_string(m);
}

void UiController::DelayInvoke(float seconds, std::function<void(UiController&)> action) {
    // The timer holds a Ref instead of this, so an action that falls due after these screens are
    // destroyed, or marked for it, is dropped. The action gets the live object as its argument and
    // need not capture it.
    const Ref<UiController> self(this);
    TimerManager::Instance().AddDelayInvoke(seconds, [self, action = std::move(action)] {
        if (UiController* screens = self.Get(); screens && !screens->IsDestroyPending()) action(*screens);
    });
}

void UiController::OnCreate() {
    HasShowMiniVideo = false;
    WireButtons();
}

void UiController::WireButtons() {
    // A second call would add every listener again, and one click would then run its handler
    // twice.
    if (_wired) return;
    _wired = true;
    const Ref<UiController> self(this);
    auto wire = [&self](const Ref<platform::Button>& button, void (UiController::*handler)()) {
        if (platform::Button* widget = button.Get()) {
            widget->onClick.AddListener([self, handler] {
                if (UiController* screens = self.Get()) (screens->*handler)();
            });
        }
    };
    // One click on the continue button does two things: GoOnClick asks for the advert and
    // ClickOnReturnToMenu starts the closing animation.
    wire(_continueButton, &UiController::GoOnClick);
    wire(_continueButton, &UiController::ClickOnReturnToMenu);
    wire(_btnChaosReward, &UiController::ChaosReward);
    wire(_btnChaosTribleReward, &UiController::ChaosTribleReward);
    if (const SceneObject* skills = _btnSkill.Get()) {
        wire(Ref<platform::Button>(skills->GetComponent<platform::Button>()), &UiController::PopupSkillWindow);
    }
    if (platform::Toggle* toggle = _toggleChaosTribleReward.Get()) {
        toggle->onValueChanged.AddListener([self](bool isOn) {
            if (UiController* screens = self.Get()) screens->ChaosRewardToggleChange(isOn);
        });
    }
    // The daily race's coin retries, on the menu and on the daily end screen.
    for (const Ref<platform::Button>* button : {&_coinsDailyRaceButton, &_coinsDailyRaceEndGameButton}) {
        if (platform::Button* widget = button->Get()) {
            widget->onClick.AddListener([] {
                // The game controller is looked up at the click, so it need not exist yet while
                // the buttons are wired.
                if (GameController* game = GameController::Instance()) game->BuyDailyChance();
            });
        }
    }
}

// --- start-up and the menu ---

void UiController::Init(int stage) {
    // The markers are in place before MenuPanel runs, because the mini-video it schedules asks
    // AnyPopupShowing first.
    for (const Ref<SceneObject>& object : _allPopupObjs) {
        if (SceneObject* popup = object.Get())
            allPopupTypes().push_back(Ref<PopupType>(&popup->AddComponent<PopupType>()));
    }
    MenuPanel(stage);
    if (GameModeItem* modes = _gameModeItem.Get()) modes->Init();
    if (const CoinsController* wallet = CoinsController::Instance()) {
        SetText(_textDailyPrice, std::to_string(wallet->GetDailyPrice()));
        SetText(_textDailyPriceEndGame, std::to_string(wallet->GetDailyPrice()));
    }
    // At start-up the key images come from the cached count; after a classic race EndGamePanel
    // sets them from the count it is given.
    ShowKeyImages(GameController::ReadCachedKeys());
    if (stage > 2) StartBulletScreenRoutine();
    if (Zq::CoreManager::Instance().GetChannel() == "huawei") {
        if (platform::Image* logo = _titleLogo.Get()) {
            // The logo changes only when the sprite loads; otherwise the one already set stays.
            if (auto sprite = platform::SpriteLibrary::Current().Load("logo_tupow")) logo->SetSprite(sprite);
        }
    }
    // The routine never ends by itself, so a second Init must not start another one beside it.
    if (!_resolutionCheck.IsRunning()) _resolutionCheck = StartRoutine(CheckResolution());
}

void UiController::ShowKeyImages(int keys) {
    for (size_t i = 0; i < _imgKeys.size(); ++i) {
        if (platform::Image* image = _imgKeys[i].Get()) {
            // With 2 keys, images 0 and 1 get the lit sprite and the rest the dark one. A count of
            // 0 darkens them all, and a count above the number of images lights them all.
            image->SetSprite(static_cast<int>(i) < keys ? _spriteKeyOn : _spriteKeyOff);
        }
    }
}

platform::Routine UiController::CheckResolution() {
    for (;;) {
        const int height = platform::Screen::Height();
        // The type is 1 for wide screens and 0 for tall ones: 1536 by 2048 is 0.75 and gives 1,
        // 1080 by 1920 is about 0.56 and gives 0. The height test comes first, so a height of 0
        // gives type 0 without a division.
        const int type = height > 0 && static_cast<double>(platform::Screen::Width()) / height > 0.7 ? 1 : 0;
        if (type != ResolutionType) {
            ResolutionType = type;
            platform::Log::Info("CheckResolution");
        }
        co_await platform::WaitRealSeconds(kResolutionPeriod);
    }
}

void UiController::MenuPanel(int stage) {
    SetActive(_endgameBackgroundGo, false);
    // The two special tracks have stage values that are not the player's progress. The cached
    // stage takes their place before the texts and the tutorial check below use the number.
    if (stage == GameController::kChickTrack || stage == GameController::kEagleTrack) {
        stage = GameController::ReadCachedStage();
    }
    const int64_t n = static_cast<int64_t>(stage) + 1;
    SetText(_textCurrentStageMenu, MenuStageText(stage));
    SetText(_textCurrentStageGame, std::to_string(n));
    // Copied from the menu's text, which therefore has to be set first.
    SetText(_textCurrentStageEndGame, TextOf(_textCurrentStageMenu));

    SetActive(_menuPanel, true);
    SetActive(_gamePanel, false);
    SetActive(_endGamePanel, false);
    SetActive(_dailyEndGamePanel, false);
    // As n is one-based, stages 0 and 1 are the tutorial and stage 2 is the first with the full
    // menu.
    const bool pastTutorial = n > 2;
    for (const Ref<SceneObject>* object :
         {&_menuBg, &_shopButtonGo, &_dailyButtonGo, &_btnSkill, &_objClassic, &_mainEggButton}) {
        SetActive(*object, pastTutorial);
    }
    SetActive(_objGuideClassic, n < 3);
    GameController* game = GameController::Instance();
    SetActive(_objVivo, game && game->IsVivoVersion() && pastTutorial);

    HideNative();
    // Whether the menu is still open is not decided here: ShowMiniVideo checks it when the delay
    // has passed.
    if (pastTutorial) DelayInvoke(kMiniVideoDelay, [](UiController& screens) { screens.ShowMiniVideo(); });

    if (GameModeItem* modes = _gameModeItem.Get()) modes->Hide();
    // The mode panel is hidden at once and comes back after a short delay. pastTutorial is
    // captured by value, so the stage of this call decides, whatever happens in between.
    DelayInvoke(kModePanelDelay, [pastTutorial](UiController& screens) {
        if (!pastTutorial) return;
        if (GameModeItem* modes = screens._gameModeItem.Get()) modes->Show();
    });

    if (game) {
        // The menu hides the opponents at every stage, and shows the player only during the
        // tutorial, when n is 1 or 2.
        game->SetEnemiesVisble(false);
        game->SetPlayerVisble(n < 3);
    }

    SetActive(_mainOppoPush, false);
    const bool audit = Zq::CoreManager::Instance().GetAuditSwitch();
    platform::Log::Info("======> oppo push " + std::to_string(n) + " " + (audit ? "True" : "False"));
    // These lines only log the audit switch; the push object was hidden above and stays hidden
    // whatever the switch says.
    if (!audit && pastTutorial) platform::Log::Info("======> succ oppo push");

    if (platform::Image* lock = _imgLockDaily.Get()) lock->SetEnabled(!pastTutorial);
    if (platform::Button* daily = _dailyRaceButton.Get()) daily->SetInteractable(pastTutorial);
    SetActive(_activePartGO, pastTutorial);
    SetActive(_goTextRemaining, pastTutorial);
    // The tutorial menu ends here, without a banner, bullet screen or timed popups.
    if (!pastTutorial) return;

    Zq::ADManager::Instance().OpenAd(Zq::ADUnit::Banner);
    StartBulletScreenRoutine();
    DelayInvoke(kTimedExtrasDelay, [](UiController& screens) { screens.ShowTimedExtras(); });
    // The routine's one effect is to hide this button, so it is started only while the button is
    // active, and not while an earlier wait is still running.
    if (ActiveInHierarchy(_objVivo) && !_vivoButtonWait.IsRunning())
        _vivoButtonWait = StartRoutine(VivoButtonRoutine());
}

void UiController::ShowTimedExtras() {
    GameController* game = GameController::Instance();
    const GameShop* shop = FindShop();
    // The state is read when the delay has passed. A player who has opened the daily view or the
    // shop by then does not get the limit box, while the two panels below do not depend on that.
    const bool dailyView = game && game->IsDailyModeActive();
    if (!dailyView && !(shop && shop->IsShopCanvasActive())) {
        if (PopupLimitBoxController* box = PopupLimitBoxController::Instance()) box->Show();
    }
    if (game && game->IsVivoVersion()) {
        if (VivoCenterPanelController* vivo = VivoCenterPanelController::Instance()) vivo->AutoShow();
    }
    if (CallBoardPanelController* board = CallBoardPanelController::Instance()) board->Show();
}

void UiController::StartBulletScreenRoutine() {
    // One wait at a time: a channel without the panel would otherwise gather one more at every return to the menu.
    if (!_bulletScreenWait.IsRunning()) _bulletScreenWait = StartRoutine(BulletScreenRoutine());
}

platform::Routine UiController::BulletScreenRoutine() {
    const platform::WaitUntil exists([] { return BulletScreenPanelController::Instance() != nullptr; });
    co_await exists;
    // The instance is fetched again after the wait, since the condition only said that it existed
    // when it was tested.
    if (BulletScreenPanelController* bullets = BulletScreenPanelController::Instance()) bullets->Show();
}

platform::Routine UiController::VivoButtonRoutine() {
    const platform::WaitUntil ready([] {
        // The gift's state is asked for only once the panel exists and its reward item is known.
        // Until then the button stays as MenuPanel left it.
        const VivoCenterPanelController* vivo = VivoCenterPanelController::Instance();
        return vivo && vivo->RewardShopItem().has_value();
    });
    co_await ready;
    const VivoCenterPanelController* vivo = VivoCenterPanelController::Instance();
    if (vivo && vivo->IsGiftUnlock()) SetActive(_objVivo, false);
}

void UiController::ShowKeys(int keys) {
    // Kept so that ReplayEndScreens can set the same steps again later, when the caller's count is
    // no longer at hand.
    _endKeys = keys;
    // Every step that exists is set, so no count of keys (none after a loss, more than the steps) reads outside.
    for (size_t i = 0; i < _keySteps.size(); ++i) {
        EndgameKeyUI* step = _keySteps[i].Get();
        if (!step) continue;
        const int index = static_cast<int>(i);
        step->SetState(index < keys);
        // With 2 keys, steps 0 and 1 show and only step 1 animates. With 0 keys the comparison is
        // with -1, which no index equals, so no step animates.
        step->ActivateAnim(index == keys - 1);
    }
}

void UiController::KeyClose() {
    // Gives the same images as ShowKeyImages(0); the end screen's key steps and the saved count
    // are left alone.
    for (const Ref<platform::Image>& key : _imgKeys) {
        if (platform::Image* image = key.Get()) image->SetSprite(_spriteKeyOff);
    }
}

void UiController::HideVivoCenterButton() {
    SetActive(_objVivo, false);
}

void UiController::ClickOnPlay() {
    SetActive(_menuBg, false);
    const GameController* game = GameController::Instance();
    if (platform::Image* flag = _imgFlagIngame.Get()) flag->SetEnabled(game && game->IsDailyModeActive());
    // This only triggers the closing animation. The menu panel itself stays active until GamePanel
    // switches it off.
    Fire(_menuAnimator, Close);
}

bool UiController::IsMenuActive() const {
    return ActiveInHierarchy(_menuPanel);
}

// --- the race HUD ---

void UiController::GamePanel(PlayMode mode) {
    SetActive(_menuPanel, false);
    SetActive(_gamePanel, true);
    // The stage number and the place belong to the normal mode; any other mode hides both.
    const bool normal = mode == PlayMode::normal;
    SetActive(_textCurrentStageGame, normal);
    SetActive(_textPlace, normal);
    // Besides closing the advert, this stops an opening that still waits for its frame, which
    // would otherwise put the advert over the race.
    CloseMiniVideo();
}

void UiController::SetGameEggVisible(bool visible) {
    SetActive(_gameEggShow, visible);
}

void UiController::UIWarning(bool active) {
    SetActive(_spineWaring, active);
}

void UiController::ShowChickTips() {
    SetActive(_txtChickTips, true);
    DelayInvoke(kChickTipsSeconds, [](UiController& screens) { SetActive(screens._txtChickTips, false); });
}

void UiController::SetChickIconActive(bool group, bool icons) {
    SetActive(_objChicks, group);
    // When the group is hidden, the icons keep their own states and the icons argument is not
    // used.
    if (!group) return;
    for (const Ref<SceneObject>& icon : _objShowChicks) SetActive(icon, icons);
}

void UiController::SetChickState(bool state) {
    for (const Ref<SceneObject>& icon : _objShowChicks) {
        SceneObject* target = icon.Get();
        // Changes at most one icon per call, the first whose state differs. With three icons on,
        // three calls with false switch them off from first to last and a fourth does nothing. The
        // test uses the icon's own flag, so a hidden group does not affect it.
        if (target && target->IsActiveSelf() != state) {
            target->SetActive(state);
            return;
        }
    }
}

void UiController::ShowEagleCountDown() {
    SetActive(_objEagleCountDown, true);
    if (platform::Image* fill = _imgEagleSlider.Get()) fill->SetFillAmount(0);
    // A call during a running countdown starts it again from the full length.
    _curEagleCountDown = kEagleHeadStart;
    _isEagleCountDownShow = true;
}

void UiController::OnFrame() {
    if (!_isEagleCountDownShow) return;
    _curEagleCountDown -= static_cast<float>(platform::Time::DeltaTime());
    const float left = _curEagleCountDown;
    if (platform::Image* fill = _imgEagleSlider.Get()) {
        // With 1.5 seconds left the fill is (3 - 1.5) / 3 = 0.5. The last frame usually goes past
        // zero, for example to -0.1, and the clamp cuts the resulting 1.03 to 1.
        fill->SetFillAmount(std::clamp((kEagleHeadStart - left) / kEagleHeadStart, 0.0f, 1.0f));
    }
    // All digits go off before one is chosen, so no digit of an earlier second stays beside the
    // new one.
    for (const Ref<platform::Image>& digit : _imgCountDown) SetActive(digit, false);
    auto showDigit = [this](size_t index) {
        if (index < _imgCountDown.size()) SetActive(_imgCountDown[index], true);
    };
    // Each window includes its upper end: exactly 2 seconds left already belongs to the second
    // image. At 0 or below none is shown and the countdown ends.
    if (left > 2 && left <= 3) {
        showDigit(0);
    } else if (left > 1 && left <= 2) {
        showDigit(1);
    } else if (left > 0 && left <= 1) {
        showDigit(2);
    }
    if (left <= 0) {
        SetActive(_objEagleCountDown, false);
        _isEagleCountDownShow = false;
    }
}

// --- the end screens ---

void UiController::EndGamePanel(bool win, int place, int keys, bool chestRoomUnlocked) {
    platform::Log::Info("end game");
    SetActive(_endgameBackgroundGo, true);
    SetText(_textRankNumber, std::to_string(place));
    SetText(_textRankLetter, RankLetter(place));
    SetActive(_gamePanel, false);
    SetActive(_endGamePanel, true);
    ShowNative();
    SetActive(_losePanel, !win);
    SetActive(_winPanel, win);
    ShowKeys(keys);
    ShowKeyImages(keys);

    // Made clickable for every end screen, whatever state an earlier one left the button in.
    if (platform::Button* open = _openChestRoomButton.Get()) open->SetInteractable(true);
    SetActive(_openChestRoomButtonGo, chestRoomUnlocked);
    SetActive(_openChestRoomButton, chestRoomUnlocked);
    SetActive(_openChestRoomGo, chestRoomUnlocked);
    // An unlocked room leaves opening it as the way on, so the continue button is hidden too. A
    // locked room shows the continue button, and the advert button beside it only when that advert
    // is ready.
    SetActive(_rewardedChestRoomButton,
              !chestRoomUnlocked && Zq::ADManager::Instance().IsAdReady(Zq::ADUnit::Video_EndGame_level_win_mfzs));
    SetActive(_continueButton, !chestRoomUnlocked);

    SetActive(_objLotteryTips, false);
    const GameController* game = GameController::Instance();
    if (game && game->IsVessaVersion() && game->GetCurrentStage() > 2) {
        if (const LuckyDrawPanelController* luckyDraw = LuckyDrawPanelController::Instance()) {
            const std::string tips = luckyDraw->ShowLeftWinTimesForLotteryTips(win);
            SetText(_txtLotteryTips, tips);
            // An empty text hides the tips, so no blank box is left on the screen.
            SetActive(_objLotteryTips, !tips.empty());
        }
    }

    SetActive(oppoPush, false);
    // On this channel the advert opens together with the end screen. GoOnClick returns early for
    // the same channel, so the continue button does not ask for it a second time.
    if (Zq::CoreManager::Instance().GetChannel() == "oppo") {
        const Ref<UiController> self(this);
        Zq::ADManager::Instance().OpenAd(Zq::ADUnit::Int_ContinueClassic_level_win,
                                         [self](Zq::ADResult result, const Zq::ADParam*) {
                                             // The result may come after these screens are
                                             // destroyed, so they are reached through the Ref.
                                             UiController* screens = self.Get();
                                             if (!screens) return;
                                             if (result == Zq::ADResult::Success) {
                                                 // The player may have left the end screen meanwhile: it does
                                                 // not come back over the menu.
                                                 screens->ReplayEndScreens();
                                             } else {
                                                 Orvane::Tools::UI::RewardedAds::ShowToast(Zq::ADUnit::NotReadyToast);
                                             }
                                         });
    }
}

std::string UiController::ShownPlace() const {
    // The rank texts keep the last race's values after the panel closes, so they count only while
    // it is active. Place 3 then gives "3RD".
    if (!IsEndGamePanelActive()) return "";
    return TextOf(_textRankNumber) + TextOf(_textRankLetter);
}

std::string UiController::ShownMenuStage() const {
    return TextOf(_textCurrentStageMenu);
}

bool UiController::IsChaosWinShown() const {
    return IsChaosEndGamePanelActive() && ActiveInHierarchy(_objChaosSuccTitle);
}

std::string UiController::ShownChaosReward() const {
    return TextOf(_txtChaosReward);
}

void UiController::DailyEndGamePanel(GameDailyRace& /*dailyRace*/) {
    // A finished daily race offers the coin and advert retries in place of the play button.
    SetButtonDailyGo(false);
    SetActive(_gamePanel, false);
    SetActive(_dailyEndGamePanel, true);
    ShowNative();
    if (Zq::CoreManager::Instance().GetChannel() == "oppo") {
        // No callback is passed, so the result of this advert changes nothing on the screen.
        Zq::ADManager::Instance().OpenAd(Zq::ADUnit::Int_ContinuseDailyRace_extra_win);
    }
}

void UiController::ClickOnReturnToMenu() {
    // Anything other than an active classic end screen is taken to be the daily one. Only the
    // closing animation starts here; the panels are switched off by CloseEndGame or MenuPanel.
    if (IsEndGamePanelActive()) {
        Fire(_endGameAnimator, Close);
    } else {
        Fire(_dailyEndGameAnimator, Close);
    }
}

void UiController::CloseEndGame() {
    platform::Log::Info("CloseEndGame");
    SetActive(_endGamePanel, false);
    HideNative();
}

bool UiController::IsEndGamePanelActive() const {
    return ActiveInHierarchy(_endGamePanel);
}

bool UiController::IsDailyRaceEndPanelActive() const {
    return ActiveInHierarchy(_dailyEndGamePanel);
}

bool UiController::IsChaosEndGamePanelActive() const {
    return ActiveInHierarchy(_chaosEndGame);
}

void UiController::GoOnClick() {
    if (Zq::CoreManager::Instance().GetChannel() == "oppo") return;
    Zq::ADManager::Instance().OpenAd(Zq::ADUnit::Int_ContinueClassic_level_win);
}

void UiController::ShowNative() {
    // Without a rectangle to place it in, the advert is not asked for at all. HideNative closes it
    // by the same name.
    if (const platform::RectTransform* rect = nativeRect.Get()) {
        Zq::ADManager::Instance().OpenYsAdWhenReady(*rect, kNativeAdvert);
    }
}

void UiController::HideNative() {
    Zq::ADManager::Instance().CloseAd(kNativeAdvert);
}

void UiController::ReplayEndScreens() {
    if (IsEndGamePanelActive()) {
        Replay(_endGamePanel);
        // The steps are set after the replay, from the saved count, so the newest step gets its
        // unlock flag once more on the reactivated panel.
        ShowKeys(_endKeys);
    }
    if (IsDailyRaceEndPanelActive()) Replay(_dailyEndGamePanel);
}

void UiController::OnFocus(bool hasFocus) {
    // Only the return to the game matters, here and in OnPause. With no end screen open the replay
    // finds no active panel and does nothing.
    if (hasFocus) ReplayEndScreens();
}

void UiController::OnPause(bool paused) {
    if (!paused) ReplayEndScreens();
}

// --- the daily view ---

void UiController::SetButtonDailyGo(bool active) {
    // A new try that becomes available while the daily end screen is open closes that screen
    // first. The play button and the two retry buttons then always show as opposites.
    if (active && IsDailyRaceEndPanelActive()) ClickOnReturnToMenu();
    SetActive(_playDailyRaceButton, active);
    SetActive(_coinsDailyRaceButtonGo, !active);
    SetActive(_rewardedDailyRaceButtonGo, !active);
}

void UiController::SetDailyCoinsRetry(bool interactable) {
    // The menu's retry button and the one on the daily end screen are set together, so they cannot
    // disagree about whether a retry can be bought.
    if (platform::Button* button = _coinsDailyRaceButton.Get()) button->SetInteractable(interactable);
    if (platform::Button* button = _coinsDailyRaceEndGameButton.Get()) button->SetInteractable(interactable);
}

void UiController::SetDailyCanvasActive(bool active) {
    if (CameraController* camera = CameraController::Instance()) {
        if (active) {
            camera->EnableShopCamera();
        } else {
            camera->CloseAllCamera();
        }
    }
    // The same trigger fires for opening and closing; the flag only chooses the camera. Without a
    // camera controller the animation still runs.
    Fire(_menuAnimator, Swape);
}

void UiController::TriggerSwape() {
    Fire(_menuAnimator, Swape);
}

void UiController::ActiveByABTest(bool withPoint) {
    for (const Ref<SceneObject>& object : _goTestWithPoint) SetActive(object, withPoint);
    // The two groups are opposites. An object listed in both would keep the value from this second
    // loop.
    for (const Ref<SceneObject>& object : _goTestWithoutPoint) SetActive(object, !withPoint);
}

void UiController::ShowSkillOrSkinGift(std::function<void()> continuation) {
    // The race starts when the popup closes (its exit button, or the advert's transform), or at once without it.
    NewSubPopupSkillController* popup = NewSubPopupSkillController::Instance();
    if (popup && popup->HasVideoUse()) {
        // The continuation is moved into the popup, which runs it later, so this path has to
        // return without calling it.
        popup->Show(std::move(continuation));
        return;
    }
    // An empty std::function throws when called, so a caller that passes none must not reach the
    // call.
    if (continuation) continuation();
}

void UiController::PopupSkillWindow() {
    if (SubPopupSkillController* popup = SubPopupSkillController::Instance()) popup->Show();
}

// --- the chaos end screen ---

void UiController::ChaosEndGamePanel(bool isWin) {
    SetActive(_chaosEndGame, true);
    SetActive(_objChaosSuccTitle, isWin);
    SetActive(_objChaosFailTitle, !isWin);
    // The amount is kept in the field because the text, the toggle and the later grants all work
    // from it.
    ChaosRewardCount = isWin ? kChaosWinReward : kChaosLossReward;
    // A new end screen starts with no advert under way; a flag left over from an earlier one would
    // make its buttons ignore every press.
    _chaosAdPending = false;
    SetText(_txtChaosReward, std::to_string(ChaosRewardCount));
    // Switched off without notifying, as the text above already shows the plain amount and the
    // toggle's listener has nothing to update.
    if (platform::Toggle* toggle = _toggleChaosTribleReward.Get()) toggle->SetIsOnWithoutNotify(false);
    if (Zq::ADManager::Instance().IsAdReady(kChaosTripleAdvert)) {
        // With the advert ready, the triple button stands alone at first and the plain one follows
        // after 1.5 seconds. Without it, the plain button is there at once and no triple is
        // offered.
        SetActive(_btnChaosTribleReward, true);
        SetActive(_btnChaosReward, false);
        StartRoutine(DelayShowChaosButton());
    } else {
        SetActive(_btnChaosReward, true);
        SetActive(_btnChaosTribleReward, false);
    }
    const std::array<int32_t, 4> rect = CommonTools::GetNativeAdPosAndSize();
    Zq::ADManager::Instance().OpenAd(kNativeAdvert, rect[0], rect[1], rect[2], rect[3]);
}

platform::Routine UiController::DelayShowChaosButton() {
    co_await platform::WaitSeconds(kChaosButtonDelay);
    SetActive(_btnChaosReward, true);
}

void UiController::ChaosRewardToggleChange(bool isOn) {
    // The product is taken in 64 bits, so tripling a large count does not overflow. A count of 50
    // shows "150" with the toggle on and "50" with it off.
    SetText(_txtChaosReward, std::to_string(isOn ? 3 * static_cast<int64_t>(ChaosRewardCount) : ChaosRewardCount));
}

void UiController::GrantChaosCoins(int64_t amount) {
    // The amount is limited before it is narrowed, because a plain cast of 3000000000 would not
    // keep the value; it becomes 2147483647 instead.
    const auto clamped = static_cast<int32_t>(
        std::clamp<int64_t>(amount, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    if (CoinsController* wallet = CoinsController::Instance()) wallet->AddCoins(clamped);
}

void UiController::CloseChaosEndGame() {
    SetActive(_chaosEndGame, false);
    // Callers grant the coins before they come here, so the reward is already in the wallet when
    // the menu is shown.
    if (GameController* game = GameController::Instance()) game->GoToMenu(true);
    Zq::ADManager::Instance().CloseAd(kNativeAdvert);
}

void UiController::OpenChaosTripleAdvert(bool turnToggleOff) {
    // Set before the advert is opened, so that a result delivered during the call itself is
    // accepted and not taken for an old one.
    _chaosAdPending = true;
    const Ref<UiController> self(this);
    Zq::ADManager::Instance().OpenAd(
        kChaosTripleAdvert, [self, turnToggleOff](Zq::ADResult result, const Zq::ADParam*) {
            UiController* screens = self.Get();
            // The flag is cleared at the first result, so a second callback for the same advert
            // finds it false and grants nothing.
            if (!screens || !screens->_chaosAdPending) return;
            screens->_chaosAdPending = false;
            if (result == Zq::ADResult::Success) {
                screens->GrantChaosCoins(3 * static_cast<int64_t>(screens->ChaosRewardCount));
                screens->CloseChaosEndGame();
                return;
            }
            Orvane::Tools::UI::RewardedAds::ShowToast(Zq::ADUnit::NotReadyToast);
            // The screen stays, with the plain reward still there to take.
            if (turnToggleOff) {
                // Unlike the silent reset in ChaosEndGamePanel, this goes through the toggle's
                // listener, which puts the text back to the plain amount.
                if (platform::Toggle* toggle = screens->_toggleChaosTribleReward.Get()) toggle->SetIsOn(false);
            }
        });
}

void UiController::ChaosReward() {
    // While an advert's result is awaited, all three reward handlers ignore presses. Otherwise the
    // plain reward could be taken first and the tripled one added to it.
    if (_chaosAdPending) return;
    const platform::Toggle* toggle = _toggleChaosTribleReward.Get();
    // With the toggle on, this button also leads to the advert, and a failed advert turns the
    // toggle off so that the next press takes the plain reward.
    if (toggle && toggle->IsOn()) {
        OpenChaosTripleAdvert(true);
        return;
    }
    GrantChaosCoins(ChaosRewardCount);
    CloseChaosEndGame();
}

void UiController::ChaosNormalReward() {
    if (_chaosAdPending) return;
    // Grants the plain amount whatever the toggle says, unlike ChaosReward.
    GrantChaosCoins(ChaosRewardCount);
    CloseChaosEndGame();
}

void UiController::ChaosTribleReward() {
    if (_chaosAdPending) return;
    // The toggle is left as it is if the advert fails, because this button did not depend on it.
    OpenChaosTripleAdvert(false);
}

// --- the mini-video advert ---

void UiController::ShowMiniVideo() {
    // This runs after a delay, so the player may have left the menu or opened a popup meanwhile.
    // Nothing is shown then, and the flag is not set.
    if (AnyPopupShowing() || !IsMenuActive()) return;
    HasShowMiniVideo = true;
    SetActive(_rectMiniVideo, true);
    if (!_miniVideoOpening.IsRunning()) _miniVideoOpening = StartRoutine(OpenMiniVideoNextFrame());
}

platform::Routine UiController::OpenMiniVideoNextFrame() {
    // The frame was activated just before this routine started; its rectangle is read one frame
    // later, when the advert is placed in it.
    co_await platform::NextFrame{};
    if (const platform::RectTransform* frame = _rectMiniVideo.Get()) {
        Zq::ADManager::Instance().OpenYsAdWhenReady(*frame, kMiniVideoAdvert);
    }
}

void UiController::CloseMiniVideo() {
    HasShowMiniVideo = false;
    Zq::ADManager::Instance().CloseAd(kMiniVideoAdvert);
    SetActive(_rectMiniVideo, false);
    // Without this, an opening still waiting for the next frame would ask for the advert again
    // after it was closed here.
    StopRoutine(_miniVideoOpening);
}
