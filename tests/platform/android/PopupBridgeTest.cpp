// The simulated native popup bridge: popups shown on the user-interface thread and answered by the profile's button
// after its delay, pages handed to the URL opener, and everything else failing as JNI or Android would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/android/MessageTarget.h"
#include "platform/android/SimulatedChannelLayer.h"
#include "platform/device/UrlOpener.h"
#include "platform/loop/Host.h"
#include "platform/scene/Behaviour.h"

namespace {

using platform::DeviceProfile;
using platform::DeviceProfileError;
using platform::JavaArgs;
using platform::JavaException;
using platform::JavaType;
using platform::JavaValue;
using platform::SceneObject;
using platform::SimulatedChannelLayer;
using platform::SimulatedPopupBridge;

// Keeps every answer it gets as "<method>:<payload>".
class PopupObject : public platform::Behaviour, public platform::MessageTarget {
public:
    // Registers a handler for each popup in kPopups, so one class can stand in for whichever
    // object a test needs. Each handler holds its own copy of the message name, since the loop
    // variable is gone by the time an answer arrives.
    PopupObject() {
        for (const auto& popup : SimulatedPopupBridge::kPopups) {
            RegisterMessage(std::string(popup.message),
                            [this, name = std::string(popup.message)](const std::string& payload) {
                                got.push_back(name + ":" + payload);
                            });
        }
    }
    std::vector<std::string> got;
};

// Makes the recording opener the current one for the length of a test. The constructor body runs
// once the members exist, and the destructor body runs before they are destroyed, so the global
// pointer never refers to a dead opener.
class PopupBridgeTest : public ::testing::Test {
protected:
    PopupBridgeTest() { platform::UrlOpener::SetCurrent(&opener); }
    ~PopupBridgeTest() override { platform::UrlOpener::SetCurrent(nullptr); }

    // Read from the layer's profile on each call, so the tests follow the profile instead of a
    // fixed class name.
    const std::string& Class() const { return layer.Profile().popups.className; }
    // The work has run by the time RunOnUiThread returns: tests read LastCall straight afterwards
    // without stepping the host. Capturing the method and arguments by reference depends on that.
    void OnUiThread(std::string_view method, const JavaArgs& args) {
        layer.RunOnUiThread([&] { layer.CallStatic(Class(), method, args, JavaType::Void); });
    }

    // Must stay above the layer, whose initialiser takes it. Members are destroyed in reverse
    // order, so the layer also goes first.
    platform::Host host;
    SimulatedChannelLayer layer{host, DeviceProfile::Default()};
    platform::RecordingUrlOpener opener;
};

TEST_F(PopupBridgeTest, APopupShownOnTheUiThreadIsAnsweredWithTheProfilesButtonAfterItsDelay) {
    struct Case {
        const char* method;
        JavaArgs args;
        const char* object;
        const char* answer;
    };
    // The answers are written as PopupObject stores them, the message name, a colon and the
    // payload. The null in ShowMessagePopup shows that null is accepted where a text is expected.
    const Case cases[] = {
        {"ShowRatePopup",
         {"Rate US", "Like the Game?", "Rate Now", "Ask me later", "No, thanks"},
         "AndroidRateUsPopUp",
         "OnRatePopUpCallBack:2"},
        {"ShowDialogPopup", {"Sure?", "Leave now", "Yes", "No"}, "AndroidDialogPopup", "OnDialogPopUpCallBack:0"},
        {"ShowMessagePopup", {"Hi", JavaValue::Null(), "Ok"}, "AndroidMessagePopup", "OnMessagePopUpCallBack:0"},
    };
    // The profile is changed after the layer was built. The popups shown below use these values,
    // so the layer reads them when it needs them and not just at construction.
    layer.Profile().popups.delay = 0.5;
    layer.Profile().popups.answers.insert_or_assign("ShowRatePopup", "2");
    layer.Profile().popups.answers.insert_or_assign("ShowDialogPopup", "0");
    layer.Profile().popups.answers.insert_or_assign("ShowMessagePopup", "0");
    for (const Case& c : cases) {
        // The answer is addressed to an object by name, so the object that listens must carry the
        // name belonging to the popup and exist before the answer is due.
        PopupObject& popup = SceneObject::Create(c.object).AddComponent<PopupObject>();
        OnUiThread(c.method, c.args);
        const auto call = layer.LastCall(c.method);
        ASSERT_TRUE(call) << c.method;
        EXPECT_TRUE(call->uiThread) << c.method;
        EXPECT_EQ(call->args, c.args);
        // With a delay of 0.5 s, 0.4 s is still too early and the further 0.2 s make 0.6 s. Both
        // checks keep clear of the delay itself, so rounding to whole frames cannot change the
        // outcome.
        host.StepSeconds(0.4);
        EXPECT_TRUE(popup.got.empty()) << c.method << ": answered before its delay";
        host.StepSeconds(0.2);
        EXPECT_EQ(popup.got, std::vector<std::string>{c.answer});
    }
    EXPECT_FALSE(layer.LastCall("runOnUiThread")->uiThread) << "the hand-over itself runs on the caller's thread";

    layer.Profile().popups.answers.clear();
    PopupObject& waiting = SceneObject::Create("AndroidRateUsPopUp").AddComponent<PopupObject>();
    OnUiThread("ShowRatePopup", cases[0].args);
    host.StepSeconds(5);
    EXPECT_TRUE(waiting.got.empty()) << "without an answer the popup stays open";
}

TEST_F(PopupBridgeTest, WhatAndroidOrJniWouldRefuseFails) {
    struct Case {
        std::string className;
        const char* method;
        JavaArgs args;
        JavaType result;
        bool uiThread;
        const char* error;
    };
    const JavaArgs rate{"t", "m", "a", "b", "c"};
    // Each case breaks one rule: a popup off the user-interface thread, a misspelled method, one
    // argument too few, a number in place of a text, a wrong result type, an unknown class, and an
    // address nothing can open. The result type counts because JNI looks a method up by its full
    // signature, so asking for a Bool finds no method.
    const Case cases[] = {
        {Class(), "ShowRatePopup", rate, JavaType::Void, false, "java.lang.RuntimeException: Can't create handler"},
        {Class(), "ShowRatePopUp", rate, JavaType::Void, true, "java.lang.NoSuchMethodError"},
        {Class(), "ShowDialogPopup", {"t", "m", "yes"}, JavaType::Void, true, "java.lang.NoSuchMethodError"},
        {Class(),
         "ShowMessagePopup",
         {"t", "m", JavaValue::Int(0)},
         JavaType::Void,
         true,
         "java.lang.NoSuchMethodError"},
        {Class(), "OpenWebPage", {"https://example.org"}, JavaType::Bool, true, "java.lang.NoSuchMethodError"},
        {"com.other.Popups",
         "ShowMessagePopup",
         {"t", "m", "ok"},
         JavaType::Void,
         true,
         "java.lang.ClassNotFoundException"},
        {Class(),
         "OpenWebPage",
         {"ftp://example.org/file"},
         JavaType::Void,
         false,
         "android.content.ActivityNotFoundException"},
    };
    for (const Case& c : cases) {
        try {
            // Shows that an exception thrown by work on the user-interface thread reaches the
            // caller of RunOnUiThread, just as one from a direct call does.
            if (c.uiThread) {
                layer.RunOnUiThread([&] { layer.CallStatic(c.className, c.method, c.args, c.result); });
            } else {
                layer.CallStatic(c.className, c.method, c.args, c.result);
            }
            ADD_FAILURE() << c.method << " was accepted";
        } catch (const JavaException& error) {
            // Compares only the start of the text, so the Java class name must come first and the
            // details after it are free to vary.
            EXPECT_EQ(std::string(error.what()).rfind(c.error, 0), 0u) << c.method << ": " << error.what();
            EXPECT_EQ(std::string(error.what()).find("example.org"), std::string::npos) << "addresses are never shown";
        }
    }
    EXPECT_EQ(layer.PendingMessages(), 0u);

    // The table above also called ShowMessagePopup. The record is emptied so that the last check
    // can only find a call made from here on.
    layer.ClearCalls();
    layer.Profile().activity = false;
    EXPECT_THROW(OnUiThread("ShowMessagePopup", {"t", "m", "ok"}), JavaException) << "no activity, no UI thread";
    EXPECT_FALSE(layer.LastCall("ShowMessagePopup")) << "the work never ran";
}

TEST_F(PopupBridgeTest, PagesGoToTheUrlOpenerFromAnyThread) {
    // Called directly, without the user-interface thread that popups insist on. The next call goes
    // through it, and the opener must list both addresses in call order.
    layer.CallStatic(Class(), "OpenAppRatingPage", {"https://store.example.com/details?id=com.skydash.game"},
                     JavaType::Void);
    OnUiThread("OpenWebPage", {"https://example.org/news"});
    EXPECT_EQ(opener.Opened(), (std::vector<std::string>{"https://store.example.com/details?id=com.skydash.game",
                                                         "https://example.org/news"}));
    EXPECT_TRUE(layer.HasClass(Class()));
}

TEST(PopupBridgeProfile, AProfileNamesTheClassTheAnswersAndTheirDelay) {
    const DeviceProfile profile = DeviceProfile::Parse(
        R"({"popups": {"className": "org.example.Popups", "delay": 0.25,
                       "answers": {"ShowRatePopup": 7, "ShowDialogPopup": "x"}}})",
        "popups.json");
    EXPECT_EQ(profile.popups.className, "org.example.Popups");
    EXPECT_DOUBLE_EQ(profile.popups.delay, 0.25);
    // Answers are kept as text because they are sent as the payload of a message: the JSON number
    // 7 becomes "7". A fraction such as 0.5 is refused in the table below.
    EXPECT_EQ(profile.popups.answers.at("ShowRatePopup"), "7");
    EXPECT_EQ(profile.popups.answers.at("ShowDialogPopup"), "x") << "any text the Java layer might send";
    EXPECT_EQ(DeviceProfile::Default().popups.className, platform::PopupBridgeProfile::kDefaultClass);
    EXPECT_TRUE(DeviceProfile::Default().popups.answers.empty());

    // OpenWebPage is a method of the bridge, but it shows no popup and so has no button to answer
    // with. The expected texts are again only the start of the message.
    const std::pair<const char*, const char*> mistakes[] = {
        {R"({"popups": {"answers": {"OpenWebPage": 0}}})", "t.json: popups.answers.OpenWebPage: not a popup"},
        {R"({"popups": {"answers": {"ShowRatePopup": 0.5}}})", "t.json: popups.answers.ShowRatePopup: a whole number"},
        {R"({"popups": {"className": ""}})", "t.json: popups.className: the popup bridge needs a class name"},
        {R"({"popups": {"delai": 1}})", "t.json: popups.delai: unknown key"},
    };
    for (const auto& [text, message] : mistakes) {
        try {
            DeviceProfile::Parse(text, "t.json");
            ADD_FAILURE() << text << " was accepted";
        } catch (const DeviceProfileError& error) {
            EXPECT_EQ(std::string(error.what()).rfind(message, 0), 0u) << error.what();
        }
    }
}

}  // namespace
