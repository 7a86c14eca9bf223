// The native popups over the simulated popup bridge: each popup's answer by the pressed button's index, the pages a
// button opens, the default texts, and a popup that always ends, even when the bridge cannot show it.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "marketing/AndroidDialog.h"
#include "marketing/AndroidMessage.h"
#include "marketing/AndroidNative.h"
#include "marketing/AndroidRateUsPopUp.h"
#include "marketing/NativeDialog.h"
#include "marketing/NativeMessage.h"
#include "marketing/NativeRateUS.h"
#include "marketing/NativeReviewRequest.h"
#include "marketing/PopupView.h"
#include "platform/log/Log.h"
#include "tests/backend/BackendRun.h"
#include "tests/marketing/NativePopupSupport.h"

namespace {

using platform::JavaArgs;

enum class Kind { RateUs, Dialog, Message };

constexpr const char* kStorePage = "https://store.example.com/details?id=com.skydash.game";
constexpr const char* kNewsPage = "https://example.org/news";

// Ties a popup kind to the bridge method that shows it, the name of its scene object and the
// static function that returns its completion event. The event is reached by calling the pointer,
// as in Info(kind).event().
struct KindInfo {
    const char* method;
    const char* object;
    AndroidPopup::CompletionEvent& (*event)();
};

KindInfo Info(Kind kind) {
    switch (kind) {
        case Kind::RateUs:
            return {"ShowRatePopup", AndroidRateUsPopUp::kObjectName, &AndroidRateUsPopUp::onRateUSPopupComplete};
        case Kind::Dialog:
            return {"ShowDialogPopup", AndroidDialog::kObjectName, &AndroidDialog::onDialogPopupComplete};
        case Kind::Message:
            // Message leaves the switch for the return below, so the function returns a value on
            // every path.
            break;
    }
    return {"ShowMessagePopup", AndroidMessage::kObjectName, &AndroidMessage::onMessagePopupComplete};
}

class NativePopupTest : public marketingtest::NativePopupRun {
protected:
    // Shows the popup as the game would; a rate-us popup's promise is handed back.
    std::optional<platform::Promise<MESSAGE_STATE>> Show(Kind kind) {
        switch (kind) {
            case Kind::RateUs: {
                // The wrapper is a local that is gone once Show returns, while the answer comes
                // only after the popup's delay. The promise therefore has to settle without the
                // wrapper that made it.
                NativeRateUS rate("Enjoying it?", "Tell the others");
                rate.SetAppLink(kStorePage);
                return rate.InitRateUS();
            }
            case Kind::Dialog: {
                NativeDialog dialog("Read the news?", "There is more");
                dialog.SetUrlString(kNewsPage);
                dialog.Init();
                return std::nullopt;
            }
            case Kind::Message:
                // Constructing the message is enough to show it; unlike the dialog and the rating
                // request it takes no Init call.
                NativeMessage("Welcome", "Have fun");
                return std::nullopt;
        }
        return std::nullopt;
    }

    // Every answer the completion events carry, "<object>:<state>".
    std::vector<std::string> Listen() {
        // Call this once per test. A second call would add a second listener to each event and
        // record every answer twice, which would break the checks that expect exactly one entry.
        for (Kind kind : {Kind::RateUs, Kind::Dialog, Kind::Message}) {
            Info(kind).event().AddListener([this, object = std::string(Info(kind).object)](MESSAGE_STATE state) {
                answers.push_back(object + ":" + std::string(platform::EnumName(state)));
            });
        }
        return answers;
    }

    std::vector<std::string> answers;
};

TEST_F(NativePopupTest, EachPopupAnswersByThePressedButtonAndEndsItsObject) {
    struct Case {
        Kind kind;
        const char* press;
        MESSAGE_STATE answer;
        const char* opens;  // the page the answer opens, or null
    };
    // The same index means something different for each kind: "0" is RATED, YES or OK. For the
    // rate-us popup and the dialog, text that is no index or an index without a button gives
    // CLOSED, while the message gives OK even for "x".
    const Case cases[] = {
        {Kind::RateUs, "0", MESSAGE_STATE::RATED, kStorePage},
        {Kind::RateUs, "1", MESSAGE_STATE::REMIND, nullptr},
        {Kind::RateUs, "2", MESSAGE_STATE::DECLINED, nullptr},
        {Kind::RateUs, "7", MESSAGE_STATE::CLOSED, nullptr},    // no such button: no final answer
        {Kind::RateUs, "two", MESSAGE_STATE::CLOSED, nullptr},  // not an index
        {Kind::Dialog, "0", MESSAGE_STATE::YES, kNewsPage},
        {Kind::Dialog, "1", MESSAGE_STATE::NO, nullptr},
        {Kind::Dialog, "-1", MESSAGE_STATE::CLOSED, nullptr},  // dismissed: no page
        {Kind::Dialog, "", MESSAGE_STATE::CLOSED, nullptr},
        {Kind::Message, "0", MESSAGE_STATE::OK, nullptr},
        {Kind::Message, "x", MESSAGE_STATE::OK, nullptr},
    };
    Listen();
    for (const Case& c : cases) {
        const KindInfo info = Info(c.kind);
        const std::string label = std::string(info.method) + " answered \"" + c.press + "\"";
        // The recorders outlive a row, so they are emptied here; otherwise the exact comparisons
        // below would also see the answers and pages of earlier rows.
        answers.clear();
        opener.Clear();
        // Press overwrites the answer stored for this method, so the press of the previous row
        // with the same kind does not linger.
        Press(info.method, c.press);

        auto promise = Show(c.kind);
        // Shown also checks the thread and the class of the call. The assertion ends the test
        // here, because without a call to the bridge there is no answer to wait for.
        ASSERT_TRUE(Shown(info.method)) << label;
        EXPECT_TRUE(answers.empty()) << label << ": nothing before the press";
        AwaitAnswers();

        // Comparing with a one-element list proves that the event fired exactly once and that no
        // other kind answered. A dialog pressed with "0" must leave just its object name followed
        // by ":YES".
        EXPECT_EQ(answers,
                  std::vector<std::string>{std::string(info.object) + ":" + std::string(platform::EnumName(c.answer))})
            << label;
        // Only the rate-us popup hands back a promise. It must be resolved before Then is used, or
        // the expectation in the callback could go unchecked.
        if (promise) {
            ASSERT_TRUE(promise->IsResolved()) << label;
            promise->Then([&](MESSAGE_STATE state) { EXPECT_EQ(state, c.answer) << label; });
        }
        EXPECT_EQ(opener.Opened(), c.opens ? std::vector<std::string>{c.opens} : std::vector<std::string>{}) << label;
        // Opening a page is a second bridge call, with one method for the store's rating page and
        // another for an ordinary web page. Both must run on the user-interface thread.
        if (c.opens) {
            EXPECT_TRUE(layer.LastCall(c.kind == Kind::RateUs ? "OpenAppRatingPage" : "OpenWebPage")->uiThread);
        }
        EXPECT_FALSE(Exists(info.object)) << label << ": the popup's object goes with its answer";
        // Without this, Shown in the next row could find this row's call and pass although nothing
        // new was shown.
        layer.ClearCalls();
    }
}

TEST_F(NativePopupTest, TheFormsOfCreateShowTheirDefaultTexts) {
    struct Case {
        std::function<void()> show;
        const char* method;
        JavaArgs texts;
    };
    // Each row is a function, so its popup appears only when the loop reaches it. The two rate-us
    // routes differ in their defaults: AndroidRateUsPopUp::Create offers "Rate Now" and "Ask me
    // later", NativeRateUS offers "Rate app" and "Later".
    const Case cases[] = {
        {[] { AndroidRateUsPopUp::Create(); },
         "ShowRatePopup",
         {"Rate US", "Like the Game?", "Rate Now", "Ask me later", "No, thanks"}},
        {[] { AndroidRateUsPopUp::Create("T", "M"); },
         "ShowRatePopup",
         {"T", "M", "Rate Now", "Ask me later", "No, thanks"}},
        {[] { AndroidRateUsPopUp::Create("T", "M", "a", "b", "c"); }, "ShowRatePopup", {"T", "M", "a", "b", "c"}},
        {[] { NativeRateUS("T", "M").InitRateUS(); }, "ShowRatePopup", {"T", "M", "Rate app", "Later", "No, thanks"}},
        {[] { NativeDialog("T", "M").Init(); }, "ShowDialogPopup", {"T", "M", "Yes", "No"}},
        {[] { AndroidDialog::Create("T", "M", "Sure", "Never"); }, "ShowDialogPopup", {"T", "M", "Sure", "Never"}},
        {[] { NativeMessage("T", "M"); }, "ShowMessagePopup", {"T", "M", "Ok"}},
        {[] { AndroidMessage::Create("T", "M", "Got it"); }, "ShowMessagePopup", {"T", "M", "Got it"}},
    };
    for (const Case& c : cases) {
        c.show();
        EXPECT_EQ(Shown(c.method), c.texts) << c.method;
    }
    // No row waits for its answer and host time has not moved, so rate-us popups are still in the
    // scene to be found here.
    const auto* popup = platform::SceneManager::Current().FindObjectOfType<AndroidRateUsPopUp>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Object().Name(), "AndroidRateUsPopUp");
    EXPECT_EQ(popup->remind, "Ask me later");

    EXPECT_EQ(NativePopupSettings().BridgeClass, platform::PopupBridgeProfile::kDefaultClass)
        << "a default run's layer answers as the class the game calls";

    const size_t calls = layer.Calls().size();
    NativeReviewRequest::RequestReview();
    EXPECT_EQ(layer.Calls().size(), calls) << "the review request asks nothing of the Android layer";
}

TEST_F(NativePopupTest, APopupTheBridgeCannotShowEndsClosedAtOnce) {
    backendtest::AllLogTags tags;
    platform::LogCapture log;
    struct Failure {
        const char* what;
        std::function<void()> apply;
        const char* logged;
    };
    // Each entry breaks a different part of the route to the bridge: the class that is called, the
    // activity it needs, or the bridge itself. The last column is the text expected in the log for
    // it.
    const Failure failures[] = {
        {"another class", [] { NativePopupSettings::Instance().BridgeClass = "com.example.Missing"; },
         "java.lang.ClassNotFoundException"},
        {"no activity", [this] { layer.Profile().activity = false; }, "java.lang.NullPointerException"},
        {"no bridge", [] { platform::JavaBridge::SetCurrent(nullptr); }, AndroidNative::kNoBridge},
    };
    Listen();
    for (const Failure& failure : failures) {
        // The fault is applied once and stays in force for all three popup kinds; it is undone
        // after the inner loop.
        failure.apply();
        for (Kind kind : {Kind::RateUs, Kind::Dialog, Kind::Message}) {
            const KindInfo info = Info(kind);
            answers.clear();
            log.Clear();
            auto promise = Show(kind);
            // There is no AwaitAnswers before this check, so CLOSED has to arrive while Show is
            // still running. The list has one entry, so the popup must not answer a second time.
            EXPECT_EQ(answers, std::vector<std::string>{std::string(info.object) + ":CLOSED"}) << failure.what;
            if (promise) {
                EXPECT_TRUE(promise->IsResolved()) << failure.what << ": the promise settled";
            }
            EXPECT_TRUE(log.Contains(failure.logged, platform::LogLevel::Debug)) << failure.what;
            // The answer is checked at once, but the object is looked up only after a frame has
            // passed.
            host().StepFrames(1);
            EXPECT_FALSE(Exists(info.object)) << failure.what;
        }
        // All three settings are restored whichever one was changed, so the next failure starts
        // from a working bridge and its log text can only come from its own fault.
        NativePopupSettings::SetInstance(nullptr);
        layer.Profile().activity = true;
        platform::JavaBridge::SetCurrent(&layer);
    }
}

TEST_F(NativePopupTest, APopupWhoseObjectGoesBeforeItsAnswerEndsClosed) {
    Listen();
    auto promise = Show(Kind::RateUs);
    ASSERT_TRUE(promise);
    // The object is destroyed before the answer delay has passed, so no button can have answered.
    // The promise must still settle, and listeners must still hear of the end.
    platform::SceneManager::Current().FindByName(AndroidRateUsPopUp::kObjectName)->Destroy();
    host().StepFrames(1);
    EXPECT_TRUE(promise->IsResolved());
    EXPECT_EQ(answers, std::vector<std::string>{"AndroidRateUsPopUp:CLOSED"});

    Press("ShowRatePopup", "2");
    NativeRateUS again("T", "M");
    // Both requests are made before any answer arrives, and a single wait must settle the two of
    // them.
    auto first = again.InitRateUS();
    auto second = again.InitRateUS();
    AwaitAnswers();
    EXPECT_TRUE(first.IsResolved());
    EXPECT_TRUE(second.IsResolved()) << "one promise while an answer is awaited";
    // The remaining listener is the one added by Listen. A request that stayed subscribed would
    // raise the count and go on hearing the answers of later popups.
    EXPECT_EQ(AndroidRateUsPopUp::onRateUSPopupComplete().ListenerCount(), 1u)
        << "a settled request stops listening: only the test listens";
}

TEST_F(NativePopupTest, TheDemoViewLogsTheButtonsWhileItIsEnabled) {
    backendtest::AllLogTags tags;
    platform::LogCapture log;
    auto& view = platform::SceneObject::Create("Popups").AddComponent<PopupView>();
    // The three presses lead to the three lines checked below: "2" declines the rating, "1" is the
    // dialog's No and "0" is the message's Ok.
    Press("ShowRatePopup", "2");
    Press("ShowDialogPopup", "1");
    Press("ShowMessagePopup", "0");
    Show(Kind::RateUs);
    Show(Kind::Dialog);
    Show(Kind::Message);
    AwaitAnswers();
    EXPECT_TRUE(log.Contains("Declined Button pressed"));
    EXPECT_TRUE(log.Contains("No button pressed"));
    EXPECT_TRUE(log.Contains("Ok button Clicked"));

    view.Object().SetActive(false);
    // The earlier "Ok button Clicked" is still in the capture and would fail the check below, so
    // it is cleared before the next popup. The press for the message popup is still "0".
    log.Clear();
    Show(Kind::Message);
    AwaitAnswers();
    EXPECT_FALSE(log.Contains("Ok button Clicked")) << "a disabled view listens no more";
}

}  // namespace
