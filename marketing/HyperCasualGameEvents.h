#pragma once
// The analytics events of one game from its start to its end, per mode: a start at a level beyond the mode's last
// cleared level counts an attempt, a start at a cleared level a retry of that level; a completed new level becomes
// the mode's last cleared one. The counters live for the run.

#include <map>
#include <optional>
#include <string>

#include "marketing/IAnalyticsProvider.h"

class HyperCasualGameEvents {
public:
    enum class COMPLETION_STATUS { FAIL = 0, COMPLETE = 1 };

    static constexpr const char* PLAY_SKIN = "play skin";
    static constexpr const char* GAME_STARTED = "start game";
    static constexpr const char* GAME_ENDED = "end game";
    static constexpr const char* GAME_ATTEMPT = "game attempt";
    static constexpr const char* GAME_REACHED = "game reached";
    static constexpr const char* GAME_SCORE = "game score";

    HyperCasualGameEvents() = delete;

    // Records the start and sends "play skin" (with a skin name) and "start game".
    static void StartGame(const std::string& modeName, int level, const std::optional<std::string>& skinName = {},
                          const AnalyticsParameters& customParameters = {});
    // For the game last started: "end game", "game score", and for a new level "game attempt" (and "game reached"
    // when completed).
    static void EndGame(COMPLETION_STATUS status, float score, const std::optional<std::string>& deathItem = {},
                        int completion = 0, const AnalyticsParameters& customParameters = {});

private:
    // The counters of one run of the game.
    struct Counters {
        float timeGameStarted = 0;
        int lastLevelStarted = 0;
        std::string lastModeNameStarted;
        std::map<std::string, int> numberOfAttempt;
        std::map<std::string, int> numberOfRetry;
        // Mode -> the highest level completed while it was new; -1 for a mode not seen yet.
        std::map<std::string, int> lastStageCleared;
    };
    static Counters& State();
    static int LastStageCleared(Counters& counters, const std::string& mode);
    static std::string RetryKey(const std::string& mode, int level) { return mode + std::to_string(level); }
};
