// The analytics centre: calls wait for the centre and for each provider, reach only the listed kinds that are
// registered, and an empty list sends nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "tests/marketing/AnalyticsSupport.h"

namespace {

using marketingtest::AnalyticsTest;
using marketingtest::Text;
using PROVIDERS = AnalyticsCenter::PROVIDERS;

TEST_F(AnalyticsTest, EventsWaitForTheCentreAndThenReachEveryGamePlayProvider) {
    auto& gameAnalytics = Provider(PROVIDERS::GAME_ANALYTICS);
    auto& flurry = Provider(PROVIDERS::FLURRY);
    auto& amplitude = Provider(PROVIDERS::AMPLITUDE);  // not a game-play kind by default
    AnalyticsCenter::SendGamePlayEvent("click on daily", 1);
    AnalyticsCenter::SendGamePlayEvent("shop unlocked item", 1, {{"item", std::string("skin_3")}});
    host().StepSeconds(1);
    EXPECT_TRUE(gameAnalytics.events.empty()) << "nothing before the centre exists";

    AnalyticsCenter::Init();
    host().StepSeconds(0.3);
    for (auto* provider : {&gameAnalytics, &flurry}) {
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
    for (int i = 0; i < 100; ++i) AnalyticsCenter::SendGamePlayEvent("event " + std::to_string(i), 1);
    host().StepSeconds(1);
    EXPECT_LE(host().Scenes().Routines().RunningCount(), 1u) << "one wait for the centre, whatever the number of calls";
    EXPECT_EQ(log.CountLevel(platform::LogLevel::Warning), 1u) << "the first dropped call says so, once";

    AnalyticsCenter::Init();
    host().StepSeconds(0.3);
    const std::vector<std::string> keys = provider.Keys();
    ASSERT_EQ(keys.size(), 64u);
    EXPECT_EQ(keys.front(), "event 36");
    EXPECT_EQ(keys.back(), "event 99");
}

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

}  // namespace
