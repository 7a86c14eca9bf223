// The inert monetization facade: its answers, its promises settled at once, a rewarded display that never rewards,
// the service check's messages and the refusal of a second facade.
#include "marketing/MonetizationManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "marketing/CountlyConfig.h"
#include "marketing/MonetizationConfig.h"
#include "marketing/ServiceContainer.h"
#include "tests/support/RuntimeFixture.h"

namespace {

// The container is a template over its service type, and these checks need only the service's
// address and type name, so the type can stay empty.
struct AdvertService {};

class MonetizationManagerTest : public platform::testing::RuntimeFixture {};

TEST_F(MonetizationManagerTest, TheFacadeReadsAsReadyAndShowsNothing) {
    MonetizationManager& facade = MonetizationManager::Instance();
    EXPECT_TRUE(facade.IsCorrectlyInit());
    EXPECT_TRUE(facade.IsRewardedReady());
    EXPECT_TRUE(facade.IsInterstitialReady());
    EXPECT_TRUE(facade.IsDisplayingBanner());
    EXPECT_FALSE(facade.IsConditionalDisplay());

    // The four calls run in this order while the table is being filled, so each promise already
    // exists before the loop looks at the first one.
    const struct {
        const char* what;
        platform::Promise<bool> promise;
        bool value;
    } cases[] = {
        {"Init", facade.Init(), true},
        {"DisplayInterstitial", facade.DisplayInterstitial("end", true, true), false},
        {"DisplayBanner", facade.DisplayBanner(), false},
        {"ReDisplayBanner", facade.ReDisplayBanner(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An expectation inside a callback that never runs would pass unnoticed, so the flag
        // proves that it ran. No host frame passes between Then and the check.
        bool settled = false;
        c.promise.Then([&](bool value) {
            settled = true;
            EXPECT_EQ(value, c.value);
        });
        EXPECT_TRUE(settled) << "settled at once";
    }
    // Both flags start opposite to what a wrong result would leave: answer can become false only
    // through the Then callback, and rewarded can become true only through the reward callback.
    bool rewarded = false;
    bool answer = true;
    facade
        .DisplayRewarded(
            "shop_skin_3", [&] { rewarded = true; }, true)
        .Then([&](bool value) { answer = value; });
    // A second of host time gives a late reward the chance to show up before the check that there
    // is none.
    host().StepSeconds(1);
    EXPECT_FALSE(rewarded);
    EXPECT_FALSE(answer);
    facade.HideBanner();
    facade.DisplayGDPR("settings");
}

TEST_F(MonetizationManagerTest, ASecondFacadeIsRefused) {
    // The facade has to exist before the constructor below runs, since the refusal concerns a
    // second one.
    MonetizationManager::Instance();
    try {
        MonetizationManager second;
        ADD_FAILURE() << "a second facade was made";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "You shouldn't create a new instance of this class");
    }
}

TEST_F(MonetizationManagerTest, TheServiceCheckNamesAServiceThatDidNotStart) {
    ServiceContainer<AdvertService> container;
    ASSERT_NE(container.Service, nullptr);
    const std::string name = ServiceContainer<AdvertService>::ServiceTypeName();
    // The message is the type name followed directly by the text, with no space between. Negative
    // and zero states each have their own message, while 1 and 3 both count as started.
    const struct {
        int32_t state;
        std::optional<std::string> message;
        bool ready;
    } cases[] = {{-1, name + "Didn't initialized correctly", false},
                 {0, name + "Not initialized", false},
                 {1, std::nullopt, true},
                 {3, std::nullopt, true}};
    for (const auto& c : cases) {
        container.CorrectlyInit = c.state;
        EXPECT_EQ(MonetizationManager::CheckService(container), c.message) << c.state;
        EXPECT_EQ(container.IsCorrectlyInit(), c.ready) << c.state;
    }
    // A given service is kept as the same object, while a null one is replaced, so a container's
    // Service is not null in either case.
    auto given = std::make_shared<AdvertService>();
    EXPECT_EQ(ServiceContainer<AdvertService>(given).Service, given);
    EXPECT_NE(ServiceContainer<AdvertService>(nullptr).Service, nullptr);
}

TEST_F(MonetizationManagerTest, TheSettingsHaveNoAssetAndTheAdvertIdIsTheAndroidOne) {
    MonetizationConfig& config = MonetizationConfig::Instance();
    EXPECT_EQ(&MonetizationConfig::Instance(), &config);
    EXPECT_TRUE(config.AssetName().empty()) << "none ships: an empty one in memory";
    CountlyConfig ids{"ios-id", "android-id"};
    EXPECT_EQ(ids.adMobAppId(), "android-id");
}

}  // namespace
