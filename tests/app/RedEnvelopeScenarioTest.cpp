// The red envelopes in whole runs: `skydash play` with a device profile that turns the feature on, over a fresh
// data folder and again over the same one, across local midnight, and in the test scene; and, through the game's
// own boot, the game controller's check entry against a loopback HTTPS reward server.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "channel/features/ServerManager.h"
#include "game/race/flow/GameController.h"
#include "platform/json/JSON.h"
#include "platform/log/Log.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/store/KeyValueStore.h"
#include "tests/support/BootedRun.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestCertificate.h"

namespace {

using Orvane::Libs::JSON::JSONNode;
using platform::testing::ProgramResult;
using platform::testing::RunProgram;
using platform::testing::SkydashBinary;
using platform::testing::TemporaryFolder;

// A device of the channel edition with the feature switched on, in the zone of Shanghai.
class RedEnvelopeRun : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so the folder already exists here. The stream
    // is a temporary that closes at the end of the statement, so the file is complete before a
    // test starts the program.
    RedEnvelopeRun() {
        std::ofstream(profile.Path() / "hongbao.json")
            << R"({ "timeZone": "Asia/Shanghai", "configValues": { "hbsh": "1" },)"
            << R"( "miraboValues": { "Hongbao": "1" } })";
    }
    // The options given are appended after the fixed ones. The data folder belongs to the fixture,
    // so a second call within one test goes on from the store the first one left, while each test
    // starts from an empty folder.
    ProgramResult Play(std::vector<std::string> options) {
        std::vector<std::string> args = {"play",
                                         "--data-dir",
                                         data.Path().string(),
                                         "--seed",
                                         "1",
                                         "--device",
                                         (profile.Path() / "hongbao.json").string()};
        args.insert(args.end(), options.begin(), options.end());
        return RunProgram(SkydashBinary(), args);
    }
    // A field of a record the run left in the store.
    std::string Stored(const char* key, const char* field) {
        // The store is open only for this call, so it is closed again before a later run uses the
        // file. The field comes back as text, which is why the tests compare "9.38" and "true" as
        // strings. A record that does not parse to an object gives "(none)".
        platform::KeyValueStore store(data / "store.db");
        auto record = JSONNode::Parse(store.GetString(key));
        return record && record->IsObject() ? (*record)[field].Value() : "(none)";
    }
    static size_t Count(const std::string& out, const std::string& text) {
        size_t count = 0;
        // The search goes on one character after each match, so overlapping matches count too:
        // "aa" occurs twice in "aaa".
        for (size_t at = out.find(text); at != std::string::npos; at = out.find(text, at + 1)) ++count;
        return count;
    }

    TemporaryFolder profile;
    TemporaryFolder data;
};

TEST_F(RedEnvelopeRun, TheNewUserAndNodeEnvelopesAreClaimedKeptAndTheNewUserOneNotOfferedAgain) {
    const ProgramResult first = Play({"--races", "6"});
    ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
    EXPECT_EQ(Count(first.out, "red envelope shown: new-user 8.88元, balance 0.00元"), 1u) << first.out;
    EXPECT_EQ(Count(first.out, "red envelope claimed: new-user 8.88元, balance 8.88元"), 1u);
    // The balance carries over from the claim before: 8.88 + 0.50 = 9.38, the amount the store
    // must also hold.
    EXPECT_EQ(Count(first.out, "red envelope claimed: node 0.50元, balance 9.38元"), 1u) << "the first node, at 60 s";
    EXPECT_EQ(Stored("HongbaoStarter.HongbaoData", "hongbaoAmount"), "9.38");
    EXPECT_EQ(Stored("HongbaoStarter.HongbaoData", "gotNewUserHongbao"), "true");
    EXPECT_EQ(Stored("HongBaoTimeData_KEY", "_timeNodes"), "1");

    const ProgramResult second = Play({"--races", "3"});
    ASSERT_EQ(second.exitCode, 0) << second.out << second.err;
    // The bare "new-user" covers both the shown and the claimed line, so neither may appear in the
    // second run.
    EXPECT_EQ(Count(second.out, "new-user"), 0u) << second.out;
}

TEST_F(RedEnvelopeRun, ARunStartedAMinuteBeforeLocalMidnightCountsFromZeroAfterIt) {
    const ProgramResult run = Play({"--races", "8", "--device-time", "2026-07-01T23:59:00+08:00"});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The seconds before midnight are dropped: the first node comes a minute after it, not at the minute's end.
    const size_t node = run.out.find("red envelope shown: node");
    ASSERT_NE(node, std::string::npos) << run.out;
    // If the line is the output's first, rfind gives npos, and npos + 1 wraps to 0, the start of
    // the text.
    const size_t lineStart = run.out.rfind('\n', node) + 1;
    // Midnight is 60 s into the run and the first node needs 60 s more, hence 120. Were the time
    // before midnight counted, the node could come at about 60.
    EXPECT_GE(std::stod(run.out.substr(lineStart, node - lineStart)), 120.0);
    EXPECT_EQ(Stored("HongBaoTimeData_KEY", "StartTimeData"), "2026-07-02T00:00:00+08:00");
}

TEST_F(RedEnvelopeRun, TheTestSceneChecksAndItsContinuationRunsOnceAfterTheClaim) {
    // The script clicks at 2, 3 and 4 s, in the order the windows come up, and the run lasts 6 s,
    // which leaves time for the last click to take effect.
    std::ofstream(profile.Path() / "input.json")
        << R"([{"t": 2, "type": "click", "path": "HongbaoStarterCanvas/HongbaoWin/Claim"},)"
        << R"( {"t": 3, "type": "click", "path": "HongbaoStarterCanvas/TixianWin/Close"},)"
        << R"( {"t": 4, "type": "click", "path": "Canvas/Tixian"}])";
    const ProgramResult run =
        Play({"--scene", "HongbaoTest", "--seconds", "6", "--input", (profile.Path() / "input.json").string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The newline keeps the "CheckShowHongbao Back" line from matching here as well, which would
    // make the count 2.
    EXPECT_EQ(Count(run.out, "@@@@@@@@@ CheckShowHongbao\n"), 1u) << run.out;
    EXPECT_EQ(Count(run.out, "!!!!222!!!!"), 2u) << "the envelope, then the withdrawal window";
    EXPECT_EQ(Count(run.out, "@@@@@@@@@ CheckShowHongbao Back"), 1u);
    // The "222" lines have only four marks in a row and cannot match. A run longer than this one
    // would count more than once.
    EXPECT_EQ(Count(run.out, "!!!!!!!!!!!!!"), 1u);
    EXPECT_EQ(Count(run.out, "@@@@@@@@@ ShowTixianWin"), 1u);
}

// The game booted as `skydash play` boots it, with a client that trusts only the test's own certificate.
class RewardServerBoot : public ::testing::Test {
protected:
    // The settings are reached through static calls and would outlast the fixture, leaving a later
    // test in this process with the address of a server that is gone.
    ~RewardServerBoot() override { uvo::ServerManager::SetSettings(std::nullopt); }

    // Both servers give this same reply, so the test's two outcomes differ by certificate alone.
    // The entry's dt and desc make up the log line the test waits for.
    static platform::testing::LoopbackReply Log() {
        platform::testing::LoopbackReply reply;
        reply.contentType = "application/json";
        reply.body = R"({"error":0,"data":{"boundsLog":[{"dt":"2026-07-01 12:00","desc":"VIP礼包"}]}})";
        return reply;
    }
    // Alternates one game frame with a short wait on the client, because the request runs in real
    // time while the game moves on only by frames. Reaching the limit is not reported, so the
    // caller must check the outcome itself.
    void Pump(platform::testing::BootedRun& run, std::chrono::milliseconds limit, const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            run.Host().RunFrame();
            client->Wait(std::chrono::milliseconds(2));
        }
    }

    // The order of these members matters: each certificate is made in the folder declared before
    // it, and the client's settings take the first certificate's file.
    TemporaryFolder certificates;
    platform::testing::TestCertificate trusted{certificates.Path()};
    TemporaryFolder strangers;
    platform::testing::TestCertificate stranger{strangers.Path()};
    std::shared_ptr<platform::CurlHttpClient> client =
        std::make_shared<platform::CurlHttpClient>(platform::CurlHttpClient::Settings{trusted.CertificateFile()});
    platform::LogCapture log;
};

TEST_F(RewardServerBoot, TheCheckEntryLogsTheServersRewardLogAndAnUntrustedServerGivesNoCallback) {
    // Both servers are declared before the run, so they are destroyed after it.
    platform::testing::LoopbackServer server{trusted};
    server.On("POST", uvo::ServerManager::kCheckRoute, [](const auto&) { return Log(); });
    platform::testing::LoopbackServer impostor{stranger};
    impostor.On("POST", uvo::ServerManager::kCheckRoute, [](const auto&) { return Log(); });
    platform::testing::BootedRun run(platform::testing::RaceOptions(0, app::PlayOptions::Mode::Normal), client);
    run.Host().StepFrames(2);
    ASSERT_NE(GameController::Instance(), nullptr);

    uvo::ServerManager::SetServer(server.Url(""), "k3y4test");
    GameController::Instance()->Check();
    Pump(run, std::chrono::seconds(5), [&] { return log.Contains("check 2026-07-01 12:00 VIP礼包"); });
    EXPECT_TRUE(log.Contains("check True"));
    EXPECT_TRUE(log.Contains("check 2026-07-01 12:00 VIP礼包"));
    EXPECT_EQ(server.RequestCount(), 1u);

    // The first check left "check True" in the log, which would fail the expectation below that it
    // is absent.
    log.Clear();
    uvo::ServerManager::SetServer(impostor.Url(""), "k3y4test");
    GameController::Instance()->Check();
    Pump(run, std::chrono::seconds(5), [&] { return log.Contains("ServerManager:", platform::LogLevel::Warning); });
    EXPECT_TRUE(log.Contains("ServerManager: /qelm/checkaward failed: ", platform::LogLevel::Warning));
    EXPECT_FALSE(log.Contains("check True"));
    EXPECT_FALSE(log.Contains("check False"));
    // The TLS handshake fails on the certificate before any HTTP request is sent, so the
    // impostor's handler is never reached.
    EXPECT_EQ(impostor.RequestCount(), 0u);
}

}  // namespace
