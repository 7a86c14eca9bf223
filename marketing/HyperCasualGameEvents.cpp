/*
 * Turns the start and end of a game into analytics events and keeps per-mode counters of attempts,
 * retries and the last cleared level. StartGame stores the mode, level and time in the run's
 * state, and EndGame reads them back, so a start has to come first. Both call Init, which loads
 * the kept counters before anything is counted. StartGame changes counters in memory only; EndGame
 * writes them to the data cache.
 */
#include "marketing/HyperCasualGameEvents.h"

#include <limits>

#include "core/data/DataCache.h"
#include "core/engine/GameTimer.h"
#include "marketing/AnalyticsCenter.h"
#include "platform/json/JSON.h"
#include "platform/log/Log.h"
#include "platform/loop/RunState.h"

using Orvane::Libs::JSON::JSONNodePtr;
using Orvane::Libs::JSON::JSONObject;
using Orvane::Libs::JSON::JSONObjectPtr;
using Orvane::Services::DevTools::Cache::DataCache;
using Orvane::Services::DevTools::Cache::TIME_UNIT;
using Orvane::Tools::Engine::GameTimer;
using PROVIDERS = AnalyticsCenter::PROVIDERS;

namespace {

// The built-in keys win over custom parameters of the same name.
void AddCustom(AnalyticsParameters& parameters, const AnalyticsParameters& custom) {
    for (const auto& [key, value] : custom) parameters.try_emplace(key, value);
}

// Strips opening parentheses from both ends, not just the front: "(Spike(" gives "Spike". One
// inside the text stays, so "Spike(Clone)" is unchanged. A text that is empty or made only of them
// gives an empty string.
std::string TrimOpeningParentheses(const std::string& text) {
    const size_t first = text.find_first_not_of('(');
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of('(');
    return text.substr(first, last - first + 1);
}

const char* StatusName(HyperCasualGameEvents::COMPLETION_STATUS status) {
    return status == HyperCasualGameEvents::COMPLETION_STATUS::COMPLETE ? "COMPLETE" : "FAIL";
}

// Stops at the largest 32-bit value, because overflowing a signed integer is undefined behaviour.
void Count(int32_t& counter) {
    if (counter < std::numeric_limits<int32_t>::max()) ++counter;
}

// The range is tested on the double, before ReadCounters calls AsInt, so a number that does not
// fit 32 bits refuses the record instead of being converted. NaN fails both comparisons and is
// refused too.
bool IsCount(const JSONNodePtr& node) {
    if (!node || !node->IsNumber()) return false;
    const double value = node->AsDouble();
    return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

// One counter map of the kept record: all of it, or nothing when any of it is not a map of whole counts.
bool ReadCounters(const JSONObjectPtr& record, const char* member, std::map<std::string, int32_t>& into) {
    JSONNodePtr node = record->GetNode(member);
    // An absent member is accepted and leaves the target map as it was, which for Init means
    // empty.
    if (!node) return true;
    JSONObjectPtr map = node->AsObject();
    if (!map) return false;
    // Filled aside and moved over only at the end, so a bad entry halfway leaves the caller's map
    // untouched.
    std::map<std::string, int32_t> read;
    for (const auto& [key, value] : map->Members()) {
        if (!IsCount(value)) return false;
        read[key] = value->AsInt();
    }
    into = std::move(read);
    return true;
}

JSONObjectPtr WriteCounters(const std::map<std::string, int32_t>& counters) {
    auto map = JSONObject::Make();
    for (const auto& [key, value] : counters) map->Set(key, JSONObject::FromObject(value));
    return map;
}

}  // namespace

HyperCasualGameEvents::Counters& HyperCasualGameEvents::State() {
    static platform::RunState<Counters> counters;
    return counters.Get();
}

int32_t HyperCasualGameEvents::LastStageCleared(Counters& counters, const std::string& mode) {
    // Inserts -1 for an unseen mode and returns what the map holds, so even level 0 of a new mode
    // counts as not yet cleared.
    return counters.lastStageCleared.try_emplace(mode, -1).first->second;
}

void HyperCasualGameEvents::Init() {
    Counters& state = State();
    if (state.alreadyInit) return;
    // Set before the cache is read, so an absent or refused record is not read again in this run
    // and cannot overwrite counters gathered since.
    state.alreadyInit = true;
    if (!DataCache::HasDataKey(CACHE_KEY)) return;
    JSONObjectPtr record = DataCache::GetJSONObject(CACHE_KEY);
    // All three maps are read into locals first and moved together below; one bad map therefore
    // discards the whole record, never leaving attempts that disagree with the cleared levels.
    std::map<std::string, int32_t> retries, cleared, attempts;
    if (!record || !ReadCounters(record, "numberOfRetries", retries) ||
        !ReadCounters(record, "lastStageCleared", cleared) || !ReadCounters(record, "numberOfAttempt", attempts)) {
        platform::Log::Warningf("{}: the kept game counters are not counters; games are counted afresh", CACHE_KEY);
        return;
    }
    state.numberOfRetry = std::move(retries);
    state.lastStageCleared = std::move(cleared);
    state.numberOfAttempt = std::move(attempts);
}

void HyperCasualGameEvents::Save(const Counters& counters) {
    auto record = JSONObject::Make();
    record->Set("numberOfRetries", WriteCounters(counters.numberOfRetry));
    record->Set("lastStageCleared", WriteCounters(counters.lastStageCleared));
    record->Set("numberOfAttempt", WriteCounters(counters.numberOfAttempt));
    DataCache::CacheJSONObject(CACHE_KEY, record, -1, TIME_UNIT::Milliseconds, false);
}

void HyperCasualGameEvents::StartGame(const std::string& modeName, int level,
                                      const std::optional<std::string>& skinName,
                                      const AnalyticsParameters& customParameters) {
    Init();
    Counters& state = State();
    state.timeGameStarted = GameTimer::GetTime();
    state.lastLevelStarted = level;
    state.lastModeNameStarted = modeName;
    // Indexing creates missing entries at 0, so both values can be reported whichever one is
    // counted. The references stay valid because inserting into a std::map does not move its
    // elements.
    int32_t& attempts = state.numberOfAttempt[modeName];
    // Since the key has no separator, mode "classic1" at level 2 and mode "classic" at level 12
    // would share "classic12"; hence the rule that modes do not end in a digit.
    int32_t& retries = state.numberOfRetry[RetryKey(modeName, level)];
    // With level 4 as the last cleared one, a start at level 5 counts an attempt for the mode, and
    // a start at level 3 counts a retry of level 3 alone.
    if (LastStageCleared(state, modeName) < level) {
        Count(attempts);
    } else {
        Count(retries);
    }
    if (skinName) {
        AnalyticsCenter::SendEvent(PLAY_SKIN, 1, {{"name", *skinName}},
                                   AnalyticsCenter::GetGamePlayProviders(PROVIDERS::AMPLITUDE));
    }
    // Built after counting, so the current start is included: the first game of a new mode at
    // level 1 reports attempt 1 and retry 0.
    AnalyticsParameters parameters{{"mode", modeName},
                                   {"level", static_cast<int32_t>(level)},
                                   {"skin name", skinName.value_or("NONE")},
                                   {"attempt", attempts},
                                   {"retry", retries}};
    // Has to follow the built-in entries, because AddCustom keeps whichever value is already
    // there.
    AddCustom(parameters, customParameters);
    AnalyticsCenter::SendGamePlayEvent(GAME_STARTED, 1, parameters);
}

void HyperCasualGameEvents::EndGame(COMPLETION_STATUS status, float score, const std::optional<std::string>& deathItem,
                                    int completion, const AnalyticsParameters& customParameters) {
    Init();
    Counters& state = State();
    if (!state.lastModeNameStarted) {
        platform::Log::Warning("HyperCasualGameEvents: a game ended that was never started; nothing is sent");
        return;
    }
    const float elapsed = GameTimer::GetTime() - state.timeGameStarted;
    // The mode and level come from the last StartGame, not from the caller, so a second start
    // before the end replaces the first game.
    const std::string mode = *state.lastModeNameStarted;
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
    const auto noAmplitude = AnalyticsCenter::GetGamePlayProviders(PROVIDERS::AMPLITUDE);
    AnalyticsCenter::SendEvent(GAME_SCORE, 1, {{"mode", mode}, {"level", level}, {"score", score}}, noAmplitude);
    const AnalyticsParameters where{{"mode", mode}, {"level", level}};
    // This test has to run before lastStageCleared is updated below, or a level completed for the
    // first time would be reported as a retry.
    if (LastStageCleared(state, mode) < level) {
        // The count is sent before it is cleared. Completing level 5 on the third attempt sends 3,
        // then makes 5 the last cleared level and sets the attempts to 0, so the next start at
        // level 5 is a retry. A failure changes neither, and the next start there is attempt 4.
        AnalyticsCenter::SendEvent(GAME_ATTEMPT, static_cast<float>(state.numberOfAttempt[mode]), where, noAmplitude);
        if (status == COMPLETION_STATUS::COMPLETE) {
            AnalyticsCenter::SendEvent(GAME_REACHED, 1, where, noAmplitude);
            state.lastStageCleared[mode] = level;
            state.numberOfAttempt[mode] = 0;
            AnalyticsCenter::SetUserProperty(GAME_REACHED, level);
        }
    } else {
        AnalyticsCenter::SendEvent(GAME_RETRY, 1, where, noAmplitude);
    }
    // The only place that saves, placed after the branch so that a newly cleared level and its
    // reset attempts are kept together. Attempts and retries counted by a start without an end
    // last only for the run.
    Save(state);
    AnalyticsCenter::SendEvent(GAME_TIME, elapsed, where, noAmplitude);
}
