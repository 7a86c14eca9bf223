/*
 * Turns taps on the menu's mode buttons into launches through the game controller and picks which
 * daily offer the player sees. Init routes the buttons to OnBtnClick, which branches on the
 * identity of the tapped one. Show refreshes the key images and restarts a routine that waits for
 * the daily race before it chooses an offer. The free, coin and advert routes share StartDailyTry.
 * The game and the daily race are looked up at each use instead of being held, so callers check
 * them for null.
 */
#include "game/race/flow/GameModeItem.h"

#include "channel/bridge/ad/ADManager.h"
#include "channel/bridge/ui/RewardedAds.h"
#include "channel/features/RandomMatchPanelController.h"
#include "game/race/flow/GameController.h"
#include "game/race/flow/GameDailyRace.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/RenderFields.h"
#include "platform/routine/Waits.h"

SKYDASH_REGISTER_COMPONENT(GameModeItem);

using Orvane::Tools::UI::RewardedAds;
using Orvane::Tools::UI::RewardedButtonLock;
using platform::Ref;

void GameModeItem::Reflect(platform::TypeBuilder<GameModeItem>& type) {
    type.Field("_btnStartChaosMode", &GameModeItem::_btnStartChaosMode)
        .Field("_btnStartDailyMode", &GameModeItem::_btnStartDailyMode)
        .Field("_btnCoinStartDailyMode", &GameModeItem::_btnCoinStartDailyMode)
        .Field("_btnVideoStartDailyMode", &GameModeItem::_btnVideoStartDailyMode)
        .Field("_btnCoinSkipStartDailyMode", &GameModeItem::_btnCoinSkipStartDailyMode)
        .Field("_btnVideoSkipStartDailyMode", &GameModeItem::_btnVideoSkipStartDailyMode)
        .Field("_imgKeys", &GameModeItem::_imgKeys)
        .Field("_sp_KeyOn", &GameModeItem::_sp_KeyOn)
        .Field("_sp_KeyOff", &GameModeItem::_sp_KeyOff)
        .Field("_btnStartClassic", &GameModeItem::_btnStartClassic);
}

GameController* GameModeItem::Game() const {
    return GameController::Instance();
}

GameDailyRace* GameModeItem::Daily() const {
    GameController* game = Game();
    return game ? game->DailyRace() : nullptr;
}

void GameModeItem::SetShown(const Ref<platform::Button>& button, bool shown) {
    if (platform::Button* widget = button.Get()) widget->Object().SetActive(shown);
}

void GameModeItem::Init() {
    // A second pass would add a second listener to each button, and one tap would then run
    // OnBtnClick twice.
    if (_handlersAdded) return;
    _handlersAdded = true;
    const Ref<GameModeItem> self(this);
    for (const Ref<platform::Button>* button :
         {&_btnStartChaosMode, &_btnStartDailyMode, &_btnCoinStartDailyMode, &_btnVideoStartDailyMode,
          &_btnCoinSkipStartDailyMode, &_btnVideoSkipStartDailyMode, &_btnStartClassic}) {
        platform::Button* widget = button->Get();
        if (!widget) continue;
        // The listener keeps checked references to the panel and the button, so a click that
        // arrives after either is gone does nothing.
        const Ref<platform::Button> target(widget);
        widget->onClick.AddListener([self, target] {
            if (self && target) self->OnBtnClick(*target);
        });
    }
    // The advert buttons keep the pending guard of a rewarded button.
    for (const Ref<platform::Button>* button : {&_btnVideoStartDailyMode, &_btnVideoSkipStartDailyMode}) {
        platform::Button* widget = button->Get();
        // OpenAdvertFor plays nothing for a button without this lock; a lock already on the button
        // is kept.
        if (widget && !widget->GetComponent<RewardedButtonLock>()) widget->Object().AddComponent<RewardedButtonLock>();
    }
}

void GameModeItem::Show() {
    Object().SetActive(true);
    ShowKeys();
    // A routine still waiting from an earlier Show would otherwise run beside the new one, and
    // both would choose a button.
    StopRoutine(_dailyButtonRoutine);
    _dailyButtonRoutine = StartRoutine(DailyButtonRoutine());
}

void GameModeItem::Hide() {
    Object().SetActive(false);
}

void GameModeItem::ShowKeys() {
    const int keys = GameController::ReadCachedKeys();
    for (size_t i = 0; i < _imgKeys.size(); ++i) {
        if (platform::Image* image = _imgKeys[i].Get()) {
            // With 2 keys, images 0 and 1 are on and image 2 is off; more keys than images simply
            // turn them all on.
            image->SetSprite(static_cast<int>(i) < keys ? _sp_KeyOn : _sp_KeyOff);
        }
    }
}

platform::Routine GameModeItem::DailyButtonRoutine() {
    // Hiding comes before the first wait, so an offer from an earlier showing does not stay
    // tappable while the daily race sets up.
    for (const Ref<platform::Button>* button : {&_btnStartDailyMode, &_btnCoinStartDailyMode, &_btnVideoStartDailyMode,
                                                &_btnCoinSkipStartDailyMode, &_btnVideoSkipStartDailyMode}) {
        SetShown(*button, false);
    }
    // Named first: g++ 12 mishandles a lambda written inside a co_await expression.
    const platform::WaitUntil dailyExists([this] { return Daily() != nullptr; });
    co_await dailyExists;
    const platform::WaitUntil dailySetUp([this] {
        const GameDailyRace* daily = Daily();
        return daily && daily->IsSetupFinish();
    });
    co_await dailySetUp;
    // Fetched again after the waits; if either is gone, the routine ends with the daily buttons
    // hidden.
    GameDailyRace* daily = Daily();
    GameController* game = Game();
    if (!daily || !game) co_return;
    const int32_t coins = game->CurrentCoins();
    Zq::ADManager& adverts = Zq::ADManager::Instance();
    // The advert is offered only when coins fall short and one is ready. For a price of 500, 500
    // coins enable the coin button; 300 coins show the video button, or a disabled coin button
    // when no advert is ready.
    auto offer = [](const Ref<platform::Button>& coinButton, const Ref<platform::Button>& videoButton, bool enough,
                    bool advertReady) {
        if (enough || !advertReady) {
            SetShown(coinButton, true);
            if (platform::Button* widget = coinButton.Get()) widget->SetInteractable(enough);
        } else {
            SetShown(videoButton, true);
        }
    };
    // The order matters: an available try wins even on a finished day, and a skip is offered only
    // once that try is gone.
    if (daily->CanRace()) {
        SetShown(_btnStartDailyMode, true);
    } else if (daily->IsFinishCurDay()) {
        const bool enough = coins >= GameController::kDailySkipPrice;
        offer(_btnCoinSkipStartDailyMode, _btnVideoSkipStartDailyMode, enough,
              !enough && adverts.IsAdReady(kSkipAdvert));
    } else {
        const bool enough = coins >= GameController::kDailyTryPrice;
        offer(_btnCoinStartDailyMode, _btnVideoStartDailyMode, enough,
              !enough && adverts.IsAdReady(GameController::kDailyTryAdvert));
    }
    daily->ShowDailyRaceProgress();
}

bool GameModeItem::StartDailyTry() {
    GameController* game = Game();
    if (!game) return false;
    // ClickOnDailyRaces is a toggle, so calling it with the daily view already active would leave
    // that view.
    if (!game->IsDailyModeActive()) {
        if (GameDailyRace* daily = Daily()) daily->ClickOnDailyRaces();
    }
    game->PlayDailyMode();
    return game->LaunchGame();
}

void GameModeItem::OpenAdvertFor(const Ref<platform::Button>& button, const char* advert, bool skipDay) {
    platform::Button* widget = button.Get();
    RewardedButtonLock* lock = widget ? widget->GetComponent<RewardedButtonLock>() : nullptr;
    if (!lock) return;
    const Ref<GameModeItem> self(this);
    RewardedAds::OpenFor(*lock, advert, [self, skipDay] {
        if (!self) return;
        GameController* game = self->Game();
        GameDailyRace* daily = self->Daily();
        if (!game || !daily) return;
        // The skip is applied before the launch check, so it holds even when the start has to be
        // kept for later.
        if (skipDay) daily->SkipDay(false);
        // The advert bought a start; when a launch got under way meanwhile, the try is kept for later instead.
        if (!game->CanLaunch()) {
            daily->SetCanRace(true);
            daily->QuickSave();
            return;
        }
        self->StartDailyTry();
    });
}

void GameModeItem::OnBtnClick(platform::Button& button) {
    GameController* game = Game();
    if (!game || !game->CanLaunch()) {
        platform::Log::Info("GameModeItem: a launch is under way; " + button.Name() + " ignored");
        return;
    }
    // Buttons are matched by address; an unset reference matches nothing, and an unknown button
    // falls through without effect.
    if (&button == _btnStartClassic.Get()) {
        game->LeaveDailyView();
        game->PlayClassicMode();
        game->LaunchGame();
    } else if (&button == _btnStartDailyMode.Get()) {
        StartDailyTry();
    } else if (&button == _btnCoinStartDailyMode.Get()) {
        // The launch is itself the grant: the callback hands LaunchGame's answer back to BuyCoins,
        // false when refused.
        game->BuyCoins(GameController::kDailyTryPrice, "daily try", [this] { return StartDailyTry(); });
    } else if (&button == _btnVideoStartDailyMode.Get()) {
        OpenAdvertFor(_btnVideoStartDailyMode, GameController::kDailyTryAdvert, false);
    } else if (&button == _btnCoinSkipStartDailyMode.Get()) {
        game->BuyCoins(GameController::kDailySkipPrice, "daily skip", [this] {
            GameDailyRace* daily = Daily();
            // Without a daily race the grant fails before anything is skipped; otherwise the day
            // is skipped first and the race launched after it.
            if (!daily) return false;
            daily->SkipDay(false);
            return StartDailyTry();
        });
    } else if (&button == _btnVideoSkipStartDailyMode.Get()) {
        OpenAdvertFor(_btnVideoSkipStartDailyMode, kSkipAdvert, true);
    } else if (&button == _btnStartChaosMode.Get()) {
        // No launch starts here; the tap only opens the panel.
        if (RandomMatchPanelController* panel = RandomMatchPanelController::Instance()) panel->Show();
    }
}
