// Social login and user information, the customer-service page, the pay facade's exit dialog and pages, the cash
// facade and the debug dialog's button.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "channel/bridge/YXDebugDialog.h"
#include "channel/bridge/cash/CashManager.h"
#include "channel/bridge/pay/PayManager.h"
#include "channel/bridge/social/SocialManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "tests/channel/bridge/ChannelFixture.h"

namespace {

using bridgetest::ChannelTest;
using platform::JavaValue;
using Zq::LoginType;
using Zq::PayManager;
using Zq::SocialManager;
using Zq::SocialUserInfo;

// Since the two names share one value, a switch with a case for each would not compile, and a
// stored value cannot tell which of them was meant.
static_assert(LoginType::TYPE_DY == LoginType::TYPE_WX, "the channel layer gives both the value 1");

using SocialTest = ChannelTest;

TEST_F(SocialTest, OperationsCallTheirJavaMethods) {
    // Each call is wrapped in a function so that it runs inside the loop, after ClearCalls, and
    // the count of 1 covers that row alone. Expected arguments are rendered text: an enum appears
    // as its number, such as 7 for TYPE_Vivo, and strings are quoted.
    struct Case {
        std::function<void()> call;
        const char* method;
        const char* args;
    } cases[] = {
        {[] { SocialManager::Instance().Login(LoginType::TYPE_Vivo, nullptr); }, "login", "7"},
        {[] { SocialManager::Instance().GetUserInfo(LoginType::TYPE_QQ, nullptr); }, "getUserInfo", "2"},
        {[] {
             // The pairs travel as a single JSON object. It is expected without surrounding
             // quotes, unlike the plain string passed to openMarket.
             SocialManager::Instance().Share({{"title", "t"}, {"url", "u"}});
         },
         "share", R"({"title":"t","url":"u"})"},
        {[] { SocialManager::Instance().OpenWxCustomer("c1", "https://kf", nullptr); }, "openWxCustomer",
         R"("c1", "https://kf")"},
        {[] { PayManager::Instance().IsSupportExit(); }, "isSupportExit", ""},
        {[] { PayManager::Instance().OpenExitGame(); }, "openExitGame", ""},
        {[] { PayManager::Instance().IsMoreGameBtn(); }, "isMoreGameBtn", ""},
        {[] { PayManager::Instance().OpenMoreGame(); }, "openMoreGame", ""},
        {[] { PayManager::Instance().OpenMarket("com.game"); }, "openMarket", "\"com.game\""},
        {[] { PayManager::Instance().OpenAppraise(); }, "openAppraise", ""},
        {[] { Zq::CashManager::Instance().setDomainType(2); }, "setDomainType", "2"},
        {[] { Zq::CashManager::Instance().getCashConfig(nullptr); }, "getCashConfig", ""},
        {[] { Zq::CashManager::Instance().reportBalance("1.5", nullptr); }, "reportBalance", "\"1.5\""},
        {[] { Zq::CashManager::Instance().cashMoney("0.3", nullptr); }, "cashMoney", "\"0.3\""},
    };
    // The rows that take a callback pass null, so this also checks that an operation reaches Java
    // when the caller wants no answer.
    for (const Case& c : cases) {
        layer.ClearCalls();
        c.call();
        EXPECT_EQ(CallCount(c.method), 1u) << c.method;
        EXPECT_EQ(LastArgs(c.method), c.args) << c.method;
    }
}

TEST_F(SocialTest, TheDefaultProfileLogsInAndAnswersUserInformationWithoutLoggingTheToken) {
    std::vector<std::string> got;
    // Both callbacks append to the same list, so the comparison below covers the order of the
    // answers as well as their content.
    SocialManager::Instance().Login(LoginType::TYPE_WX, [&got](bool ok) { got.push_back(ok ? "in" : "out"); });
    SocialManager::Instance().GetUserInfo(LoginType::TYPE_WX, [&got](bool ok, const SocialUserInfo& info) {
        got.push_back(std::string(ok ? "info " : "none ") + info.GetNickName() + " " + info.GetAccessToken());
    });
    host().StepSeconds(0.6);
    EXPECT_EQ(got, (std::vector<std::string>{"in", "info Player sim-token"}));
    // The token reaches the caller but must stay out of the log. The next check shows that the
    // callback did log its line, so the absence is not merely due to nothing having been logged.
    EXPECT_FALSE(Logged("sim-token"));
    EXPECT_TRUE(Logged("Social: Social GetUserInfoCallBack success = true"));
}

TEST_F(SocialTest, UserInformationAnswers) {
    // A payload is the JSON text followed by # and the success flag. With #true the first row
    // gives success, N and TOKEN-A; without a flag the result is false with empty fields. The
    // doubled space in "false  " is the separator around two empty fields. A bare #true counts as
    // success with no information, while broken JSON or a nickname that is not text is dropped.
    struct Case {
        const char* payload;
        const char* expected;  // null: dropped, the callback still waits
    } cases[] = {
        {R"({"openid":"o1","accesstoken":"TOKEN-A","nickname":"N"}#true)", "true N TOKEN-A"},
        {R"({"openid":"o1"})", "false  "},
        {"#true", "true  "},
        {"", "false  "},
        {R"({"openid":"o1","accesstoken":"TOKEN-B"#true)", nullptr},
        {R"({"nickname":["not","text"]}#true)", nullptr},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        SocialManager::Instance().GetUserInfo(LoginType::TYPE_WX, [&got](bool ok, const SocialUserInfo& info) {
            got.push_back(std::string(ok ? "true " : "false ") + info.nickname + " " + info.accesstoken);
        });
        Receive("SocialManager", "GetUserInfoCallBack", c.payload);
        // A dropped payload must not use up the callback. The empty payload sent afterwards yields
        // exactly one entry, which proves that the same callback was still registered and that the
        // bad payload did not answer it.
        if (c.expected) {
            EXPECT_EQ(got, std::vector<std::string>{c.expected}) << c.payload;
        } else {
            EXPECT_TRUE(got.empty()) << c.payload;
            Receive("SocialManager", "GetUserInfoCallBack", "");  // answers the waiting callback
            EXPECT_EQ(got.size(), 1u);
        }
    }
    // The shared prefix matches both TOKEN-A and TOKEN-B, so the rejected payload may not be
    // quoted in the log either.
    EXPECT_FALSE(Logged("TOKEN-"));
}

TEST_F(SocialTest, TheUserInfoTextIsKeptWholeAndReadByKey) {
    SocialUserInfo info;
    // An object that has received no text answers every key like a missing one, with an empty
    // string, so callers need no check beforehand.
    EXPECT_EQ(info.GetValueByKey("nickname"), "");
    // The information is copied out of the callback so that it can be examined after the answer
    // has been delivered.
    SocialManager::Instance().GetUserInfo(LoginType::TYPE_WX, [&info](bool, const SocialUserInfo& got) { info = got; });
    Receive("SocialManager", "GetUserInfoCallBack", R"({"nickname":"N","level":3,"extra":{"a":1}}#true)");
    // The kept text is what stands before the #true flag, including keys that have no field of
    // their own. Reading by key turns values into text: the number 3 becomes "3" and the nested
    // object comes back as its JSON.
    EXPECT_EQ(info.GetUserInfo(), R"({"nickname":"N","level":3,"extra":{"a":1}})");
    EXPECT_EQ(info.GetValueByKey("nickname"), "N");
    EXPECT_EQ(info.GetValueByKey("level"), "3");
    EXPECT_EQ(info.GetValueByKey("extra"), R"({"a":1})");
    EXPECT_EQ(info.GetValueByKey("missing"), "");
}

TEST_F(SocialTest, CustomerServiceAnswers) {
    std::vector<std::string> got;
    SocialManager::Instance().OpenWxCustomer("c", "u", [&got](Zq::WxCustomerStatus status, const std::string& msg) {
        got.push_back(std::to_string(static_cast<int>(status)) + " " + msg);
    });
    // The code is what precedes the first #, and the rest is the message, so "1002#old#er" gives
    // 1002 and "old#er". A code that is not a number and a payload with no # are both skipped. Two
    // answers reach one registration, so the first does not use the callback up.
    for (const char* payload : {"1001#not installed", "bad#x", "nohash", "1002#old#er"}) {
        Receive("SocialManager", "WxConsumerCallBack", payload);
    }
    EXPECT_EQ(got, (std::vector<std::string>{"1001 not installed", "1002 old#er"}));
}

TEST_F(SocialTest, TheLoginKindIsTheFirstInstalledModule) {
    // No module is reported as installed under the default profile, so the search runs through all
    // six names before settling on TYPE_NULL. That makes the recorded calls the complete list.
    EXPECT_EQ(SocialManager::Instance().GetLoginType(), LoginType::TYPE_NULL);
    std::vector<std::string> asked;
    for (const auto& call : layer.CallsTo("isExistModule")) asked.push_back(call.args[0].Text());
    // The order is part of the rule: once all modules are reported present below, the first entry
    // wins and the result is TYPE_Xiaomi.
    EXPECT_EQ(asked, (std::vector<std::string>{"com.lorvex.social:xiaomi", "com.lorvex.social:oppo",
                                               "com.lorvex.social:vivo", "com.lorvex.social:huawei",
                                               "com.lorvex.social:commonlogin", "com.lorvex.social:honor"}));
    layer.Profile().answers.insert_or_assign("isExistModule", JavaValue::Bool(true));
    EXPECT_EQ(SocialManager::Instance().GetLoginType(), LoginType::TYPE_Xiaomi);
}

using PayTest = ChannelTest;

TEST_F(PayTest, TheExitPanelIsTheChannelsDialogWhenItHasOne) {
    platform::SceneObject& canvas = platform::SceneObject::Create("Canvas");
    canvas.AddComponent<platform::Canvas>();
    // Placed two levels below the canvas, so a search limited to direct children would miss it.
    platform::SceneObject& panel = canvas.CreateChild("Popups").CreateChild("ExitPanel");
    panel.SetActive(false);
    platform::SceneObject& hidden = platform::SceneObject::Create("HiddenCanvas");
    hidden.AddComponent<platform::Canvas>();
    platform::SceneObject& other = hidden.CreateChild("ExitPanel");
    other.SetActive(false);
    // The canvas object is switched off last, with its panel already off by its own flag. The
    // final check reads that own flag with IsActiveSelf, because the panel still has an inactive
    // parent and would not count as active in the scene.
    hidden.SetActive(false);

    layer.Profile().answers.insert_or_assign("isSupportExit", JavaValue::Bool(true));
    PayManager::Instance().ShowExitPanel();
    EXPECT_EQ(CallCount("openExitGame"), 1u);
    EXPECT_FALSE(panel.IsActiveSelf());

    // The calls are not cleared, so a total still at 1 means that the channel's dialog was not
    // opened a second time. Both panels named ExitPanel are switched on instead.
    layer.Profile().answers.insert_or_assign("isSupportExit", JavaValue::Bool(false));
    PayManager::Instance().ShowExitPanel();
    EXPECT_EQ(CallCount("openExitGame"), 1u);
    EXPECT_TRUE(panel.IsActiveSelf());
    EXPECT_TRUE(other.IsActiveSelf()) << "canvases of inactive objects count too";
}

TEST_F(PayTest, CashInformationReachesTheLastCallback) {
    std::vector<std::string> got;
    Zq::CashManager::Instance().getCashConfig([&got](const std::string& info) { got.push_back(info); });
    // The callback receives the text exactly as Java sent it, unlike the user information above,
    // which is split and parsed first.
    Receive("CashManager", "GetCashInfoCallBack", R"({"cash":1})");
    EXPECT_EQ(got, std::vector<std::string>{R"({"cash":1})"});
}

// The debug dialog hangs on the multi-click button of its object (a button like any other to it): the button's
// click opens it.
TEST_F(PayTest, TheDebugDialogOpensFromTheButtonOnItsObject) {
    platform::SceneObject& object = platform::SceneObject::Create("YXDebug");
    // The button is added before the dialog, which attaches itself to it. No frame is stepped
    // before the click, so the connection has to exist once AddComponent returns.
    object.AddComponent<platform::Button>();
    object.AddComponent<Zq::YXDebugDialog>();
    ASSERT_TRUE(platform::EventSystem::Click(object));
    EXPECT_EQ(CallCount("showYXDebugDialog"), 1u);
    EXPECT_TRUE(log.Contains("Open YX", platform::LogLevel::Info));
}

}  // namespace
