// What a request needs before it is sent: the workspace settings (read once from the read-only file, then from the
// data cache), the selected application and the start-up gate.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "backend/ApplicationController.h"
#include "backend/SDK.h"
#include "backend/ServerHostSettings.h"
#include "backend/WorkspaceSettings.h"
#include "core/web/StreamingAssets.h"
#include "tests/backend/BackendRun.h"

namespace {

using Orvane::Libs::JSON::JSONNode;
using Orvane::Services::Backend::ApplicationController;
using Orvane::Services::Backend::SDK;
using Orvane::Services::Backend::ServerHostSettings;
using Orvane::Services::Backend::WorkspaceSettings;
using Orvane::Tools::Engine::StreamingAssets;
using ENVIRONMENT = WorkspaceSettings::ENVIRONMENT;

// Points the app at an empty temporary folder and two known hosts, so each test decides which
// files exist. The path and the hosts are global and outlive the runtime, which is why the
// destructor resets them after ending the run.
class StartUpTest : public webtest::LoopbackRunFixture {
protected:
    StartUpTest() {
        StreamingAssets::SetStreamingAssetsPath(readOnly.Path().string());
        auto hosts = std::make_shared<ServerHostSettings>();
        hosts->ProductionHost = "api.example.test";
        hosts->StagingHost = "127.0.0.1:8443";
        ServerHostSettings::SetInstance(hosts);
    }
    ~StartUpTest() override {
        runtime.reset();
        StreamingAssets::SetStreamingAssetsPath(std::nullopt);
        ServerHostSettings::SetInstance(nullptr);
    }

    // A failed read is reported and replaced by a default record, so the checks after it can go on
    // without a null pointer.
    std::shared_ptr<WorkspaceSettings> Settings() {
        auto settings = Await(WorkspaceSettings::Get());
        EXPECT_TRUE(settings.value) << settings.error.value_or("");
        return settings.value.value_or(std::make_shared<WorkspaceSettings>());
    }

    platform::testing::TemporaryFolder readOnly;
};

TEST_F(StartUpTest, TheSettingsComeFromTheFileOnceAndThenFromTheCache) {
    backendtest::WriteFile(readOnly / "workspace_settings.json",
                           R"([{"environment":"LOCAL","requestTimeout":300,"localIP":"127.0.0.1",)"
                           R"("customSymbols":["A","B"],"buildTeamName":"team"}])");
    auto first = Settings();
    EXPECT_EQ(first->Environment, ENVIRONMENT::LOCAL);
    EXPECT_EQ(first->RequestTimeout, 300);
    EXPECT_EQ(first->CustomSymbols, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(first->BuildTeamName, "team");
    // The local address is built from localIP, with plain http and port 3000; the other
    // environments use https and the configured hosts.
    EXPECT_EQ(first->GetUrl(), "http://127.0.0.1:3000");
    EXPECT_EQ(WorkspaceSettings::GetEnvironment(), ENVIRONMENT::PRODUCTION) << "the build's own is fixed";

    // The new file has no requestTimeout. Were it read again, the value would be the default 5000
    // and not the cached 300. The restart drops what was held in memory, so only the data cache
    // can supply it.
    backendtest::WriteFile(readOnly / "workspace_settings.json", R"([{"environment":"PRODUCTION"}])");
    Restart();
    EXPECT_EQ(Settings()->RequestTimeout, 300) << "the cached settings outlive the run and the file";
}

TEST_F(StartUpTest, WithoutAFileTheDefaultsAndTheServerAddresses) {
    auto settings = Settings();
    EXPECT_EQ(settings->Environment, ENVIRONMENT::STAGE);
    EXPECT_EQ(settings->RequestTimeout, 5000);
    EXPECT_EQ(settings->GetUrl(), "https://127.0.0.1:8443");
    EXPECT_EQ(settings->GetUrl(ENVIRONMENT::PRODUCTION), "https://api.example.test");
    // A number that belongs to no environment has no address and must throw, not fall back to one
    // of the hosts.
    EXPECT_THROW(settings->GetUrl(static_cast<ENVIRONMENT>(7)), std::runtime_error);

    struct Case {
        const char* json;
        ENVIRONMENT environment;
    };
    // The last row has no environment key and shows the value a record then keeps, STAGE.
    const Case cases[] = {{R"({"environment":"stage"})", ENVIRONMENT::STAGE},
                          {R"({"environment":"PRODUCTION"})", ENVIRONMENT::PRODUCTION},
                          {R"({"environment":1})", ENVIRONMENT::STAGE},
                          {R"({"requestTimeout":10})", ENVIRONMENT::STAGE}};
    for (const Case& c : cases) {
        WorkspaceSettings record;
        record.Init(JSONNode::Parse(c.json)->AsObject());
        EXPECT_EQ(record.Environment, c.environment) << c.json;
    }
}

TEST_F(StartUpTest, TheApplicationIsSharedWhileFoundAndLookedForAgainAfterAMiss) {
    // Both calls are made before either is awaited, so the second one meets a read that is still
    // under way.
    auto first = ApplicationController::GetSelectedApplication(false);
    auto second = ApplicationController::GetSelectedApplication(false);
    EXPECT_EQ(Await(first).error, "No application was selected");
    EXPECT_EQ(Await(second).error, "No application was selected") << "both calls share the one read";

    // Written in the same run, without a restart: a miss is not remembered, so the next call reads
    // the file again and finds it.
    backendtest::WriteFile(readOnly / "application.json", R"([{"slug":"skyrun"}])");
    auto found = Await(ApplicationController::GetSelectedApplication(false));
    ASSERT_TRUE(found.value) << found.error.value_or("");
    EXPECT_EQ((*found.value)->Slug, "skyrun");
    // The file gives only a slug, so the version is filled in from the device.
    EXPECT_EQ((*found.value)->VersionNumber, runtime->GetDevice().AppVersion()) << "the app's own version";
    EXPECT_EQ(ApplicationController::Application(), *found.value);
    // Compares pointers: once found, the same application object is handed out for either value of
    // the argument.
    EXPECT_EQ(*Await(ApplicationController::GetSelectedApplication(true)).value, *found.value);
}

// The order of the calls matters. A start-up with an account is refused at first, one without an
// account then succeeds, and after that the very arguments refused before are answered at once.
TEST_F(StartUpTest, TheGateAnswersAStartUpFromWithinAtOnceAndRefusesAccounts) {
    // Checked without awaiting, because the promise must already be resolved when it is returned;
    // a caller inside the start-up would otherwise wait for itself.
    EXPECT_TRUE(SDK::Init(true, false, true).IsResolved()) << "a call from inside the start-up";
    EXPECT_EQ(Await(SDK::Init(true, false)).error, "OFFLINE SELECTED");
    auto without = Await(SDK::Init(false, false));
    ASSERT_TRUE(without.value) << without.error.value_or("");
    EXPECT_EQ(*without.value, Orvane::Services::Backend::LoginResponse::ValidResponse());
    EXPECT_TRUE(SDK::Init(true, false).IsResolved()) << "the start-up that succeeded answers the next one at once";
}

}  // namespace
