// The event families: a game's start and end with per-mode attempts and retries, and the menus' open and close.
#include <gtest/gtest.h>

#include <functional>

#include "core/data/DataCache.h"
#include "marketing/CommonEvents.h"
#include "marketing/HyperCasualGameEvents.h"
#include "marketing/PopupEvents.h"
#include "marketing/ShopEvents.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "tests/marketing/AnalyticsSupport.h"

namespace {

using marketingtest::AnalyticsTest;
using marketingtest::RecordingProvider;
using marketingtest::Text;
using Status = HyperCasualGameEvents::COMPLETION_STATUS;

using Orvane::Services::DevTools::Cache::DataCache;

// Sends events through the real analytics centre and reads them back from a recording provider.
// Take drains the record, so each check sees what was sent since the previous Take.
class GameEventsTest : public AnalyticsTest {
protected:
    // The provider is obtained in the initialiser list, before the centre's Init runs; RestartGame
    // keeps the same order.
    GameEventsTest() : provider(&Provider()) { AnalyticsCenter::Init(); }
    // A new run on the same data folder, with the recording provider in its centre.
    void RestartGame() {
        Restart();
        // The pointer has to be renewed after Restart, since the old one belongs to the run that
        // has ended.
        provider = &Provider();
        AnalyticsCenter::Init();
    }
    // The events sent so far, then forgets them.
    std::vector<RecordingProvider::Event> Take() {
        // Events are not read straight after the call: the step gives the centre time to pass them
        // on to the provider.
        host().StepSeconds(0.2);
        std::vector<RecordingProvider::Event> events;
        // Swapping with an empty vector hands the events over and clears the provider's record in
        // one move.
        events.swap(provider->events);
        return events;
    }
    static std::string Param(const RecordingProvider::Event& event, const std::string& key) {
        // The marker sets a missing parameter apart from one sent with empty text.
        return event.parameters.contains(key) ? Text(event.parameters.at(key)) : "(absent)";
    }
    // Returns a reference into the given vector, so a caller that keeps the result must keep the
    // vector too. Passing Take() directly works only within a single expression.
    static const RecordingProvider::Event& Named(const std::vector<RecordingProvider::Event>& events,
                                                 const std::string& key) {
        for (const auto& event : events) {
            if (event.key == key) return event;
        }
        // A missing event ends the test with a message naming its key, instead of giving a
        // reference to nothing.
        throw std::logic_error("no event " + key);
    }
    // Keeps the order of sending, so comparing keys also checks the sequence of events.
    static std::vector<std::string> KeysOf(const std::vector<RecordingProvider::Event>& events) {
        std::vector<std::string> keys;
        for (const auto& event : events) keys.push_back(event.key);
        return keys;
    }

    static std::string Stored(const char* key) {
        auto record = DataCache::GetJSONObject(key);
        return record ? record->ToString() : "(none)";
    }

    RecordingProvider* provider;
};

TEST_F(GameEventsTest, NewLevelsCountAttemptsUntilCompletedAndClearedLevelsCountRetries) {
    // attempt and retry are the values expected in the start event, and ends lists the keys
    // EndGame sends, in order. Level 3 fails twice and is completed on attempt 3, which adds "game
    // reached". Level 2 lies below the last cleared level, 3, so it sends "game retry" in place of
    // "game attempt" and its retry becomes 1.
    struct Round {
        int level;
        Status status;
        const char* attempt;
        const char* retry;
        std::vector<std::string> ends;
    } rounds[] = {
        {3, Status::FAIL, "1", "0", {"end game", "game score", "game attempt", "game time"}},
        {3, Status::FAIL, "2", "0", {"end game", "game score", "game attempt", "game time"}},
        {3, Status::COMPLETE, "3", "0", {"end game", "game score", "game attempt", "game reached", "game time"}},
        {4, Status::FAIL, "1", "0", {"end game", "game score", "game attempt", "game time"}},
        // The attempts of the unfinished level 4 stay counted; level 2 is a retry.
        {2, Status::COMPLETE, "1", "1", {"end game", "game score", "game retry", "game time"}},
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

        // The death item goes in as "(2" and is expected back as "2", without the opening
        // parenthesis.
        HyperCasualGameEvents::EndGame(round.status, 7, std::string("(2"), 0);
        const auto ended = Take();
        EXPECT_EQ(KeysOf(ended), round.ends);
        const auto& end = Named(ended, "end game");
        EXPECT_EQ(Param(end, "status"), round.status == Status::COMPLETE ? "COMPLETE" : "FAIL");
        EXPECT_EQ(Param(end, "death item"), "2");
        // The value of "game attempt" is the number of tries the level took, here two failures and
        // the completion.
        if (round.level == 3 && round.status == Status::COMPLETE) {
            EXPECT_FLOAT_EQ(Named(ended, "game attempt").value, 3);
        }
    }
}

TEST_F(GameEventsTest, AStartWithoutSkinSendsNoneAndBuiltInKeysWinOverCustomOnes) {
    // The custom "mode" clashes with a built-in key and is dropped, while "extra" has a free name
    // and is sent.
    HyperCasualGameEvents::StartGame("dailyrace", 1, std::nullopt, {{"mode", std::string("x")}, {"extra", 5}});
    const auto started = Take();
    // Without a skin there is no "play skin" event, though the start event still carries the skin
    // name as NONE.
    ASSERT_EQ(KeysOf(started), std::vector<std::string>{"start game"});
    EXPECT_EQ(Param(started[0], "skin name"), "NONE");
    EXPECT_EQ(Param(started[0], "mode"), "dailyrace");
    EXPECT_EQ(Param(started[0], "extra"), "5");
    HyperCasualGameEvents::EndGame(Status::COMPLETE, 1);
    EXPECT_EQ(Param(Named(Take(), "end game"), "death item"), "NONE");
}

TEST_F(GameEventsTest, OpeningAMenuClosesTheOneRememberedFirst) {
    CommonEvents::Init();
    // Init sends the session's own opening events; draining them leaves only the menu events to
    // compare.
    Take();
    CommonEvents::OpenMenu("Shop");
    host().StepSeconds(2);
    // The shop was never closed, so opening the next menu first sends its close, with the 2
    // seconds it was open as the value.
    CommonEvents::OpenMenu("ChestRoom");
    const auto events = Take();
    ASSERT_EQ(KeysOf(events), (std::vector<std::string>{"open menu", "close menu", "open menu"}));
    EXPECT_EQ(Param(events[0], "name"), "Shop");
    EXPECT_EQ(Param(events[1], "name"), "Shop");
    EXPECT_NEAR(events[1].value, 2.0f, 0.05f);
    EXPECT_EQ(Param(events[2], "name"), "ChestRoom");
}

TEST_F(GameEventsTest, AnEndWithoutAStartWarnsAndSendsNothing) {
    platform::LogCapture log;
    HyperCasualGameEvents::EndGame(Status::FAIL, 3, std::string("2"), 0);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(log.CountLevel(platform::LogLevel::Warning), 1u);
    // The rejected end must not create a counter record either, or a stray call could disturb
    // later attempts.
    EXPECT_EQ(Stored(HyperCasualGameEvents::CACHE_KEY), "(none)");
}

TEST_F(GameEventsTest, EveryEventOfAGameGoesToItsProvidersWithItsParametersInOrder) {
    auto config = std::make_shared<AnalyticsProviderConfig>();
    // Lists two providers for gameplay events. The table below shows that this covers the start
    // and end of a game, while the other events skip the second provider.
    config->gamePlayProvidersConfig = {AnalyticsCenter::PROVIDERS::GAME_ANALYTICS,
                                       AnalyticsCenter::PROVIDERS::AMPLITUDE};
    AnalyticsProviderConfig::SetInstance(config);
    auto& amplitude = Provider(AnalyticsCenter::PROVIDERS::AMPLITUDE);
    HyperCasualGameEvents::StartGame("classic", 5, std::string("skin_ninja"), {{"extra", 1}});
    // The custom score of 1 clashes with the built-in score of 7.5, and the death item has
    // parentheses at both ends to be stripped.
    HyperCasualGameEvents::EndGame(Status::COMPLETE, 7.5f, std::string("((spike("), 80, {{"score", 1}});
    const auto events = Take();
    struct Row {
        const char* key;
        std::vector<std::string> parameters;
        bool toAmplitude;
    } rows[] = {
        {"play skin", {"name"}, false},
        {"start game", {"mode", "level", "skin name", "attempt", "retry", "extra"}, true},
        {"end game", {"mode", "score", "status", "level", "death item", "completion", "time"}, true},
        {"game score", {"mode", "level", "score"}, false},
        {"game attempt", {"mode", "level"}, false},
        {"game reached", {"mode", "level"}, false},
        {"game time", {"mode", "level"}, false},
    };
    // ASSERT stops here on a wrong count, because the loop below indexes events by row and would
    // read past the end.
    ASSERT_EQ(events.size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].key);
        EXPECT_EQ(events[i].key, rows[i].key);
        std::vector<std::string> names;
        for (const auto& [name, value] : events[i].parameters) names.push_back(name);
        // The names are compared in the order sent: custom parameters follow the built-in ones,
        // and the clashing score appears once.
        EXPECT_EQ(names, rows[i].parameters);
        EXPECT_EQ(amplitude.Find(rows[i].key) != nullptr, rows[i].toAmplitude);
    }
    EXPECT_EQ(Param(events[2], "death item"), "spike") << "opening parentheses go at both ends";
    EXPECT_EQ(Param(events[2], "score"), std::to_string(7.5f)) << "a custom key never replaces a built-in one";
    EXPECT_EQ(Param(events[2], "completion"), "80");
    // The variant's type is checked as well as its text: a level travels as a 32-bit integer and a
    // time as a float.
    EXPECT_TRUE(std::holds_alternative<int32_t>(events[1].parameters.at("level")));
    EXPECT_TRUE(std::holds_alternative<float>(events[2].parameters.at("time")));
    EXPECT_EQ(provider->properties, std::vector<std::string>{}) << "the level reached is a property for nobody";
}

TEST_F(GameEventsTest, TheCountersAreKeptAcrossARestartInTheirStoredShapeAndALogoutStartsThemAfresh) {
    // Completing level 3 sets the last cleared stage to 3 and the attempts of "classic" back to 0.
    // The second game on level 3 is then a retry, kept under mode plus level as "classic3":1. The
    // failed "dailyrace" game leaves one attempt and -1, meaning no stage cleared yet.
    HyperCasualGameEvents::StartGame("classic", 3);
    HyperCasualGameEvents::EndGame(Status::COMPLETE, 1);
    HyperCasualGameEvents::StartGame("classic", 3);
    HyperCasualGameEvents::EndGame(Status::FAIL, 1);
    HyperCasualGameEvents::StartGame("dailyrace", 1);
    HyperCasualGameEvents::EndGame(Status::FAIL, 1);
    // The record is read after two frames, since the counters need not be written at the moment of
    // the call.
    host().StepFrames(2);
    // Compares the whole text, so renaming or reordering a key fails here. Records kept by an
    // earlier run have this shape, and a renamed key would lose their counters.
    EXPECT_EQ(Stored(HyperCasualGameEvents::CACHE_KEY),
              R"({"numberOfRetries":{"classic3":1,"dailyrace1":0},"lastStageCleared":{"classic":3,"dailyrace":-1},)"
              R"("numberOfAttempt":{"classic":0,"dailyrace":1}})");

    RestartGame();
    HyperCasualGameEvents::StartGame("classic", 3);
    // The stored count of 1 is raised at the start of the game, so the event carries 2.
    EXPECT_EQ(Param(Named(Take(), "start game"), "retry"), "2") << "the retry of an earlier run still counts";
    HyperCasualGameEvents::StartGame("dailyrace", 1);
    EXPECT_EQ(Param(Named(Take(), "start game"), "attempt"), "2");
    HyperCasualGameEvents::EndGame(Status::FAIL, 1);
    host().StepFrames(2);

    DataCache::RemoveAll();  // the logout
    host().StepFrames(2);
    RestartGame();
    // Level 3 had been cleared before the wipe and would count as a retry; it is now a new level
    // on its first attempt.
    HyperCasualGameEvents::StartGame("classic", 3);
    const auto events = Take();
    const auto& start = Named(events, "start game");
    EXPECT_EQ(Param(start, "attempt"), "1");
    EXPECT_EQ(Param(start, "retry"), "0");
}

TEST_F(GameEventsTest, AKeptRecordOfAnotherShapeStartsAfreshWithOneWarningAndLeavesTheOtherRecord) {
    using Orvane::Libs::JSON::JSONNode;
    using Orvane::Libs::JSON::JSONObject;
    const struct {
        const char* what;
        const char* counters;  // the game counters' record, as JSON
        const char* sessions;  // the session record, as JSON
    } cases[] = {
        {"texts for numbers", R"({"numberOfAttempt":{"classic":"many"}})", R"({"sessionCount":"four"})"},
        {"a list for a map", R"({"numberOfAttempt":[1,2]})", R"({"count":4})"},
        {"a number for a map", R"({"lastStageCleared":7})", R"({"sessionCount":-3})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts both misshapen records and one sound value in the cache before the restart, so the
        // new run meets them as data kept from earlier.
        DataCache::CacheJSONObject(HyperCasualGameEvents::CACHE_KEY, JSONNode::Parse(c.counters)->AsObject());
        DataCache::CacheJSONObject(CommonEvents::CACHE_KEY, JSONNode::Parse(c.sessions)->AsObject());
        DataCache::CacheValue("unrelated", JSONNode::FromObject(5));
        host().StepFrames(2);
        RestartGame();
        // Capturing starts after the restart, so the counts cover just the warnings raised while
        // the two records are read.
        platform::LogCapture log;
        HyperCasualGameEvents::StartGame("classic", 2);
        const auto events = Take();
        const auto& start = Named(events, "start game");
        EXPECT_EQ(Param(start, "attempt"), "1");
        EXPECT_EQ(log.CountLevel(platform::LogLevel::Warning), 1u);
        CommonEvents::Init();
        // A text, a missing sessionCount and a negative number all lead to the same result:
        // counting begins again at 1.
        EXPECT_EQ(CommonEvents::SessionCount(), 1);
        // The capture is still running, so 2 means one warning for each record, not two for the
        // second.
        EXPECT_EQ(log.CountLevel(platform::LogLevel::Warning), 2u);
        // Giving up a bad record must not clear the rest of the cache.
        EXPECT_EQ(DataCache::GetValue("unrelated")->AsInt(), 5);
        // Drains the session's events so that the next case starts with an empty record.
        Take();
    }
}

TEST_F(GameEventsTest, TheFirstMenuOfARunCountsTheSessionAndReportsTheNetwork) {
    platform::Device::Current().SetReachability(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Init is not called here: the first menu call sends the network and session events itself,
    // ahead of its own.
    CommonEvents::OpenMenu("Shop");
    auto events = Take();
    ASSERT_EQ(KeysOf(events), (std::vector<std::string>{"reachability", "session count", "open menu"}));
    EXPECT_EQ(Param(events[0], "status"), "ReachableViaLocalAreaNetwork");
    EXPECT_FLOAT_EQ(events[1].value, 1);
    CommonEvents::SessionTimeEvent();
    EXPECT_EQ(KeysOf(Take()), std::vector<std::string>{"session time"});

    RestartGame();
    // Closing a menu also counts as the first menu call of a run, so the session count goes to 2
    // without any menu opened.
    CommonEvents::CloseMenu("Shop");
    events = Take();
    EXPECT_EQ(Param(events[0], "status"), "NotReachable") << "this machine reports no network";
    EXPECT_FLOAT_EQ(Named(events, "session count").value, 2);

    DataCache::RemoveAll();  // the logout keeps the count
    host().StepFrames(2);
    RestartGame();
    CommonEvents::OpenMenu("Shop");
    // RemoveAll wipes the game counters, as the restart test above shows, but the session count
    // goes on from 2 to 3.
    EXPECT_FLOAT_EQ(Named(Take(), "session count").value, 3);
}

TEST_F(GameEventsTest, ClosingTheRememberedMenuForgetsItAndClosingAnotherLeavesIt) {
    CommonEvents::Init();
    Take();
    using Call = std::function<void()>;
    // In the second case C is closed while B is remembered. The event for C is sent all the same,
    // and B stays remembered until opening A closes it.
    const struct {
        const char* what;
        std::vector<Call> calls;
        std::vector<std::string> events;  // "key name"
    } cases[] = {
        {"close then open",
         {[] { CommonEvents::OpenMenu("B"); }, [] { CommonEvents::CloseMenu("B"); },
          [] { CommonEvents::OpenMenu("A"); }},
         {"open menu B", "close menu B", "open menu A"}},
        {"close of another menu",
         {[] { CommonEvents::OpenMenu("B"); }, [] { CommonEvents::CloseMenu("C"); },
          [] { CommonEvents::OpenMenu("A"); }},
         {"open menu B", "close menu C", "close menu B", "open menu A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const Call& call : c.calls) call();
        std::vector<std::string> seen;
        for (const auto& event : Take()) seen.push_back(event.key + " " + Param(event, "name"));
        EXPECT_EQ(seen, c.events);
        // Each case ends with A remembered. Without this close, the next case would begin with an
        // extra "close menu A".
        CommonEvents::CloseMenu("A");
        Take();
    }
}

TEST_F(GameEventsTest, PopupAndShopEventsCarryTheirParameters) {
    // Each row is one call with the single event it must send. ShowRatingPopUp and UnlockSkin
    // share the keys of the general calls and fix one parameter, the name "rating" and the type
    // "skin".
    const struct {
        std::function<void()> call;
        const char* key;
        std::vector<std::string> parameters;  // "name=value"
    } cases[] = {
        {[] { PopupEvents::ShowPopup("free skin", "menu"); }, "show popup", {"name=free skin", "location=menu"}},
        {[] { PopupEvents::ShowRatingPopUp("end"); }, "show popup", {"name=rating", "location=end"}},
        {[] { ShopEvents::TryBuy("skin_3"); }, "try buy", {"item=skin_3"}},
        {[] { ShopEvents::Bought("skin_3"); }, "buy", {"item=skin_3"}},
        {[] { ShopEvents::FailBuy("skin_3", "OFFLINE SELECTED"); },
         "error buy",
         {"item=skin_3", "reason=OFFLINE SELECTED"}},
        {[] { ShopEvents::ResourcesEarned("coins", 20, "chest", "c1"); },
         "resources earned",
         {"name=coins", "amount=" + std::to_string(20.0f), "itemType=chest", "itemId=c1"}},
        {[] { ShopEvents::ResourcesSpent("coins", 5, "skin", "s1"); },
         "resources spent",
         {"name=coins", "amount=" + std::to_string(5.0f), "itemType=skin", "itemId=s1"}},
        {[] { ShopEvents::Unlock("trail", "fire"); }, "unlock", {"type=trail", "name=fire"}},
        {[] { ShopEvents::UnlockSkin("ninja"); }, "unlock", {"type=skin", "name=ninja"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        c.call();
        const auto events = Take();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].key, c.key);
        // The event's own value stays 1 even for resources; the amount travels as a float
        // parameter, so 20 reads as "20.000000".
        EXPECT_FLOAT_EQ(events[0].value, 1);
        std::vector<std::string> parameters;
        for (const auto& [name, value] : events[0].parameters) parameters.push_back(name + "=" + Text(value));
        EXPECT_EQ(parameters, c.parameters);
    }
}

}  // namespace
