/*
 * Assigns the user to one group per AB test and keeps the choice in the data cache under a key
 * made from the test's name. GetGroup is the main path: a finished test follows its own settings,
 * a running one returns the kept group if there is one, and otherwise a group is forced for old
 * users or drawn by weight, then kept and reported. Groups are kept by name, while the
 * configuration picks them by an index that starts at 1. Validate only logs bad settings and stops
 * nothing.
 */
#include "marketing/ABTesting.h"

#include <cstdint>
#include <stdexcept>

#include "backend/UserDataInfos.h"
#include "core/data/DataCache.h"
#include "core/log/ZorbelLog.h"
#include "marketing/AnalyticsCenter.h"
#include "platform/json/JSON.h"
#include "platform/log/Log.h"
#include "platform/loop/RunState.h"
#include "platform/random/Random.h"
#include "platform/random/RandomGenerator.h"
#include "platform/reflect/Reflect.h"

using Orvane::Libs::JSON::JSONNode;
using Orvane::Services::Backend::UserDataInfos;
using Orvane::Services::DevTools::Cache::DataCache;
using Orvane::Services::DevTools::Cache::TIME_UNIT;
using Orvane::Services::UI::Console::LogSource;
using Orvane::Services::UI::Console::ZorbelLog;

SKYDASH_REGISTER_COMPONENT(ABTesting);

namespace {

// The draws of one run: seeded from the run's seed, apart from the stream the races use.
platform::RandomGenerator& Draws() {
    struct Stream {
        std::optional<platform::RandomGenerator> generator;
    };
    static platform::RunState<Stream> stream;
    Stream& state = stream.Get();
    // Made at the first draw of a run. The same run seed repeats the same draws, and drawing a
    // group takes no number from the races' stream.
    if (!state.generator) state.generator.emplace(platform::Random::CurrentSeed() ^ 0x9e3779b97f4a7c15ULL);
    return *state.generator;
}

std::string IndexText(int64_t index) {
    return std::to_string(index);
}

}  // namespace

void ABTesting::Reflect(platform::TypeBuilder<ABTesting>& type) {
    type.Field("ABTestingConfigs", &ABTesting::ABTestingConfigs);
}

void ABTesting::OnCreate() {
    Validate();
}

void ABTesting::Init() {
    ABTesting* existing = Instance();
    // When another instance is already registered, this one is neither activated nor checked.
    if (existing && existing != this) return;
    Object().SetActive(true);
    Validate();
}

void ABTesting::Validate() const {
    for (const ABTestingConfig& test : ABTestingConfigs) {
        // Indexes start at 1 here, so 0 means that no group was selected.
        if (test.forceGroupToOldUser && test.indexOldUserGroup <= 0) {
            platform::Log::Error("[ABTesting] You need to select a group for the old users for AB test : " +
                                 test.ABTestName);
        }
        const auto& finished = test.finishedConfig;
        if (finished.isABTestFinished && !finished.keepTheirGroups && finished.indexKeepedGroup <= 0) {
            platform::Log::Error("[ABTesting] You need to select an option when AB Test is finished, for ab test : " +
                                 test.ABTestName);
        }
    }
}

ABTestingConfig* ABTesting::FindTest(const std::string& abTestName) {
    for (ABTestingConfig& test : ABTestingConfigs) {
        if (test.ABTestName == abTestName) return &test;
    }
    return nullptr;
}

std::string ABTesting::GetABDataCacheKey(const std::string& abTestName) {
    return kKeyPrefix + abTestName;
}

std::string ABTesting::GetABGroupDataCache(const std::string& abTestName) {
    auto value = DataCache::GetValue(GetABDataCacheKey(abTestName));
    // Callers test only for empty text, so a missing, null or non-text value all end up as "no
    // group kept".
    if (!value || value->IsNull() || value->IsNone()) return "";
    if (!value->IsString()) {
        platform::Log::Warning("[ABTesting] the kept group of " + abTestName + " is not a text; it counts as none");
        return "";
    }
    return value->AsString();
}

void ABTesting::Keep(const std::string& abTestName, const std::string& groupName) {
    DataCache::CacheValue(GetABDataCacheKey(abTestName), JSONNode::FromObject(std::string_view(groupName)), -1,
                          TIME_UNIT::Milliseconds, false);
}

std::optional<std::string> ABTesting::Draw(const ABTestingConfig& test) {
    // Running sums over 64 bits: the odds of a list holding each name weight times, without the list.
    uint64_t total = 0;
    for (const auto& group : test.groups) {
        if (group.probability < 0) {
            platform::Log::Warning("[ABTesting] a negative weight counts as 0 in AB test " + test.ABTestName);
            continue;
        }
        total += static_cast<uint64_t>(group.probability);
    }
    // Also guards the draw below, which needs a range above 0. A test with no groups, or with
    // weights of 0 or less only, ends here.
    if (total == 0) throw std::runtime_error("You need to add groups in your AB test : " + test.ABTestName);
    uint64_t dice = Draws().Below(total);
    // Walks the groups, taking each weight off the dice until it fits. With weights 1, 0 and 3 the
    // total is 4: a dice of 0 picks the first group, while 2 fails the first, becomes 1, skips the
    // zero weight and picks the third. This loop must skip the same groups as the sum above, or
    // the odds would shift.
    for (const auto& group : test.groups) {
        if (group.probability <= 0) continue;
        const auto weight = static_cast<uint64_t>(group.probability);
        if (dice < weight) return group.groupName;
        dice -= weight;
    }
    return std::nullopt;
}

std::optional<std::string> ABTesting::GetGroup(const std::string& abTestName) {
    const ABTestingConfig* test = FindTest(abTestName);
    if (!test) {
        ZorbelLog::Log(LogSource::ABTesting, "No AB test with name : " + abTestName);
        return std::nullopt;
    }
    const std::string kept = GetABGroupDataCache(abTestName);
    const bool firstSession = UserDataInfos::Instance().IsFirstSession;
    const int64_t groupCount = static_cast<int64_t>(test->groups.size());

    if (test->finishedConfig.isABTestFinished) {
        // Users keep the group they had; one who never got a group gets none, and nothing is
        // drawn.
        if (test->finishedConfig.keepTheirGroups) {
            if (kept.empty()) return std::nullopt;
            return kept;
        }
        // A setting of 2 means groups[1]; 0 gives -1, meaning no option was chosen.
        const int64_t index = static_cast<int64_t>(test->finishedConfig.indexKeepedGroup) - 1;
        if (index < 0) return std::nullopt;
        if (index < groupCount) {
            const std::string& name = test->groups[static_cast<size_t>(index)].groupName;
            // Overwrites the group the user had, so the winning one is also what the cache holds
            // from now on.
            Keep(abTestName, name);
            return name;
        }
        ZorbelLog::LogWarning("Group index " + IndexText(index) + " does not exist in AB testing " + abTestName);
        return std::nullopt;
    }
    // From here on the test is running and the user has no group yet.
    if (!kept.empty()) return kept;

    std::optional<std::string> chosen;
    // Old users skip the draw when a group is forced on them. A setting of 0 leaves chosen empty
    // and ends in the log below; an index past the last group throws.
    if (!firstSession && test->forceGroupToOldUser) {
        const int64_t index = static_cast<int64_t>(test->indexOldUserGroup) - 1;
        if (index >= groupCount) {
            throw std::runtime_error("Group index " + IndexText(index) + " does not exist in AB test " + abTestName);
        }
        if (index >= 0) chosen = test->groups[static_cast<size_t>(index)].groupName;
    } else {
        chosen = Draw(*test);
    }
    if (!chosen) {
        ZorbelLog::Log("Check if the probabilities are well informed for AB test " + abTestName);
        return std::nullopt;
    }
    Keep(abTestName, *chosen);
    // Sent only when a group is newly assigned; a call that finds a kept group has already
    // returned above.
    AnalyticsCenter::SendGamePlayEvent("ab " + abTestName + " " + *chosen, 1);
    return chosen;
}

// Forces a group by name, without a draw or an event. An unknown test changes nothing, but an
// unknown group name in a known test erases the kept group, so the next GetGroup on a running test
// assigns one again.
std::optional<ABTestingConfig::Group> ABTesting::SetMyGroup(const std::string& abTestName,
                                                            const std::string& groupName) {
    const ABTestingConfig* test = FindTest(abTestName);
    if (!test) return std::nullopt;
    for (const auto& group : test->groups) {
        if (group.groupName == groupName) {
            Keep(abTestName, group.groupName);
            return group;
        }
    }
    DataCache::RemoveOne(GetABDataCacheKey(abTestName));
    return std::nullopt;
}
