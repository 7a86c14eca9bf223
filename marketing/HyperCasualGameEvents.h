#pragma once
// The analytics events of one game from its start to its end, per mode: a start at a level beyond the mode's last
// cleared level counts an attempt, a start at a cleared level a retry of that level; a completed new level becomes
// the mode's last cleared one and clears its attempts.
//
// The counters are read from the data cache at the first StartGame or EndGame of a run and kept by every EndGame
// under CACHE_KEY, for good but not through a logout:
//   {"numberOfRetries": {"classic3": 1}, "lastStageCleared": {"classic": 4}, "numberOfAttempt": {"classic": 0}}
// A retry's key is the mode followed by the level's digits, with no separator (a stored form: modes end in no digit).

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "marketing/IAnalyticsProvider.h"

class HyperCasualGameEvents {
public:
    enum class COMPLETION_STATUS { FAIL = 0, COMPLETE = 1 };

    static constexpr const char* CACHE_KEY = "HC_GAME_EVENTS_CACHEKEY";
    static constexpr const char* PLAY_SKIN = "play skin";
    static constexpr const char* GAME_STARTED = "start game";
    static constexpr const char* GAME_ENDED = "end game";
    static constexpr const char* GAME_ATTEMPT = "game attempt";
    static constexpr const char* GAME_REACHED = "game reached";
    static constexpr const char* GAME_RETRY = "game retry";
    static constexpr const char* GAME_SCORE = "game score";
    static constexpr const char* GAME_TIME = "game time";
    static constexpr const char* GAME_TIME_NOADS = "game time no ads";

    HyperCasualGameEvents() = delete;

    // Once per run: the counters from the data cache (a record of another shape starts afresh, with a warning).
    static void Init();
    // Records the start and sends "play skin" (with a skin name) and "start game".
    static void StartGame(const std::string& modeName, int level, const std::optional<std::string>& skinName = {},
                          const AnalyticsParameters& customParameters = {});
    // For the game last started: "end game", "game score", "game attempt" (and "game reached" when completed) for a
    // new level or "game retry" for a cleared one, then keeps the counters and sends "game time". Without a game
    // started in this run it warns and sends nothing.
    static void EndGame(COMPLETION_STATUS status, float score, const std::optional<std::string>& deathItem = {},
                        int completion = 0, const AnalyticsParameters& customParameters = {});

private:
    struct Counters {
        bool alreadyInit = false;
        float timeGameStarted = 0;
        int lastLevelStarted = 0;
        std::optional<std::string> lastModeNameStarted;
        std::map<std::string, int32_t> numberOfAttempt;
        std::map<std::string, int32_t> numberOfRetry;
        // Mode -> the highest level completed while it was new; -1 for a mode not seen yet.
        std::map<std::string, int32_t> lastStageCleared;
    };
    static Counters& State();
    static int32_t LastStageCleared(Counters& counters, const std::string& mode);
    static std::string RetryKey(const std::string& mode, int level) { return mode + std::to_string(level); }
    static void Save(const Counters& counters);
};
