// The backend's start-up chain over read-only files in the shipped form, with test services registered for the
// steps that live above the backend.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "backend/SDK.h"
#include "backend/ServiceStartUp.h"
#include "core/web/StreamingAssets.h"
#include "platform/log/Log.h"
#include "tests/backend/BackendRun.h"
#include "tests/support/LoopbackRun.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Orvane::Services::Backend::SDK;
using Orvane::Services::Backend::ServiceStartUp;
using Orvane::Tools::Engine::StreamingAssets;

class ServiceStartUpTest : public webtest::LoopbackRunFixture {
protected:
    ServiceStartUpTest() {
        StreamingAssets::SetStreamingAssetsPath(readOnly.Path().string());
        backendtest::WriteFile(readOnly / "workspace_settings.json",
                               R"([{"environment":"PRODUCTION","requestTimeout":5000}])");
        for (const char* name :
             {ServiceStartUp::kAchievements, ServiceStartUp::kShop, ServiceStartUp::kStartingInventory}) {
            Record(name);
        }
    }
    ~ServiceStartUpTest() override {
        // The registered steps capture this fixture, so one left behind would point to a destroyed
        // object in the next test. Names a test never registered, or has already removed, are
        // passed here too.
        for (const char* name : {ServiceStartUp::kAchievements, ServiceStartUp::kShop,
                                 ServiceStartUp::kStartingInventory, "DailyRewards.Init"}) {
            ServiceStartUp::Unregister(name);
        }
        // The run ends before the path to the temporary folder is withdrawn.
        runtime.reset();
        StreamingAssets::SetStreamingAssetsPath(std::nullopt);
    }

    // The shipped form: an array whose first element is the application.
    void ShipApplication(const std::string& modules) {
        // The modules text is pasted in as raw JSON, so the caller has to pass a complete object:
        // "{}" gives "modules":{} in the file.
        backendtest::WriteFile(readOnly / "application.json",
                               R"([{"name":"skydash","slug":"skydash","versionNumber":"0.1.0","modules":)" + modules +
                                   R"(,"liveOps":{"boost":2}}])");
    }
    void Record(const std::string& name) {
        // The name is captured by value because the step runs long after Record has returned. An
        // entry joins it to the slug of the application received, as in
        // "ShopController.Init@skydash".
        ServiceStartUp::Register(name, [this, name](const ServiceStartUp::ApplicationPtr& application) {
            ran.push_back(name + "@" + application->Slug.value_or(""));
            return platform::Promise<void>::Resolved();
        });
    }

    backendtest::AllLogTags tags;
    platform::LogCapture log;
    platform::testing::TemporaryFolder readOnly;
    std::vector<std::string> ran;
};

// The account start-up fails with SDK::kOffline here, and the chain must still resolve to true.
// "DailyRewards.Init" is not one of the three fixed names and runs after them.
TEST_F(ServiceStartUpTest, EveryStepRunsInOrderAndTheAccountStartUpsFailureIsOnlyLogged) {
    ShipApplication(R"({"achievements":{"enabled":true},"shop":{}})");
    Record("DailyRewards.Init");
    auto started = Await(SDK::InitServices());
    ASSERT_EQ(started.value, true) << started.error.value_or("");
    EXPECT_EQ(ran,
              (std::vector<std::string>{"AchievementsController.Init@skydash", "ShopController.Init@skydash",
                                        "ShopController.LoadStartingInventory@skydash", "DailyRewards.Init@skydash"}));
    EXPECT_TRUE(log.Contains("Failed to init the SDK with account creation"));
    EXPECT_TRUE(log.Contains(SDK::kOffline));
}

TEST_F(ServiceStartUpTest, WithoutTheAchievementsKeyTheirServiceIsSkipped) {
    ShipApplication(R"({"shop":{}})");
    // The service is also unregistered, so a chain that looked for it would be rejected. Success
    // therefore means the step was skipped, not merely that it did nothing.
    ServiceStartUp::Unregister(ServiceStartUp::kAchievements);
    auto started = Await(SDK::InitServices());
    ASSERT_EQ(started.value, true) << started.error.value_or("");
    EXPECT_EQ(
        ran, (std::vector<std::string>{"ShopController.Init@skydash", "ShopController.LoadStartingInventory@skydash"}));
}

// No application file is written, although the three steps are registered. The error has to
// mention the application, and no step may have run.
TEST_F(ServiceStartUpTest, WithoutAnApplicationTheChainStopsBeforeTheShop) {
    auto started = Await(SDK::InitServices());
    ASSERT_TRUE(started.error.has_value());
    EXPECT_NE(started.error->find("application"), std::string::npos) << *started.error;
    EXPECT_TRUE(ran.empty());
}

TEST_F(ServiceStartUpTest, AMissingOrFailingStepRejectsTheChainAndTheLaterStepsDoNotRun) {
    // Without an achievements key that step is skipped, so the shop is the first registered step
    // reached and the ran list can be expected to be empty.
    ShipApplication(R"({})");
    ServiceStartUp::Unregister(ServiceStartUp::kShop);
    auto missing = Await(SDK::InitServices());
    EXPECT_EQ(missing.error, ServiceStartUp::NotRegistered(ServiceStartUp::kShop));
    EXPECT_TRUE(ran.empty());

    // The step throws instead of returning a rejected promise, and the chain must turn that into a
    // rejection with the same text. The return type is spelled out because a body that only throws
    // would be deduced as void.
    ServiceStartUp::Register(ServiceStartUp::kShop,
                             [](const ServiceStartUp::ApplicationPtr&) -> platform::Promise<void> {
                                 throw std::runtime_error("catalogue broken");
                             });
    // Started a second time in the same run: the rejection before it is not remembered, and the
    // newly registered step is used.
    auto failed = Await(SDK::InitServices());
    EXPECT_EQ(failed.error, "catalogue broken");
    EXPECT_TRUE(ran.empty()) << "the starting inventory waits for the catalogue";
}

}  // namespace
