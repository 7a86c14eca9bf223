/*
 * Drives the simulated channel layer the way the game does: calls go in by class, method,
 * arguments and result type, and answers come back at once from a device profile. Messages travel
 * the other way, by object and method name, and are handed to the registered receivers only when
 * the host runs a frame. Time is stepped by hand, so delays are exact and nothing really waits.
 * The tests cover delivery, refusal of badly formed calls, answers and replies taken from the
 * profile, adverts, and the activity with its own set of methods.
 */
#include "platform/android/SimulatedChannelLayer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/android/MessageTarget.h"
#include "platform/log/Log.h"
#include "platform/loop/Host.h"
#include "platform/scene/Behaviour.h"

namespace {

using platform::DeviceProfile;
using platform::Host;
using platform::JavaArgs;
using platform::JavaException;
using platform::JavaType;
using platform::JavaValue;
using platform::LogCapture;
using platform::LogLevel;
using platform::MessageDispatcher;
using platform::SceneObject;
using platform::SimulatedChannelLayer;

constexpr std::string_view kClass = SimulatedChannelLayer::kClassName;

// Records every message it takes as "<method>:<payload>"; "Throw" throws.
class Receiver : public platform::Behaviour, public platform::MessageTarget {
public:
    // Methods are registered by name, and a name left out here counts as having no receiver. The
    // lambdas keep this, so they rely on the component staying at its address.
    Receiver() {
        for (const char* name :
             {"Ping", "Pong", "VideoCallBack", "AdStart", "MsgCallBack", "GetGameConfigCallBack", "LoginCallBack"}) {
            // The name is captured as a pointer by value. It points to a string literal, so it
            // stays valid long after the loop has ended.
            RegisterMessage(
                name, [this, name](const std::string& payload) { got.push_back(std::string(name) + ":" + payload); });
        }
        // Throws in place of recording, so a test can see how the dispatcher deals with a handler
        // that fails.
        RegisterMessage("Throw", [](const std::string&) { throw std::runtime_error("bad payload"); });
    }
    std::vector<std::string> got;
};

// The order of the members matters: the log capture exists before the host and outlives it, and
// the layer holds on to the host, so it is built last and destroyed first.
class ChannelLayerTest : public ::testing::Test {
protected:
    Receiver& Object(const std::string& name) { return SceneObject::Create(name).AddComponent<Receiver>(); }
    // Void is the default result type because most tests make calls for their effect. The type is
    // checked as part of the call, so a method with a result needs its own type passed.
    JavaValue Call(std::string_view method, const JavaArgs& args, JavaType type = JavaType::Void) {
        return layer.CallStatic(kClass, method, args, type);
    }

    LogCapture log;
    Host host;
    SimulatedChannelLayer layer{host, DeviceProfile::Default()};
};

// The delayed message is sent first on purpose: being sent earlier does not bring it forward, and
// it does not hold up those sent after it.
TEST_F(ChannelLayerTest, MessagesArriveInTheFrameTheirDelayIsDueInTheOrderSent) {
    Receiver& core = Object("CoreManager");
    layer.Send("CoreManager", "Pong", "late", 0.5);
    layer.Send("CoreManager", "Ping", "first");
    layer.Send("CoreManager", "Pong", "second");
    EXPECT_TRUE(core.got.empty()) << "never delivered inside the call that sends";

    host.StepFrames(1);
    EXPECT_EQ(core.got, (std::vector<std::string>{"Ping:first", "Pong:second"}));
    // One frame and 0.4 seconds are still short of the 0.5 delay. The further 0.2 takes the clock
    // past it.
    host.StepSeconds(0.4);
    EXPECT_EQ(core.got.size(), 2u);
    host.StepSeconds(0.2);
    EXPECT_EQ(core.got.back(), "Pong:late");
    EXPECT_EQ(layer.PendingMessages(), 0u);
}

TEST_F(ChannelLayerTest, MessagesThatCannotBeTakenAreLoggedWithoutTheirPayloadAndDropped) {
    Receiver& core = Object("CoreManager");
    // This object exists and has a receiver for Ping, but it is inactive, and the lookup treats it
    // like an object that is not there.
    SceneObject::Create("Sleeping").AddComponent<Receiver>().Object().SetActive(false);
    struct Case {
        const char* object;
        const char* method;
        MessageDispatcher::Outcome outcome;
    } cases[] = {
        {"NoSuchObject", "Ping", MessageDispatcher::Outcome::NoObject},
        {"Sleeping", "Ping", MessageDispatcher::Outcome::NoObject},
        {"CoreManager", "NoSuchMethod", MessageDispatcher::Outcome::NoReceiver},
        {"CoreManager", "Throw", MessageDispatcher::Outcome::Failed},
    };
    // The payload is a distinctive text, so that the search of the log at the end can find it
    // wherever it might have been written.
    for (const Case& c : cases) layer.Send(c.object, c.method, "secret-payload-123");
    // A valid message queued behind the four bad ones. It arrives only if neither a drop nor the
    // thrown exception stops the rest of the queue.
    layer.Send("CoreManager", "Ping", "after");
    host.StepFrames(2);

    // The four cases and the Ping after them. Dropped messages are listed too, in the order sent,
    // which is why index i below can be matched with case i.
    ASSERT_EQ(layer.Deliveries().size(), 5u);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(layer.Deliveries()[i].outcome, cases[i].outcome) << cases[i].object << "." << cases[i].method;
    }
    EXPECT_EQ(core.got, std::vector<std::string>{"Ping:after"}) << "the frame went on past the bad messages";
    // The log has the text of the exception but not the payload. A handler that puts its payload
    // into the exception's message would bring it into the log.
    EXPECT_TRUE(log.Contains("CoreManager.Throw: bad payload", LogLevel::Error));
    EXPECT_TRUE(log.Contains("NoSuchObject.Ping dropped", LogLevel::Warning));
    EXPECT_FALSE(log.Contains("secret-payload-123"));
}

// Delivery does not stop at the first component that takes the method, so two receivers on one
// object both act on a single message.
TEST_F(ChannelLayerTest, EveryComponentThatTakesTheMethodGetsIt) {
    SceneObject& object = SceneObject::Create("ADManager");
    Receiver& first = object.AddComponent<Receiver>();
    Receiver& second = object.AddComponent<Receiver>();
    layer.Send("ADManager", "Ping", "x");
    host.StepFrames(1);
    EXPECT_EQ(first.got.size(), 1u);
    EXPECT_EQ(second.got.size(), 1u);
}

TEST_F(ChannelLayerTest, CallsAreRecordedAndCheckedLikeJni) {
    Call("openUrl", {"https://example.org"});
    EXPECT_EQ(layer.LastCall("openUrl")->ArgsText(), "\"https://example.org\"");

    struct Case {
        std::string_view className;
        std::string_view method;
        JavaArgs args;
        JavaType type;
    };
    // Each row differs from a valid call in one respect, so a failure points to the check that is
    // missing: class, method name, number of arguments, argument type or result type.
    const Case refused[] = {
        {"com.other.Bridge", "getChannel", {}, JavaType::Text},
        {kClass, "getChanel", {}, JavaType::Text},                              // misspelt
        {kClass, "openYsAd", {"load_msg", JavaValue::Int(1)}, JavaType::Void},  // too few arguments
        {kClass, "initGameConfig", {"1"}, JavaType::Void},                      // a text where an int goes
        {kClass, "getChannel", {}, JavaType::Bool},                             // another result type
    };
    for (const Case& c : refused) {
        EXPECT_THROW(layer.CallStatic(c.className, c.method, c.args, c.type), JavaException) << c.method;
    }
    // One accepted call and five refused ones make six. The recording therefore has to come before
    // the checks that throw.
    EXPECT_EQ(layer.Calls().size(), 1u + std::size(refused)) << "refused calls are recorded too";
    // The same method as the refused row above, now with all six arguments: one text and five
    // ints.
    EXPECT_NO_THROW(Call("openYsAd", {"load_msg", JavaValue::Int(1), JavaValue::Int(2), JavaValue::Int(3),
                                      JavaValue::Int(4), JavaValue::Int(1)}));
    EXPECT_NO_THROW(Call("gameSystemQuery", {"id", "", "", "", JavaValue::Int(0), JavaValue::Int(0), JavaValue::Int(0),
                                             JavaValue::Int(0), JavaValue::Null(), "", "", ""}))
        << "a null map is a Java null";
}

TEST_F(ChannelLayerTest, AnswersComeFromTheProfile) {
    // A reference to the layer's own profile, so changes made after the layer was built show in
    // the next call.
    DeviceProfile& profile = layer.Profile();
    profile.channel = "vivo";
    profile.configValues.insert_or_assign("hbsh", "1");
    profile.customSwitches.insert_or_assign("vlogo", "0");
    profile.miraboValues.insert_or_assign("Hongbao", "on");
    profile.assets.insert_or_assign("Feedback.txt", "qq 123");
    // The first field decides readiness: isAdReady is false for this placement, while skin, which
    // has no entry here, is reported as ready.
    profile.placements.insert_or_assign("fast_mfzs", platform::AdvertPlacement{false, 0, 1, true});
    profile.answers.insert_or_assign("getAppid", JavaValue("10086"));
    profile.answers.insert_or_assign("isSupportExit", JavaValue::Bool(true));
    profile.answers.insert_or_assign("getNetState", JavaValue::Int(2));

    struct Case {
        std::string_view method;
        JavaArgs args;
        JavaType type;
        JavaValue expected;
    };
    // The rows without an entry pin down the defaults. An unknown config value or asset gives an
    // empty text, a method with no answer set gives a Java null for text, false for a bool and 0
    // for an int.
    const Case cases[] = {
        {"getChannel", {}, JavaType::Text, JavaValue("vivo")},
        {"getCountry", {}, JavaType::Text, JavaValue("CN")},
        {"getConfigValue", {"hbsh"}, JavaType::Text, JavaValue("1")},
        {"getConfigValue", {"missing"}, JavaType::Text, JavaValue("")},
        {"getCustomSwitch", {"vlogo"}, JavaType::Text, JavaValue("0")},
        {"getConfigMiraboValue", {"Hongbao"}, JavaType::Text, JavaValue("on")},
        {"getAssetsFileData", {"Feedback.txt"}, JavaType::Text, JavaValue("qq 123")},
        {"getAssetsFileData", {"GameConfig.xml"}, JavaType::Text, JavaValue("")},
        {"isAdReady", {"fast_mfzs"}, JavaType::Bool, JavaValue::Bool(false)},
        {"isAdReady", {"skin"}, JavaType::Bool, JavaValue::Bool(true)},
        {"getAppid", {}, JavaType::Text, JavaValue("10086")},
        {"isSupportExit", {}, JavaType::Bool, JavaValue::Bool(true)},
        {"getNetState", {}, JavaType::Int, JavaValue::Int(2)},
        {"getImei", {}, JavaType::Text, JavaValue::Null()},
        {"getAuditSwitch", {}, JavaType::Bool, JavaValue::Bool(false)},
        {"getBannerHeight", {"banner"}, JavaType::Int, JavaValue::Int(0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Call(c.method, c.args, c.type), c.expected)
            << c.method << "(" << platform::JavaArgsText(c.args) << ")";
    }
}

TEST_F(ChannelLayerTest, AnOpenedAdvertStartsAndEndsAfterItsPlacementsDelay) {
    Receiver& ads = Object("ADManager");
    // The fields used here are readiness, the result reported at the end and the delay in seconds:
    // skin is ready, ends with result 1 and takes 2 seconds.
    layer.Profile().placements.insert_or_assign("skin", platform::AdvertPlacement{true, 1, 2.0, true});
    layer.Profile().placements.insert_or_assign("gone", platform::AdvertPlacement{false, 0, 0.5, true});

    // This placement has no entry in the profile, so it runs on the defaults: it starts, and ends
    // within the next second with result 0.
    Call("openAd", {"fast_mfzs"});
    Call("openAd", {"skin"});
    Call("openAd", {"gone"});
    Call("openAd", {"banner"});
    host.StepFrames(1);
    // Three of the four adverts report a start, in the order they were opened. The banner sends no
    // AdStart at all.
    EXPECT_EQ(ads.got, (std::vector<std::string>{"AdStart:true#fast_mfzs", "AdStart:true#skin", "AdStart:false#gone"}));

    ads.got.clear();
    host.StepSeconds(1.0);
    ASSERT_EQ(ads.got.size(), 2u);
    // Gone comes first because its delay of 0.5 seconds is the shortest, although it was opened
    // third. It reports 2 and not its configured 0, since an advert that is not ready cannot give
    // its own result.
    EXPECT_NE(ads.got[0].find(R"("adName":"gone","adResult":2)"), std::string::npos) << ads.got[0];
    EXPECT_NE(ads.got[1].find(R"("adName":"fast_mfzs","adResult":0)"), std::string::npos) << ads.got[1];
    // With the first frame and the earlier second, this passes the 2 seconds of skin, which was
    // still running at the last check.
    host.StepSeconds(1.0);
    ASSERT_EQ(ads.got.size(), 3u);
    EXPECT_NE(ads.got[2].find(R"("adName":"skin","adResult":1)"), std::string::npos) << ads.got[2];
    host.StepSeconds(2.0);
    EXPECT_EQ(ads.got.size(), 3u) << "a banner never ends";
}

TEST_F(ChannelLayerTest, RepliesFillInTheCallsArguments) {
    Receiver& core = Object("CoreManager");
    Receiver& social = Object("SocialManager");
    // Placeholders are filled by argument position: {0} becomes dst/a.png and {1} becomes src.png.
    // {7} has no argument and {x} is no number, so both must stay as written.
    layer.Profile().replies.insert_or_assign(
        "upLoadFile", std::vector<platform::ChannelReply>{{"CoreManager", "Pong", "true#{0}#{1}#{7}#{x}", 0}});

    Call("initGameConfig", {JavaValue::Int(1)});
    Call("login", {JavaValue::Int(1)});
    Call("upLoadFile", {"dst/a.png", "src.png"});
    // Only the upload's reply, with delay 0, has reached CoreManager after one frame. The reply to
    // initGameConfig was called for earlier but has a delay of its own and comes within the next
    // half second.
    host.StepFrames(1);
    EXPECT_EQ(core.got, std::vector<std::string>{"Pong:true#dst/a.png#src.png#{7}#{x}"});
    host.StepSeconds(0.5);
    EXPECT_EQ(core.got.back(), "GetGameConfigCallBack:0");
    EXPECT_EQ(social.got, std::vector<std::string>{"LoginCallBack:true"});
}

TEST_F(ChannelLayerTest, LogToastAndExitDoWhatThePhoneWould) {
    Call("d", {"ADManger", "OpenAd : skin"});
    Call("showToast", {"广告尚未准备好"});
    EXPECT_TRUE(log.Contains("ADManger: OpenAd : skin"));
    EXPECT_TRUE(log.Contains("toast: 广告尚未准备好", LogLevel::Info));
    EXPECT_FALSE(host.IsQuitting());
    Call("applicationExit", {});
    // No frame is run between the call and this check, so the request to quit has to be set inside
    // the call itself.
    EXPECT_TRUE(host.IsQuitting());
}

// The activity has its own table of methods: openAd is valid on the bridge class but is refused
// here. An accepted call is recorded under the activity's name, so the two kinds can be told apart
// in the list.
TEST_F(ChannelLayerTest, ActivityMethodsAreRecordedUnderTheActivity) {
    EXPECT_TRUE(layer.HasActivity());
    layer.CallActivity("OpenOppoCrossPush", {}, JavaType::Void);
    EXPECT_EQ(layer.Calls().back().className, SimulatedChannelLayer::kActivity);
    EXPECT_THROW(layer.CallActivity("openAd", {"x"}, JavaType::Void), JavaException);
}

TEST_F(ChannelLayerTest, TheActivityAnswersFromTheProfileAndSendsItsReplies) {
    EXPECT_TRUE(layer.CallActivity("IsOpenFromVivoCenter", {}, JavaType::Text).IsNull()) << "a Java null by default";
    layer.Profile().answers.insert_or_assign("IsOpenFromVivoCenter", JavaValue("1"));
    EXPECT_EQ(layer.CallActivity("IsOpenFromVivoCenter", {}, JavaType::Text), JavaValue("1"));
    // The answer is present, but asking for it as a bool still throws. The declared result type is
    // checked, not just the presence of a value.
    EXPECT_THROW(layer.CallActivity("IsOpenFromVivoCenter", {}, JavaType::Bool), JavaException);

    Receiver& sdk = Object("SDKManager");
    // Replies for activity methods come from the same table as those for the bridge class and go
    // through the same queue, so even a delay of 0 means the next frame.
    layer.Profile().replies.insert_or_assign("OpenVivoGameCenter",
                                             std::vector<platform::ChannelReply>{{"SDKManager", "Ping", "centre", 0}});
    layer.CallActivity("OpenVivoGameCenter", {}, JavaType::Void);
    EXPECT_TRUE(sdk.got.empty()) << "never inside the call";
    host.RunFrame();
    EXPECT_EQ(sdk.got, std::vector<std::string>{"Ping:centre"});
}

TEST_F(ChannelLayerTest, ADeviceWithoutAnActivityHasNoneToGiveOrCall) {
    // Switched off after the layer was built, so the layer has to look at the profile each time
    // and not remember what it found at the start.
    layer.Profile().activity = false;
    EXPECT_FALSE(layer.HasActivity());
    EXPECT_TRUE(layer.GetStaticField(platform::JavaBridge::kPlayerClass, "currentActivity").IsNull());
    // The same call succeeds when there is an activity, so the exception here comes from the
    // missing activity and not from the method or its arguments.
    EXPECT_THROW(layer.CallActivity("OpenOppoCrossPush", {}, JavaType::Void), JavaException);
    EXPECT_EQ(layer.Calls().back().method, "OpenOppoCrossPush") << "recorded like any call";
}

}  // namespace
