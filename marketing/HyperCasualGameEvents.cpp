#include "marketing/HyperCasualGameEvents.h"

#include "core/engine/GameTimer.h"
#include "marketing/AnalyticsCenter.h"
#include "platform/loop/RunState.h"

using Orvane::Tools::Engine::GameTimer;

namespace {

// The built-in keys win over custom parameters of the same name.
void AddCustom(AnalyticsParameters& parameters, const AnalyticsParameters& custom) {
    for (const auto& [key, value] : custom) parameters.try_emplace(key, value);
}

std::string TrimOpeningParentheses(std::string text) {
    const size_t first = text.find_first_not_of('(');
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of('(');
    return text.substr(first, last - first + 1);
}

const char* StatusName(HyperCasualGameEvents::COMPLETION_STATUS status) {
    return status == HyperCasualGameEvents::COMPLETION_STATUS::COMPLETE ? "COMPLETE" : "FAIL";
}

}  // namespace

HyperCasualGameEvents::Counters& HyperCasualGameEvents::State() {
    static platform::RunState<Counters> counters;
    return counters.Get();
}

int HyperCasualGameEvents::LastStageCleared(Counters& counters, const std::string& mode) {
    return counters.lastStageCleared.try_emplace(mode, -1).first->second;
}

void HyperCasualGameEvents::StartGame(const std::string& modeName, int level,
                                      const std::optional<std::string>& skinName,
                                      const AnalyticsParameters& customParameters) {
    Counters& state = State();
    state.timeGameStarted = GameTimer::GetTime();
    state.lastLevelStarted = level;
    state.lastModeNameStarted = modeName;
    int& attempts = state.numberOfAttempt[modeName];
    int& retries = state.numberOfRetry[RetryKey(modeName, level)];
    if (LastStageCleared(state, modeName) < level) {
        ++attempts;
    } else {
        ++retries;
    }
    if (skinName) AnalyticsCenter::SendGamePlayEvent(PLAY_SKIN, 1, {{"name", *skinName}});
    AnalyticsParameters parameters{{"mode", modeName},
                                   {"level", static_cast<int32_t>(level)},
                                   {"skin name", skinName.value_or("NONE")},
                                   {"attempt", static_cast<int32_t>(attempts)},
                                   {"retry", static_cast<int32_t>(retries)}};
    AddCustom(parameters, customParameters);
    AnalyticsCenter::SendGamePlayEvent(GAME_STARTED, 1, parameters);
}

void HyperCasualGameEvents::EndGame(COMPLETION_STATUS status, float score, const std::optional<std::string>& deathItem,
                                    int completion, const AnalyticsParameters& customParameters) {
    Counters& state = State();
    const float elapsed = GameTimer::GetTime() - state.timeGameStarted;
    const std::string mode = state.lastModeNameStarted;
    const auto level = static_cast<int32_t>(state.lastLevelStarted);
    AnalyticsParameters ended{{"mode", mode},
                              {"score", score},
                              {"status", std::string(StatusName(status))},
                              {"level", level},
                              {"death item", deathItem ? TrimOpeningParentheses(*deathItem) : std::string("NONE")},
                              {"completion", static_cast<int32_t>(completion)},
                              {"time", elapsed}};
    AddCustom(ended, customParameters);
    AnalyticsCenter::SendGamePlayEvent(GAME_ENDED, 1, ended);
    AnalyticsCenter::SendGamePlayEvent(GAME_SCORE, 1, {{"mode", mode}, {"level", level}, {"score", score}});
    if (LastStageCleared(state, mode) < state.lastLevelStarted) {
        const AnalyticsParameters where{{"mode", mode}, {"level", level}};
        AnalyticsCenter::SendGamePlayEvent(GAME_ATTEMPT, static_cast<float>(state.numberOfAttempt[mode]), where);
        if (status == COMPLETION_STATUS::COMPLETE) {
            AnalyticsCenter::SendGamePlayEvent(GAME_REACHED, 1, where);
            state.lastStageCleared[mode] = state.lastLevelStarted;
            state.numberOfAttempt[mode] = 0;
        }
    }
}
