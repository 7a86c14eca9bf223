#include "marketing/HyperCasualGameEvents.h"

#include "core/engine/GameTimer.h"
#include "marketing/AnalyticsCenter.h"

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

int HyperCasualGameEvents::LastStageCleared(const std::string& mode) {
    return lastStageCleared.try_emplace(mode, -1).first->second;
}

void HyperCasualGameEvents::StartGame(const std::string& modeName, int level,
                                      const std::optional<std::string>& skinName,
                                      const AnalyticsParameters& customParameters) {
    timeGameStarted = GameTimer::GetTime();
    lastLevelStarted = level;
    lastModeNameStarted = modeName;
    int& attempts = numberOfAttempt[modeName];
    int& retries = numberOfRetry[RetryKey(modeName, level)];
    if (LastStageCleared(modeName) < level) {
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
    const float elapsed = GameTimer::GetTime() - timeGameStarted;
    const std::string& mode = lastModeNameStarted;
    const auto level = static_cast<int32_t>(lastLevelStarted);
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
    if (LastStageCleared(mode) < lastLevelStarted) {
        const AnalyticsParameters where{{"mode", mode}, {"level", level}};
        AnalyticsCenter::SendGamePlayEvent(GAME_ATTEMPT, static_cast<float>(numberOfAttempt[mode]), where);
        if (status == COMPLETION_STATUS::COMPLETE) {
            AnalyticsCenter::SendGamePlayEvent(GAME_REACHED, 1, where);
            lastStageCleared[mode] = lastLevelStarted;
            numberOfAttempt[mode] = 0;
        }
    }
}
