// Every CoreManager operation reaches the channel layer's Java method with its arguments in order, and the ones
// with logic of their own (GameConfig.xml, launch options, points reports...) do it right.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "channel/bridge/core/CoreManager.h"
#include "platform/json/JSON.h"
#include "tests/channel/bridge/ChannelFixture.h"

namespace {

using bridgetest::ChannelTest;
using platform::JavaValue;
using Zq::CoreManager;
using Zq::TextMap;

// A single entry, so the recorded text {"sword":"1"} does not depend on any order of keys. It
// lives outside the tests because some rows pass its address.
const TextMap kItems{{"sword", "1"}};

// One operation and the Java call it must lead to. The row holds plain pointers to literals and a
// callable that takes the manager, so a table of rows can be built before anything is called.
struct Forwarding {
    // Used in failure messages alone; overloads of one operation add a word in brackets here to
    // tell them apart.
    const char* operation;
    std::function<void(CoreManager&)> call;
    const char* method;
    // Written the way the call records print arguments: texts in quotes, a Java long with an L
    // after it, a missing map as null, and nothing at all for a call without arguments.
    const char* args;
};

class CoreOperationsTest : public ChannelTest {
protected:
    CoreManager& Core() { return CoreManager::Instance(); }
    // The records are cleared first, so the count of one belongs to this row even when an earlier
    // row used the same Java method. Calls to other Java methods are not looked at. If the method
    // was never called, the arguments read "(not called)" and the second check fails as well,
    // which makes the message easier to read.
    void Check(const Forwarding& row) {
        layer.ClearCalls();
        row.call(Core());
        EXPECT_EQ(CallCount(row.method), 1u) << row.operation;
        EXPECT_EQ(LastArgs(row.method), row.args) << row.operation;
    }
};

// Covers the operations that pass their arguments straight on. The sample values carry their
// position, as in "url1", "param2" or 2, 3, 4, 5, so two arguments that change places show up in
// the text.
TEST_F(CoreOperationsTest, EachOperationCallsItsJavaMethodWithItsArguments) {
    // The Java names are matched letter by letter, odd spellings such as sumbitRankData and
    // cancleNotification included, so they must not be tidied up on one side alone. Some differ
    // from the operation: SetLoginId calls setAccountId, and both Fastmark and
    // IsSupportJumpComment call isCommentSupport. The delay of NotifyNotification is passed as
    // int64_t and must come out as 3000L, a Java long and not an int.
    const Forwarding rows[] = {
        {"CDKeyIsSupport", [](CoreManager& m) { m.CDKeyIsSupport(); }, "CDKeyIsSupport", ""},
        {"OpenActivityPage", [](CoreManager& m) { m.OpenActivityPage(); }, "openActivityPage", ""},
        {"OpenActivityNotice", [](CoreManager& m) { m.OpenActivityNotice(); }, "openActivityNotice", ""},
        {"OpenRank", [](CoreManager& m) { m.OpenRank(); }, "openRank", ""},
        {"OpenUserAgreement", [](CoreManager& m) { m.OpenUserAgreement(); }, "openUserAgreement", ""},
        {"OpenPrivacyPolicy", [](CoreManager& m) { m.OpenPrivacyPolicy(); }, "openPrivacyPolicy", ""},
        {"OpenUserAgreementByWeb", [](CoreManager& m) { m.OpenUserAgreementByWeb(); }, "openUserAgreementByWeb", ""},
        {"OpenUserAgreementNoCompany", [](CoreManager& m) { m.OpenUserAgreementNoCompany(); },
         "openUserAgreementNoCompany", ""},
        {"OpenFeedback", [](CoreManager& m) { m.OpenFeedback(); }, "openFeedback", ""},
        {"OpenMarketPlus", [](CoreManager& m) { m.OpenMarketPlus("url1", "param2"); }, "openMarketPlus",
         "\"url1\", \"param2\""},
        {"SumbitRankData", [](CoreManager& m) { m.SumbitRankData("userId1", 2, 3, 4, 5); }, "sumbitRankData",
         "\"userId1\", 2, 3, 4, 5"},
        {"SetGameName", [](CoreManager& m) { m.SetGameName("gameName1"); }, "setGameName", "\"gameName1\""},
        {"GetAppName", [](CoreManager& m) { m.GetAppName(); }, "getAppName", ""},
        {"GetChannel", [](CoreManager& m) { m.GetChannel(); }, "getChannel", ""},
        {"GetPrjid", [](CoreManager& m) { m.GetPrjid(); }, "getPrjid", ""},
        {"GetAppid", [](CoreManager& m) { m.GetAppid(); }, "getAppid", ""},
        {"GetLsn", [](CoreManager& m) { m.GetLsn(); }, "getLsn", ""},
        {"GetCLsn", [](CoreManager& m) { m.GetCLsn(); }, "getCLsn", ""},
        {"GetUuid", [](CoreManager& m) { m.GetUuid(); }, "getUuid", ""},
        {"GetImsi", [](CoreManager& m) { m.GetImsi(); }, "getImsi", ""},
        {"GetImei", [](CoreManager& m) { m.GetImei(); }, "getImei", ""},
        {"GetOaid", [](CoreManager& m) { m.GetOaid(); }, "getOaid", ""},
        {"GetAndroidId", [](CoreManager& m) { m.GetAndroidId(); }, "getAndroidId", ""},
        {"GetAppKey", [](CoreManager& m) { m.GetAppKey(); }, "getAppKey", ""},
        {"GetNetState", [](CoreManager& m) { m.GetNetState(); }, "getNetState", ""},
        {"SpecialScreenCheck", [](CoreManager& m) { m.SpecialScreenCheck(); }, "checkHasCutout", ""},
        {"GetPackageName", [](CoreManager& m) { m.GetPackageName(); }, "getPkgName", ""},
        {"GetVerName", [](CoreManager& m) { m.GetVerName(); }, "getVerName", ""},
        {"GetAuditSwitch", [](CoreManager& m) { m.GetAuditSwitch(); }, "getAuditSwitch", ""},
        {"GetCustomSwitch", [](CoreManager& m) { m.GetCustomSwitch("key1"); }, "getCustomSwitch", "\"key1\""},
        {"OpenUrl", [](CoreManager& m) { m.OpenUrl("url1"); }, "openUrl", "\"url1\""},
        {"OpenInnerUrl", [](CoreManager& m) { m.OpenInnerUrl("url1"); }, "openInnerUrl", "\"url1\""},
        {"OpenDialogWeb", [](CoreManager& m) { m.OpenDialogWeb("url1", "title2"); }, "openDialogWeb",
         "\"url1\", \"title2\""},
        {"OpenActivityWeb", [](CoreManager& m) { m.OpenActivityWeb("url1", "title2"); }, "openActivityWeb",
         "\"url1\", \"title2\""},
        {"NotifyNotification", [](CoreManager& m) { m.NotifyNotification(1, "body2", int64_t{3000}, 4, &kItems); },
         "notifyNotification", "1, \"body2\", 3000L, 4, {\"sword\":\"1\"}"},
        {"CancleNotification", [](CoreManager& m) { m.CancleNotification(1); }, "cancleNotification", "1"},
        {"Fastmark", [](CoreManager& m) { m.Fastmark(); }, "isCommentSupport", ""},
        {"JumpComment", [](CoreManager& m) { m.JumpComment(); }, "launchAppComment", ""},
        {"IsSupportJumpComment", [](CoreManager& m) { m.IsSupportJumpComment(); }, "isCommentSupport", ""},
        {"CloseAccount", [](CoreManager& m) { m.CloseAccount(); }, "closeAccount", ""},
        {"GetConfigValue", [](CoreManager& m) { m.GetConfigValue("key1"); }, "getConfigValue", "\"key1\""},
        {"GetGameConfigValue", [](CoreManager& m) { m.GetGameConfigValue("key1"); }, "getConfigValue", "\"key1\""},
        {"ReportIntegral", [](CoreManager& m) { m.ReportIntegral("json1"); }, "reportIntegral", "\"json1\""},
        {"wordFilterUpdate", [](CoreManager& m) { m.wordFilterUpdate(); }, "wordFilterUpdate", ""},
        {"wordFilter", [](CoreManager& m) { m.wordFilter("sentence1"); }, "wordFilter", "\"sentence1\""},
        {"setSceneName", [](CoreManager& m) { m.setSceneName("name1"); }, "setSceneName", "\"name1\""},
        {"isRedeemEnable", [](CoreManager& m) { m.isRedeemEnable(); }, "redeemEnable", ""},
        {"openNewIntegralActivity", [](CoreManager& m) { m.openNewIntegralActivity("actJson1"); },
         "openNewIntegralActivity", "\"actJson1\""},
        {"getBuyChannel", [](CoreManager& m) { m.getBuyChannel(); }, "getBuyChannel", ""},
        {"GetBuyUserId", [](CoreManager& m) { m.GetBuyUserId(); }, "getBuyUserId", ""},
        {"openNewIntegralActivityV3", [](CoreManager& m) { m.openNewIntegralActivityV3("actJson1"); },
         "openNewIntegralActivityV3", "\"actJson1\""},
        {"getAssetsFileData", [](CoreManager& m) { m.getAssetsFileData("fileName1"); }, "getAssetsFileData",
         "\"fileName1\""},
        {"getConfigMiraboValue", [](CoreManager& m) { m.getConfigMiraboValue("key1"); }, "getConfigMiraboValue",
         "\"key1\""},
        {"setNodeInfo", [](CoreManager& m) { m.setNodeInfo("nodeInfo1"); }, "setNodeInfo", "\"nodeInfo1\""},
        {"getOpenGLVersion", [](CoreManager& m) { m.getOpenGLVersion(); }, "getOpenGLVersion", ""},
        {"getHyid", [](CoreManager& m) { m.getHyid(); }, "getHyid", ""},
        {"setIsShowLog", [](CoreManager& m) { m.setIsShowLog(true); }, "setLogFlag", "true"},
        {"IsExistModule", [](CoreManager& m) { m.IsExistModule("moduleName1"); }, "isExistModule", "\"moduleName1\""},
        {"ShowYXDebugDialog", [](CoreManager& m) { m.ShowYXDebugDialog(); }, "showYXDebugDialog", ""},
        {"SetLoginId", [](CoreManager& m) { m.SetLoginId("accountId1"); }, "setAccountId", "\"accountId1\""},
        {"PullLaunchAppList", [](CoreManager& m) { m.PullLaunchAppList("url1"); }, "pullLaunchAppList", "\"url1\""},
        {"ReportAbTestAction", [](CoreManager& m) { m.ReportAbTestAction("action1"); }, "reportAbTestAction",
         "\"action1\""},
        {"GrantedPermission", [](CoreManager& m) { m.GrantedPermission("per1"); }, "grantedPermission", "\"per1\""},
        {"GetLocationInfo", [](CoreManager& m) { m.GetLocationInfo(); }, "getLocationInfo", ""},
        {"OpenNotificationSettings", [](CoreManager& m) { m.OpenNotificationSettings(); }, "openNotificationSettings",
         ""},
        {"OpenDB", [](CoreManager& m) { m.OpenDB(); }, "openDB", ""},
        {"GetCity", [](CoreManager& m) { m.GetCity(); }, "getCity", ""},
        {"GetIp", [](CoreManager& m) { m.GetIp(); }, "getIp", ""},
        {"GetHostUrl", [](CoreManager& m) { m.GetHostUrl("host1", "pro2"); }, "getHostUrl", "\"host1\", \"pro2\""},
        {"SetDebug", [](CoreManager& m) { m.SetDebug(true); }, "setDebug", "true"},
        {"Log", [](CoreManager& m) { m.Log("tag1", "msg2"); }, "d", "\"tag1\", \"msg2\""},
        {"ShowBlackDialog", [](CoreManager& m) { m.ShowBlackDialog(); }, "checkAndShowDialogIfBlacklist", ""},
        {"ShowCdKeyDialog", [](CoreManager& m) { m.ShowCdKeyDialog("cdKey1"); }, "showCdKeyDialog", "\"cdKey1\""},
        {"ShowTipDialog", [](CoreManager& m) { m.ShowTipDialog("title1", "tipContent2"); }, "showTipDialog",
         "\"title1\", \"tipContent2\""},
        {"GetLanguage", [](CoreManager& m) { m.GetLanguage(); }, "getLanguage", ""},
        {"GetCountry", [](CoreManager& m) { m.GetCountry(); }, "getCountry", ""},
        {"GetRemoteUrl", [](CoreManager& m) { m.GetRemoteUrl("dstPath1", "url2"); }, "getRemoteUrl",
         "\"dstPath1\", \"url2\""},
    };
    for (const Forwarding& row : rows) Check(row);
}

// These operations have their result delivered later by a message. No answer is sent here: the
// rows check the outgoing call alone, and passing null shows that the call does not depend on
// having a callback. What happens to the answers is checked in CoreMessagesTest.cpp.
TEST_F(CoreOperationsTest, OperationsThatHoldACallbackStillCallTheirJavaMethod) {
    // Where an operation has overloads, each gets a row, because they meet in one Java method name
    // with different arguments. The short gameSystemQuery fills in all it was not given, with
    // empty texts, zeros and null for the map, while the others print a map as an object or a text
    // in quotes. PushCancel takes the number 7 and must send it as the text "7".
    const Forwarding rows[] = {
        {"InitGameConfig", [](CoreManager& m) { m.InitGameConfig(1, nullptr); }, "initGameConfig", "1"},
        {"UseCDKey", [](CoreManager& m) { m.UseCDKey("ABC", nullptr); }, "useCDKey", "\"ABC\""},
        {"GetCDKeyInfo", [](CoreManager& m) { m.GetCDKeyInfo("ABC", nullptr); }, "getDhmInfo", "\"ABC\""},
        {"GetIntegralData", [](CoreManager& m) { m.GetIntegralData(nullptr); }, "getIntegralData", ""},
        {"OpenIntegralActivity", [](CoreManager& m) { m.OpenIntegralActivity(nullptr); }, "openIntegralActivity", ""},
        {"getProductData", [](CoreManager& m) { m.getProductData(nullptr); }, "getProductData", ""},
        {"getProductDataV3", [](CoreManager& m) { m.getProductDataV3(nullptr); }, "getProductDataV3", ""},
        {"getOrderData", [](CoreManager& m) { m.getOrderData(nullptr); }, "getOrderData", ""},
        {"getOrderDataV3", [](CoreManager& m) { m.getOrderDataV3(nullptr); }, "getOrderDataV3", ""},
        {"getLostOrderData", [](CoreManager& m) { m.getLostOrderData(nullptr); }, "getLostOrderData", ""},
        {"getLostOrderDataV3", [](CoreManager& m) { m.getLostOrderDataV3(nullptr); }, "getLostOrderDataV3", ""},
        {"updateOrderState", [](CoreManager& m) { m.updateOrderState("o1", nullptr); }, "updateOrderState", "\"o1\""},
        {"updateOrderStateV3", [](CoreManager& m) { m.updateOrderStateV3("o1", nullptr); }, "updateOrderStateV3",
         "\"o1\""},
        {"openQuestionH5", [](CoreManager& m) { m.openQuestionH5("w", nullptr); }, "openQuestionH5", "\"w\""},
        {"getQuestionWinConfig", [](CoreManager& m) { m.getQuestionWinConfig(nullptr); }, "getQuestionWinConfig", ""},
        {"getVerForNet", [](CoreManager& m) { m.getVerForNet(nullptr); }, "getVerForNet", ""},
        {"openSurveyH5", [](CoreManager& m) { m.openSurveyH5("w", nullptr); }, "openSurveyH5", "\"w\""},
        {"getSurveyWinConfig", [](CoreManager& m) { m.getSurveyWinConfig(nullptr); }, "getSurveyWinConfig", ""},
        {"getSurveyVerForNet", [](CoreManager& m) { m.getSurveyVerForNet(nullptr); }, "getSurveyVerForNet", ""},
        {"ReportUserData", [](CoreManager& m) { m.ReportUserData("open", "{}", nullptr); }, "reportUserData",
         "\"open\", \"{}\""},
        {"GetReportUserData", [](CoreManager& m) { m.GetReportUserData("open", nullptr); }, "getReportUserData",
         "\"open\""},
        {"gameSystemLogin (map)",
         [](CoreManager& m) { m.gameSystemLogin("p", "e", "u", 1, 2, 3, 4, kItems, "w1", "w2", "w3", nullptr); },
         "gameSystemLogin", R"("p", "e", "u", 1, 2, 3, 4, {"sword":"1"}, "w1", "w2", "w3")"},
        {"gameSystemLogin (text)",
         [](CoreManager& m) { m.gameSystemLogin("p", "e", "u", 1, 2, 3, 4, "items", "w1", "w2", "w3", nullptr); },
         "gameSystemLogin", R"("p", "e", "u", 1, 2, 3, 4, "items", "w1", "w2", "w3")"},
        {"gameSystemQuery (id)", [](CoreManager& m) { m.gameSystemQuery("id", nullptr); }, "gameSystemQuery",
         R"("id", "", "", "", 0, 0, 0, 0, null, "", "", "")"},
        {"gameSystemQuery (map)",
         [](CoreManager& m) { m.gameSystemQuery("id", "p", "e", "u", 1, 2, 3, 4, &kItems, "a", "b", "c", nullptr); },
         "gameSystemQuery", R"("id", "p", "e", "u", 1, 2, 3, 4, {"sword":"1"}, "a", "b", "c")"},
        {"gameSystemQuery (text)",
         [](CoreManager& m) { m.gameSystemQuery("id", "p", "e", "u", 1, 2, 3, 4, "i", "a", "b", "c", nullptr); },
         "gameSystemQuery", R"("id", "p", "e", "u", 1, 2, 3, 4, "i", "a", "b", "c")"},
        {"gameSystemReport (map)", [](CoreManager& m) { m.gameSystemReport("id", 1, 2, 3, kItems, "g", "t", nullptr); },
         "gameSystemReport", R"("id", 1, 2, 3, {"sword":"1"}, "g", "t")"},
        {"gameSystemReport (text)", [](CoreManager& m) { m.gameSystemReport("id", 1, 2, 3, "i", "g", "t", nullptr); },
         "gameSystemReport", R"("id", 1, 2, 3, "i", "g", "t")"},
        {"gameSystemBind", [](CoreManager& m) { m.gameSystemBind("id", "acc", "code", "head", "name", 2, nullptr); },
         "gameSystemBind", R"("id", "acc", "code", "head", "name", 2)"},
        {"gameSystemFlushAesKey", [](CoreManager& m) { m.gameSystemFlushAesKey(nullptr); }, "gameSystemFlushAesKey",
         ""},
        {"gameSystemGetServerTime", [](CoreManager& m) { m.gameSystemGetServerTime(nullptr); }, "gameSystemServerTime",
         ""},
        {"GetMailConfig", [](CoreManager& m) { m.GetMailConfig("u", nullptr); }, "getMailConfig", "\"u\""},
        {"GetBlackConfig", [](CoreManager& m) { m.GetBlackConfig("u", nullptr); }, "getBlackConfig", "\"u\""},
        {"GetLoginNoticeConfig", [](CoreManager& m) { m.GetLoginNoticeConfig(nullptr); }, "getLoginNoticeConfig", ""},
        {"GetGameNoticeConfig", [](CoreManager& m) { m.GetGameNoticeConfig(nullptr); }, "getGameNoticeConfig", ""},
        {"OpenWebGLGame", [](CoreManager& m) { m.OpenWebGLGame("u", nullptr); }, "OpenWebGLGame", "\"u\""},
        {"RequestPermission (one)", [](CoreManager& m) { m.RequestPermission({"CAMERA"}, nullptr); },
         "requestPermissions", "\"CAMERA\""},
        {"RequestPermission (several)",
         [](CoreManager& m) {
             // Several permissions travel as one text joined by '#', not as several arguments; a
             // single one, as in the row before, goes out without any separator.
             m.RequestPermission({"A", "B", "C"}, nullptr);
         },
         "requestPermissions", "\"A#B#C\""},
        {"OpenQuestionnaire", [](CoreManager& m) { m.OpenQuestionnaire("u", nullptr); }, "openQuestionnaire", "\"u\""},
        {"GetAccountLevel", [](CoreManager& m) { m.GetAccountLevel(nullptr); }, "getAccountLevel", ""},
        {"GetAccountInfo", [](CoreManager& m) { m.GetAccountInfo(nullptr); }, "getAccountInfo", ""},
        {"PushCancel", [](CoreManager& m) { m.PushCancel(7, nullptr); }, "pushCancel", "\"7\""},
        {"UlviraGetAbConfig", [](CoreManager& m) { m.UlviraGetAbConfig("k", nullptr); }, "ulviraGetAbConfig", "\"k\""},
        {"UlviraSetInitCallback", [](CoreManager& m) { m.UlviraSetInitCallback(nullptr); }, "ulviraSetInitCallback",
         ""},
        {"UpLoadFile", [](CoreManager& m) { m.UpLoadFile("dst", "src"); }, "upLoadFile", R"("dst", "src")"},
    };
    for (const Forwarding& row : rows) Check(row);
}

// Here the Java arguments differ from what the caller passed, or the operation does some work of
// its own, so each expected text is the result of a rule.
TEST_F(CoreOperationsTest, OperationsThatShapeTheirArguments) {
    // An empty title is left out altogether, so the Java side sees one argument instead of two.
    // The address gains a '/' when it lacks one: "h" and "h/" both go out as "h/". Version "3" is
    // passed on and "1" is not. OpenClientCenter adds a fixed true, and GetRedPacketSwitch is the
    // custom switch asked with a fixed key.
    const Forwarding rows[] = {
        {"OpenFeedback without a title", [](CoreManager& m) { m.OpenFeedback("42", ""); }, "openFeedback", "\"42\""},
        {"OpenFeedback with a title", [](CoreManager& m) { m.OpenFeedback("42", "t"); }, "openFeedback",
         R"("42", "t")"},
        {"setGameSystemUrl, version 1", [](CoreManager& m) { m.setGameSystemUrl("h", "1"); }, "setGameSystemUrl",
         "\"h/\""},
        {"setGameSystemUrl, version 3", [](CoreManager& m) { m.setGameSystemUrl("h", "3"); }, "setGameSystemUrl",
         R"("h/", "3")"},
        // "10" sorts before "2" byte by byte and is not passed: kept as the channel defines it.
        {"setGameSystemUrl, version 10", [](CoreManager& m) { m.setGameSystemUrl("h/", "10"); }, "setGameSystemUrl",
         "\"h/\""},
        {"OpenClientCenter", [](CoreManager& m) { m.OpenClientCenter("t", "id"); }, "openClientCenter",
         R"("t", "id", true)"},
        {"GetRedPacketSwitch", [](CoreManager& m) { m.GetRedPacketSwitch(); }, "getCustomSwitch", "\"redpacket\""},
        {"GetIsHarmonyOs", [](CoreManager& m) { m.GetIsHarmonyOs(); }, "getIsHarmonyOs", ""},
        {"openDeepLink", [](CoreManager& m) { m.openDeepLink("u"); }, "openDeepLink", "\"u\""},
        {"openZfbDp", [](CoreManager& m) { m.openZfbDp(); }, "openZfbDp", ""},
        {"getQuestionResState", [](CoreManager& m) { m.getQuestionResState(); }, "getQuestionResState", ""},
        {"getSurveyResState", [](CoreManager& m) { m.getSurveyResState(); }, "getSurveyResState", ""},
        {"GetLaunchOption", [](CoreManager& m) { m.GetLaunchOption(); }, "getLaunchOption", ""},
        {"GetScreenSafeRect", [](CoreManager& m) { m.GetScreenSafeRect(); }, "getScreenSafeRect", ""},
        {"GetUpdateInfo", [](CoreManager& m) { m.GetUpdateInfo(); }, "getUpdateInfo", ""},
        {"Log", [](CoreManager& m) { m.Log("TJ", "hello"); }, "d", R"("TJ", "hello")"},
    };
    for (const Forwarding& row : rows) Check(row);
}

// These operations exist for callers' sake but must make no Java call at all on this platform.
// Adding a Java call to one of them means moving it to a table above.
TEST_F(CoreOperationsTest, OperationsWithoutAnAndroidSideCallNothing) {
    // The callbacks are null, so nothing is said here about whether they would be answered.
    // GetServerTime, for one, makes no call and still gets its time from a DataCallBack message,
    // as the ServerTime row of the message tests shows.
    const std::function<void(CoreManager&)> calls[] = {
        [](CoreManager& m) { m.CancleNotificationAll(); },
        [](CoreManager& m) { m.gameSystemShareAppMessage(); },
        [](CoreManager& m) { m.SetServeTimeUrl("url1"); },
        [](CoreManager& m) { m.InitMockConfig("appid1", "prjId2", "appKey3"); },
        [](CoreManager& m) { m.UlviraSetLoginCallback(); },
        [](CoreManager& m) { m.gameSystemExchangeData(nullptr); },
        [](CoreManager& m) { m.gameSystemInviteShare(nullptr); },
        [](CoreManager& m) { m.gameSystemInviteAward(nullptr); },
        [](CoreManager& m) { m.gameSystemGiftPanel(nullptr); },
        [](CoreManager& m) { m.gameSystemGiftShare(nullptr); },
        [](CoreManager& m) { m.gameSystemGiftEnter(nullptr); },
        [](CoreManager& m) { m.gameSystemGiftAward(nullptr); },
        [](CoreManager& m) { m.gameSystemUpdateWxInfo(nullptr); },
        [](CoreManager& m) { m.gameSystemGetRankConfig(nullptr); },
        [](CoreManager& m) { m.gameSystemUpdateRankScore(nullptr); },
        [](CoreManager& m) { m.gameSystemGetRankList(nullptr); },
        [](CoreManager& m) { m.gameSystemLockLogin(nullptr); },
        [](CoreManager& m) { m.GetServerTime(nullptr); },
    };
    // Has the manager created before the records are cleared, so that a call made during its
    // creation could not be mistaken for one made by the operations below.
    Core();
    layer.ClearCalls();
    for (const auto& call : calls) call(Core());
    // The whole record is checked and not one method by name, so a call under any name fails the
    // test.
    EXPECT_TRUE(layer.Calls().empty());
}

// The answers are set on the simulated device and read back through the manager, which turns
// Java's values into the types the game uses: texts, flags, numbers and an enumeration.
TEST_F(CoreOperationsTest, AnswersComeBackConverted) {
    // A reference to the layer's own table, so what is put in here, even between two calls, is
    // what the next call gets.
    auto& answers = layer.Profile().answers;
    // The channel is a field of the profile and has no entry among the answers.
    layer.Profile().channel = "vivo";
    answers.insert_or_assign("getAppid", JavaValue("app-1"));
    answers.insert_or_assign("getAuditSwitch", JavaValue::Bool(true));
    answers.insert_or_assign("getNetState", JavaValue::Int(3));
    answers.insert_or_assign("getIsHarmonyOs", JavaValue::Int(1));
    answers.insert_or_assign("openDeepLink", JavaValue::Int(1));
    answers.insert_or_assign("openZfbDp", JavaValue::Int(2));
    answers.insert_or_assign("getQuestionResState", JavaValue::Int(2));
    EXPECT_EQ(Core().GetChannel(), "vivo");
    EXPECT_EQ(Core().GetAppid(), "app-1");
    EXPECT_EQ(Core().GetImei(), "") << "a Java null is an empty text";
    EXPECT_TRUE(Core().GetAuditSwitch());
    EXPECT_EQ(Core().GetNetState(), 3);
    EXPECT_TRUE(Core().GetIsHarmonyOs());
    EXPECT_TRUE(Core().openDeepLink("u"));
    EXPECT_FALSE(Core().openZfbDp()) << "only 1 counts as opened";
    // The state comes from Java as a number, and 2 is the one that stands for Loaded.
    EXPECT_EQ(Core().getQuestionResState(), Zq::SurveyResState::Loaded);
    // Replaces the answer after a first call has returned true. The false below shows two things:
    // that 2 does not count as yes, and that the earlier result is not kept but asked for again.
    answers.insert_or_assign("getIsHarmonyOs", JavaValue::Int(2));
    EXPECT_FALSE(Core().GetIsHarmonyOs());
}

// The value is looked for in the element named after the current channel. Several elements of that
// name are all searched, so a key in the second <vivo> is found, while one under <oppo> is not
// used for vivo. Text inside nested elements is joined: a<b>c</b> reads as "ac". An absent or
// malformed file gives an empty text and no exception.
TEST_F(CoreOperationsTest, GameConfigXmlIsReadUnderTheChannelsElementAndNeverFails) {
    struct Case {
        const char* channel;
        const char* xml;  // null: no such asset
        const char* key;
        const char* expected;
    } cases[] = {
        {"vivo", "<root><vivo><hbsh>1</hbsh></vivo></root>", "hbsh", "1"},
        {"vivo", "<root><vivo><a>x</a></vivo><vivo><hbsh>2</hbsh></vivo></root>", "hbsh", "2"},
        {"vivo", "<root><oppo><hbsh>1</hbsh></oppo></root>", "hbsh", ""},
        {"vivo", "<root><vivo><hbsh>a<b>c</b></hbsh></vivo></root>", "hbsh", "ac"},
        {"vivo", nullptr, "hbsh", ""},
        {"vivo", "<root><vivo><hbsh>1</hbsh></root>", "hbsh", ""},  // malformed: no end tag for vivo
        {"vivo", "not xml at all <", "hbsh", ""},
    };
    for (const Case& c : cases) {
        layer.Profile().channel = c.channel;
        // Empties the assets before the row's own file is added; otherwise the row without a file
        // would read the one left by the row before it.
        layer.Profile().assets = {};
        if (c.xml) layer.Profile().assets.insert_or_assign("GameConfig.xml", c.xml);
        std::string value;
        // The call sits inside the check, so an exception fails this row and the loop goes on to
        // the others. The value is declared outside because the next check needs it.
        EXPECT_NO_THROW(value = Core().getGameConfigXmlByKey(c.key)) << (c.xml ? c.xml : "(none)");
        EXPECT_EQ(value, c.expected) << (c.xml ? c.xml : "(none)");
    }
    // Looked for once after all rows: it shows that an unreadable file leaves a trace in the log,
    // though not which row wrote it.
    EXPECT_TRUE(Logged("GameConfig.xml cannot be read"));
}

TEST_F(CoreOperationsTest, LaunchOptionsKeepEveryValueWhole) {
    struct Case {
        const char* text;
        TextMap expected;
    } cases[] = {
        {"", {}},
        {"{}", {}},
        {R"({"k":"v"})", {{"k", "v"}}},
        {R"({"a":"1","b":"2"})", {{"a", "1"}, {"b", "2"}}},
        {R"({"url":"https://example.org/a?x=1,2","n":5})", {{"url", "https://example.org/a?x=1,2"}, {"n", "5"}}},
        {"{a:1,b:2}", {{"a", "1"}, {"b", "2"}}},         // the older unquoted form
        {"{a:1,broken,c:3}", {{"a", "1"}, {"c", "3"}}},  // a piece without ':' is skipped, not fatal
        {"{link:http://h/p}", {{"link", "http://h/p"}}},
    };
    for (const Case& c : cases) {
        // The same manager serves all rows, so each one replaces the answer before asking; options
        // remembered from an earlier row would fail the comparison.
        layer.Profile().answers.insert_or_assign("getLaunchOption", JavaValue(c.text));
        TextMap options;
        EXPECT_NO_THROW(options = Core().GetLaunchOption()) << c.text;
        // Both sides are copied into vectors of pairs and so compared entry by entry in the order
        // they are walked, keys as well as values.
        EXPECT_EQ(std::vector(options.begin(), options.end()), std::vector(c.expected.begin(), c.expected.end()))
            << c.text;
    }
}

// Two channels count as overseas under different rules. GooglePlay does so even with the country
// CN; AppleOverSea does with US but not with CN. For vivo the country makes no difference to the
// answer: US alone does not make it overseas.
TEST_F(CoreOperationsTest, OverseasChannels) {
    struct Case {
        const char* channel;
        const char* country;
        bool overseas;
    } cases[] = {
        {"GooglePlay", "CN", true},
        {"AppleOverSea", "US", true},
        {"AppleOverSea", "CN", false},
        {"vivo", "US", false},
    };
    for (const Case& c : cases) {
        // Channel and country are both set before the question, since the answer can depend on the
        // pair, as the two AppleOverSea rows show.
        layer.Profile().channel = c.channel;
        layer.Profile().country = c.country;
        EXPECT_EQ(Core().IsOverSea(), c.overseas) << c.channel << " " << c.country;
    }
}

// The report is built from the orders the manager keeps from the last points message, so the test
// goes through the whole path: no orders, orders received, report sent. The second order's id is
// chosen to contain quotes, which would change the structure of the report if ids were pasted into
// the text as they are.
TEST_F(CoreOperationsTest, APointsReportIsWrittenWithTheJsonWriter) {
    Core().ReportIntegralAll(nullptr);
    EXPECT_EQ(CallCount("reportIntegral"), 0u) << "nothing to report before any order arrived";

    // The callback does nothing because the orders are read from the manager below; the request is
    // made so that the message has somebody to answer.
    Core().GetIntegralData([](const std::vector<Zq::OrdertListItem>&) {});
    // Once parsed, the second id reads B","status":"9. Pasted between quotes unescaped, it would
    // end the id after B and add a status of 9 to the entry.
    Receive(
        "CoreManager", "GetIntegralDataCallBack",
        R"(1#{"ordertList":[{"orderId":"A1","productId":"p","quantity":1},{"orderId":"B\",\"status\":\"9","quantity":2}]})");
    // Without stored orders the report would not be sent, as checked at the start, and there would
    // be no call to read below, so the test stops here.
    ASSERT_TRUE(Core().order());
    Core().ReportIntegralAll(nullptr);
    // Takes the argument's own text, without the quotes that the printed records put around it, so
    // that it can be parsed as JSON.
    const std::string text = layer.LastCall("reportIntegral")->args[0].Text();
    // The first 32 characters are the whole first entry, the comma and the brace that opens the
    // second. They fix the exact form for plain ids: id and status alone, with no product and no
    // quantity. The status is "2" although the quantity is 1, so it is not taken from there.
    EXPECT_EQ(text.substr(0, 32), R"([{"orderId":"A1","status":"2"},{)") << "plain ids as before";
    auto parsed = Orvane::Libs::JSON::JSONNode::Parse(text);
    // The second entry is read next, so the test cannot go on without it.
    ASSERT_EQ(parsed->Count(), 2);
    EXPECT_EQ((*parsed)[1]["orderId"].Value(), R"(B","status":"9)") << "a quote stays inside its id";
    EXPECT_EQ((*parsed)[1]["status"].Value(), "2");
}

// The body and the policy travel as texts that hold JSON with its quotes escaped once more, and
// the receiving side has to undo both steps. The title contains quotes to make the two levels
// visible.
TEST_F(CoreOperationsTest, APushSubscriptionPassesItsRecordsAsEscapedJson) {
    Zq::PushBody body;
    body.msg.title = "Hi \"you\"";
    body.extra.insert_or_assign("k", "v");
    Zq::PushPolicy policy;
    // The one policy field that is set, and the only one that appears in the text checked below.
    // The body behaves differently: its unset subtitle, body and img are written as empty texts.
    policy.start_time = "2026-07-01T12:00:00+08:00";
    Core().PushSubscribe(7, body, policy, nullptr);
    const auto call = layer.LastCall("pushSubscribe");
    ASSERT_TRUE(call);
    EXPECT_EQ(call->args[0].Text(), "7");
    // Writing the title as JSON turns its quote into \" and the second pass escapes both of those
    // characters again, which gives \\\" in the result. The quotes that belong to the JSON itself
    // pass through the second step alone and end as \". The raw literal shows these backslashes
    // exactly as they are sent.
    EXPECT_EQ(
        call->args[1].Text(),
        R"({\"msg\":{\"title\":\"Hi \\\"you\\\"\",\"subtitle\":\"\",\"body\":\"\",\"img\":\"\"},\"extra\":{\"k\":\"v\"}})");
    EXPECT_EQ(call->args[2].Text(), R"({\"start_time\":\"2026-07-01T12:00:00+08:00\"})");
}

// Both operations get JSON from Java and return a record, and both have to return something usable
// before any answer has been set.
TEST_F(CoreOperationsTest, SafeAreaAndUpdateInformation) {
    // With no answer set, the area is zero on all four sides.
    EXPECT_EQ(Core().GetScreenSafeRect().ToString(), R"({"left":0,"top":0,"right":0,"bottom":0})");
    layer.Profile().answers.insert_or_assign("getScreenSafeRect",
                                             JavaValue(R"({"left":10,"top":80,"right":1070,"bottom":1900})"));
    const Zq::SafeArea area = Core().GetScreenSafeRect();
    EXPECT_EQ(area.top, 80);
    EXPECT_EQ(area.right, 1070);

    // Without an answer from Java there is nothing to update to, so a caller may ask without
    // checking first whether information has come.
    EXPECT_FALSE(Core().GetUpdateInfo().CanUpdate());
    // All values are texts here, the flag included: "2" has to be read as the optional update,
    // which still counts as one that can be installed. The spaces around the version must not get
    // in the way of that.
    layer.Profile().answers.insert_or_assign(
        "getUpdateInfo", JavaValue(R"({"server":"s1","flag":"2","version":" 1.2 ","downurl":"https://d/x.apk"})"));
    const Zq::UpdateInfo info = Core().GetUpdateInfo();
    EXPECT_EQ(info.UpdateFlag(), Zq::UpdateFlags::Optional);
    EXPECT_TRUE(info.CanUpdate());
    EXPECT_EQ(info.GetDownurl(), "https://d/x.apk");
    // The log line ends with the server field of the answer, s1 here.
    EXPECT_TRUE(Logged("ApkUpdate UpdateInfo info = s1"));
}

}  // namespace
