// The event families: a game's start and end with per-mode attempts and retries, and the menus' open and close.
#include <gtest/gtest.h>

#include "marketing/CommonEvents.h"
#include "marketing/HyperCasualGameEvents.h"
#include "tests/marketing/AnalyticsSupport.h"

namespace {

using marketingtest::AnalyticsTest;
using marketingtest::RecordingProvider;
using marketingtest::Text;
using Status = HyperCasualGameEvents::COMPLETION_STATUS;

class GameEventsTest : public AnalyticsTest {
protected:
    GameEventsTest() : provider(Provider()) { AnalyticsCenter::Init(); }
    // The events sent so far, then forgets them.
    std::vector<RecordingProvider::Event> Take() {
        host().StepSeconds(0.2);
        std::vector<RecordingProvider::Event> events;
        events.swap(provider.events);
        return events;
    }
    static std::string Param(const RecordingProvider::Event& event, const std::string& key) {
        return event.parameters.contains(key) ? Text(event.parameters.at(key)) : "(absent)";
    }
    static const RecordingProvider::Event& Named(const std::vector<RecordingProvider::Event>& events,
                                                 const std::string& key) {
        for (const auto& event : events) {
            if (event.key == key) return event;
        }
        throw std::logic_error("no event " + key);
    }
    static std::vector<std::string> KeysOf(const std::vector<RecordingProvider::Event>& events) {
        std::vector<std::string> keys;
        for (const auto& event : events) keys.push_back(event.key);
        return keys;
    }

    RecordingProvider& provider;
};

TEST_F(GameEventsTest, NewLevelsCountAttemptsUntilCompletedAndClearedLevelsCountRetries) {
    struct Round {
        int level;
        Status status;
        const char* attempt;
        const char* retry;
        std::vector<std::string> ends;
    } rounds[] = {
        {3, Status::FAIL, "1", "0", {"end game", "game score", "game attempt"}},
        {3, Status::FAIL, "2", "0", {"end game", "game score", "game attempt"}},
        {3, Status::COMPLETE, "3", "0", {"end game", "game score", "game attempt", "game reached"}},
        {4, Status::FAIL, "1", "0", {"end game", "game score", "game attempt"}},
        // The attempts of the unfinished level 4 stay counted; level 2 is a retry.
        {2, Status::COMPLETE, "1", "1", {"end game", "game score"}},
    };
    for (const Round& round : rounds) {
        SCOPED_TRACE(round.level);
        HyperCasualGameEvents::StartGame("classic", round.level, std::string("skin_ninja"));
        const auto started = Take();
        EXPECT_EQ(KeysOf(started), (std::vector<std::string>{"play skin", "start game"}));
        EXPECT_EQ(Param(Named(started, "play skin"), "name"), "skin_ninja");
        const auto& start = Named(started, "start game");
        EXPECT_EQ(Param(start, "mode"), "classic");
        EXPECT_EQ(Param(start, "level"), std::to_string(round.level));
        EXPECT_EQ(Param(start, "attempt"), round.attempt);
        EXPECT_EQ(Param(start, "retry"), round.retry);

        HyperCasualGameEvents::EndGame(round.status, 7, std::string("(2"), 0);
        const auto ended = Take();
        EXPECT_EQ(KeysOf(ended), round.ends);
        const auto& end = Named(ended, "end game");
        EXPECT_EQ(Param(end, "status"), round.status == Status::COMPLETE ? "COMPLETE" : "FAIL");
        EXPECT_EQ(Param(end, "death item"), "2");
        if (round.level == 3 && round.status == Status::COMPLETE) {
            EXPECT_FLOAT_EQ(Named(ended, "game attempt").value, 3);
        }
    }
}

TEST_F(GameEventsTest, AStartWithoutSkinSendsNoneAndBuiltInKeysWinOverCustomOnes) {
    HyperCasualGameEvents::StartGame("dailyrace", 1, std::nullopt, {{"mode", std::string("x")}, {"extra", 5}});
    const auto started = Take();
    ASSERT_EQ(KeysOf(started), std::vector<std::string>{"start game"});
    EXPECT_EQ(Param(started[0], "skin name"), "NONE");
    EXPECT_EQ(Param(started[0], "mode"), "dailyrace");
    EXPECT_EQ(Param(started[0], "extra"), "5");
    HyperCasualGameEvents::EndGame(Status::COMPLETE, 1);
    EXPECT_EQ(Param(Named(Take(), "end game"), "death item"), "NONE");
}

TEST_F(GameEventsTest, OpeningAMenuClosesTheOneRememberedFirst) {
    CommonEvents::OpenMenu("Shop");
    host().StepSeconds(2);
    CommonEvents::OpenMenu("ChestRoom");
    const auto events = Take();
    ASSERT_EQ(KeysOf(events), (std::vector<std::string>{"open menu", "close menu", "open menu"}));
    EXPECT_EQ(Param(events[0], "name"), "Shop");
    EXPECT_EQ(Param(events[1], "name"), "Shop");
    EXPECT_NEAR(events[1].value, 2.0f, 0.05f);
    EXPECT_EQ(Param(events[2], "name"), "ChestRoom");
}

}  // namespace
