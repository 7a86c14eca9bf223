// The red-envelope feature at work: the start-up check with the simulated channel layer, the play-time counter on
// the device clock, the envelope and withdrawal windows from their templates, the floating message and the test
// scene's driver.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channel/features/ButtonTixian.h"
#include "channel/features/FingerClick.h"
#include "channel/features/HongBaoProgress.h"
#include "channel/features/HongBaoTimeCtrl.h"
#include "channel/features/HongBaoTimeData.h"
#include "channel/features/HongbaoCtrl.h"
#include "channel/features/HongbaoData.h"
#include "channel/features/HongbaoFloatTips.h"
#include "channel/features/HongbaoUIs.h"
#include "channel/features/HongbaoWin.h"
#include "channel/features/PlatformUtil.h"
#include "channel/features/Test.h"
#include "channel/features/TixianWin.h"
#include "core/ui/PopupType.h"
#include "platform/device/DeviceClock.h"
#include "platform/loop/Host.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "tests/channel/features/FeatureSupport.h"

namespace {

using featuretest::FeatureTest;
using featuretest::FieldOf;
using HongbaoStarter::HongbaoCtrl;
using HongbaoStarter::HongbaoData;
using HongbaoStarter::HongbaoUIs;
using HongbaoStarter::HongbaoWin;
using HongbaoStarter::TixianWin;

// Runs the feature against a simulated channel layer that switches it on and knows the user as
// "L3". The tests move time only through host(), so waits and windows follow in a fixed order.
class HongbaoTest : public FeatureTest {
protected:
    HongbaoTest() {
        // The flag is static and outlives a test, so it is cleared here and again in the
        // destructor; otherwise one test would start with the feature switched on by another.
        HongbaoCtrl::isEnable = false;
        layer.Profile().configValues.insert_or_assign("hbsh", "1");
        layer.Profile().answers.insert_or_assign("getLsn", platform::JavaValue(std::string("L3")));
    }
    ~HongbaoTest() override { HongbaoCtrl::isEnable = false; }

    // The start-up check, answered.
    void Check(std::function<void()> back = nullptr) {
        HongbaoCtrl::CheckShowHongbao(std::move(back));
        // The configuration is not answered within the call itself. Stepping 0.6 s lets the
        // simulated answer arrive, after which the flag, the counter and a possible envelope are
        // in place.
        host().StepSeconds(0.6);
    }
    // Dereferenced without a check, so the window must have been shown before. A hidden window is
    // still found, which the tests use to press a button on a closed one.
    HongbaoWin& Envelope() { return *HongbaoUIs::inst().Find<HongbaoWin>(); }
    TixianWin& Withdrawal() { return *HongbaoUIs::inst().Find<TixianWin>(); }
    static std::string TextAt(platform::Component& window, const char* path) {
        platform::SceneObject* object = window.Object().FindChild(path, true);
        // Only a missing object yields "(none)"; an object found at the path must carry a Text.
        return object ? object->GetComponent<platform::Text>()->GetText() : "(none)";
    }
    // False if the path leads nowhere or if the event system does not deliver the click, as with a
    // window that is closed.
    static bool Click(platform::Component& window, const char* path) {
        platform::SceneObject* object = window.Object().FindChild(path, true);
        return object && platform::EventSystem::Click(*object);
    }
    // Today's seconds are just short of the first node (60 s).
    void NearFirstNode(int seconds = 58) {
        // Changes the live record and saves it, so memory and store agree. The day is set to today
        // as well, because a different day could make the counter start again from 0 instead of
        // reaching the node.
        HongBaoTimeData& time = HongBaoTimeData::inst();
        time.__totleSecondTime = seconds;
        time.StartTimeData = "2026-07-01T00:00:00+00:00";
        time.Save();
    }
};

// Follows one continuation through both windows. The check hands it to the envelope, claiming
// passes it on to the withdrawal window, and closing that window runs it. Counting the runs at
// each stage shows where it could be lost or run twice.
TEST_F(HongbaoTest, AFirstRunOffersTheNewUserEnvelopeAndItsClaimRunsTheContinuationOnceWhenTheWithdrawalCloses) {
    int continued = 0;
    Check([&continued] { ++continued; });
    ASSERT_TRUE(HongbaoCtrl::isEnable);
    EXPECT_TRUE(HongBaoTimeCtrl::inst().IsCounting());
    ASSERT_TRUE(HongbaoUIs::inst().isShowing<HongbaoWin>());
    EXPECT_EQ(TextAt(Envelope(), "Title"), "新人红包");
    EXPECT_EQ(TextAt(Envelope(), "Amount"), "8.88元");
    EXPECT_EQ(continued, 0) << "handed to the window";
    EXPECT_TRUE(Envelope().GetPopupType()->IsShowing) << "the game counts it as a popup";

    ASSERT_TRUE(Click(Envelope(), "Claim"));
    EXPECT_EQ(HongbaoData::inst().hongbaoAmount, 888);
    // The balance and the flag are stored together at the claim, so a restart at this point
    // neither loses the money nor offers the envelope again.
    EXPECT_EQ(Store().GetString(HongbaoData::SAVE_KEY),
              R"({"hongbaoAmount":8.88,"gotNewUserHongbao":true,"_USER_HONGBAO":8.88})");
    EXPECT_EQ(HongBaoTimeCtrl::__TimeNodes(), 0) << "the new-user envelope is no node";
    EXPECT_FALSE(HongbaoUIs::inst().isShowing<HongbaoWin>());
    ASSERT_TRUE(HongbaoUIs::inst().isShowing<TixianWin>());
    EXPECT_EQ(continued, 0) << "the envelope closed without running it";
    EXPECT_EQ(TextAt(Withdrawal(), "Amount"), "8.88元");

    EXPECT_FALSE(Click(Envelope(), "Claim")) << "a second press finds the window closed";
    // Calls the handler directly, past the event system, so the guard against a second payment
    // must be in the window itself and not only in the closed button.
    Envelope().OnClick_ButtonClaim();
    EXPECT_EQ(HongbaoData::inst().hongbaoAmount, 888) << "an envelope pays once";

    ASSERT_TRUE(Click(Withdrawal(), "Close"));
    EXPECT_EQ(continued, 1);
    // Two more frames give a continuation queued for later the chance to run a second time.
    host().StepFrames(2);
    EXPECT_EQ(continued, 1);

    // The next start-up offers no new-user envelope.
    Check([&continued] { ++continued; });
    // With no window to carry it, the check runs the continuation itself, which is the second run
    // in total.
    EXPECT_EQ(continued, 2);
    EXPECT_FALSE(HongbaoUIs::inst().isShowingAny());
}

// A claim adds the node's amount and moves on to the next node: 2450 + 50 = 2500, then 2500 + 10 =
// 2510. At 3000 the amount is 0, but the node still advances.
TEST_F(HongbaoTest, ANodeEnvelopePaysByTheBalanceShowsTwoDecimalsAndAdvancesTheNode) {
    struct Case {
        HongbaoData::Fen balance;
        const char* shown;
        HongbaoData::Fen after;
    } cases[] = {{2450, "0.50元", 2500}, {2500, "0.10元", 2510}, {3000, "0.00元", 3000}};
    // Set before the check, or the new-user envelope would open first and stand in the way of the
    // node's.
    HongbaoData::inst().gotNewUserHongbao = true;
    Check();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        HongbaoData::inst().hongbaoAmount = c.balance;
        // The claim of the previous pass has moved on to node 1, so the first node is made current
        // again.
        HongBaoTimeData::inst()._timeNodes = 0;
        NearFirstNode();
        // From 58 s this counts one step to 59, with 0.05 s to spare so that the result does not
        // hang on the exact frame of the tick. One more second reaches 60 and opens the envelope.
        host().StepSeconds(1.05);
        EXPECT_FALSE(HongbaoUIs::inst().isShowing<HongbaoWin>()) << "59 s: not yet";
        host().StepSeconds(1);
        ASSERT_TRUE(HongbaoUIs::inst().isShowing<HongbaoWin>());
        EXPECT_EQ(TextAt(Envelope(), "Title"), "奖励红包");
        EXPECT_EQ(TextAt(Envelope(), "Amount"), c.shown);
        host().StepSeconds(2);  // offered again each second while unclaimed: still one window
        ASSERT_TRUE(Click(Envelope(), "Claim"));
        EXPECT_EQ(HongbaoData::inst().hongbaoAmount, c.after);
        EXPECT_EQ(HongBaoTimeCtrl::__TimeNodes(), 1);
        // Closed so that the next pass starts without an open window.
        ASSERT_TRUE(Click(Withdrawal(), "Close"));
    }
    EXPECT_EQ(log.Count("Red envelope shown: node"), 3u) << "one line per envelope shown";
    // The log names the balance after payment. Just the first case pays 0.50 and ends at 25.00.
    EXPECT_EQ(log.Count("Red envelope claimed: node 0.50元, balance 25.00元"), 1u);
}

TEST_F(HongbaoTest, TheCounterCountsRealSecondsAndNoBackgroundTimeAndStartsAgainAfterLocalMidnight) {
    HongbaoData::inst().gotNewUserHongbao = true;
    Check();
    // Taken after the check, which already lets time pass, so everything below is measured as a
    // difference from this value.
    const int start = HongBaoTimeCtrl::__TotleSecondTime();
    platform::Host::Current().SetTimeScale(0);
    host().StepSeconds(3.05);
    EXPECT_EQ(HongBaoTimeCtrl::__TotleSecondTime(), start + 3) << "the time scale does not touch it";
    platform::Host::Current().SetTimeScale(1);

    // In the background the clock moves on and no frames run; frames that do run then count nothing.
    host().SetPaused(true);
    // Moves the clock ten minutes on during the pause. Had the counter simply taken the distance
    // between two clock readings, it would now gain about 600 s.
    runtime->Clock().SetStart(runtime->Clock().UtcNow() + std::chrono::minutes(10));
    host().StepSeconds(5);
    host().SetPaused(false);
    host().StepSeconds(1.05);
    // 3 s were counted before the pause and at most one step after it, hence start + 4.
    EXPECT_LE(HongBaoTimeCtrl::__TotleSecondTime(), start + 4) << "one step at most for the time away";
    EXPECT_EQ(HongBaoTimeData::Load().__totleSecondTime, HongBaoTimeCtrl::__TotleSecondTime()) << "saved each step";

    // One minute before local midnight; the first step after it starts the day from 0.
    HongBaoTimeData::inst()._timeNodes = 2;
    runtime->Clock().SetStart(platform::DeviceClock::FromUnixSeconds(1782950340));  // 2026-07-01T23:59:00Z
    // Ends at 23:59:30, still the same day, so both the seconds and the node must be kept. The
    // next 31 s lead to 00:00:01 on 2 July, where both start again.
    host().StepSeconds(30.05);
    EXPECT_GT(HongBaoTimeCtrl::__TotleSecondTime(), start + 30);
    EXPECT_EQ(HongBaoTimeCtrl::__TimeNodes(), 2);
    host().StepSeconds(31);
    EXPECT_LT(HongBaoTimeCtrl::__TotleSecondTime(), 2);
    EXPECT_EQ(HongBaoTimeCtrl::__TimeNodes(), 0);
    EXPECT_EQ(HongBaoTimeData::Load().StartTimeData, "2026-07-02T00:00:00+00:00");
}

TEST_F(HongbaoTest, TheWithdrawalWindowNeverPaysAndSaysWhatTheBalanceLacks) {
    // Holds a space, an ampersand and an equals sign, which would alter the query of the rules
    // page if they were not encoded.
    layer.Profile().answers.insert_or_assign("getAppid", platform::JavaValue(std::string("a b&c=1")));
    HongbaoData::inst().gotNewUserHongbao = true;
    Check();
    struct Case {
        HongbaoData::Fen balance;
        const char* amount;
        const char* tip;
    } cases[] = {{888, "8.88元", "余额不足30元"}, {2999, "29.99元", "余额不足30元"}, {3000, "30.00元", "暂未开放提现"}};
    // One fen decides: 2999 is told that 30 yuan are not reached, 3000 that withdrawing is not
    // open yet. Both leave the balance as it is.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        HongbaoData::inst().hongbaoAmount = c.balance;
        HongbaoCtrl::ShowTixianWin(nullptr);
        EXPECT_EQ(TextAt(Withdrawal(), "Amount"), c.amount);
        EXPECT_EQ(TextAt(Withdrawal(), "UserId"), "用户ID：L3");
        EXPECT_EQ(TextAt(Withdrawal(), "Jine/Label"), "30元");
        EXPECT_EQ(TextAt(Withdrawal(), "Desc"), "余额满30元即可提现");
        ASSERT_TRUE(Click(Withdrawal(), "Tixian"));
        auto* tips = platform::SceneManager::Current().FindByPath("HongbaoStarterFloatTipCanvas");
        ASSERT_NE(tips, nullptr);
        EXPECT_EQ(tips->GetComponent<HongbaoStarter::HongbaoFloatTips>()->Message(), c.tip);
        // At 2.3 s the message is in its fade and still exists; at 2.7 s both the 2 s and the fade
        // of 0.5 s are over. The canvas is gone before the next case looks for its own.
        host().StepSeconds(2.3);
        EXPECT_NE(platform::SceneManager::Current().FindByPath("HongbaoStarterFloatTipCanvas"), nullptr);
        host().StepSeconds(0.4);
        EXPECT_EQ(platform::SceneManager::Current().FindByPath("HongbaoStarterFloatTipCanvas"), nullptr)
            << "gone after 2 s and the half-second fade";
        EXPECT_EQ(HongbaoData::inst().hongbaoAmount, c.balance);
    }
    EXPECT_TRUE(http->Requests().empty()) << "withdrawing contacts no server";

    ASSERT_TRUE(Click(Withdrawal(), "Rules"));
    ASSERT_EQ(CallCount("openActivityWeb"), 1u);
    const auto rules = layer.LastCall("openActivityWeb");
    // The user's text stays one parameter: the space becomes %20, & becomes %26 and = becomes %3D,
    // so "c" does not turn into a parameter of its own.
    EXPECT_EQ(rules->args.at(0).Text(), "https://cash.example.com/tx/txsm.html?appid=a%20b%26c%3D1");
    EXPECT_EQ(rules->args.at(1).Text(), "提现说明");
    ASSERT_TRUE(Click(Withdrawal(), "Sugg"));
    EXPECT_EQ(CallCount("openFeedback"), 1u);
}

// The events belong to the canvas, not to a window: "show" comes when the first window opens on an
// empty canvas and "hide" when the last one goes, however many were open between.
TEST_F(HongbaoTest, TheCanvasTellsWhenTheFirstWindowOpensAndTheLastCloses) {
    std::vector<std::string> events;
    HongbaoUIs::onHongbaoUIShow().AddListener([&events] { events.push_back("show"); });
    HongbaoUIs::onHongbaoUIHide().AddListener([&events] { events.push_back("hide"); });
    HongbaoCtrl::isEnable = true;
    HongbaoUIs& canvas = HongbaoUIs::inst();
    EXPECT_FALSE(canvas.isShowingAny());
    canvas.Show<HongbaoWin>(nullptr, 0);
    canvas.Show<TixianWin>(nullptr, 0);
    // Shows a window that is already open. It must not count twice, or the single Hide for each
    // window below would leave the canvas occupied and "hide" would not come.
    canvas.Show<HongbaoWin>(nullptr, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"show"}));
    canvas.Hide<HongbaoWin>();
    EXPECT_EQ(events, (std::vector<std::string>{"show"}));
    canvas.Hide<TixianWin>();
    EXPECT_EQ(events, (std::vector<std::string>{"show", "hide"}));
    canvas.Show<HongbaoWin>(nullptr, 0);
    canvas.Show<TixianWin>(nullptr, 0);
    // Closes two windows at once and still tells of it once.
    canvas.HideAll();
    EXPECT_EQ(events, (std::vector<std::string>{"show", "hide", "show", "hide"}));
    EXPECT_EQ(&HongbaoUIs::inst(), &canvas);
    // Both windows are hidden by now, yet their popup types must still be among the run's markers.
    // They are compared by address, so an equal marker of another window does not do.
    for (auto* window : {static_cast<HongbaoStarter::HongbaoUI*>(&Envelope()),
                         static_cast<HongbaoStarter::HongbaoUI*>(&Withdrawal())}) {
        const auto& markers = PopupType::RunMarkers();
        EXPECT_NE(std::find_if(markers.begin(), markers.end(),
                               [window](const auto& marker) { return marker.Get() == window->GetPopupType(); }),
                  markers.end());
    }
}

TEST_F(HongbaoTest, TheMenuButtonIsHiddenWhileTheFeatureIsOffAndOpensTheWithdrawalWindowOtherwise) {
    platform::SceneObject& object = platform::SceneObject::Create("BtnTixian");
    object.AddComponent<platform::Button>();
    auto& button = object.AddComponent<HongbaoStarter::ButtonTixian>();
    int opened = 0;
    int back = 0;
    HongbaoStarter::ButtonTixian::onShowTixianWin().AddListener([&opened] { ++opened; });
    HongbaoStarter::ButtonTixian::onBackFromTixianWin().AddListener([&back] { ++back; });
    // The button follows the flag frame by frame, so a frame has to run before its scale can be
    // read, here and after the flag changes.
    host().StepFrames(1);
    EXPECT_EQ(object.GetTransform().LocalScale(), glm::vec3(0));
    // A scale of 0 hides the button but does not stop a direct call, so OnClick() must check the
    // flag too.
    button.OnClick();
    EXPECT_EQ(opened, 0);
    // Existing() is asked because inst() would make the canvas and so spoil the check that none
    // was made.
    EXPECT_EQ(HongbaoUIs::Existing(), nullptr);

    HongbaoCtrl::isEnable = true;
    host().StepFrames(1);
    EXPECT_EQ(object.GetTransform().LocalScale(), glm::vec3(1));
    ASSERT_TRUE(platform::EventSystem::Click(object));
    EXPECT_EQ(opened, 1);
    ASSERT_TRUE(HongbaoUIs::inst().isShowing<TixianWin>());
    ASSERT_TRUE(Click(Withdrawal(), "Close"));
    EXPECT_EQ(back, 1);
}

TEST_F(HongbaoTest, TheProgressViewShowsTodaysTimeAndTheWayToTheNextNode) {
    // 3725 s are 1 h, 2 min and 5 s. The hours are left out below 3600 s, while the minutes are
    // written even when they are 0.
    for (auto [seconds, text] : {std::pair{3725, "1时2分5秒"}, {65, "1分5秒"}, {0, "0分0秒"}, {3600, "1时0分0秒"}}) {
        EXPECT_EQ(HongBaoProgress::FormatTime(seconds), text);
    }
    NearFirstNode(30);
    platform::SceneObject& view = platform::SceneObject::Create("Progress");
    auto& progress = view.AddComponent<HongBaoProgress>();
    host().StepFrames(1);
    EXPECT_EQ(progress.TotleTime(), "0分30秒");
    // 30 of the 60 s that the first node asks for fill the bar halfway.
    EXPECT_FLOAT_EQ(progress.Fill(), 0.5f);
}

// A request that gave way silently would leave its caller waiting, so the older callback gets
// false inside the second call, before any frame has run.
TEST_F(HongbaoTest, AConfigurationRequestThatANewOneReplacesIsAnsweredFalseAtOnce) {
    std::vector<std::string> answers;
    HongbaoStarter::PlatformUtil::GetGameConfigs(
        [&answers](bool ok) { answers.push_back(ok ? "first:true" : "first:false"); });
    HongbaoStarter::PlatformUtil::GetGameConfigs(
        [&answers](bool ok) { answers.push_back(ok ? "second:true" : "second:false"); });
    EXPECT_EQ(answers, (std::vector<std::string>{"first:false"}));
    EXPECT_EQ(HongbaoStarter::PlatformUtil::GetGameParamValue("hbsh", "0"), "0") << "no answer yet";
    host().StepSeconds(0.6);
    EXPECT_EQ(answers, (std::vector<std::string>{"first:false", "second:true"}));
    layer.Profile().configValues.insert_or_assign("blank", "  ");
    // A value of blanks counts as not set and yields the caller's default.
    EXPECT_EQ(HongbaoStarter::PlatformUtil::GetGameParamValue("blank", "def"), "def");
    // The default returned before the answer was not remembered, so the real value shows now. From
    // here on it is kept, and the change to "0" below goes unseen.
    EXPECT_EQ(HongbaoStarter::PlatformUtil::GetGameParamValue("hbsh", "0"), "1");
    layer.Profile().configValues.insert_or_assign("hbsh", "0");
    EXPECT_EQ(HongbaoStarter::PlatformUtil::GetGameParamValue("hbsh", "0"), "1") << "kept for the run";
}

TEST_F(HongbaoTest, TheTestSceneDriverChecksRotatesItsTipsAndResetsTheStoreOnlyForStaff) {
    platform::SceneObject& scene = platform::SceneObject::Create("Test");
    auto& driver = scene.AddComponent<HongbaoStarter::Test>();
    // The driver starts the check by itself. Its "Back" line is missing because the continuation
    // waits in the open envelope.
    host().StepSeconds(0.6);
    EXPECT_TRUE(log.Contains("@@@@@@@@@ CheckShowHongbao"));
    EXPECT_TRUE(log.Contains("!!!!222!!!!")) << "the new-user envelope opened";
    EXPECT_FALSE(log.Contains("@@@@@@@@@ CheckShowHongbao Back"));

    // Three messages in turn; the fourth press comes round to the first again.
    const char* tips[] = {"fasdfasdfasdfsfadsfasdfa", "金额不足30元", "金额不足30元\nasdfadsfasdfa\n发送到发",
                          "fasdfasdfasdfsfadsfasdfa"};
    for (const char* tip : tips) {
        driver.OnClickButtonTip();
        auto* shown = platform::SceneManager::Current().FindByPath("HongbaoStarterFloatTipCanvas");
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->GetComponent<HongbaoStarter::HongbaoFloatTips>()->Message(), tip);
        // Longer than the 2.5 s a message lasts, so the next press is checked against a new canvas
        // and not the old one.
        host().StepSeconds(2.6);
    }

    // A key that the red-envelope records do not use. Its fate shows that a permitted reset clears
    // more than this feature's own data, and that a refused one leaves it alone.
    Store().SetInt("ChallengePoints", 3);
    runtime->GetDevice().SetInstallMode(platform::InstallMode::Store);
    driver.OnClickButtonReset();
    EXPECT_EQ(Store().GetInt("ChallengePoints"), 3) << "not staff: nothing deleted";
    EXPECT_TRUE(log.Contains("nothing was deleted", platform::LogLevel::Warning));
    runtime->GetDevice().SetInstallMode(platform::InstallMode::Developer);
    driver.OnClickButtonReset();
    EXPECT_FALSE(Store().HasKey("ChallengePoints"));
    // The reset commits the deletion itself, so the old values cannot return after a restart.
    EXPECT_FALSE(Store().HasPendingChanges());
}

}  // namespace

namespace {

TEST_F(HongbaoTest, TheFingerTapsInStrokesOfRealTime) {
    using HongbaoStarter::FingerClick;
    platform::SceneObject& object = platform::SceneObject::Create("Finger");
    // Kept inactive until the fields are set, so the component does not begin its first stroke
    // with the initial values.
    object.SetActive(false);
    platform::SceneObject& icon = object.CreateChild("Icon");
    auto& finger = object.AddComponent<FingerClick>();
    FieldOf<FingerClick, platform::Ref<platform::SceneObject>>(finger, "fingerPoint") = &icon;
    FieldOf<FingerClick, glm::vec2>(finger, "point1") = glm::vec2(-20, 20);
    FieldOf<FingerClick, glm::vec2>(finger, "scale1") = glm::vec2(0.8f, 0.8f);
    object.SetActive(true);
    platform::Host::Current().SetTimeScale(0);  // the finger goes on while the game stands still
    host().StepFrames(1);
    // Together with the frame before, this stops just short of the 0.5 s stroke: the icon has
    // covered more than 15 of its 20 units to the left but has not turned.
    host().StepSeconds(0.45);
    EXPECT_FALSE(finger.MovingBack()) << "still pressing";
    EXPECT_LT(icon.GetTransform().LocalPosition().x, -15.0f);
    // Passes 0.5 s by a small step, so the icon has only just turned and is still within 3 units
    // of the pressed point.
    host().StepSeconds(0.07);
    EXPECT_TRUE(finger.MovingBack()) << "pressed after one stroke of 0.5 s";
    EXPECT_LT(glm::distance(glm::vec2(icon.GetTransform().LocalPosition()), glm::vec2(-20, 20)), 3.0f);
    // One further stroke of 0.5 s brings it back to the origin, where the next press begins.
    host().StepSeconds(0.5);
    EXPECT_FALSE(finger.MovingBack()) << "back at rest";
    EXPECT_LT(glm::distance(glm::vec2(icon.GetTransform().LocalPosition()), glm::vec2(0, 0)), 3.0f);
    // The scale belongs to the host and not to the finger, so it is set back to 1.
    platform::Host::Current().SetTimeScale(1);
}

}  // namespace
