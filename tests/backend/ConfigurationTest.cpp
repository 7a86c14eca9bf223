// The workspace settings, the application record and its selection, and the live-ops look-up: against the read-only
// folder, the data cache over the store, and the loopback HTTPS server as the back office.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backend/Application.h"
#include "backend/ApplicationController.h"
#include "backend/LiveOps.h"
#include "backend/RequestHandler.h"
#include "backend/WorkspaceSettings.h"
#include "core/data/DataCache.h"
#include "platform/net/HttpErrors.h"
#include "tests/backend/LoaderRun.h"

namespace {

using backendtest::Object;
using backendtest::Reply;
using backendtest::WriteFile;
using Orvane::Libs::JSON::JSONArray;
using Orvane::Libs::JSON::JSONNode;
using Orvane::Services::Backend::Application;
using Orvane::Services::Backend::ApplicationController;
using Orvane::Services::Backend::LiveOps;
using Orvane::Services::Backend::RequestHandler;
using Orvane::Services::Backend::WorkspaceSettings;
using Orvane::Services::DevTools::Cache::DataCache;
using platform::testing::ReceivedRequest;
using ENVIRONMENT = WorkspaceSettings::ENVIRONMENT;

std::vector<std::string> KeysOf(const Orvane::Libs::JSON::JSONObjectPtr& json) {
    return json ? json->Keys() : std::vector<std::string>{};
}

// The build tooling's symbol store as it would receive the calls, in order.
class RecordedSymbols : public WorkspaceSettings::SymbolStore {
public:
    void SetDependentSymbol(const std::string& key, const std::string& symbol) override {
        calls.push_back("dependent " + key + "=" + symbol);
    }
    void AffectIndependentSymbol(const std::string& symbol, bool isActive) override {
        calls.push_back(std::string(isActive ? "on " : "off ") + symbol);
    }
    void Save() override { calls.push_back("save"); }

    std::vector<std::string> calls;
};

TEST(ApplicationRecord, ReadsEveryFieldWithItsDefaultsAndWritesItsOwnOrderWithoutTheKeystorePassword) {
    Application application;
    application.VersionNumber = "2.0.0";  // as the running app's version would be
    application.Init(Object(R"({"name":"Sky","slug":"sky","icon_url":"https://cdn/i.png","orgSlug":"top",
        "organization":{"slug":"studio"},"iosAppId":"id-9","buildNumber":7,"keystoreName":"k.keystore","keystorePass":"s3cret",
        "liveOps":{"speed":3},"modules":{"shop":{"starting_inventory":[]},"daily_reward":{"days":7},"bad":1}})"));
    EXPECT_EQ(application.OrgSlug, "studio") << "the nested organisation wins";
    EXPECT_EQ(application.AndroidAppId, "com.studio.sky");
    EXPECT_EQ(application.iOSBundleID, "com.studio.sky");
    EXPECT_EQ(application.iOSAppId, "id-9");
    EXPECT_EQ(application.VersionNumber, "2.0.0") << "without a version the app's own stays";
    EXPECT_EQ(application.BuildNumber, 7);
    EXPECT_EQ(application.KeyStorePass, "s3cret") << "kept in memory";
    EXPECT_EQ((*application.LiveOps)["speed"].AsInt(), 3);
    EXPECT_EQ((*application.DailyReward)["days"].AsInt(), 7) << "the module object as it was read";
    EXPECT_EQ(application.ModulesConfig.size(), 2u) << "a module that is not an object is left out";
    EXPECT_EQ(application.GetPageIndex("anything"), "sky");

    const auto json = application.ToJSON();
    EXPECT_EQ(KeysOf(json), (std::vector<std::string>{"name", "slug", "orgSlug", "iosAppId", "androidAppId",
                                                      "versionNumber", "buildNumber", "icon_url", "keystoreName",
                                                      "modules", "liveOps", "daily_reward"}));
    EXPECT_EQ(json->ToString().find("s3cret"), std::string::npos);
    EXPECT_EQ((*application.ToBackOfficeJSON())["keystorePass"].Value(), "s3cret");

    Application reread;
    reread.Init(json);
    EXPECT_EQ(reread.KeyStorePass, "") << "what is stored carries no password";
    EXPECT_EQ((*reread.DailyReward)["days"].AsInt(), 7) << "read back through \"modules\"";
    EXPECT_EQ(reread.iOSBundleID, "com.studio.sky");

    Application empty;
    empty.Init(nullptr);
    EXPECT_FALSE(empty.Slug);
    EXPECT_EQ(empty.AndroidAppId, "com..");
    EXPECT_EQ(empty.VersionNumber, "0.0.1") << "no device in this test, so no version of the app's own";
    EXPECT_TRUE(empty.LiveOps);
}

TEST(ApplicationRecord, TheAndroidVersionCodeIsComputedIn64BitsAndRefusesWhatWouldCollideOrOverflow) {
    struct Case {
        const char* version;
        int32_t build;
        int64_t code;  // -1: refused
        const char* message;
    };
    const Case cases[] = {
        {"1.2.3", 4, 1020304, nullptr},
        {"0.0.1", 0, 100, nullptr},
        {"2147.48.36", 47, 2147483647, nullptr},
        {"99.99.99", 99, 99999999, nullptr},
        {"1.2", 0, -1, Application::kBadVersion},
        {"1.2.3.4", 0, -1, Application::kBadVersion},
        {"", 0, -1, Application::kBadVersion},
        {"1.x.3", 0, -1, "not a decimal number"},
        {"1..3", 0, -1, "not a decimal number"},
        {"1.2.100", 0, -1, "patch number"},
        {"1.100.0", 0, -1, "minor number"},
        {"1.2.3", 100, -1, "build number"},
        {"1.2.3", -1, -1, "build number"},
        {"2147.48.36", 48, -1, "outside 0-2147483647"},
        {"2148.0.0", 0, -1, "outside 0-2147483647"},
        {"99999999999999999.0.0", 0, -1, "outside 0-2147483647"},
        {"-1.0.0", 0, -1, "outside 0-2147483647"},
    };
    for (const Case& c : cases) {
        Application application;
        application.VersionNumber = c.version;
        application.BuildNumber = c.build;
        if (c.code >= 0) {
            EXPECT_EQ(application.GetAndroidVersionCode(), c.code) << c.version;
            continue;
        }
        try {
            application.GetAndroidVersionCode();
            ADD_FAILURE() << c.version << " gave a code";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.version << ": " << e.what();
        }
    }
}

TEST(WorkspaceRecord, ReadsTheTimeOutAndTheEnvironmentByTheirRulesAndNamesTheEnvironmentsSymbol) {
    struct Case {
        const char* json;
        int32_t timeout;
        ENVIRONMENT environment;
    };
    const Case cases[] = {
        {R"({"requestTimeout":300})", 300, ENVIRONMENT::STAGE},
        {R"({"requestTimeout":0})", 5000, ENVIRONMENT::STAGE},
        {R"({"requestTimeout":-20})", 5000, ENVIRONMENT::STAGE},
        {R"({"environment":"LOCAL"})", 1234, ENVIRONMENT::LOCAL},
        {R"({"environment":"local"})", 1234, ENVIRONMENT::STAGE},
        {R"({"environment":"PRODUCTION ","requestTimeout":"x"})", 5000, ENVIRONMENT::STAGE},
    };
    for (const Case& c : cases) {
        WorkspaceSettings settings;
        settings.RequestTimeout = 1234;
        settings.Init(Object(c.json));
        EXPECT_EQ(settings.RequestTimeout, c.timeout) << c.json;
        EXPECT_EQ(settings.Environment, c.environment) << c.json;
    }

    WorkspaceSettings settings;
    const std::pair<ENVIRONMENT, const char*> symbols[] = {{ENVIRONMENT::STAGE, "ZK_STAGE"},
                                                           {ENVIRONMENT::PRODUCTION, "ZK_PRODUCTION"},
                                                           {ENVIRONMENT::LOCAL, "ZK_LOCAL"},
                                                           {static_cast<ENVIRONMENT>(9), ""}};
    for (const auto& [environment, symbol] : symbols) {
        settings.Environment = environment;
        EXPECT_EQ(settings.GetEnvironmentSymbol(), symbol);
    }
}

class ConfigurationTest : public backendtest::LoaderRunFixture {
protected:
    explicit ConfigurationTest(std::string workspace = R"([{"environment":"PRODUCTION","buildTeamName":"team-a"}])")
        : LoaderRunFixture(std::move(workspace)) {}
    ~ConfigurationTest() override {
        WorkspaceSettings::SetSymbolStoreSource(nullptr);
        ApplicationController::SetBuildTeamLoader(nullptr);
        ApplicationController::SetShopReset(nullptr);
    }

    static std::string StoredText(const std::string& key) { return DataCache::GetData(key).value_or("<none>"); }

    void AnswerBackOffice(const std::string& path, const std::string& data) {
        server.On("POST", path, [reply = Reply(200, R"({"status":1,"data":)" + data + "}")](const ReceivedRequest&) {
            return reply;
        });
    }

    std::vector<ReceivedRequest> RequestsTo(const std::string& path) const {
        std::vector<ReceivedRequest> found;
        for (const auto& request : server.Requests()) {
            if (request.path == path) found.push_back(request);
        }
        return found;
    }

    std::shared_ptr<WorkspaceSettings> Settings() {
        auto settings = Await(WorkspaceSettings::Get());
        return settings.value.value_or(std::make_shared<WorkspaceSettings>());
    }
};

TEST_F(ConfigurationTest, EveryServerAddressIsHttpsAndOnlyTheLocalOneIsPlainHttpOnPort3000) {
    ASSERT_EQ(runtime->GetDevice().PlatformName(), "Android") << "the platform the old rule used plain HTTP on";
    const std::string host = "127.0.0.1:" + std::to_string(server.Port());
    auto settings = Settings();
    settings->LocalIP = "192.168.1.20";
    struct Case {
        ENVIRONMENT environment;
        std::string url;
    };
    const Case cases[] = {{ENVIRONMENT::STAGE, "https://" + host},
                          {ENVIRONMENT::PRODUCTION, "https://" + host},
                          {ENVIRONMENT::LOCAL, "http://192.168.1.20:3000"}};
    for (const Case& c : cases) EXPECT_EQ(settings->GetUrl(c.environment), c.url);
    EXPECT_EQ(settings->GetUrl(), "https://" + host) << "the record's own environment";
    try {
        settings->GetUrl(static_cast<ENVIRONMENT>(5));
        ADD_FAILURE() << "an unknown environment gave an address";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "You have to specifie your environment in the Orvane Admin Editor Settings Window.");
    }
}

class LocalWorkspaceTest : public ConfigurationTest {
protected:
    LocalWorkspaceTest() : ConfigurationTest(R"([{"environment":"LOCAL","localIP":"192.0.2.7"}])") {}
};

TEST_F(LocalWorkspaceTest, ALocalServerOffTheMachineIsRefusedByTheClientAndNothingIsSent) {
    auto post = Await(RequestHandler::Post("/public/ping", nullptr, false));
    EXPECT_EQ(post.error, std::string(platform::HttpErrors::PlainHttpRefused));
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(ConfigurationTest, SettingsThatAreNotAnObjectGiveTheDefaultsWhichAreThenCached) {
    for (const char* text : {"not json", "[]", "[1]", "{\"environment\":\"LOCAL\"}"}) {
        DataCache::RemoveOne(WorkspaceSettings::CACHE_KEY);
        WriteFile(readOnly / "workspace_settings.json", text);
        auto settings = Settings();
        EXPECT_EQ(settings->Environment, ENVIRONMENT::STAGE) << text;
        EXPECT_EQ(settings->RequestTimeout, 5000) << text;
        EXPECT_EQ(settings->LocalIP, "") << text;
        EXPECT_FALSE(settings->BuildTeamName) << text;
        EXPECT_NE(StoredText(WorkspaceSettings::CACHE_KEY), "<none>") << text;
    }
}

TEST_F(ConfigurationTest, SaveAppliesTheFormAndKeepsTheSymbolStoreInStep) {
    auto settings = Settings();
    settings->CustomSymbols = {"A", "B"};
    auto form = Object(R"({"environment":"LOCAL","localIP":"127.0.0.1","customSymbols":{"B":true,"C":false}})");

    EXPECT_TRUE(Await(settings->Save(form).Then([] { return true; })).value)
        << "without a symbol store the steps on symbols are skipped";
    EXPECT_EQ(settings->CustomSymbols, (std::vector<std::string>{"B", "C"}));

    RecordedSymbols symbols;
    WorkspaceSettings::SetSymbolStoreSource([&symbols] { return &symbols; });
    settings->CustomSymbols = {"A", "B"};
    EXPECT_TRUE(Await(settings->Save(form).Then([] { return true; })).value);
    EXPECT_EQ(symbols.calls,
              (std::vector<std::string>{"dependent ENVIRONMENT=ZK_LOCAL", "off A", "on B", "off C", "save"}));
    EXPECT_EQ(settings->CustomSymbols, (std::vector<std::string>{"B", "C"}));

    Restart();
    WorkspaceSettings::SetSymbolStoreSource(nullptr);
    auto stored = Settings();
    EXPECT_EQ(stored->Environment, ENVIRONMENT::LOCAL) << "kept for good";
    EXPECT_EQ(stored->GetUrl(), "http://127.0.0.1:3000");
    EXPECT_EQ(stored->CustomSymbols, (std::vector<std::string>{"B", "C"}));
}

TEST_F(ConfigurationTest, AnApplicationFileThatIsNotJSONSelectsNothingAndOneWithoutAnObjectAnEmptyApplication) {
    ApplicationController::DeselectApplication();  // the one the start-up selected
    WriteFile(readOnly / "application.json", "{broken");
    EXPECT_EQ(Await(ApplicationController::GetSelectedApplication(false)).error, "No application was selected");
    EXPECT_TRUE(Await(ApplicationController::Init(false).Then([] { return true; })).value) << "the start-up goes on";
    EXPECT_EQ(ApplicationController::Application(), nullptr);
    EXPECT_EQ(Await(LiveOps::GetInt("speed", 7)).error, "No application was selected") << "no default then";

    WriteFile(readOnly / "application.json", "[]");
    auto empty = Await(ApplicationController::GetSelectedApplication(false));
    ASSERT_TRUE(empty.value) << empty.error.value_or("");
    EXPECT_FALSE((*empty.value)->Slug);
    EXPECT_EQ(StoredText(ApplicationController::CACHE_KEY), "<none>") << "the player's selection is not cached";
}

TEST_F(ConfigurationTest, LiveOpsValuesComeTypedFromTheSelectedApplicationWithTheCallersDefaults) {
    ApplicationController::DeselectApplication();
    WriteFile(readOnly / "application.json",
              R"([{"slug":"skyrun","liveOps":{"n":3,"nil":null,"f":1.5,"b":true,"s":"text","o":{"k":1},"a":[1,2]}}])");
    EXPECT_EQ(Await(LiveOps::GetInt("n", 7)).value, 3);
    EXPECT_EQ(Await(LiveOps::GetInt("missing", 7)).value, 7);
    EXPECT_EQ(Await(LiveOps::GetInt("nil", 7)).value, 7);
    EXPECT_EQ(Await(LiveOps::GetFloat("f", 0)).value, 1.5f);
    EXPECT_EQ(Await(LiveOps::GetFloat("nil", 2.5f)).value, 2.5f);
    EXPECT_EQ(Await(LiveOps::GetBool("b", false)).value, true);
    EXPECT_EQ(Await(LiveOps::GetBool("missing", true)).value, true);
    EXPECT_EQ(Await(LiveOps::GetString("s", "d")).value, "text");
    EXPECT_EQ(Await(LiveOps::GetString("nil", "d")).value, "d");
    const auto fallbackObject = Object("{}");
    const auto fallbackArray = JSONArray::Make();
    EXPECT_EQ((*Await(LiveOps::GetJsonObject("o", fallbackObject)).value)->ToString(), R"({"k":1})");
    EXPECT_EQ(*Await(LiveOps::GetJsonObject("a", fallbackObject)).value, fallbackObject);
    EXPECT_EQ((*Await(LiveOps::GetJsonArray("a", fallbackArray)).value)->Count(), 2);
    EXPECT_EQ(*Await(LiveOps::GetJsonArray("o", fallbackArray)).value, fallbackArray);
    EXPECT_EQ((*Await(LiveOps::GetAll()).value)->Count(), 7);
}

TEST_F(ConfigurationTest, ABackOfficeSelectionReplacesTheApplicationAndCachesItWithoutItsPassword) {
    OpenMember();
    std::vector<std::string> teams;
    ApplicationController::SetBuildTeamLoader([&teams](const std::string& team, const auto& application) {
        teams.push_back(team + ":" + application->Slug.value_or(""));
        return true;
    });
    int shopResets = 0;
    ApplicationController::SetShopReset([&shopResets] { ++shopResets; });
    AnswerBackOffice("/api/admin/application/get",
                     R"({"application":{"name":"Other","slug":"other","versionNumber":"3.1.0",
                        "keystoreName":"o.keystore","keystorePass":"s3cret"}})");

    ASSERT_TRUE(Await(ApplicationController::GetSelectedApplication(false)).value);
    ApplicationController::DeselectApplication();
    EXPECT_EQ(ApplicationController::Application(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(readOnly / "application.json")) << "the file goes with the selection";
    EXPECT_EQ(shopResets, 1);

    auto selected = Await(ApplicationController::SelectApplication("other"));
    ASSERT_TRUE(selected.value) << selected.error.value_or("");
    EXPECT_EQ((*selected.value)->Slug, "other");
    EXPECT_EQ(ApplicationController::Application(), *selected.value);
    EXPECT_EQ((*selected.value)->KeyStorePass, "s3cret") << "in memory for the build tooling";
    EXPECT_EQ(*Await(ApplicationController::GetSelectedApplication(false)).value, *selected.value)
        << "the selection is the shared one";
    EXPECT_EQ(teams, (std::vector<std::string>{"team-a:other"}));

    auto requests = RequestsTo("/api/admin/application/get");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests.front().Field("appSlug"), "other");
    EXPECT_EQ(requests.front().Field("token"), "mt-secret");
    const std::string stored = StoredText(ApplicationController::CACHE_KEY);
    EXPECT_NE(stored.find("o.keystore"), std::string::npos) << stored;
    EXPECT_EQ(stored.find("s3cret"), std::string::npos) << "never stored";
    EXPECT_EQ(stored.find("keystorePass"), std::string::npos) << stored;

    Restart();
    auto cached = Await(ApplicationController::GetSelectedApplication(false));
    ASSERT_TRUE(cached.value) << cached.error.value_or("");
    EXPECT_EQ((*cached.value)->Slug, "other");
    EXPECT_EQ((*cached.value)->KeyStorePass, "");
}

TEST_F(ConfigurationTest, AnUpdateSendsTheRecordWithoutTheStoreIdAndCachesTheReplyForGood) {
    OpenMember();
    AnswerBackOffice(Path("/admin/application/update"),
                     R"({"application":{"name":"Renamed","slug":"skyrun","versionNumber":"1.5.0",
                        "keystorePass":"fromServer"}})");
    ASSERT_TRUE(Await(ApplicationController::GetSelectedApplication(false)).value);
    ApplicationController::Application()->KeyStoreName = "k.keystore";
    ApplicationController::Application()->KeyStorePass = "kept";

    // The data leaves the keystore out: the back office is sent the one it has, not a blank one.
    auto updated = Await(ApplicationController::UpdateApplication(
        Object(R"({"name":"Renamed","slug":"skyrun","iosAppId":"id-1","iOSBundleID":"com.x.ios"})")));
    ASSERT_TRUE(updated.value) << updated.error.value_or("");
    auto requests = RequestsTo(Path("/admin/application/update"));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests.front().Field("keystorePass"), "kept");
    EXPECT_EQ(requests.front().Field("keystoreName"), "k.keystore");
    EXPECT_FALSE(requests.front().Field("iosAppId"));
    EXPECT_EQ(requests.front().Field("name"), "Renamed");
    EXPECT_EQ((*updated.value)->VersionNumber, "1.5.0");
    EXPECT_EQ((*updated.value)->iOSBundleID, "com.x.ios") << "the reply has none, the data's stays";
    EXPECT_EQ((*updated.value)->KeyStorePass, "fromServer");
    const std::string stored = StoredText(ApplicationController::CACHE_KEY);
    EXPECT_NE(stored.find("Renamed"), std::string::npos) << stored;
    EXPECT_EQ(stored.find("fromServer"), std::string::npos) << stored;
    EXPECT_NE(stored.find("\"lifetime\":-1"), std::string::npos) << stored;
}

TEST_F(ConfigurationTest, CreatingPostsToBothServersAndSelectsTheProductionReplysSlug) {
    OpenMember();
    Orvane::Services::Backend::MemberController::SESSIONS()
        .at(ENVIRONMENT::STAGE)
        ->Open(Object(R"({"id":"m-2","token":"stage-secret"})"));
    AnswerBackOffice("/api/admin/application/create", R"({"appSlug":"made"})");
    // Without this the read-only file would answer the fetch of the new slug, as it answers every fetch it can.
    ApplicationController::DeselectApplication();
    AnswerBackOffice("/api/admin/application/get", R"({"application":{"name":"Made","slug":"made"}})");

    auto created = Await(ApplicationController::Create("studio", "Made"));
    ASSERT_TRUE(created.value) << created.error.value_or("");
    EXPECT_EQ((*created.value)->Slug, "made");
    auto posts = RequestsTo("/api/admin/application/create");
    ASSERT_EQ(posts.size(), 2u) << "production and staging";
    for (const auto& post : posts) {
        EXPECT_EQ(post.Field("orgSlug"), "studio");
        EXPECT_EQ(post.Field("name"), "Made");
        EXPECT_FALSE(post.Field("appSlug")) << "only when one is given";
    }
    EXPECT_EQ(RequestsTo("/api/admin/application/get").size(), 1u);

    AnswerBackOffice("/api/admin/application/create", R"({"other":1})");
    EXPECT_EQ(Await(ApplicationController::Create("studio", "Made", "given")).error,
              ApplicationController::kNoCreatedSlug);
    auto withSlug = RequestsTo("/api/admin/application/create");
    ASSERT_EQ(withSlug.size(), 4u);
    EXPECT_EQ(withSlug.back().Field("appSlug"), "given");
}

}  // namespace
