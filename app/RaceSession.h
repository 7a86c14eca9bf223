#pragma once
// One run of `skydash play`: the autopilot that starts each race from the menu and closes the end screen, and the
// report of what happens, one line per notable event, stamped with the virtual time.
//
// The run starts in the splash scene and goes through the loading scene to the game scene by itself; the session
// reports each change of scene and (traced) the loading text's steps and the statistics events the game sends, by
// name. It finds the game's screens and runners once the game scene is there; a game scene that has not come
// within a minute fails the run as a time-out.
//
// Each frame, after everything else has run, the session looks at the game: a race that started, the player's place
// when it changes, each runner crossing the finish with its race time, the place or the chaos result (a loss with
// its cause), the end screen's texts, the stage saved, and (traced) the ranks and every runner's state change. When
// the menu shows it starts the next race as a player would: a tap on the first stages, a click on the mode panel's
// classic button beyond them (a chaos mode through the chaos button and the random match, ChannelPanelsPilot; a chaos
// mode asked for on a stage whose menu has no mode panel is said once, and the stage's own race is played). The
// limited box and the game-centre panel the menu opens are answered first. In a race the Autopilot
// steers the player's runner with a finger. Half a second after an end screen shows, it clicks that screen's button
// to go on (once an input script has played all its events), or, once the keys are there, opens the chest room
// and its chests (ChestRoomPilot). Half a second after a red envelope shows, it claims the envelope and then closes
// the withdrawal window that opens, reporting each envelope shown and claimed.
// An error the game logs (an exception out of a component among them) fails the run at the end of its frame: a game
// that cannot build its track or start its race would otherwise wait for the time limit.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ErrorWatch.h"
#include "game/race/runners/PlayerState.h"
#include "platform/input/InputScript.h"
#include "platform/loop/Host.h"
#include "platform/scene/Ref.h"

class FinishLineBehaviour;
class PlayerBehaviour;
class PlayerController;
class UiController;

namespace app {

class Autopilot;
class ChannelPanelsPilot;
class ChestRoomPilot;

class RaceSession {
public:
    // Stopped: Ctrl-C or TERM came (StopSignal); the run ended at the end of that frame.
    enum class Outcome { Running, Done, TimedOut, Failed, Stopped };

    // What the run's races came to, for its summary.
    struct Tally {
        int started = 0;
        int ended = 0;
        int wins = 0;
        int timeOuts = 0;
        std::vector<std::string> results;  // as Results()
        std::vector<int> places;           // the classic races' places, in race order
    };

    // With a script, its events play from the first frame and the autopilot taps nothing. With an error watch, the
    // first error it has seen fails the run.
    RaceSession(platform::Host& host, const PlayOptions& options, std::FILE* out,
                const platform::InputScript* script = nullptr, ErrorWatch* errors = nullptr);
    ~RaceSession();
    RaceSession(const RaceSession&) = delete;
    RaceSession& operator=(const RaceSession&) = delete;

    // Runs frames until every race has ended, a race runs out of time, or the frame or time limit comes.
    Outcome Run(std::optional<int64_t> frameLimit, std::optional<double> secondsLimit);

    int RacesRun() const { return _racesEnded; }
    // The places of the classic races and the chaos results ("win", "lose"), in race order.
    const std::vector<std::string>& Results() const { return _results; }
    Tally Counts() const;

private:
    void OnFrameEnd();
    // Finds the game scene's screens, runners and director once its game controller is there; false before.
    bool Bind();
    void WatchScene();
    void WatchLoading();
    void WatchStatistics();
    void Watch();
    void WatchRunners();
    void Drive();
    void StartRace();
    void StartDailyRace();
    void PressOn();
    // An open red-envelope window is claimed, and the withdrawal window it opens closed, as a player would.
    void WatchRedEnvelopes();
    void Report(const std::string& line);
    // Whether an end screen is on show.
    bool EndScreenShown() const;
    // Whether the input script has events still to play.
    bool ScriptPlaying() const;
    void WatchPlace();
    void WatchFinishLines();
    void ReportResult(bool win, std::optional<int> place);

    platform::Host& _host;
    PlayOptions _options;
    std::FILE* _out;
    bool _scripted;
    platform::Host::HookId _hook{};
    platform::Host::HookId _loadingHook{};
    platform::Ref<UiController> _screens;
    Outcome _outcome = Outcome::Running;

    // The game scene's parts have been found.
    bool _bound = false;
    double _started = 0;
    std::string _scene;
    std::string _loadingText;
    // The host's real clock at the previous look at the channel's calls.
    double _callsSeenUntil = -1;

    bool _inGame = false;
    // The races the menu has asked for; the last one asked at _requestTime.
    int _requested = 0;
    double _requestTime = 0;
    bool _endReported = false;
    bool _menuReported = false;
    double _menuSince = -1;
    double _endScreenSince = -1;
    int _racesStarted = 0;
    int _racesEnded = 0;
    int _savedStage = 0;
    uint64_t _cacheChanges = 0;  // DataCache::Changes() when the saved stage was last read
    std::string _ranks;
    std::vector<const PlayerBehaviour*> _order;  // the runners _ranks names, so that the text is made on a change
    double _raceStart = 0;
    int _place = 0;
    int _timeOuts = 0;
    // The runners reported across the finish line in this race.
    std::vector<const PlayerBehaviour*> _finished;
    std::vector<platform::Ref<FinishLineBehaviour>> _finishLines;  // the current race's, found as it starts
    std::vector<std::string> _results;
    // The scene's runners (the chaos ones included, while inactive), found once: the scene's cast does not change.
    struct Watched {
        platform::Ref<PlayerBehaviour> runner;
        PlayerState state = PlayerState::STANBY;
    };
    std::vector<Watched> _runners;
    platform::Ref<PlayerController> _director;

    ErrorWatch* _errors;
    // Steers the player's runner in a race; none with a script, which plays its own input.
    std::unique_ptr<Autopilot> _autopilot;
    // The envelope on show ("new-user 8.88元"), reported once, and since when (or when the last was claimed).
    std::string _envelopeShown;
    double _envelopeSince = 0;
    // Opens the chest room from the end screen and its chests; none with a script.
    std::unique_ptr<ChestRoomPilot> _chestRoom;
    // Answers the channel panels of the menu (not with a script) and reports draws, tasks and loans.
    std::unique_ptr<ChannelPanelsPilot> _channelPanels;
    // The chaos mode asked for below the stage that offers it has been reported.
    bool _modeRefusalReported = false;
};

}  // namespace app
