#include "app/RaceSession.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <utility>

#include "app/Autopilot.h"
#include "app/ChannelPanelsPilot.h"
#include "app/ChestRoomPilot.h"
#include "app/GameRun.h"
#include "app/StopSignal.h"
#include "app/WidgetClick.h"
#include "channel/features/HongbaoData.h"
#include "channel/features/HongbaoUIs.h"
#include "channel/features/HongbaoWin.h"
#include "channel/features/RandomMatchPanelController.h"
#include "channel/features/TixianWin.h"
#include "channel/features/YuanText.h"
#include "core/data/DataCache.h"
#include "game/race/director/FinishLineBehaviour.h"
#include "game/race/director/PlayerController.h"
#include "game/race/economy/CoinsController.h"
#include "game/race/flow/GameController.h"
#include "game/race/runners/PlayerBehaviour.h"
#include "game/screens/flow/UiController.h"
#include "game/screens/scenes/LoadingScene.h"
#include "game/screens/skills/NewSubPopupSkillController.h"
#include "platform/android/JavaBridge.h"
#include "platform/android/SimulatedChannelLayer.h"
#include "platform/device/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/Time.h"
#include "platform/reflect/EnumNames.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/EventSystem.h"

namespace app {
namespace {

using Orvane::Services::DevTools::Cache::DataCache;

// How long the menu shows before the autopilot starts a race, and the end screen before it presses on.
constexpr double kMenuPause = 0.5;
constexpr double kEndScreenPause = 0.5;
// How long the splash and the loading scene may take to reach the game scene (about 8 s).
constexpr double kBootLimit = 60;
// The stage index from which the menu shows its mode panel (the classic and the chaos buttons); below it a tap
// starts the stage's own race.
constexpr int kModePanelStage = 3;

// The widgets the autopilot clicks, as a player would.
constexpr const char* kClassicButton = "UI/Menu/GameMode/Classic";
constexpr const char* kContinueButton = "UI/EndGame/Continue";
constexpr const char* kChaosRewardButton = "UI/ChaosEndGame/Reward";
constexpr const char* kClaimEnvelopeButton = "HongbaoStarterCanvas/HongbaoWin/Claim";
constexpr const char* kCloseWithdrawalButton = "HongbaoStarterCanvas/TixianWin/Close";
// The skill video popup offered before a classic race: the autopilot declines the transform.
constexpr const char* kSkillVideoExitButton = "UI/PopupVideoSkill/BottomPart/BtnExit";
constexpr const char* kDailyButton = "UI/Menu/DailyButton";
constexpr const char* kPlayDailyButton = "UI/Menu/PlayDaily";
constexpr const char* kCoinsDailyButton = "UI/Menu/CoinsDaily";
// The stage index from which the menu's daily button can be pressed.
constexpr int kDailyStage = 2;

PlayMode ModeOf(PlayOptions::Mode mode) {
    switch (mode) {
        case PlayOptions::Mode::Eagle:
            return PlayMode::chaos_Eagle;
        case PlayOptions::Mode::Chick:
            return PlayMode::chaos_Chick;
        case PlayOptions::Mode::Normal:
        case PlayOptions::Mode::Daily:
            break;
    }
    return PlayMode::normal;
}

const char* ModeName(PlayMode mode) {
    switch (mode) {
        case PlayMode::chaos_Eagle:
            return "eagle";
        case PlayMode::chaos_Chick:
            return "chick";
        case PlayMode::normal:
            break;
    }
    return "normal";
}

std::string_view StateName(PlayerState state) {
    const std::string_view name = platform::EnumName(state);
    return name.empty() ? "?" : name;
}

}  // namespace

RaceSession::RaceSession(platform::Host& host, const PlayOptions& options, std::FILE* out,
                         const platform::InputScript* script, ErrorWatch* errors)
    : _host(host), _options(options), _out(out), _scripted(script != nullptr), _errors(errors) {
    _cacheChanges = DataCache::Changes();
    _savedStage = GameController::ReadCachedStage();
    _started = _host.UnscaledTime();
    _scene = _host.Scenes().ActiveScene().Name();
    _callsSeenUntil = _host.RealtimeSinceStartup();
    _hook = _host.AddHook(
        platform::FramePhase::FrameEnd, [this] { OnFrameEnd(); }, "race session");
    // The loading text is read before the frame's scene loads, so that its last step (the full bar, in the frame
    // the game scene takes over) is seen too.
    if (_options.trace) {
        _loadingHook = _host.AddHook(
            platform::FramePhase::AfterFrameDone, [this] { WatchLoading(); }, "race session loading");
    }
    if (script) {
        if (platform::InputSystem* input = platform::InputSystem::TryCurrent()) input->Play(*script);
    }
    Bind();
}

bool RaceSession::Bind() {
    if (_bound) return true;
    if (!GameController::Instance() || _host.Scenes().ActiveScene().Name() != GameRun::kGameScene) return false;
    _bound = true;
    _screens = _host.Scenes().FindObjectOfType<UiController>(true);
    for (PlayerBehaviour* runner : _host.Scenes().FindObjectsOfType<PlayerBehaviour>(true)) {
        _runners.push_back({platform::Ref<PlayerBehaviour>(runner)});
    }
    _director = _host.Scenes().FindObjectOfType<PlayerController>(true);
    if (!_scripted) _autopilot = std::make_unique<Autopilot>(_host);
    if (!_scripted) _chestRoom = std::make_unique<ChestRoomPilot>([this](const std::string& line) { Report(line); });
    _channelPanels = std::make_unique<ChannelPanelsPilot>([this](const std::string& line) { Report(line); });
    return true;
}

RaceSession::~RaceSession() {
    _host.RemoveHook(_hook);
    if (_options.trace) _host.RemoveHook(_loadingHook);
}

RaceSession::Outcome RaceSession::Run(std::optional<int64_t> frameLimit, std::optional<double> secondsLimit) {
    const int64_t firstFrame = _host.FrameCount();
    const double start = _host.UnscaledTime();
    while (_outcome == Outcome::Running) {
        if (frameLimit && _host.FrameCount() - firstFrame >= *frameLimit) break;
        if (secondsLimit && _host.UnscaledTime() - start >= *secondsLimit) break;
        _host.RunFrame();
        // The frame has run to its end (the store has committed): the run stops between frames.
        if (_outcome == Outcome::Running && StopSignal::Requested()) {
            Report("stopped: a stop signal came");
            _outcome = Outcome::Stopped;
        }
        // The player left through an exit dialog: the run ends there, as the app does.
        if (_outcome == Outcome::Running && _host.IsQuitting()) {
            Report("quit: the app was closed");
            _outcome = Outcome::Done;
        }
    }
    return _outcome == Outcome::Running ? Outcome::Done : _outcome;
}

void RaceSession::Report(const std::string& line) {
    std::fprintf(_out, "%9.2f  %s\n", _host.UnscaledTime(), line.c_str());
}

void RaceSession::OnFrameEnd() {
    if (_outcome != Outcome::Running) return;
    if (const std::optional<std::string> error = _errors ? _errors->First() : std::nullopt) {
        Report("error: " + *error);
        _outcome = Outcome::Failed;
        return;
    }
    WatchScene();
    if (_options.trace) WatchStatistics();
    if (!Bind()) {
        if (_host.Scenes().ActiveScene().Name() == GameRun::kGameScene) {
            Report("error: the game scene has no game controller");
            _outcome = Outcome::Failed;
        } else if (_host.UnscaledTime() - _started > kBootLimit) {
            Report(fmt::format("time-out: the game scene has not loaded after {:g} s", kBootLimit));
            _outcome = Outcome::TimedOut;
        }
        return;
    }
    if (!GameController::Instance() || !_screens) {
        Report("error: the game scene has no game controller or no screens");
        _outcome = Outcome::Failed;
        return;
    }
    Watch();
    _channelPanels->Watch();
    if (!_scripted) WatchRedEnvelopes();
    if (_outcome == Outcome::Running) Drive();
    if (_autopilot && _outcome == Outcome::Running) _autopilot->Steer();
}

void RaceSession::WatchScene() {
    const std::string& scene = _host.Scenes().ActiveScene().Name();
    if (scene == _scene) return;
    _scene = scene;
    Report("scene: " + scene);
}

// The loading scene's text at each of its steps.
void RaceSession::WatchLoading() {
    if (_outcome != Outcome::Running) return;
    const LoadingScene* loading = _host.Scenes().FindObjectOfType<LoadingScene>();
    if (!loading) return;
    const std::string text = loading->ShownText();
    if (text.empty() || text == _loadingText) return;
    _loadingText = text;
    Report("loading: " + text);
}

// The statistics events the game sent since the last look, by name (their other arguments are not shown).
void RaceSession::WatchStatistics() {
    const auto* channel = dynamic_cast<const platform::SimulatedChannelLayer*>(platform::JavaBridge::Current());
    const double now = _host.RealtimeSinceStartup();
    const double since = std::exchange(_callsSeenUntil, now);
    if (!channel) return;
    const auto& calls = channel->Calls();
    auto first = calls.end();
    while (first != calls.begin() && std::prev(first)->time > since) --first;
    for (auto call = first; call != calls.end(); ++call) {
        if (call->className != platform::SimulatedChannelLayer::kClassName) continue;
        const std::string& method = call->method;
        const bool event = method == "TJCustomEvent" || method == "TJEventValue";
        const bool level = method == "startLevel" || method == "finishLevel" || method == "failLevel";
        if (!event && !level) continue;
        const std::string name = call->args.empty() ? std::string() : call->args.front().Text();
        Report(event ? "statistics: " + name : "statistics: " + method + " " + name);
    }
}

void RaceSession::Watch() {
    GameController& game = *GameController::Instance();
    const double now = _host.UnscaledTime();
    if (game.IsInGame() && !_inGame) {
        _inGame = true;
        ++_racesStarted;
        _ranks.clear();
        _order.clear();
        _place = 0;
        _finished.clear();
        // The track is built before its race starts: its finish lines are found once a race.
        _finishLines.clear();
        for (FinishLineBehaviour* line : _host.Scenes().FindObjectsOfType<FinishLineBehaviour>()) {
            _finishLines.emplace_back(line);
        }
        _raceStart = now;
        _endReported = false;
        Report(fmt::format("race {} starts: stage {}, mode {}", _racesStarted, game.GetCurrentStage(),
                           game.IsDailyModeActive() ? "daily" : ModeName(game.GetPlayMode())));
    }
    if (_inGame || _options.trace) WatchRunners();
    if (_inGame) WatchFinishLines();
    if (_inGame && game.GetPlayMode() == PlayMode::normal && game.GetCurrentStage() >= 2) WatchPlace();
    if (!game.IsInGame() && _inGame) {
        _inGame = false;
        ++_racesEnded;
        _endScreenSince = -1;
    }
    if (EndScreenShown() && !_endReported && _racesEnded == _racesStarted) {
        _endReported = true;
        _endScreenSince = now;
        const UiController& screens = *_screens;
        if (screens.IsChaosEndGamePanelActive()) {
            const bool win = screens.IsChaosWinShown();
            ReportResult(win, std::nullopt);
            Report(fmt::format("end screen: {}, reward {}", win ? "win" : "lose", screens.ShownChaosReward()));
        } else if (screens.IsEndGamePanelActive()) {
            const std::string shown = screens.ShownPlace();
            const std::string digits = shown.substr(0, shown.find_first_not_of("0123456789"));
            ReportResult(false, digits.empty() ? 0 : std::stoi(digits));
            Report("end screen: " + shown);
        } else {
            _results.push_back("daily");
            Report("end screen: daily");
        }
    }
    const bool menu = _screens->IsMenuActive();
    if (menu && !_menuReported) Report("menu: " + _screens->ShownMenuStage());
    _menuReported = menu;
    // The saved stage is read again only after the cache changed: a read builds the store key and looks it up.
    if (const uint64_t changes = DataCache::Changes(); changes != _cacheChanges) {
        _cacheChanges = changes;
        if (const int stage = GameController::ReadCachedStage(); stage != _savedStage) {
            _savedStage = stage;
            Report(fmt::format("stage saved: {}", stage));
        }
    }
}

void RaceSession::WatchRunners() {
    for (Watched& seen : _runners) {
        const PlayerBehaviour* runner = seen.runner.Get();
        if (!runner || !runner->Object().IsActiveInHierarchy()) continue;
        const PlayerState state = runner->CurrentState();
        if (_options.trace && state != seen.state) {
            Report(fmt::format("{}: {} -> {}", runner->Object().Name(), StateName(seen.state), StateName(state)));
        }
        seen.state = state;
    }
}

// The ranks (traced) and the player's place among them, each when it changes.
void RaceSession::WatchPlace() {
    const PlayerController* director = _director.Get();
    if (!director) return;
    int place = 0;
    int count = 0;
    bool reordered = false;
    for (const auto& found : director->GetPlayerOrder()) {
        const PlayerBehaviour* runner = found.Get();
        if (!runner) continue;
        ++count;
        if (runner == director->GetCurPlayerBehaviour()) place = count;
        const size_t at = static_cast<size_t>(count - 1);
        if (at < _order.size() && _order[at] == runner) continue;
        _order.resize(at);
        _order.push_back(runner);
        reordered = true;
    }
    if (_order.size() != static_cast<size_t>(count)) {
        _order.resize(static_cast<size_t>(count));
        reordered = true;
    }
    if (_options.trace && reordered) {
        std::string ranks;
        for (const PlayerBehaviour* runner : _order) {
            if (!ranks.empty()) ranks += ' ';
            ranks += runner->Object().Name();
        }
        if (!ranks.empty() && ranks != _ranks) {
            _ranks = ranks;
            Report("ranks: " + ranks);
        }
    }
    if (place != 0 && place != _place) {
        _place = place;
        Report(fmt::format("player: place {} of {}", place, count));
    }
}

// The finish line keeps who crossed in this race, in order; each one is reported once with its race time.
void RaceSession::WatchFinishLines() {
    for (const platform::Ref<FinishLineBehaviour>& found : _finishLines) {
        const FinishLineBehaviour* line = found.Get();
        if (!line) continue;
        for (const auto& crossed : line->ListAllBehavoiour) {
            const PlayerBehaviour* runner = crossed.Get();
            if (!runner || std::find(_finished.begin(), _finished.end(), runner) != _finished.end()) continue;
            _finished.push_back(runner);
            Report(fmt::format("finish: {} in {:.2f} s", runner->Object().Name(), _host.UnscaledTime() - _raceStart));
        }
    }
}

void RaceSession::WatchRedEnvelopes() {
    using ::YuanText;
    using HongbaoStarter::HongbaoData;
    HongbaoStarter::HongbaoUIs* canvas = HongbaoStarter::HongbaoUIs::Existing();
    if (!canvas) return;
    const double now = _host.UnscaledTime();
    const auto balance = [] { return YuanText::Fixed(HongbaoData::inst().hongbaoAmount) + "元"; };
    const HongbaoStarter::HongbaoWin* envelope = canvas->Find<HongbaoStarter::HongbaoWin>();
    if (envelope && envelope->IsOpen()) {
        const std::string shown =
            fmt::format("{} {}元", envelope->IsNew() ? "new-user" : "node", YuanText::Fixed(envelope->ShownAmount()));
        if (shown != _envelopeShown) {
            _envelopeShown = shown;
            _envelopeSince = now;
            Report("red envelope shown: " + shown + ", balance " + balance());
        }
        if (now - _envelopeSince >= kEndScreenPause && ClickWidget(kClaimEnvelopeButton)) {
            Report("red envelope claimed: " + shown + ", balance " + balance());
            _envelopeShown.clear();
            _envelopeSince = now;
        }
        return;
    }
    _envelopeShown.clear();
    const HongbaoStarter::TixianWin* withdrawal = canvas->Find<HongbaoStarter::TixianWin>();
    if (withdrawal && withdrawal->IsOpen() && now - _envelopeSince >= kEndScreenPause) {
        ClickWidget(kCloseWithdrawalButton);
    }
}

void RaceSession::ReportResult(bool win, std::optional<int> place) {
    if (place) {
        _results.push_back(std::to_string(*place));
        Report(fmt::format("place: {}", *place));
        return;
    }
    _results.push_back(win ? "win" : "lose");
    if (win) {
        Report("result: win");
        return;
    }
    // A chaos race is lost one way in each mode: the player's eagle lets a chick reach the line, or the eagle
    // catches the player's chick.
    const PlayerController* director = _director.Get();
    const bool eagle = director && director->GetPlayMode() == PlayMode::chaos_Eagle;
    Report(fmt::format("result: lose, {} after {:.2f} s", eagle ? "a chick reached the line" : "caught by the eagle",
                       _host.UnscaledTime() - _raceStart));
}

RaceSession::Tally RaceSession::Counts() const {
    Tally tally;
    tally.started = _racesStarted;
    tally.ended = _racesEnded;
    tally.timeOuts = _timeOuts;
    tally.results = _results;
    for (const std::string& result : _results) {
        if (result == "win" || result == "1") ++tally.wins;
        if (result != "win" && result != "lose" && result != "daily") tally.places.push_back(std::stoi(result));
    }
    return tally;
}

void RaceSession::Drive() {
    GameController& game = *GameController::Instance();
    const double now = _host.UnscaledTime();
    // From the moment the menu asked for a race, it has the time limit to end.
    if (_requested > _racesEnded && now - _requestTime > _options.maxSeconds) {
        ++_timeOuts;
        Report(fmt::format("time-out: race {} has not ended after {:g} s", _requested, _options.maxSeconds));
        _outcome = Outcome::TimedOut;
        return;
    }
    // The chest room stays in front of the menu's return until it closes.
    if (!_inGame && _chestRoom && _chestRoom->Drive(now)) return;
    if (_inGame || (game.IsLaunching() && !EndScreenShown())) {
        _menuSince = -1;
        // The race waits for the skill video popup to close; its exit button shows a moment after it opens, so the
        // click is tried each frame until it takes.
        const NewSubPopupSkillController* offer = NewSubPopupSkillController::Instance();
        if (!_scripted && !_inGame && offer && offer->IsVisible() && ClickWidget(kSkillVideoExitButton)) {
            Report("skill offer: declined");
        }
        return;
    }
    if (EndScreenShown()) {
        // While a script still has events to play it presses on by itself; a button that does not take the click
        // yet is tried again next frame.
        if (!ScriptPlaying() && _endScreenSince >= 0 && now - _endScreenSince >= kEndScreenPause) PressOn();
        return;
    }
    if (!game.CanLaunch() || !_screens->IsMenuActive()) return;
    if (_racesEnded >= _options.races) {
        _outcome = Outcome::Done;
        return;
    }
    // A panel the menu opened over itself (the limited box, the game centre) is answered first.
    if (!_scripted && _channelPanels->Drive()) return;
    if (_menuSince < 0) _menuSince = now;
    if (now - _menuSince < kMenuPause) return;
    if (_requested == _racesEnded) {
        _requested = _racesEnded + 1;
        _requestTime = now;
    }
    // A script plays its own taps; the race starts when one of them lands on the menu.
    if (!_scripted) StartRace();
}

void RaceSession::StartRace() {
    GameController& game = *GameController::Instance();
    PlayMode mode = ModeOf(_options.mode);
    // A tap that does not launch is tried again after the menu's pause.
    _menuSince = -1;
    if (mode != PlayMode::normal && game.GetCurrentStage() < kModePanelStage) {
        if (!_modeRefusalReported) {
            _modeRefusalReported = true;
            Report(fmt::format("mode {}: the menu offers it from stage {} on; stage {} plays its own race",
                               ModeName(mode), kModePanelStage, game.GetCurrentStage()));
        }
        mode = PlayMode::normal;
    }
    if (_options.mode == PlayOptions::Mode::Daily) {
        if (game.GetCurrentStage() >= kDailyStage) {
            StartDailyRace();
            return;
        }
        if (!_modeRefusalReported) {
            _modeRefusalReported = true;
            Report(fmt::format("mode daily: the menu offers it from stage {} on; stage {} plays its own race",
                               kDailyStage, game.GetCurrentStage()));
        }
    }
    if (mode != PlayMode::normal && RandomMatchPanelController::Instance()) {
        // The menu's chaos button opens the random match, which starts the race once the role is the one asked; until
        // then each frame takes the next step.
        if (!_channelPanels->StartChaos(mode)) _menuSince = _host.UnscaledTime() - kMenuPause;
    } else if (mode != PlayMode::normal) {
        // A scene without the random match: the chaos race starts as its start button would start it.
        game.LeaveDailyView();
        game.PlayChaosMode(mode);
        game.LaunchGame();
    } else if (game.GetCurrentStage() >= kModePanelStage) {
        ClickWidget(kClassicButton);
    } else if (platform::InputSystem* input = platform::InputSystem::TryCurrent()) {
        input->Tap(glm::vec2(platform::Screen::Width() / 2.0f, platform::Screen::Height() / 2.0f));
    }
}

// As a player would, one step per menu pause: into the daily view, then the day's try, else a try bought for coins;
// without a try and without the coins for one the run ends there.
void RaceSession::StartDailyRace() {
    GameController& game = *GameController::Instance();
    if (!game.IsDailyModeActive()) {
        ClickWidget(kDailyButton);
        return;
    }
    if (ClickWidget(kPlayDailyButton)) return;
    const CoinsController* wallet = CoinsController::Instance();
    if (wallet && wallet->IsEnoughToBuyDailyTry() && ClickWidget(kCoinsDailyButton)) {
        Report(fmt::format("daily: a try bought for {} coins", wallet->GetDailyPrice()));
        return;
    }
    Report("daily: no try left today");
    _outcome = Outcome::Done;
}

bool RaceSession::ScriptPlaying() const {
    const platform::InputSystem* input = platform::InputSystem::TryCurrent();
    return _scripted && input && input->PendingCount() > 0;
}

bool RaceSession::EndScreenShown() const {
    const UiController* screens = _screens.Get();
    return screens && (screens->IsEndGamePanelActive() || screens->IsDailyRaceEndPanelActive() ||
                       screens->IsChaosEndGamePanelActive());
}

void RaceSession::PressOn() {
    UiController& screens = *_screens;
    if (!screens.IsChaosEndGamePanelActive() && !screens.IsEndGamePanelActive()) {
        // The daily end screen's only button buys another try; going on is its closing animation.
        screens.ClickOnReturnToMenu();
        _endScreenSince = -1;
        return;
    }
    // Once the keys are there the end screen offers the chest room in place of going on.
    if (screens.IsEndGamePanelActive() && _chestRoom && _chestRoom->OpenFromEndScreen()) {
        _endScreenSince = -1;
        return;
    }
    if (ClickWidget(screens.IsChaosEndGamePanelActive() ? kChaosRewardButton : kContinueButton)) _endScreenSince = -1;
}

}  // namespace app
