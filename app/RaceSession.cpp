#include "app/RaceSession.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/Autopilot.h"
#include "app/StopSignal.h"
#include "core/data/DataCache.h"
#include "game/race/director/FinishLineBehaviour.h"
#include "game/race/director/PlayerController.h"
#include "game/race/flow/GameController.h"
#include "game/race/runners/PlayerBehaviour.h"
#include "game/screens/flow/UiController.h"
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
// The stage index from which the menu shows its mode panel (the classic and the chaos buttons); below it a tap
// starts the stage's own race.
constexpr int kModePanelStage = 3;

// The widgets the autopilot clicks, as a player would.
constexpr const char* kClassicButton = "UI/Menu/GameMode/Classic";
constexpr const char* kContinueButton = "UI/EndGame/Continue";
constexpr const char* kChaosRewardButton = "UI/ChaosEndGame/Reward";

// A click on the widget at the path; false when there is none or it does not take the click now.
bool ClickWidget(const char* path) {
    platform::SceneObject* widget = platform::SceneManager::Current().FindByPath(path, true);
    return widget && platform::EventSystem::Click(*widget);
}

PlayMode ModeOf(PlayOptions::Mode mode) {
    switch (mode) {
        case PlayOptions::Mode::Eagle:
            return PlayMode::chaos_Eagle;
        case PlayOptions::Mode::Chick:
            return PlayMode::chaos_Chick;
        case PlayOptions::Mode::Normal:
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
    _screens = _host.Scenes().FindObjectOfType<UiController>(true);
    _cacheChanges = DataCache::Changes();
    _savedStage = GameController::ReadCachedStage();
    for (PlayerBehaviour* runner : _host.Scenes().FindObjectsOfType<PlayerBehaviour>(true)) {
        _runners.push_back({platform::Ref<PlayerBehaviour>(runner)});
    }
    _director = _host.Scenes().FindObjectOfType<PlayerController>(true);
    _hook = _host.AddHook(
        platform::FramePhase::FrameEnd, [this] { OnFrameEnd(); }, "race session");
    if (!script) _autopilot = std::make_unique<Autopilot>(host);
    if (script) {
        if (platform::InputSystem* input = platform::InputSystem::TryCurrent()) input->Play(*script);
    }
}

RaceSession::~RaceSession() {
    _host.RemoveHook(_hook);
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
    if (!GameController::Instance() || !_screens) {
        Report("error: the game scene has no game controller or no screens");
        _outcome = Outcome::Failed;
        return;
    }
    Watch();
    if (_outcome == Outcome::Running) Drive();
    if (_autopilot && _outcome == Outcome::Running) _autopilot->Steer();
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
                           ModeName(game.GetPlayMode())));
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
    if (_inGame || (game.IsLaunching() && !EndScreenShown())) {
        _menuSince = -1;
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
    if (mode != PlayMode::normal) {
        // The mode panel's chaos button, as the random match starts it.
        game.LeaveDailyView();
        game.PlayChaosMode(mode);
        game.LaunchGame();
    } else if (game.GetCurrentStage() >= kModePanelStage) {
        ClickWidget(kClassicButton);
    } else if (platform::InputSystem* input = platform::InputSystem::TryCurrent()) {
        input->Tap(glm::vec2(platform::Screen::Width() / 2.0f, platform::Screen::Height() / 2.0f));
    }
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
    if (ClickWidget(screens.IsChaosEndGamePanelActive() ? kChaosRewardButton : kContinueButton)) _endScreenSince = -1;
}

}  // namespace app
