#include "app/RaceSession.h"

#include <fmt/format.h>

#include "app/Autopilot.h"
#include "app/HeadlessScreens.h"
#include "game/race/director/PlayerController.h"
#include "game/race/flow/GameController.h"
#include "game/race/runners/PlayerBehaviour.h"
#include "platform/device/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/Time.h"
#include "platform/reflect/EnumNames.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace app {
namespace {

// How long the menu shows before the autopilot starts a race, and the end screen before it presses on.
constexpr double kMenuPause = 0.5;
constexpr double kEndScreenPause = 0.5;
// The stage index from which the menu shows its mode panel (the classic and the chaos buttons); below it a tap
// starts the stage's own race.
constexpr int kModePanelStage = 3;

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
    platform::SceneObject& object = platform::SceneObject::Create("HeadlessScreens");
    _screens = &object.AddComponent<HeadlessScreens>();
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
        Report("error: the game scene has no game controller");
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
        _endReported = false;
        Report(fmt::format("race {} starts: stage {}, mode {}", _racesStarted, game.GetCurrentStage(),
                           ModeName(game.GetPlayMode())));
    }
    if (_inGame || _options.trace) WatchRunners();
    if (_inGame && game.GetPlayMode() == PlayMode::normal && game.GetCurrentStage() >= 2) {
        if (const PlayerController* director = _director.Get()) {
            std::string ranks;
            for (const auto& runner : director->GetPlayerOrder()) {
                if (!runner) continue;
                if (!ranks.empty()) ranks += ' ';
                ranks += runner->Object().Name();
            }
            if (!ranks.empty() && ranks != _ranks) {
                _ranks = ranks;
                Report("ranks: " + ranks);
            }
        }
    }
    if (!game.IsInGame() && _inGame) {
        _inGame = false;
        ++_racesEnded;
        _endScreenSince = -1;
    }
    if (const auto& shown = _screens->Shown(); shown && !_endReported && _racesEnded == _racesStarted) {
        _endReported = true;
        _endScreenSince = now;
        std::string result = shown->place ? std::to_string(*shown->place) : (shown->win ? "win" : "lose");
        _results.push_back(result);
        Report(shown->place ? fmt::format("place: {}", *shown->place) : "result: " + result);
    }
    if (const int stage = GameController::ReadCachedStage(); stage != _savedStage) {
        _savedStage = stage;
        Report(fmt::format("stage saved: {}", stage));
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
        if (_inGame && runner->IsWinning() && !seen.winning) Report("finish: " + runner->Object().Name());
        seen.winning = runner->IsWinning();
    }
}

void RaceSession::Drive() {
    GameController& game = *GameController::Instance();
    const double now = _host.UnscaledTime();
    // From the moment the menu asked for a race, it has the time limit to end.
    if (_requested > _racesEnded && now - _requestTime > _options.maxSeconds) {
        Report(fmt::format("time-out: race {} has not ended after {:g} s", _requested, _options.maxSeconds));
        _outcome = Outcome::TimedOut;
        return;
    }
    if (_inGame || (game.IsLaunching() && !_screens->Shown())) {
        _menuSince = -1;
        return;
    }
    if (_screens->Shown()) {
        if (_endScreenSince >= 0 && now - _endScreenSince >= kEndScreenPause) {
            _endScreenSince = -1;
            _screens->ClickOnReturnToMenu();
        }
        return;
    }
    if (!game.CanLaunch() || !_screens->IsMenuShown()) return;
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
        // The mode panel's classic button.
        game.PlayClassicMode();
        game.LaunchGame();
    } else if (platform::InputSystem* input = platform::InputSystem::TryCurrent()) {
        input->Tap(glm::vec2(platform::Screen::Width() / 2.0f, platform::Screen::Height() / 2.0f));
    }
}

}  // namespace app
