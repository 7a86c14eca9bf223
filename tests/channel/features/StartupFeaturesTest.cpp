// The channel edition's start-up services: the red-envelope switch, the studio SDK manager and the reward server's
// check request.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "channel/features/BhHealth.h"
#include "channel/features/HongbaoCtrl.h"
#include "channel/features/HongbaoData.h"
#include "channel/features/OPPOCenter.h"
#include "channel/features/SDKManager.h"
#include "channel/features/ServerManager.h"
#include "channel/features/VivoEmail.h"
#include "platform/android/JavaException.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Md5.h"
#include "platform/json/JSON.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "tests/channel/features/FeatureSupport.h"

namespace {

using featuretest::FeatureTest;
using HongbaoStarter::HongbaoCtrl;
using Orvane::Libs::JSON::JSONNode;
using platform::ScriptedHttpClient;

using StartupTest = FeatureTest;

// On a successful answer, "hbsh" decides: "1" enables even with spaces around it, while "2" or a
// missing value disables, and a "default" buy user id does not change that. Among the failed
// answers, the id "default" goes with an enabled switch and "someone" with a disabled one.
TEST_F(StartupTest, TheRedEnvelopeSwitchFollowsTheConfigurationOrTheBuyUserId) {
    struct Case {
        const char* answer;  // "0" success
        std::optional<std::string> hbsh;
        const char* buyUserId;
        bool enabled;
    } cases[] = {
        {"0", "1", "", true},  {"0", " 1 ", "", true},      {"0", std::nullopt, "default", false},
        {"0", "2", "", false}, {"1", "1", "default", true}, {"1", std::nullopt, "someone", false},
    };
    // An envelope was claimed before, so an enabled feature offers none and goes on with the continuation.
    Store().SetString(HongbaoStarter::HongbaoData::SAVE_KEY, R"({"gotNewUserHongbao":true})");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + "/" + c.hbsh.value_or("(none)") + "/" + c.buyUserId);
        // Calling initGameConfig schedules this message to CoreManager 0.1 s later. That delay is
        // what lets the test see that the continuation has not run yet, and the 0.2 s step below
        // is long enough to deliver it.
        layer.Profile().replies.insert_or_assign(
            "initGameConfig",
            std::vector<platform::ChannelReply>{{"CoreManager", "GetGameConfigCallBack", c.answer, 0.1}});
        // Emptied first, so a case with no "hbsh" does not inherit the value of the case before
        // it.
        layer.Profile().configValues.clear();
        if (c.hbsh) layer.Profile().configValues.insert_or_assign("hbsh", *c.hbsh);
        layer.Profile().answers.insert_or_assign("getBuyUserId", platform::JavaValue(std::string(c.buyUserId)));
        // Starts from the opposite of the expected value, so a switch that is never written fails
        // the check instead of passing by luck.
        HongbaoCtrl::isEnable = !c.enabled;
        int continued = 0;
        HongbaoCtrl::CheckShowHongbao([&continued] { ++continued; });
        EXPECT_EQ(continued, 0) << "the answer comes later";
        host().StepSeconds(0.2);
        EXPECT_EQ(HongbaoCtrl::isEnable, c.enabled);
        EXPECT_EQ(continued, 1);
    }
    HongbaoCtrl::CheckShowHongbao(nullptr);
    host().StepSeconds(0.2);  // no continuation to run: nothing breaks
    EXPECT_EQ(log.CountLevel(platform::LogLevel::Error), 0u);
}

// Calls go through the Java bridge to the activity by method name. The first half uses the
// scripted layer, the second replaces the bridge with one that throws, while the manager itself
// stays the same instance.
TEST_F(StartupTest, TheStudioSdkManagerAsksTheActivityAndIgnoresFailingCalls) {
    SDKManager::Instance().Build();
    EXPECT_TRUE(SDKManager::Instance().IsAvailable());
    EXPECT_TRUE(log.Contains("AndroidManger curActivity is Init"));
    SDKManager::Instance().OpenOppoCrossPush();
    SDKManager::Instance().OpenVivoGameCenter();
    EXPECT_EQ(CallCount("OpenOppoCrossPush"), 1u);
    EXPECT_EQ(CallCount("OpenVivoGameCenter"), 1u);
    EXPECT_FALSE(SDKManager::Instance().IsOpenFromVivoCenter()) << "an empty answer is not \"1\"";
    // The question is put to the activity again on each call: the same manager answered false a
    // moment ago and now returns true.
    layer.Profile().answers.insert_or_assign("IsOpenFromVivoCenter", platform::JavaValue(std::string("1")));
    EXPECT_TRUE(SDKManager::Instance().IsOpenFromVivoCenter());

    // Reports an activity but throws from every call on it. This is the case where the activity
    // exists and lacks the method, as opposed to the missing activity of the next test.
    class Failing : public platform::JavaBridge {
    public:
        bool HasClass(std::string_view) const override { return false; }
        platform::JavaValue CallStatic(std::string_view, std::string_view, const platform::JavaArgs&,
                                       platform::JavaType) override {
            return {};
        }
        bool HasActivity() const override { return true; }
        platform::JavaValue CallActivity(std::string_view method, const platform::JavaArgs&,
                                         platform::JavaType) override {
            throw platform::JavaException(std::string("java.lang.NoSuchMethodError: ") + std::string(method));
        }
    } failing;
    // The throwing bridge is current until the end of the scope. It is declared before this guard,
    // so it is destroyed after it and is never current once gone.
    platform::JavaBridge::ScopedCurrent broken(failing);
    EXPECT_FALSE(SDKManager::Instance().IsOpenFromVivoCenter()) << "a failing call reads as false";
    // There is no expectation because none is needed: an exception escaping from this call would
    // fail the test by itself.
    SDKManager::Instance().OpenOppoCrossPush();
}

TEST_F(StartupTest, WithoutAnActivityTheManagerIsMadeUnavailableAndTheGameGoesOn) {
    // The activity has to be removed before the first access to Instance, since that is when the
    // manager looks for it and logs the error.
    layer.Profile().activity = false;
    // The activity would say "1" if asked, so the false below can only come from the manager not
    // asking.
    layer.Profile().answers.insert_or_assign("IsOpenFromVivoCenter", platform::JavaValue(std::string("1")));
    SDKManager& manager = SDKManager::Instance();
    EXPECT_FALSE(manager.IsAvailable());
    EXPECT_EQ(log.Count("AndroidManger curActivity is null !", platform::LogLevel::Error), 1u);
    EXPECT_FALSE(manager.IsOpenFromVivoCenter());
    manager.OpenVivoGameCenter();
    manager.OpenOppoCrossPush();
    // Covers the three calls above together: the question and both openings stop inside the
    // manager, with no exception and no recorded call.
    EXPECT_TRUE(layer.Calls().empty()) << "nothing reaches a missing activity";
    EXPECT_EQ(&SDKManager::Instance(), &manager) << "made once, not again at every access";
}

TEST_F(StartupTest, TheAndroidSidesMessagesReachTheManagerByItsObjectsName) {
    // Both messages follow from the one OpenOppoCrossPush call. Each is addressed by object name
    // and method name, so renaming the manager's object or either callback would leave it
    // undelivered.
    layer.Profile().replies.insert_or_assign(
        "OpenOppoCrossPush",
        std::vector<platform::ChannelReply>{{"SDKManager", "OppoCrossPushCallBack", "done", 0},
                                            {"SDKManager", "FromPackageCallBack", "com.vivo.game", 0}});
    SDKManager::Instance().OpenOppoCrossPush();
    host().StepFrames(2);
    // The count is asserted first; with no deliveries the loop below would check nothing and still
    // pass.
    ASSERT_EQ(layer.Deliveries().size(), 2u);
    for (const auto& delivery : layer.Deliveries()) {
        EXPECT_EQ(delivery.outcome, platform::MessageDispatcher::Outcome::Delivered) << delivery.message.method;
    }
}

// Gives the scripted device a known identity and a configured server, so the request body and its
// signature can be worked out in full by the tests.
class CheckRequestTest : public FeatureTest {
protected:
    static constexpr const char* kServer = "https://rewards.example:6601";

    CheckRequestTest() {
        // The quote and the capital letter are deliberate test input: the quote must be escaped in
        // the JSON body, and the capital must be lowered in the signed text but not in the "appid"
        // field.
        layer.Profile().answers.insert_or_assign("getAppid", platform::JavaValue(std::string("App\"1")));
        layer.Profile().answers.insert_or_assign("getPrjid", platform::JavaValue(std::string("P2")));
        layer.Profile().answers.insert_or_assign("getLsn", platform::JavaValue(std::string("L3")));
        layer.Profile().answers.insert_or_assign("getImei", platform::JavaValue(std::string("I4")));
        uvo::ServerManager::SetServer(kServer, "k3y4test");
    }
    // The server setting is static and outlives the fixture, so it is cleared here to keep it from
    // reaching tests that run later in the same process.
    ~CheckRequestTest() override { uvo::ServerManager::SetServer("", ""); }

    // The optional separates two results that look alike: no value means the log callback never
    // ran, an empty list means it ran with no entries.
    struct Outcome {
        std::vector<std::string> checks;  // "true:" + message
        std::optional<std::vector<uvo::CheckRequestResponseBoundsLog>> log;
    };
    // Sends one request and collects what the two callbacks report. They write into a local
    // variable, so the reply has to be handled within the five frames stepped before the return.
    Outcome Post() {
        Outcome outcome;
        uvo::ServerManager::Instance().PostCheckRequest(
            [&outcome](bool ok, const std::string& message) {
                outcome.checks.push_back(std::string(ok ? "true:" : "false:") + message);
            },
            [&outcome](const std::vector<uvo::CheckRequestResponseBoundsLog>& log) { outcome.log = log; });
        host().StepFrames(5);
        return outcome;
    }
};

// The body is Base64 over a JSON object, undone here in reverse order. The signature is the MD5 of
// the four identity values joined and lowered, then the timestamp, then the key: App"1, P2, L3 and
// I4 become app"1p2l3i4.
TEST_F(CheckRequestTest, TheRequestCarriesTheIdentityAndItsSignature) {
    // The answer is scripted before Post, because the request is sent and answered inside it. The
    // reply's content does not matter here; only the recorded request is examined.
    http->Script(std::string(kServer) + uvo::ServerManager::kCheckRoute, ScriptedHttpClient::Answer::Ok("{}"));
    Post();
    ASSERT_EQ(http->Requests().size(), 1u);
    const platform::HttpRequest& request = http->Requests()[0];
    EXPECT_EQ(request.method, platform::HttpMethod::Post);
    EXPECT_EQ(request.contentType, "application/json");
    auto decoded = platform::Base64::Decode(std::string(request.body.begin(), request.body.end()));
    ASSERT_TRUE(decoded);
    auto body = JSONNode::Parse(std::string(decoded->begin(), decoded->end()));
    ASSERT_TRUE(body && body->IsObject()) << "an identity with a quote stays inside its string";
    // The comparison is between lists, so the order of the fields counts as well as their names.
    EXPECT_EQ(body->Keys(), (std::vector<std::string>{"appid", "pid", "lsn", "imei", "timestamp", "sign"}));
    EXPECT_EQ((*body)["appid"].Value(), "App\"1");
    // The timestamp differs from run to run, so it is read back from the body and the expected
    // signature is built from that same value.
    const std::string timestamp = (*body)["timestamp"].Value();
    EXPECT_EQ((*body)["sign"].Value(), platform::Md5::Hex("app\"1p2l3i4" + timestamp + "k3y4test"));
    EXPECT_FALSE(log.Contains("k3y4test")) << "the key is never logged";
}

// Only an integer "error" leads to a callback. Zero reports true and hands over the log, which is
// empty when "data" is absent; 3 reports false with the server's message and no log. The string
// "0", broken JSON, status 500 and a failed connection call neither callback.
TEST_F(CheckRequestTest, RepliesReachTheCallbacksAndFailuresEndSilently) {
    struct Case {
        ScriptedHttpClient::Answer answer;
        std::vector<std::string> checks;
        std::optional<size_t> logEntries;
    } cases[] = {
        {ScriptedHttpClient::Answer::Ok(R"({"error":0,"data":{"boundsLog":[{"dt":"2026-07-01","desc":"VIP"}]}})"),
         {"true:"},
         1},
        // A reply without an integer "error" (a proxy's or a captive portal's page) grants nothing.
        {ScriptedHttpClient::Answer::Ok("{}"), {}, std::nullopt},
        {ScriptedHttpClient::Answer::Ok(R"({"error":"0"})"), {}, std::nullopt},
        {ScriptedHttpClient::Answer::Ok(R"({"error":0})"), {"true:"}, 0},
        {ScriptedHttpClient::Answer::Ok(R"({"error":3,"msg":"已领取"})"), {"false:已领取"}, std::nullopt},
        {ScriptedHttpClient::Answer::Ok("not json"), {}, std::nullopt},
        {ScriptedHttpClient::Answer::Status(500), {}, std::nullopt},
        {ScriptedHttpClient::Answer::Failure("Cannot resolve destination host"), {}, std::nullopt},
    };
    for (const Case& c : cases) {
        // The previous case's answer is dropped, so each request meets only the answer of its own
        // case.
        http->ClearScript();
        http->Script(std::string(kServer) + uvo::ServerManager::kCheckRoute, c.answer);
        const Outcome outcome = Post();
        SCOPED_TRACE(c.answer.body + c.answer.error);
        EXPECT_EQ(outcome.checks, c.checks);
        // Both sides must agree on whether the log callback ran before either optional is read;
        // the size is likewise asserted before the first entry is used.
        ASSERT_EQ(outcome.log.has_value(), c.logEntries.has_value());
        if (c.logEntries) {
            ASSERT_EQ(outcome.log->size(), *c.logEntries);
            if (*c.logEntries == 1) {
                EXPECT_EQ((*outcome.log)[0].desc, "VIP");
            }
        }
    }
}

TEST_F(CheckRequestTest, WithoutAConfiguredServerNothingIsSent) {
    // Overrides the server set by the fixture's constructor. Post still completes normally; the
    // warning in the log is the only trace, and neither callback is run.
    uvo::ServerManager::SetServer("", "");
    const Outcome outcome = Post();
    EXPECT_TRUE(http->Requests().empty());
    EXPECT_TRUE(outcome.checks.empty());
    EXPECT_TRUE(log.Contains("no reward server is configured", platform::LogLevel::Warning));
}

}  // namespace

namespace {

using NoticeTest = featuretest::FeatureTest;

// Stages count from 0, so stage 2 is the third. The notice is shown or hidden through its scale, 1
// or 0, and the last case shows that a high stage does not help on another channel.
TEST_F(NoticeTest, TheBhNoticeShowsOnlyOnItsChannelFromTheThirdStage) {
    struct Case {
        const char* channel;
        int stage;
        float scale;
    } cases[] = {{"bh", 2, 1}, {"bh", 1, 0}, {"bh", 0, 0}, {"vivo", 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.channel) + " " + std::to_string(c.stage));
        // Channel and stage are set before the component is added, because the scale is read
        // straight afterwards without stepping a frame.
        layer.Profile().channel = c.channel;
        game->stage = c.stage;
        platform::SceneObject& notice = platform::SceneObject::Create("BhHealth");
        notice.AddComponent<BhHealth>();
        EXPECT_EQ(notice.GetTransform().LocalScale(), glm::vec3(c.scale));
        // The old notice is destroyed and a frame passes before the next case creates an object
        // with the same name.
        notice.Destroy();
        host().StepFrames(1);
    }
}

// The two parts treat an empty text differently: the entry hides itself, while the window, once
// opened, still shows its opening words with nothing after them.
TEST_F(NoticeTest, TheFeedbackEntryAndWindowLiveOnTheConfiguredTextShownPlain) {
    struct Case {
        const char* value;
        bool entryShown;
    } cases[] = {{"", false}, {"<b>qq</b> 10086", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        layer.Profile().miraboValues.insert_or_assign("Feedback", c.value);
        platform::SceneObject& entry = platform::SceneObject::Create("VivoEmail");
        entry.AddComponent<VivoEmail>();
        platform::SceneObject& window = platform::SceneObject::Create("FeedBackWin");
        // The window is kept inactive until its label is wired, since the text is filled in only
        // after it is activated below.
        window.SetActive(false);
        auto& feedback = window.AddComponent<FeedBackWin>();
        platform::Text& label = window.CreateChild("Text").AddComponent<platform::Text>();
        featuretest::FieldOf<FeedBackWin, platform::Ref<platform::Text>>(feedback, "text") = &label;
        window.SetActive(true);
        host().StepFrames(1);
        EXPECT_EQ(entry.IsActiveSelf(), c.entryShown);
        // The tags must arrive unchanged in the label. With rich text switched off, "<b>qq</b>
        // 10086" appears letter for letter instead of turning bold.
        EXPECT_EQ(label.GetText(), std::string(FeedBackWin::kOpening) + c.value);
        EXPECT_FALSE(label.SupportRichText());
        entry.Destroy();
        window.Destroy();
        host().StepFrames(1);
    }
}

TEST_F(NoticeTest, TheMoreGamesButtonShowsWhereTheChannelOffersThePage) {
    for (bool offered : {false, true}) {
        // The answer is in place before the object exists, so the component finds it whenever it
        // first asks. A false answer has to hide the whole object.
        layer.Profile().answers.insert_or_assign("isMoreGameBtn", platform::JavaValue::Bool(offered));
        platform::SceneObject& object = platform::SceneObject::Create("OPPOCenter");
        // The button is added ahead of OPPOCenter, so it is already on the object when that
        // component arrives.
        object.AddComponent<platform::Button>();
        object.AddComponent<OPPOCenter>();
        host().StepFrames(1);
        EXPECT_EQ(object.IsActiveSelf(), offered);
        if (offered) {
            EXPECT_TRUE(platform::EventSystem::Click(object));
            // The count of 1 holds because only the second pass clicks; another offered pass in
            // the loop would raise it.
            EXPECT_EQ(CallCount("openMoreGame"), 1u);
        }
        object.Destroy();
        host().StepFrames(1);
    }
}

}  // namespace
