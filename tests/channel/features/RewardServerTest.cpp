// The reward server client against a loopback HTTPS server whose certificate, made at test time, is the client's
// only CA: the wire format of both requests, their signature, the replies, and the exchanges that fail.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "channel/features/LuckyDrawDataCache.h"
#include "channel/features/LuckyDrawPanelController.h"
#include "channel/features/ReceivePointsPanelController.h"
#include "channel/features/ServerManager.h"
#include "platform/android/JavaBridge.h"
#include "platform/android/SimulatedChannelLayer.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Md5.h"
#include "platform/json/JSON.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "tests/support/LoopbackRun.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestCertificate.h"

namespace {

using Orvane::Libs::JSON::JSONNode;
using platform::testing::LoopbackReply;
using platform::testing::LoopbackServer;
using platform::testing::ReceivedRequest;
using platform::testing::TemporaryFolder;
using platform::testing::TestCertificate;
using uvo::ServerManager;

// This goes in at the end of the signed text. One of the tests checks that it does not turn up in
// the log.
constexpr const char* kKey = "k3y4test";

// Made before the run's client, which trusts only the first.
struct Certificates {
    // Members are built in the order they are declared, so each folder has to stand above the
    // certificate that is written into it.
    TemporaryFolder trustedFolder;
    TestCertificate trusted{trustedFolder.Path()};
    TemporaryFolder strangerFolder;
    TestCertificate stranger{strangerFolder.Path()};
};

// The content type says JSON even when a test sends a body that is not, so what the client makes
// of such a reply rests on the body and the status.
LoopbackReply Json(std::string body, int status = 200) {
    LoopbackReply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.contentType = "application/json";
    return reply;
}

// What the server makes of a request: the decoded body, and whether its fields came in order and signed.
struct Decoded {
    std::string json;
    std::vector<std::string> keys;
    bool signedRight = false;
};

// This works out the signature apart from the client's own code. The values are joined in the
// order they arrived, without "sign", then the key is added, everything is put in lower case and
// the MD5 is compared. A body that is not Base64 or not a JSON object comes back early with
// signedRight still false.
Decoded Decode(const ReceivedRequest& request) {
    Decoded decoded;
    auto bytes = platform::Base64::Decode(request.body);
    if (!bytes) return decoded;
    decoded.json.assign(bytes->begin(), bytes->end());
    auto body = JSONNode::Parse(decoded.json);
    if (!body || !body->IsObject()) return decoded;
    decoded.keys = body->Keys();
    std::string joined;
    for (const std::string& key : decoded.keys) {
        if (key != "sign") joined += (*body)[key].Value();
    }
    std::string lower;
    // The cast matters because tolower is undefined for negative values, which a plain char can
    // hold.
    for (char c : joined + kKey) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    decoded.signedRight = (*body)["sign"].Value() == platform::Md5::Hex(lower);
    return decoded;
}

// The certificates are the first base on purpose. Bases are built in order, and the run fixture's
// constructor already needs the path of the trusted certificate for its HTTP client. The order of
// the two must not be changed.
class RewardServerTest : protected Certificates, public webtest::LoopbackRunFixture {
protected:
    RewardServerTest() : LoopbackRunFixture(platform::CurlHttpClient::Settings{trusted.CertificateFile()}) {
        layer.Profile().answers.insert_or_assign("getAppid", platform::JavaValue(std::string("10086")));
        layer.Profile().answers.insert_or_assign("getPrjid", platform::JavaValue(std::string("P2")));
        layer.Profile().answers.insert_or_assign("getLsn", platform::JavaValue(std::string("L3")));
        layer.Profile().answers.insert_or_assign("getImei", platform::JavaValue(std::string("IMEI-7731")));
        UseServer(server.Url(""));
    }
    // The settings are static and would outlive the test, so the override is withdrawn for the
    // next one.
    ~RewardServerTest() override { ServerManager::SetSettings(std::nullopt); }

    static void UseServer(const std::string& address, int timeoutMs = 10000) {
        uvo::RewardServerSettings settings;
        settings.ServerAddress = address;
        settings.SigningKey = kKey;
        settings.TimeoutMs = timeoutMs;
        ServerManager::SetSettings(settings);
    }
    // The handler keeps its own copy of the reply and gives it to each request on the route.
    // Calling this again for a route replaces the answer.
    void Answer(const char* route, LoopbackReply reply) {
        server.On("POST", route, [reply](const ReceivedRequest&) { return reply; });
    }

    struct Outcome {
        std::vector<std::string> calls;  // "true:" + message, "log:" + count
        std::vector<uvo::CheckRequestResponseBoundsLog> log;
    };
    // Frames (the client polled once each) until `done` holds or the limit passes.
    void Pump(const std::function<bool()>& done, std::chrono::milliseconds limit) {
        // The limit is real time, since the sockets run on the real clock whatever the frames do
        // to the game's. Pump does not say whether `done` was reached or the time ran out, so
        // callers have to check the result themselves.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            host().RunFrame();
            // The short wait lets the transfer move on between frames and keeps the loop from
            // spinning. With another kind of client it is left out.
            if (auto* curl = dynamic_cast<platform::CurlHttpClient*>(&runtime->Http()))
                curl->Wait(std::chrono::milliseconds(2));
        }
    }
    // Posts and waits for the exchange to end: a callback, or the failure's warning.
    Outcome Reward(std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        // Shared with the callback, because a late reply may still call it after this method has
        // given up and returned.
        auto outcome = std::make_shared<Outcome>();
        ServerManager::Instance().PostRewardRequest(1, [outcome](bool ok, const std::string& message) {
            outcome->calls.push_back(std::string(ok ? "true:" : "false:") + message);
        });
        // A warning from an earlier exchange would end this wait at once, so a test that makes
        // several failing requests clears the log before each.
        Pump([&] { return !outcome->calls.empty() || log.Contains("ServerManager:", platform::LogLevel::Warning); },
             limit);
        return *outcome;
    }
    // A granted check makes two callbacks, first the result and then the list of entries, recorded
    // as "true:" and for example "log:1". A refusal makes just the first, with its message.
    Outcome Check(std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        auto outcome = std::make_shared<Outcome>();
        ServerManager::Instance().PostCheckRequest(
            [outcome](bool ok, const std::string& message) {
                outcome->calls.push_back(std::string(ok ? "true:" : "false:") + message);
            },
            [outcome](const std::vector<uvo::CheckRequestResponseBoundsLog>& entries) {
                outcome->calls.push_back("log:" + std::to_string(entries.size()));
                outcome->log = entries;
            });
        Pump(
            [&] {
                // Waiting for two calls alone would run into the limit after a refusal. One call
                // that is not a bare "true:" therefore ends the wait too, as does the warning of a
                // failed exchange.
                return outcome->calls.size() == 2 || (outcome->calls.size() == 1 && outcome->calls[0] != "true:") ||
                       log.Contains("ServerManager:", platform::LogLevel::Warning);
            },
            limit);
        // Two more frames give a surplus callback the chance to show itself in the result.
        host().StepFrames(2);
        return *outcome;
    }

    platform::LogCapture log;
    LoopbackServer server{trusted};
    platform::SimulatedChannelLayer layer{host(), platform::DeviceProfile::Default()};
    // Declared after the layer it refers to, so it is also taken down before it.
    platform::JavaBridge::ScopedCurrent current{layer};
};

// The expected texts are written out in full, so a change in field order, spacing or quoting
// breaks the test. The kind is a bare number, while the timestamp is a string.
TEST_F(RewardServerTest, TheBodyOfARewardRequestIsTheFlatRecordInFieldOrderAsBase64) {
    uvo::RewardRequestType record{"10086", "P2", "L3", "I4", 1, "1782907200000", ""};
    // The record is made with a blank signature, which is then computed from the other fields.
    record.sign = ServerManager::Sign(record.appid, record.pid, record.lsn, record.imei, record.boundsType,
                                      record.timestamp, kKey);
    EXPECT_EQ(record.sign, "f7a1fc60f9d6c449f4404f64759d45f6");
    EXPECT_EQ(ServerManager::MergeJson(record),
              R"({"appid":"10086","pid":"P2","lsn":"L3","imei":"I4","boundsType":1,"timestamp":"1782907200000",)"
              R"("sign":"f7a1fc60f9d6c449f4404f64759d45f6"})");
    EXPECT_EQ(ServerManager::EncryptedInfoFlow(record),
              "eyJhcHBpZCI6IjEwMDg2IiwicGlkIjoiUDIiLCJsc24iOiJMMyIsImltZWkiOiJJNCIsImJvdW5kc1R5cGUiOjEsInRpbWVzdGFt"
              "cCI6IjE3ODI5MDcyMDAwMDAiLCJzaWduIjoiZjdhMWZjNjBmOWQ2YzQ0OWY0NDA0ZjY0NzU5ZDQ1ZjYifQ==");

    // A quote, a backslash or a control character in an identity value stays inside its string.
    const uvo::CheckRequestType odd{"A\"b\\c", "p\n", "", "", "1", "s"};
    const std::string json = ServerManager::MergeJson(odd);
    EXPECT_EQ(json, R"({"appid":"A\"b\\c","pid":"p\u000a","lsn":"","imei":"","timestamp":"1","sign":"s"})");
    auto parsed = JSONNode::Parse(json);
    ASSERT_TRUE(parsed && parsed->IsObject());
    EXPECT_EQ((*parsed)["appid"].Value(), "A\"b\\c");
    EXPECT_EQ((*parsed)["pid"].Value(), "p\n");
}

// Two spellings of the digest are in use: Md5Sum gives upper case, while the signature matches the
// lower-case form of Md5::Hex. The signed text is put in lower case first, so "App" and "app" give
// the same signature.
TEST_F(RewardServerTest, TheSignatureIgnoresCaseAndTheDigestIsUpperCaseHex) {
    EXPECT_EQ(ServerManager::Md5Sum("abc"), "900150983CD24FB0D6963F7D28E17F72");
    const std::string sign = ServerManager::Sign("App", "P", "L", "I", std::nullopt, "1782907200000", kKey);
    EXPECT_EQ(sign, ServerManager::Sign("app", "p", "l", "i", std::nullopt, "1782907200000", kKey));
    // Without a kind nothing stands in its place: the values app, p, l, i and the timestamp follow
    // each other directly, and then comes the key.
    EXPECT_EQ(sign, platform::Md5::Hex(std::string("apppli1782907200000") + kKey));
    EXPECT_NE(sign, ServerManager::Sign("app", "p", "l", "i", 1, "1782907200000", kKey)) << "the kind is signed";
    EXPECT_NE(sign, ServerManager::Sign("app", "p", "l", "i", std::nullopt, "1782907200001", kKey));
    // The text is encoded as its UTF-8 bytes: two characters of three bytes each make six bytes,
    // so eight digits and no padding.
    EXPECT_EQ(ServerManager::Base64Encode("红包"), "57qi5YyF");
}

// Reward waits for its exchange to end before Check starts, so the first received request is the
// reward and the second the check.
TEST_F(RewardServerTest, BothRequestsReachTheServerInOrderSignedAndWithTheLocalClock) {
    Answer(ServerManager::kRewardRoute, Json(R"({"error":0,"msg":"领取成功"})"));
    Answer(ServerManager::kCheckRoute, Json(R"({"error":0,"data":{"boundsLog":[{"dt":"2026-07-01","desc":"VIP"}]}})"));
    EXPECT_EQ(Reward().calls, (std::vector<std::string>{"true:领取成功"}));
    const Outcome check = Check();
    EXPECT_EQ(check.calls, (std::vector<std::string>{"true:", "log:1"}));
    ASSERT_EQ(check.log.size(), 1u);
    EXPECT_EQ(check.log[0].dt, "2026-07-01");
    EXPECT_EQ(check.log[0].desc, "VIP");

    const std::vector<ReceivedRequest> received = server.Requests();
    // An ASSERT, since both entries are indexed below.
    ASSERT_EQ(received.size(), 2u);
    const Decoded reward = Decode(received[0]);
    EXPECT_EQ(received[0].path, "/qelm/getaward");
    EXPECT_EQ(received[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(reward.keys,
              (std::vector<std::string>{"appid", "pid", "lsn", "imei", "boundsType", "timestamp", "sign"}));
    EXPECT_TRUE(reward.signedRight);
    EXPECT_NE(reward.json.find(R"("boundsType":1,)"), std::string::npos) << "unquoted";
    // The device clock reads 2026-07-01T12:00Z in UTC, so its local wall clock is the same.
    const std::string timestamp = (*JSONNode::Parse(reward.json))["timestamp"].Value();
    EXPECT_GE(std::stoll(timestamp), 1782907200000LL);
    // The upper bound lies 60,000 ms above the lower one, which leaves a minute for the clock to
    // run on during the test.
    EXPECT_LT(std::stoll(timestamp), 1782907260000LL);
    const Decoded checkBody = Decode(received[1]);
    EXPECT_EQ(received[1].path, "/qelm/checkaward");
    EXPECT_EQ(checkBody.keys, (std::vector<std::string>{"appid", "pid", "lsn", "imei", "timestamp", "sign"}));
    EXPECT_TRUE(checkBody.signedRight);

    EXPECT_FALSE(log.Contains(kKey)) << "the key is never logged";
    EXPECT_FALSE(log.Contains("IMEI-7731")) << "nor the device id";
    // Signing puts the values in lower case, so a logged signing text would hold the id in this
    // form.
    EXPECT_FALSE(log.Contains("imei-7731"));
}

// The success test is strict about type as well as value. The string "0" does not count, nor does
// 0.5, which a cast to an integer would turn into 0. Status 500 fails even with a body that would
// otherwise grant the reward. A refusal with an integer such as 3 is a proper answer and reaches
// the callback with its message, while the malformed replies end in a warning.
TEST_F(RewardServerTest, OnlyAnIntegerErrorOfZeroIsASuccessAndEveryOtherReplyEndsWithoutACallback) {
    struct Case {
        LoopbackReply reply;
        std::vector<std::string> reward;
        std::vector<std::string> check;
    } cases[] = {
        {Json(R"({"error":0,"msg":"ok"})"), {"true:ok"}, {"true:", "log:0"}},
        {Json(R"({"error":3,"msg":"已领取"})"), {"false:已领取"}, {"false:已领取"}},
        {Json("{}"), {}, {}},  // a captive page's or a proxy's answer grants nothing
        {Json(R"({"error":"0","msg":"ok"})"), {}, {}},
        {Json(R"({"error":0.5})"), {}, {}},
        {Json("[0]"), {}, {}},
        {Json("<html>"), {}, {}},
        {Json(R"({"error":0})", 500), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.body + " " + std::to_string(c.reply.status));
        Answer(ServerManager::kRewardRoute, c.reply);
        Answer(ServerManager::kCheckRoute, c.reply);
        // Needed before each request, since Reward and Check stop waiting as soon as they see a
        // warning in the log.
        log.Clear();
        EXPECT_EQ(Reward().calls, c.reward);
        const bool rewardWarned = log.Contains("ServerManager: /qelm/getaward failed", platform::LogLevel::Warning);
        // The warning and the callback exclude each other: an exchange ends with one or the other.
        EXPECT_EQ(rewardWarned, c.reward.empty());
        log.Clear();
        EXPECT_EQ(Check().calls, c.check);
        EXPECT_EQ(log.CountLevel(platform::LogLevel::Warning), c.check.empty() ? 1u : 0u);
    }
    // Eight cases with one reward and one check each make 16 requests. A retry after a failure
    // would raise the number.
    EXPECT_EQ(server.RequestCount(), 2 * std::size(cases)) << "nothing is retried";
}

// Points come off when the server grants the request, not when the player presses. The first claim
// is refused and leaves 130, and the second is granted and leaves 130 - 100 = 30.
TEST_F(RewardServerTest, TheLuckyDrawsGiftTakesItsHundredPointsOffOncePerGrantedRequest) {
    platform::KeyValueStore& store = platform::KeyValueStore::Current();
    // The stored day is the device's own, so the points and draws set here count as today's.
    store.SetString(LuckyDrawDataCache::kMissionDate, "2026-07-01");
    store.SetInt(LuckyDrawDataCache::kChallengePoints, 130);
    store.SetInt(LuckyDrawDataCache::kLeftLuckyDrawTimes, 2);
    platform::SceneObject::Create("LuckyDraw").AddComponent<LuckyDrawPanelController>();
    platform::SceneObject& object = platform::SceneObject::Create("ReceivePoints");
    object.SetActive(false);
    platform::SceneObject& button = object.CreateChild("Content").CreateChild("Button");
    button.AddComponent<platform::Button>();
    auto& points = object.AddComponent<ReceivePointsPanelController>();
    object.SetActive(true);
    const auto claim = [&] {
        LuckyDrawPanelController::Instance()->ClickLottery();
        // An ASSERT inside a lambda leaves the lambda and not the test, so the checks after
        // claim() still run.
        ASSERT_EQ(points.GetRewardType(), ReceivePointsPanelController::RewardType::Vip);
        platform::EventSystem::Click(button);
        points.Click();  // a second press while the request is out sends nothing
        EXPECT_TRUE(points.IsRewardPending());
        // The button is free again once the exchange has ended, whether it was granted or refused.
        Pump([&] { return !points.IsRewardPending(); }, std::chrono::seconds(5));
    };

    Answer(ServerManager::kRewardRoute, Json(R"({"error":3,"msg":"已领取"})"));
    claim();
    EXPECT_EQ(store.GetInt(LuckyDrawDataCache::kChallengePoints), 130) << "a refusal changes nothing";
    // The player is told the reason: the server's message is passed on as a toast.
    EXPECT_EQ(layer.LastCall("showToast")->ArgsText(), "\"已领取\"");

    Answer(ServerManager::kRewardRoute, Json(R"({"error":0,"msg":"ok"})"));
    claim();
    EXPECT_EQ(store.GetInt(LuckyDrawDataCache::kChallengePoints), 30);
    EXPECT_EQ(server.RequestCount(), 2u) << "one request per claim";
    // Each claim starts with a draw, so both draws are used up, including the one whose gift was
    // refused.
    EXPECT_EQ(store.GetInt(LuckyDrawDataCache::kLeftLuckyDrawTimes), 0);
}

// Four failures at different stages have to look the same from outside: a certificate from outside
// the client's trust, a port where nobody listens, a reply held for 1500 ms against a limit of
// 200, and an address without TLS. Each leaves one warning and no callback.
TEST_F(RewardServerTest, AnUntrustedCertificateAClosedPortAndAHeldReplyEndWithOneWarningAndNoCallback) {
    // The local server has the same name as the inherited certificate, hence the `this->`.
    LoopbackServer stranger{this->stranger};
    stranger.On("POST", ServerManager::kCheckRoute, [](const ReceivedRequest&) { return Json(R"({"error":0})"); });
    platform::testing::ClosedPort closed;
    server.On("POST", ServerManager::kCheckRoute, [](const ReceivedRequest&) {
        LoopbackReply reply = Json(R"({"error":0})");
        reply.delay = std::chrono::milliseconds(1500);
        return reply;
    });
    struct Case {
        std::string address;
        int timeoutMs;
    } cases[] = {
        {stranger.Url(""), 10000},
        {"https://127.0.0.1:" + std::to_string(closed.Port()), 10000},
        {server.Url(""), 200},
        {"http://rewards.example:6601", 10000},  // plain HTTP leaves the machine: refused before sending
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        UseServer(c.address, c.timeoutMs);
        log.Clear();
        const Outcome outcome = Check();
        EXPECT_TRUE(outcome.calls.empty());
        EXPECT_EQ(log.CountLevel(platform::LogLevel::Warning), 1u);
        EXPECT_TRUE(log.Contains("ServerManager: /qelm/checkaward failed: ", platform::LogLevel::Warning));
    }
    // Verification fails during the handshake, before the request with the device's identity would
    // be sent.
    EXPECT_EQ(stranger.RequestCount(), 0u) << "no request goes to a server that fails verification";
}

// The callbacks belong to a manager that is destroyed while its request is out. The reply still
// arrives and has to be dropped without a callback and without an error in the log.
TEST_F(RewardServerTest, AReplyArrivingAfterTheManagerWentRunsNoCallback) {
    server.On("POST", ServerManager::kCheckRoute, [](const ReceivedRequest&) {
        LoopbackReply reply = Json(R"({"error":0})");
        reply.delay = std::chrono::milliseconds(300);
        return reply;
    });
    int calls = 0;
    ServerManager::Instance().PostCheckRequest(
        [&calls](bool, const std::string&) { ++calls; },
        [&calls](const std::vector<uvo::CheckRequestResponseBoundsLog>&) { ++calls; });
    // One frame lets the request get under way before the manager goes.
    host().StepFrames(1);
    ServerManager::Instance().Object().Destroy();  // as a scene load does
    Pump([&] { return server.RequestCount() == 1; }, std::chrono::seconds(5));
    // The server has the request by now and holds its reply for 300 ms, so 800 ms are enough for
    // it to arrive and be mishandled if it could be.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(800);
    Pump([&] { return std::chrono::steady_clock::now() >= until; }, std::chrono::seconds(2));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log.CountLevel(platform::LogLevel::Error), 0u);
}

// Passing no settings withdraws the fixture's own and brings back the shipped ones. The post then
// ends with a single warning: no callback runs, and the loopback server sees no request.
TEST_F(RewardServerTest, TheShippedSettingsNameNoServerSoNothingIsSent) {
    ServerManager::SetSettings(std::nullopt);
    const uvo::RewardServerSettings shipped = ServerManager::Settings();
    EXPECT_TRUE(shipped.ServerAddress.empty());
    EXPECT_TRUE(shipped.SigningKey.empty());
    EXPECT_EQ(shipped.TimeoutMs, 10000);
    int calls = 0;
    ServerManager::Instance().PostRewardRequest(1, [&calls](bool, const std::string&) { ++calls; });
    host().StepFrames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_EQ(log.Count("no reward server is configured", platform::LogLevel::Warning), 1u);
}

}  // namespace
