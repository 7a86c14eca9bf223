// The analytics centre: calls wait for the centre and for each provider, reach only the listed kinds that are
// registered, and an empty list sends nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "marketing/GameAnalyticsProvider.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/json/JSON.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "tests/marketing/AnalyticsSupport.h"

namespace {

using marketingtest::AnalyticsTest;
using marketingtest::Text;
using PROVIDERS = AnalyticsCenter::PROVIDERS;

// Both calls are made with no centre in the scene and must survive a full second of waiting. Once
// it exists they go to the two registered kinds that the default game-play list names; Amplitude
// is registered too but is not on that list.
TEST_F(AnalyticsTest, EventsWaitForTheCentreAndThenReachEveryGamePlayProvider) {
    auto& gameAnalytics = Provider(PROVIDERS::GAME_ANALYTICS);
    auto& flurry = Provider(PROVIDERS::FLURRY);
    auto& amplitude = Provider(PROVIDERS::AMPLITUDE);  // not a game-play kind by default
    AnalyticsCenter::SendGamePlayEvent("click on daily", 1);
    AnalyticsCenter::SendGamePlayEvent("shop unlocked item", 1, {{"item", std::string("skin_3")}});
    host().StepSeconds(1);
    EXPECT_TRUE(gameAnalytics.events.empty()) << "nothing before the centre exists";

    AnalyticsCenter::Init();
    // Long enough for the held calls to reach their next check for the centre.
    host().StepSeconds(0.3);
    for (auto* provider : {&gameAnalytics, &flurry}) {
        // Fatal, because the lines below dereference what Find returns.
        ASSERT_EQ(provider->events.size(), 2u);
        const auto* unlocked = provider->Find("shop unlocked item");
        ASSERT_NE(unlocked, nullptr);
        EXPECT_FLOAT_EQ(unlocked->value, 1);
        EXPECT_EQ(Text(unlocked->parameters.at("item")), "skin_3");
        EXPECT_TRUE(provider->Find("click on daily")->parameters.empty()) << "no map counts as an empty one";
    }
    EXPECT_TRUE(amplitude.events.empty());
}

// Without a centre every call waits, so a long run that never creates one keeps only the newest calls, in order, and
// one routine checking for the centre.
TEST_F(AnalyticsTest, CallsWaitingForTheCentreAreBoundedKeptInOrderAndCheckedByOneRoutine) {
    auto& provider = Provider(PROVIDERS::GAME_ANALYTICS);
    platform::LogCapture log;
    // 36 calls more than the queue holds, so events 0 to 35 are dropped and event 36 becomes the
    // oldest one left. With a limit of 1000 that makes 1036 calls, the last being event 1035.
    const int sent = static_cast<int>(AnalyticsCenter::kMaxWaiting) + 36;
    for (int i = 0; i < sent; ++i) AnalyticsCenter::SendGamePlayEvent("event " + std::to_string(i), 1);
    host().StepSeconds(1);
    // The bound is on routines, not calls: a routine per call would leave over a thousand of them
    // running here.
    EXPECT_LE(host().Scenes().Routines().RunningCount(), 1u) << "one wait for the centre, whatever the number of calls";
    EXPECT_EQ(log.CountLevel(platform::LogLevel::Warning), 1u) << "the first dropped call says so, once";

    AnalyticsCenter::Init();
    host().StepSeconds(0.3);
    const std::vector<std::string> keys = provider.Keys();
    ASSERT_EQ(keys.size(), 1000u);
    EXPECT_EQ(keys.front(), "event 36");
    EXPECT_EQ(keys.back(), "event " + std::to_string(sent - 1));
}

// The centre exists, so this covers the second wait, the one for the provider itself. The event is
// held for it, not dropped, and goes out soon after the provider turns ready.
TEST_F(AnalyticsTest, AProviderThatIsNotReadyGetsTheEventOnceItIs) {
    AnalyticsCenter::Init();
    auto& provider = Provider();
    provider.ready = false;
    AnalyticsCenter::SendGamePlayEvent("click on classic", 1);
    host().StepSeconds(0.5);
    EXPECT_TRUE(provider.events.empty());
    provider.ready = true;
    host().StepSeconds(0.1);
    EXPECT_EQ(provider.Keys(), std::vector<std::string>{"click on classic"});
}

// An empty list is reported with a warning, while a listed kind that nobody registered is passed
// over without one. The second event carries the value 0, which must be sent like any other.
TEST_F(AnalyticsTest, AnEmptyProviderListWarnsAndSendsNothing) {
    AnalyticsCenter::Init();
    auto& provider = Provider();
    platform::LogCapture log;
    AnalyticsCenter::SendEvent("sound toggled", 1, {}, {});
    host().StepSeconds(0.5);
    EXPECT_TRUE(provider.events.empty());
    EXPECT_TRUE(log.Contains(AnalyticsCenter::kNoProvidersWarning, platform::LogLevel::Warning));

    AnalyticsCenter::SendEvent("sound toggled", 0, {}, {PROVIDERS::GAME_ANALYTICS, PROVIDERS::ADJUST});
    host().StepSeconds(0.1);
    ASSERT_EQ(provider.events.size(), 1u) << "an unregistered kind is skipped in silence";
    EXPECT_FLOAT_EQ(provider.events[0].value, 0);
}

// Leaving the list out does not mean everyone: the first property and the first save reach no
// provider. ALL reaches both, and a list of one kind reaches just that kind, so the recorded
// properties and save counts differ between the two.
TEST_F(AnalyticsTest, UserPropertiesReachOnlyListedProvidersAndNoListReachesNobody) {
    AnalyticsCenter::Init();
    auto& gameAnalytics = Provider(PROVIDERS::GAME_ANALYTICS);
    auto& firebase = Provider(PROVIDERS::FIREBASE);
    AnalyticsCenter::SetUserProperty("sound enabled", true);
    AnalyticsCenter::SetUserProperty("nb items unlocked", int32_t{4}, AnalyticsCenter::ProviderList{PROVIDERS::ALL});
    AnalyticsCenter::SetUserProperty("shop item", "skin_3", AnalyticsCenter::ProviderList{PROVIDERS::FIREBASE});
    AnalyticsCenter::SaveUserProperties();
    AnalyticsCenter::SaveUserProperties(AnalyticsCenter::ProviderList{PROVIDERS::GAME_ANALYTICS});
    host().StepSeconds(0.2);
    EXPECT_EQ(gameAnalytics.properties, std::vector<std::string>{"nb items unlocked=4"});
    EXPECT_EQ(firebase.properties, (std::vector<std::string>{"nb items unlocked=4", "shop item=skin_3"}));
    EXPECT_EQ(gameAnalytics.saves, 1);
    EXPECT_EQ(firebase.saves, 0);
}

// The same map is changed after each call that takes it, so a call that kept a reference would
// deliver a later item. Each held call must carry the value the map had when it was made: skin_1
// for the first, skin_2 for the second.
TEST_F(AnalyticsTest, CallsHeldBeforeTheCentreArriveInCallOrderAndAMapChangedAfterTheCallChangesNothing) {
    auto& provider = Provider();
    AnalyticsParameters parameters{{"item", std::string("skin_1")}};
    AnalyticsCenter::SendGamePlayEvent("first", 1, parameters);
    parameters.insert_or_assign("item", std::string("skin_2"));
    AnalyticsCenter::SendGamePlayEvent("second", 2, parameters);
    AnalyticsCenter::SendGamePlayEvent("third", 3);
    host().StepSeconds(0.5);
    AnalyticsCenter::Init();
    parameters.insert_or_assign("item", std::string("skin_3"));
    // Made once the centre exists, so it goes straight on to the providers, ahead of the three
    // calls still waiting for their next check.
    AnalyticsCenter::SendGamePlayEvent("fourth", 4, parameters);
    parameters.insert_or_assign("item", std::string("skin_4"));
    // One full check interval plus a small margin, enough for the held calls to notice the centre.
    host().StepSeconds(AnalyticsCenter::kCentreCheckSeconds + 0.02);
    EXPECT_EQ(provider.Keys(), (std::vector<std::string>{"fourth", "first", "second", "third"}))
        << "the held calls go on at their next check, in the order they were made";
    EXPECT_EQ(Text(provider.Find("first")->parameters.at("item")), "skin_1");
    EXPECT_EQ(Text(provider.Find("second")->parameters.at("item")), "skin_2");
    EXPECT_EQ(Text(provider.Find("fourth")->parameters.at("item")), "skin_3");
    // Nothing may stay in the queue after delivery, or it would count against the limit for later
    // calls.
    EXPECT_EQ(AnalyticsCenter::WaitingCount(), 0u);
}

// Waiting counts unscaled time: a paused game (time scale 0) still reports.
TEST_F(AnalyticsTest, WaitsGoOnWhileTheGameIsPaused) {
    // Both waits are covered in one run: the call is made before the centre exists, and the
    // provider is switched to not ready before the call can get to it. With a time scale of 0 a
    // wait on scaled time would not end.
    auto& provider = Provider();
    platform::Time::SetTimeScale(0);
    AnalyticsCenter::SendGamePlayEvent("paused", 1);
    AnalyticsCenter::Init();
    provider.ready = false;
    host().StepSeconds(0.3);
    provider.ready = true;
    host().StepSeconds(0.1);
    EXPECT_EQ(provider.Keys(), std::vector<std::string>{"paused"});
}

// Only two kinds are registered, so ALL means one delivery to each of them. Naming an unregistered
// kind beside ALL changes nothing, a kind listed twice gets the event twice, and an unregistered
// kind alone gets nothing to anyone.
TEST_F(AnalyticsTest, AllReachesEveryRegisteredKindAndAKindListedTwiceIsServedTwice) {
    AnalyticsCenter::Init();
    auto& gameAnalytics = Provider(PROVIDERS::GAME_ANALYTICS);
    auto& adjust = Provider(PROVIDERS::ADJUST);
    struct Case {
        AnalyticsCenter::ProviderList list;
        size_t toGameAnalytics;
        size_t toAdjust;
    } cases[] = {
        {{PROVIDERS::ALL}, 1, 1},
        {{PROVIDERS::FLURRY, PROVIDERS::ALL}, 1, 1},
        {{PROVIDERS::GAME_ANALYTICS, PROVIDERS::GAME_ANALYTICS}, 2, 0},
        {{PROVIDERS::TENJIN}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list.size());
        // The records are emptied for each case, so the counts below belong to that case alone.
        gameAnalytics.events.clear();
        adjust.events.clear();
        AnalyticsCenter::SendEvent("e", 1, {}, c.list);
        host().StepFrames(2);
        EXPECT_EQ(gameAnalytics.events.size(), c.toGameAnalytics);
        EXPECT_EQ(adjust.events.size(), c.toAdjust);
    }
}

// Excluding a kind that is not on the list returns the list unchanged.
TEST_F(AnalyticsTest, TheProviderListsComeFromTheConfigurationAndExcludingLeavesItAsItIs) {
    using List = AnalyticsCenter::ProviderList;
    const List defaults{PROVIDERS::FACEBOOK, PROVIDERS::GAME_ANALYTICS, PROVIDERS::COUNTLY, PROVIDERS::FLURRY};
    EXPECT_EQ(AnalyticsCenter::GetGamePlayProviders(), defaults) << "no asset ships: the defaults stand";
    EXPECT_EQ(AnalyticsCenter::GetGamePlayProviders(PROVIDERS::AMPLITUDE), defaults);
    EXPECT_TRUE(AnalyticsCenter::GetUAProviders().empty());
    const List all = AnalyticsCenter::GetAllProviders();
    ASSERT_EQ(all.size(), 9u);
    EXPECT_EQ(all.front(), PROVIDERS::FACEBOOK);
    EXPECT_EQ(all.back(), PROVIDERS::ADJUST);

    auto config = std::make_shared<AnalyticsProviderConfig>();
    // The kind to exclude is listed twice. The expected result still holds it once, at the end, so
    // excluding removes the first match and no more. The configured list keeps its three entries,
    // which shows that the removal works on a copy.
    config->gamePlayProvidersConfig = {PROVIDERS::AMPLITUDE, PROVIDERS::GAME_ANALYTICS, PROVIDERS::AMPLITUDE};
    AnalyticsProviderConfig::SetInstance(config);
    EXPECT_EQ(AnalyticsCenter::GetGamePlayProviders(PROVIDERS::AMPLITUDE),
              (List{PROVIDERS::GAME_ANALYTICS, PROVIDERS::AMPLITUDE}));
    EXPECT_EQ(config->gamePlayProvidersConfig.size(), 3u);
}

// The default user-acquisition list is empty. The capture starts before the call and lasts through
// the waiting, so both warnings are caught whichever step logs them: the general one and the one
// that names the event.
TEST_F(AnalyticsTest, AUserAcquisitionEventWithTheDefaultListWarnsTwiceAndSendsNothing) {
    auto& provider = Provider();
    platform::LogCapture log;
    AnalyticsCenter::SendUAEvent("install", 1);
    AnalyticsCenter::Init();
    host().StepSeconds(0.5);
    EXPECT_TRUE(provider.events.empty());
    EXPECT_TRUE(log.Contains(AnalyticsCenter::kNoProvidersWarning, platform::LogLevel::Warning));
    EXPECT_TRUE(
        log.Contains("Event install couldn't be sent because no provider was given.", platform::LogLevel::Warning));
}

// The recorder writes numbers with six decimals, hence 0.990000 and 1.500000. The transaction is
// sent without a list of providers and still reaches this one.
TEST_F(AnalyticsTest, TransactionsAndFloatPropertiesReachTheProviders) {
    AnalyticsCenter::Init();
    auto& provider = Provider();
    AnalyticsCenter::SendTransaction("coins_1", "USD", 3, 0.99, "t-1", "receipt", "signature");
    AnalyticsCenter::SetUserProperty("speed", 1.5f, AnalyticsCenter::ProviderList{PROVIDERS::ALL});
    host().StepFrames(2);
    EXPECT_EQ(provider.transactions, std::vector<std::string>{"coins_1 USD 3 0.990000 t-1 receipt signature"});
    EXPECT_EQ(provider.properties, std::vector<std::string>{"speed=1.500000"});
}

// A provider found not ready keeps only the newest calls for it; a ready one gets every call of a busy frame.
TEST_F(AnalyticsTest, CallsWaitingForAProviderThatIsNotReadyAreBoundedAndAReadyOneGetsThemAll) {
    AnalyticsCenter::Init();
    auto& provider = Provider();
    const size_t many = AnalyticsCenter::kMaxWaiting * 3;
    for (size_t i = 0; i < many; ++i) AnalyticsCenter::SendGamePlayEvent("busy", 1);
    host().StepFrames(1);
    EXPECT_EQ(provider.events.size(), many);

    provider.ready = false;
    // This call and the two frames after it let the centre find out that the provider is not
    // ready; the limit applies to the calls that follow.
    AnalyticsCenter::SendGamePlayEvent("first", 1);
    host().StepFrames(2);
    platform::LogCapture log;
    for (size_t i = 0; i < many; ++i) AnalyticsCenter::SendGamePlayEvent("e" + std::to_string(i), 1);
    host().StepSeconds(1);
    // With a limit of 1000, 3000 calls leave e2000 to e2999 waiting. The earlier "first" has been
    // pushed out as well, and the dropping is reported by one warning, not one per call.
    EXPECT_EQ(AnalyticsCenter::WaitingCount(), AnalyticsCenter::kMaxWaiting);
    EXPECT_EQ(log.CountLevel(platform::LogLevel::Warning), 1u);
    provider.ready = true;
    // Clears the events of the busy frame, so the count below covers the held calls alone.
    provider.events.clear();
    host().StepSeconds(0.1);
    ASSERT_EQ(provider.events.size(), AnalyticsCenter::kMaxWaiting);
    EXPECT_EQ(provider.events.back().key, "e" + std::to_string(many - 1)) << "the newest are kept";
}

// The centre of this build: the game-analytics provider over the client, which writes what it is sent.
class GameAnalyticsTest : public AnalyticsTest {
protected:
    // Parses one line of the client's record. An index past the end gives null, so a test checks
    // the number of lines before it dereferences the result.
    static Orvane::Libs::JSON::JSONNodePtr Line(size_t index) {
        const auto& lines = platform::AnalyticsClient::Lines();
        return index < lines.size() ? Orvane::Libs::JSON::JSONNode::Parse(lines[index]) : nullptr;
    }
};

// The mode parameter is passed in but must be absent from the design line. That line is compared
// as a whole text, so an extra field or a changed order of fields fails too.
TEST_F(GameAnalyticsTest, TheCentreRegistersTheGameAnalyticsProviderWhichSendsDesignEventsWithoutParameters) {
    GameAnalyticsProvider().Init();
    ASSERT_NE(platform::SceneManager::Current().FindByName(GameAnalyticsProvider::kObjectName), nullptr);
    AnalyticsCenter::Init();
    AnalyticsCenter::SendGamePlayEvent("start game", 1, {{"mode", std::string("classic")}});
    host().StepSeconds(0.3);
    ASSERT_EQ(platform::AnalyticsClient::Lines().size(), 2u);
    EXPECT_EQ((*Line(0))["kind"].AsString(), "init");
    EXPECT_EQ(platform::AnalyticsClient::Lines()[1], R"({"kind":"design","id":"start game","value":1})");
    // Read back while the client is still running, so a line has to be in the file by then and not
    // just in memory.
    std::ifstream file(folder.Path() / platform::AnalyticsClient::kFileName);
    std::string first;
    std::getline(file, first);
    EXPECT_EQ(first, platform::AnalyticsClient::Lines()[0]) << "one line per call in the data folder";
}

// Prices are doubles, and some fall just below a whole cent when multiplied: 0.29 * 100 is
// 28.999999999999996 and 1.13 * 100 is 112.99999999999999. Cutting off the fraction would give 28
// and 112; rounding gives 29 and 113.
TEST_F(GameAnalyticsTest, APurchaseIsSentInWholeCentsRoundedToTheNearest) {
    platform::AnalyticsClient::Initialize();
    AnalyticsCenter::Init();
    const struct {
        double price;
        int64_t cents;
    } cases[] = {{4.5, 450}, {0.29, 29}, {1.13, 113}, {0.0, 0}};
    for (const auto& c : cases) {
        AnalyticsCenter::SendTransaction("coins_1", "EUR", 2, c.price, "t-1", "r", "s");
    }
    host().StepFrames(2);
    // The extra line is the one written by Initialize, which is also why the loop reads from index
    // i + 1.
    ASSERT_EQ(platform::AnalyticsClient::Lines().size(), 1u + std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].price);
        const auto line = Line(i + 1);
        EXPECT_EQ((*line)["amount"].AsLong(), cases[i].cents);
        EXPECT_EQ((*line)["itemType"].AsString(), "IAP");
        EXPECT_EQ((*line)["itemId"].AsString(), "coins_1");
        EXPECT_TRUE(line->Has("cartType")) << "the empty cart type is sent as such";
        // The transaction was made with a quantity of 2, but the line that is sent has no field
        // for it.
        EXPECT_FALSE(line->Has("quantity"));
    }
}

}  // namespace
