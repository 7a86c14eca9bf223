// Two whole runs of the program on one data folder: the game scene draws its A/B groups once and keeps them, and the
// game counters are kept in their stored shape and go on counting in the next run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/json/JSON.h"
#include "platform/store/KeyValueStore.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TemporaryFolder.h"

using Orvane::Libs::JSON::JSONNode;
using Orvane::Libs::JSON::JSONNodePtr;
using platform::testing::ProgramResult;
using platform::testing::RunProgram;
using platform::testing::SkydashBinary;
using platform::testing::TemporaryFolder;

namespace {

const char* const kTests[] = {"DailyRace", "IAPBanners", "ChestSensi"};

struct Kept {
    std::vector<std::string> groups;  // per test, "" when none is kept
    JSONNodePtr counters;             // the kept record, or null
};

// What the store holds once the process has ended: the cache entries' data, read as the game wrote them.
Kept Read(const TemporaryFolder& data) {
    platform::KeyValueStore store(data / "store.db");
    Kept kept;
    for (const char* test : kTests) {
        const std::string entry = store.GetString(std::string("AB_GROUP_") + test);
        kept.groups.push_back(entry.empty() ? "" : (*JSONNode::Parse(entry))["data"][0]["value"].AsString());
    }
    const std::string counters = store.GetString("HC_GAME_EVENTS_CACHEKEY");
    if (!counters.empty()) kept.counters = (*JSONNode::Parse(counters))["data"].GetNode(0);
    return kept;
}

ProgramResult Play(const TemporaryFolder& data, std::vector<std::string> options) {
    std::vector<std::string> args = {"play", "--data-dir", data.Path().string()};
    args.insert(args.end(), options.begin(), options.end());
    return RunProgram(SkydashBinary(), args);
}

}  // namespace

// From stage 2 the player wins until stage 5, which a bot wins with seed 1: classic games end (and are counted) only
// when lost.
TEST(KeptAnalyticsState, GroupsAreKeptAndGameCountersGoOnCountingInTheNextRun) {
    TemporaryFolder data;
    const ProgramResult first = Play(data, {"--seed", "1", "--stage", "2", "--keep-progress", "--races", "5"});
    ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
    const Kept afterFirst = Read(data);
    EXPECT_EQ(afterFirst.groups[0], "") << "the old test is read only for a player already in it";
    EXPECT_NE(afterFirst.groups[1], "");
    EXPECT_NE(afterFirst.groups[2], "");
    ASSERT_NE(afterFirst.counters, nullptr) << first.out;
    std::vector<std::string> members;
    for (const auto& [name, value] : afterFirst.counters->AsObject()->Members()) members.push_back(name);
    EXPECT_EQ(members, (std::vector<std::string>{"numberOfRetries", "lastStageCleared", "numberOfAttempt"}));
    const int attempts = (*afterFirst.counters)["numberOfAttempt"]["classic"].AsInt();
    EXPECT_EQ(attempts, 5) << "every start was at a level never completed";
    EXPECT_EQ((*afterFirst.counters)["lastStageCleared"]["classic"].AsInt(), -1);

    const ProgramResult second = Play(data, {"--seed", "2", "--races", "2"});
    ASSERT_EQ(second.exitCode, 0) << second.out << second.err;
    const Kept afterSecond = Read(data);
    EXPECT_EQ(afterSecond.groups, afterFirst.groups) << "another seed, the same kept groups";
    ASSERT_NE(afterSecond.counters, nullptr);
    EXPECT_GT((*afterSecond.counters)["numberOfAttempt"]["classic"].AsInt(), attempts) << second.out;
}
