// Achievements end to end. Over one fresh data folder: `skydash play --scene` shows the shipped achievements, the
// setter panel changes nothing on a store install and sets the value with the developer program or an in-process
// developer install, and the next run shows the saved values in its bars while its popup claims nothing without a
// token. Then the in-process boot against the loopback HTTPS backend: a send reply attaches a token, the popup's
// claim grants the prize once, and after a restart the catalogue still holds it and a second claim is refused.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/GameRun.h"
#include "backend/DataLoader.h"
#include "backend/SDK.h"
#include "backend/ServerHostSettings.h"
#include "metagame/rewards/AchievementsController.h"
#include "metagame/rewards/achievements/CustomAchievementsContainerComponent.h"
#include "metagame/shop/ShopController.h"
#include "platform/android/DeviceProfile.h"
#include "platform/files/ContentFolder.h"
#include "platform/json/JSON.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/net/ScriptedHttpClient.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/backend/BackendRun.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Orvane::Services::MetaGame::Achievements::AchievementsController;
using Orvane::Services::MetaGame::Achievements::Model::AchievementsCatalogue;
using platform::testing::ProgramResult;
using platform::testing::RunProgram;
using platform::testing::SkydashBinary;
using platform::testing::TemporaryFolder;

// The click times here and below stay under the 2 that PlayScene passes as --seconds; a later
// click would not fall within the run.
constexpr const char* kSetClicks = R"([{"t": 1, "type": "click", "path": "Canvas/Setters/race_wins/Set"}])";
constexpr const char* kClaimClicks = R"([{"t": 1, "type": "click", "path": "Canvas/List/race_wins"},
    {"t": 1.2, "type": "click", "path": "Canvas/Popup/Claim"},
    {"t": 1.4, "type": "click", "path": "Canvas/Popup/Close"}])";

// Runs the program as a process of its own and returns once it has ended, so the data folder can
// then be read or handed to the next run. The click script is written into that same folder under
// the scene's name, and a second run of a scene overwrites it.
ProgramResult PlayScene(const std::string& program, const TemporaryFolder& data, const char* scene,
                        const char* clicks) {
    const std::filesystem::path script = data / (std::string(scene) + ".json");
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the program opens it.
    std::ofstream(script) << clicks;
    return RunProgram(program, {"play", "--data-dir", data.Path().string(), "--scene", scene, "--input",
                                script.string(), "--seconds", "2"});
}

// The user value the run saved for the achievement; -1 when none is stored.
int StoredUserValue(const TemporaryFolder& data, const std::string& key) {
    // Opens the store file itself, so call it only after the run that wrote it has ended,
    // in-process runs included.
    platform::KeyValueStore store(data / "store.db");
    const std::string entry = store.GetString(std::string(AchievementsCatalogue::CACHE_KEY) + "_" + key);
    // Keeps "never saved" (-1) apart from "saved with no progress" (0), a difference the first
    // test relies on.
    if (entry.empty()) return -1;
    const auto json = Orvane::Libs::JSON::JSONNode::Parse(entry);
    return (*json)["data"][0]["user_value"].AsInt();
}

// One in-process run of `skydash play --scene` over a data folder, with the shipped device profile.
class SceneRun {
public:
    // Boots the game and runs its first frames, so a test can look up objects and click as soon as
    // the constructor returns. Without a client of its own, the run gets a scripted one with no
    // replies set up.
    SceneRun(const TemporaryFolder& data, const char* scene, platform::InstallMode install,
             std::shared_ptr<platform::HttpClient> http = nullptr) {
        // The catalogue is a process-wide static; cleared here, it cannot carry values from an
        // earlier run in this process into one over another folder.
        AchievementsCatalogue::Instance = nullptr;
        platform::RuntimeSettings settings;
        settings.dataDir = data.Path();
        settings.seed = 1;
        // The start time and the seed are fixed so that every run begins from the same conditions.
        settings.deviceStart = platform::DeviceClock::Instant(std::chrono::seconds(1782907200));
        settings.http = http ? std::move(http) : std::make_shared<platform::ScriptedHttpClient>();
        settings.device.installMode = install;
        app::PlayOptions options;
        options.seed = 1;
        options.scene = scene;
        _run = std::make_unique<app::GameRun>(std::move(settings),
                                              platform::LoadDeviceProfile(platform::ContentFolder::Locate().Resolve(
                                                  std::string(platform::DeviceProfile::kDefaultFile))),
                                              options);
        Frames(3);
    }
    // Runs two last frames so that work queued by the test's final step can finish, then ends the
    // game, and only then drops the static catalogue, which is therefore still there while the
    // game shuts down.
    ~SceneRun() {
        Frames(2);
        _run.reset();
        AchievementsCatalogue::Instance = nullptr;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            _run->Host().RunFrame();
            // Replies over a real socket need wall-clock time that bare frames do not give, so the
            // curl client gets a short wait per frame. With the scripted client the cast gives
            // null and the frames run straight through.
            if (auto* curl = dynamic_cast<platform::CurlHttpClient*>(&platform::HttpClient::Current()))
                curl->Wait(std::chrono::milliseconds(2));
        }
    }
    template <class Condition>
    bool Until(Condition condition) {
        // The limit is real time, not frames, so a reply that never comes fails the test after
        // about ten seconds instead of hanging it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition() && std::chrono::steady_clock::now() < deadline) Frames(1);
        // Asked once more after the loop, so a condition met by the very last frame still counts.
        // It must therefore be cheap to repeat and have no side effects.
        return condition();
    }
    template <class T>
    std::optional<T> Value(const platform::Promise<T>& promise, std::string* error = nullptr) {
        // Stays empty both when the promise is rejected and when the wait runs out; only a
        // rejection fills the error text, so a caller can tell the two apart by passing one.
        std::optional<T> value;
        promise.Then([&value](const T& result) { value = result; });
        promise.Catch([error](std::exception_ptr e) {
            if (error) *error = platform::ErrorMessage(e);
        });
        Until([&] { return !promise.IsPending(); });
        return value;
    }
    platform::SceneObject* Find(const std::string& path) { return _run->Host().Scenes().FindByPath(path); }
    bool Click(const std::string& path) {
        platform::SceneObject* object = Find(path);
        // False both for a missing object and for a click that nothing took. The frames after it
        // run in either case, so the click's effects can be checked at once.
        const bool delivered = object && platform::EventSystem::Click(*object);
        Frames(2);
        return delivered;
    }
    std::string Text(const std::string& path) {
        platform::SceneObject* object = Find(path);
        // A missing object gives a text that no expected label matches, so the check fails with a
        // readable message. An object that exists must carry a Text component.
        return object ? object->GetComponent<platform::Text>()->GetText() : "<none>";
    }

private:
    // Held by pointer so that the destructor can end the game at a chosen point, before it clears
    // the catalogue.
    std::unique_ptr<app::GameRun> _run;
};

// Five runs share one data folder, and each relies on what the earlier ones saved: the store
// install leaves 0, the developer program sets race_wins to 12, the in-process developer install
// sets first_chest to 12, and the last two only read. Their order cannot be changed.
TEST(AchievementScenario, TheSetterSetsValuesOnlyWhereTheStaffCheckPassesAndTheNextRunShowsThem) {
    TemporaryFolder data;
    const ProgramResult store = PlayScene(SkydashBinary(), data, "AchievementSetterTest", kSetClicks);
    ASSERT_EQ(store.exitCode, 0) << store.out << store.err;
    // The refusal is a printed message, not a failure of the program, which is why the exit code
    // above is still 0.
    EXPECT_NE(store.out.find("Achievement values are set only on staff installs"), std::string::npos) << store.out;
    EXPECT_EQ(StoredUserValue(data, "race_wins"), 0) << "the shipped achievements were saved, the value not changed";
    EXPECT_EQ(StoredUserValue(data, "first_chest"), 0);
    EXPECT_EQ(StoredUserValue(data, "distance"), 0);

    // The developer program is found beside the normal one, under the same name with "-dev" added.
    const ProgramResult developer = PlayScene(SkydashBinary() + "-dev", data, "AchievementSetterTest", kSetClicks);
    ASSERT_EQ(developer.exitCode, 0) << developer.out << developer.err;
    EXPECT_NE(developer.out.find("Got reward : True"), std::string::npos) << developer.out;
    EXPECT_EQ(StoredUserValue(data, "race_wins"), 12);

    {
        // The enclosing block ends this run before the value is read back from the store below.
        SceneRun inProcess(data, "AchievementSetterTest", platform::InstallMode::Developer);
        ASSERT_TRUE(inProcess.Click("Canvas/Setters/first_chest/Set"));
        inProcess.Frames(3);
    }
    EXPECT_EQ(StoredUserValue(data, "first_chest"), 12);

    const ProgramResult next = PlayScene(SkydashBinary(), data, "AchievementsTest", kClaimClicks);
    ASSERT_EQ(next.exitCode, 0) << next.out << next.err;
    EXPECT_EQ(next.out.find("Calimed reward"), std::string::npos) << "no token: the claim does nothing\n" << next.out;
    EXPECT_NE(next.out.find("User Cancelled"), std::string::npos) << next.out;
    EXPECT_EQ(StoredUserValue(data, "race_wins"), 12);

    SceneRun shown(data, "AchievementsTest", platform::InstallMode::Store);
    EXPECT_EQ(shown.Text("Canvas/List/race_wins/Name"), "Winner");
    EXPECT_EQ(shown.Text("Canvas/List/race_wins/Bar/Label"), "12 / 20");
    // The fill is the value over the threshold: 12 / 20 = 0.6.
    EXPECT_FLOAT_EQ(shown.Find("Canvas/List/race_wins/Bar/Fill")->GetComponent<platform::Image>()->FillAmount(), 0.6f);
    // The label does not cap the value at the threshold: 12 set against a threshold of 1 reads "12
    // / 1".
    EXPECT_EQ(shown.Text("Canvas/List/first_chest/Bar/Label"), "12 / 1");
    EXPECT_EQ(shown.Find("Canvas/List/distance/Bar"), nullptr) << "no thresholds: no bar";
    // Tells a cell without a bar from a cell that is missing altogether, since the lookup above
    // gives null for both.
    ASSERT_NE(shown.Find("Canvas/List/distance"), nullptr);
}

// The certificates are a base class, and the first one, because bases are built before members and
// the server below needs them in its initialiser.
class AchievementBackendScenario : protected backendtest::TestCertificates, public ::testing::Test {
protected:
    // Sets process-wide state: the hosts, the signing settings and the open player routes. All of
    // it must be in place before Start boots a game, and the destructor takes it back so that
    // later tests in this process do not inherit it.
    AchievementBackendScenario() {
        const std::string host = "127.0.0.1:" + std::to_string(server.Port());
        auto hosts = std::make_shared<Orvane::Services::Backend::ServerHostSettings>();
        // Production and staging both name the loopback server, so neither choice of host can
        // leave the machine.
        hosts->ProductionHost = host;
        hosts->StagingHost = host;
        Orvane::Services::Backend::ServerHostSettings::SetInstance(hosts);
        backendtest::UseSigningSettings(backendtest::kTestKey, backendtest::kTestLetters);
        Orvane::Services::Backend::DataLoader::SetPlayerRoutesOpenForTests(true);
        // The token names threshold 0, and the test waits for it on Thresholds[0]; the two must
        // change together.
        Answer(AchievementsController::SEND_ROUTE,
               R"({"status":1,"data":{"achievements":{"race_wins":12},
                   "action_tokens":[{"action_id":"a1","action_token":"t1","data":{"threshold":0}}]}})");
        Answer(AchievementsController::CLAIM_ROUTE, R"({"status":1,"data":{}})");
    }
    ~AchievementBackendScenario() override {
        Orvane::Services::Backend::DataLoader::SetPlayerRoutesOpenForTests(false);
        Orvane::Services::Backend::ServerHostSettings::SetInstance(nullptr);
        Orvane::Services::Backend::EncryptionSettings::SetInstance(nullptr);
    }

    void Answer(const std::string& route, const std::string& body) {
        // The reply is built once and given to every request, so the server would grant a second
        // claim as readily as the first. A claim that happens only once is thus the game's own
        // doing.
        server.On("POST", "/skydash" + route,
                  [reply = backendtest::Reply(200, body)](const backendtest::ReceivedRequest&) { return reply; });
    }
    size_t RequestsTo(const std::string& route) const {
        size_t count = 0;
        // Compares the whole path, with the same prefix that Answer registers, so a route with
        // anything after it is not counted.
        for (const auto& request : server.Requests()) count += request.path == "/skydash" + route ? 1 : 0;
        return count;
    }
    // Each call boots the game again over the fixture's one data folder, so a second call acts as
    // a restart. The previous run must be destroyed first, as both use the same store and the same
    // static catalogue.
    std::unique_ptr<SceneRun> Start() {
        auto run = std::make_unique<SceneRun>(
            data, "AchievementsTest", platform::InstallMode::Store,
            std::make_shared<platform::CurlHttpClient>(platform::CurlHttpClient::Settings{.caFile = caBundle}));
        // EXPECT, not ASSERT: GoogleTest's fatal checks return without a value and do not compile
        // in a function that returns one.
        EXPECT_TRUE(run->Value(Orvane::Services::Backend::SDK::Init(false, false)).has_value());
        return run;
    }

    TemporaryFolder data;
    backendtest::LoopbackServer server{trusted};
};

TEST_F(AchievementBackendScenario, ASendReplyMakesThePrizeClaimableOnceFromThePopup) {
    using Orvane::Services::MetaGame::Shop::ShopController;
    {
        auto run = Start();
        // A rejection and a timeout both become false here, so either stops the test.
        ASSERT_TRUE(run->Value(AchievementsController::SetUserValue("race_wins", 12)).value_or(false));
        auto wins = run->Value(AchievementsController::GetOne("race_wins", false)).value_or(nullptr);
        ASSERT_NE(wins, nullptr);
        // The token comes with the server's reply, which can arrive after the value is set, so the
        // test runs frames until it shows on the object it already holds.
        ASSERT_TRUE(run->Until([&] { return wins->Thresholds[0]->ActionToken.has_value(); }));
        // The cells do not refresh themselves: the list is built again.
        run->Find("Canvas/List")
            ->GetComponent<Orvane::Template::Achievements::CustomAchievementsContainerComponent>()
            ->Init();
        run->Frames(2);
        ASSERT_TRUE(run->Click("Canvas/List/race_wins"));
        ASSERT_TRUE(run->Click("Canvas/Popup/Claim"));
        ASSERT_TRUE(run->Until([&] { return RequestsTo(AchievementsController::CLAIM_ROUTE) == 1; }));
        EXPECT_EQ(run->Find("Canvas/Popup"), nullptr) << "closed by the claim";
        auto oak = run->Value(ShopController::GetProduct("boards", "oak")).value_or(nullptr);
        ASSERT_NE(oak, nullptr);
        EXPECT_EQ(oak->Quantity, 1);
        // The results of these two clicks are left unchecked, because after the claim the popup
        // may offer nothing to click. What matters is the request count after ten more frames,
        // which give a wrong second request time to arrive.
        run->Click("Canvas/List/race_wins");
        run->Click("Canvas/Popup/Claim");
        run->Frames(10);
        EXPECT_EQ(RequestsTo(AchievementsController::CLAIM_ROUTE), 1u) << "the token was spent";
    }
    // The first run ended with its block, so the prize seen here comes from the data folder and
    // not from memory.
    auto again = Start();
    auto oak = again->Value(ShopController::GetProduct("boards", "oak")).value_or(nullptr);
    ASSERT_NE(oak, nullptr);
    EXPECT_EQ(oak->Quantity, 1) << "the catalogue kept the prize";
    std::string refusal;
    // The rejected promise gives an empty value and fills the refusal text, which shows that the
    // claim was refused and did not just time out.
    EXPECT_FALSE(again->Value(
        AchievementsController::ClaimReward("race_wins", Orvane::Services::MetaGame::Shop::CURRENCY::NONE), &refusal));
    EXPECT_EQ(refusal, AchievementsController::kNoReward);
}

}  // namespace
