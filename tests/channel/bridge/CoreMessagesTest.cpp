// Every message the channel layer sends to "CoreManager", well formed, short, long or malformed: it reaches the
// callback its operation left, or it is logged and dropped without ending the frame, and a malformed one leaves
// the callback waiting for a good answer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "channel/bridge/core/CoreManager.h"
#include "tests/channel/bridge/ChannelFixture.h"

namespace {

using bridgetest::ChannelTest;
using Zq::CoreManager;

using Notes = std::vector<std::string>;

// Writes a missing value as the word none, so an expectation such as "false d i none none" tells a
// part that never came from one that came empty, which would leave two spaces side by side.
std::string Opt(const std::optional<std::string>& text) {
    return text ? *text : "none";
}

// One row of the table. The setup runs once, then the payloads go out one by one, and the notes
// gathered over the whole run must equal the expected list in number and order. An empty expected
// list means that no callback may run at all, so a dropped payload shows by its missing note.
struct MessageCase {
    // Becomes the end of the test's name, so gtest needs it to be unique in the table and made of
    // ASCII letters, digits and underscores.
    const char* name;
    // Leaves the callbacks, which write what they get into the notes.
    std::function<void(CoreManager&, Notes&)> setup;
    // Several operations can share one such method, so in many rows it is the start or the shape
    // of the payload that picks the callback.
    const char* method;
    std::vector<std::string> payloads;  // each delivered in a frame of its own
    Notes expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const MessageCase& c, std::ostream* out) {
    *out << c.name;
}

// A failed fetch is an answer too: "0" gives true, while "1" and an empty payload both give false
// instead of leaving the caller waiting.
void Config(CoreManager& m, Notes& n) {
    m.InitGameConfig(1, [&n](bool ok) { n.push_back(ok ? "config true" : "config false"); });
}
// Two parts of the game ask before the first answer: neither may be left waiting.
void ConfigTwice(CoreManager& m, Notes& n) {
    // The row sends "0" and then "1", and both callbacks expect true. The first answer must
    // therefore settle the two requests together; if answers were handed out one by one, the
    // second note would read "second false".
    m.InitGameConfig(1, [&n](bool ok) { n.push_back(ok ? "first true" : "first false"); });
    m.InitGameConfig(1, [&n](bool ok) { n.push_back(ok ? "second true" : "second false"); });
}
// Notes the state as its number, so a code without a translation can be checked as well. The rows
// expect 1, 2, 3, 0 and -1 to arrive as 200, 407, 401, 408 and 406, while 77 stays 77. The message
// is what follows the second '#', with any later ones kept.
void CdKey(CoreManager& m, Notes& n) {
    m.UseCDKey("ABC", [&n](Zq::CDKeyState state, const std::string& key, const std::string& msg) {
        n.push_back("cdkey " + std::to_string(static_cast<int>(state)) + " " + key + " " + msg);
    });
}
// GetIntegralDataCallBack serves several operations, and the number before the first '#' chooses
// between them: 0 is the notice, 1 these points, 2 the report, 3 the product data and 4 the order
// data.
void Points(CoreManager& m, Notes& n) {
    m.GetIntegralData([&n](const std::vector<Zq::OrdertListItem>& orders) {
        // No orders is a valid answer, noted as "points 0", so the first element is read only once
        // the list is known to hold one.
        n.push_back("points " + std::to_string(orders.size()) + (orders.empty() ? "" : " " + orders[0].orderId));
    });
}
// The result arrives as text inside the JSON and reaches the callback as a number: "0" becomes 0,
// and "oops", which is no number, becomes -1 so that the caller still hears of it.
void Report(CoreManager& m, Notes& n) {
    m.SetIntegralReportCallback([&n](int code, const std::string& msg, const std::vector<Zq::OrdertListItem>&) {
        n.push_back("report " + std::to_string(code) + " " + msg);
    });
}
// The info is whatever follows the type, later hashes included: "0#hello#there" gives
// "hello#there".
void Notice(CoreManager& m, Notes& n) {
    m.OpenIntegralActivity([&n](const std::string& info) { n.push_back("notice " + info); });
}
// Leaves two requests waiting under the same action, to show that each answer serves one of them,
// oldest first. Three login answers therefore give two notes, and the third finds nobody waiting.
void TwoQueries(CoreManager& m, Notes& n) {
    for (int i = 1; i <= 2; ++i) {
        // The number is captured by value because the callback runs after the loop has ended; a
        // reference to it would dangle by then.
        m.gameSystemQuery("id", [&n, i](bool ret, const std::string& json) {
            n.push_back("query" + std::to_string(i) + " " + (ret ? "true " : "false ") + json);
        });
    }
}
// One window and two configuration requests share a callback, so the notes show the answers and
// not who got them. Two requests are needed because the row sends queryPopList twice. There "x"
// gives false and "xy" gives true, while for close it is the digit that decides, 1 being true.
void Question(CoreManager& m, Notes& n) {
    auto note = [&n](bool ok, const std::string& info) { n.push_back(std::string(ok ? "true " : "false ") + info); };
    m.openQuestionH5("w", note);
    m.getQuestionWinConfig(note);
    m.getQuestionWinConfig(note);
}
// The flag is true only for the row with all four parts. With one, two or three parts the callback
// still runs, with false and none in place of what is missing, so a failed start is reported and
// not swallowed.
void Ulvira(CoreManager& m, Notes& n) {
    m.UlviraSetInitCallback([&n](bool ok, const std::optional<std::string>& a, const std::optional<std::string>& b,
                                 const std::optional<std::string>& c, const std::optional<std::string>& d) {
        n.push_back(std::string(ok ? "true " : "false ") + Opt(a) + " " + Opt(b) + " " + Opt(c) + " " + Opt(d));
    });
}
// Unlike the two queries, both subscriptions are settled by a single answer: "subscribe#0#ok"
// leaves a note for push1 and one for push2, and the late message after it leaves none.
void Push(CoreManager& m, Notes& n) {
    for (int i = 1; i <= 2; ++i) {
        m.PushSubscribe(i, {}, {}, [&n, i](int code, const std::string& msg) {
            n.push_back("push" + std::to_string(i) + " " + std::to_string(code) + " " + msg);
        });
    }
}
// Both uploads go to the same destination and are answered one at a time. The path in the answer
// is compared with the one asked for: "true#other" ends the first upload as false, and the
// callback is given its own path, dst/a.png.
void Upload(CoreManager& m, Notes& n) {
    for (int i = 1; i <= 2; ++i) {
        m.UpLoadFile("dst/a.png", "a.png", [&n, i](bool ok, const std::string& path) {
            n.push_back("upload" + std::to_string(i) + (ok ? " true " : " false ") + path);
        });
    }
}
// Two operations listen to one message, and the payload's shape decides who is meant: "5" answers
// the level alone, a JSON object the info alone, and an empty payload fails both.
void Levels(CoreManager& m, Notes& n) {
    m.GetAccountLevel([&n](bool ok, const std::string& level) {
        n.push_back(std::string("level ") + (ok ? "true " : "false ") + level);
    });
    // A failed answer brings a null node, so the pointer is tested before its text is taken.
    m.GetAccountInfo([&n](bool ok, const Orvane::Libs::JSON::JSONNodePtr& info) {
        n.push_back(std::string("info ") + (ok ? "true " : "false ") + (info ? info->ToString() : "none"));
    });
}

// Rows ending in ThenGood send a bad payload first and a good one second, which proves that the
// callback survived the bad one. Rows that repeat a good payload show whether the callback is let
// go after one answer, as for the CD key, or kept for more, as for the AB configuration.
const MessageCase kCases[] = {
    {"ConfigFetched", Config, "GetGameConfigCallBack", {"0", "0"}, {"config true"}},
    {"ConfigFailed", Config, "GetGameConfigCallBack", {"1"}, {"config false"}},
    {"ConfigEmpty", Config, "GetGameConfigCallBack", {""}, {"config false"}},
    {"ConfigAskedTwice", ConfigTwice, "GetGameConfigCallBack", {"0", "1"}, {"first true", "second true"}},

    {"CdKeySuccess", CdKey, "CDKeyCallBack", {"ABC#1#ok", "ABC#1#again"}, {"cdkey 200 ABC ok"}},
    {"CdKeyUnused", CdKey, "CDKeyCallBack", {"ABC#-1#x"}, {"cdkey 406 ABC x"}},
    {"CdKeyUnknownCodePassesThrough", CdKey, "CDKeyCallBack", {"ABC#77#m"}, {"cdkey 77 ABC m"}},
    {"CdKeyLongMessageKeepsItsHashes", CdKey, "CDKeyCallBack", {"ABC#0#a#b#c"}, {"cdkey 408 ABC a#b#c"}},
    {"CdKeyShortThenGood", CdKey, "CDKeyCallBack", {"ABC#1", "ABC#2#dup"}, {"cdkey 407 ABC dup"}},
    {"CdKeyNonNumericThenGood", CdKey, "CDKeyCallBack", {"ABC#one#m", "ABC#3#p"}, {"cdkey 401 ABC p"}},

    {"PointsOrders", Points, "GetIntegralDataCallBack", {R"(1#{"ordertList":[{"orderId":"O1"}]})"}, {"points 1 O1"}},
    {"PointsMalformedThenGood",
     Points,
     "GetIntegralDataCallBack",
     {"1#{\"ordertList\":[", R"(1#{"ordertList":[]})"},
     {"points 0"}},
    {"PointsEmptyInfoWaits", Points, "GetIntegralDataCallBack", {"1#", "1#{}"}, {"points 0"}},
    {"PointsWithoutInfoPart", Points, "GetIntegralDataCallBack", {"1"}, {}},
    {"PointsTypeNotANumber", Points, "GetIntegralDataCallBack", {"x#{}"}, {}},
    {"ReportDone", Report, "GetIntegralDataCallBack", {R"(2#{"ret":"0","msg":"ok"})"}, {"report 0 ok"}},
    {"ReportWithoutNumericResultFails",
     Report,
     "GetIntegralDataCallBack",
     {R"(2#{"ret":"oops","msg":"m"})"},
     {"report -1 m"}},
    {"NoticeInfo", Notice, "GetIntegralDataCallBack", {"0#hello#there"}, {"notice hello#there"}},
    {"QueuedByCallType",
     [](CoreManager& m, Notes& n) {
         // The product is asked for first but the order's answer comes first, and each finds its
         // own callback, so the age of a request does not matter across types. The second "3#"
         // message has no request left to answer.
         m.getProductData([&n](const std::string& info) { n.push_back("product " + info); });
         m.getOrderData([&n](const std::string& info) { n.push_back("order " + info); });
     },
     "GetIntegralDataCallBack",
     {"4#o", "3#p", "3#again"},
     {"order o", "product p"}},

    {"OutOrderIdsAllReachTheHeldCallback",
     [](CoreManager& m, Notes& n) {
         // The empty id between A and B is dropped without a note and without costing the callback
         // its place.
         m.SetIntegralOutOrderIdCallback([&n](const std::string& id) { n.push_back("out " + id); });
     },
     "IntegralOutOrderIdCallBack",
     {"A", "", "B"},
     {"out A", "out B"}},

    {"QuestionsByAction",
     Question,
     "GetQuestionDataCallBack",
     {"queryPopList#x", "close#0", "queryPopList#xy"},
     {"false x", "false 0", "true xy"}},
    {"QuestionClosedOpen", Question, "GetQuestionDataCallBack", {"close#1"}, {"true 1"}},
    {"QuestionUnknownActionDropped", Question, "GetQuestionDataCallBack", {"other#xy", "close"}, {}},
    {"SurveyByAction",
     [](CoreManager& m, Notes& n) {
         m.openSurveyH5("w",
                        [&n](bool ok, const std::string& info) { n.push_back(std::string(ok ? "t " : "f ") + info); });
     },
     "GetSurveyDataCallBack",
     {"close#0"},
     {"f 0"}},

    {"ApkUpdate",
     [](CoreManager& m, Notes& n) {
         // Just the first payload may leave a note; had "{}" been passed on as well, a second line
         // with an empty version would follow.
         m.SetApkUpdateInfoCallBack([&n](const Zq::UpdateInfo& info) { n.push_back("update " + info.version); });
     },
     "ApkUpdateCallBack",
     {R"({"flag":"1","version":"2.0","downurl":"https://d"})", "{}"},
     {"update 2.0"}},
    {"ApkUpdateBlankIsNoUpdate",
     [](CoreManager& m, Notes& n) {
         // A blank payload still calls the callback, with information that offers no update, so a
         // caller waiting for the check can go on.
         m.SetApkUpdateInfoCallBack([&n](const Zq::UpdateInfo& info) { n.push_back(info.CanUpdate() ? "yes" : "no"); });
     },
     "ApkUpdateCallBack",
     {"  "},
     {"no"}},

    {"UserDataInOrder",
     TwoQueries,
     "ReportUserDataCallBack",
     {"login#true#{}", "login#false#{}", "login#true#{}"},
     {"query1 true {}", "query2 false {}"}},
    {"UserDataLongJsonKeepsItsHashes",
     TwoQueries,
     "ReportUserDataCallBack",
     {R"(login#true#{"a":"x#y"})"},
     {R"(query1 true {"a":"x#y"})"}},
    {"UserDataWithoutJson", TwoQueries, "ReportUserDataCallBack", {"login#true"}, {"query1 true "}},
    {"UserDataOnlyAnAction",
     TwoQueries,
     "ReportUserDataCallBack",
     {"login", "login#0#not json"},
     {"query1 true not json"}},
    {"UserDataOtherActionDropped", TwoQueries, "ReportUserDataCallBack", {"bind#true#{}"}, {}},

    {"ServerTime",
     [](CoreManager& m, Notes& n) { m.GetServerTime([&n](const std::string& t) { n.push_back("time " + t); }); },
     "DataCallBack",
     {"1782907200", "again"},
     {"time 1782907200"}},

    {"WebGLGameHeld",
     [](CoreManager& m, Notes& n) {
         // One callback hears of both opening and closing, so it has to outlive its first answer,
         // and also "state#x", whose state is not a number and which is dropped.
         m.OpenWebGLGame("u", [&n](Zq::OpenState state, const std::string& info) {
             n.push_back(std::to_string(static_cast<int>(state)) + " " + info);
         });
     },
     "OnOpenWebGLGameCallBack",
     {"1#opened", "state#x", "0#closed"},
     {"1 opened", "0 closed"}},

    {"Permission",
     [](CoreManager& m, Notes& n) {
         // Neither the empty payload nor the JSON that breaks off counts as a refusal: both leave
         // the request waiting, and status 0 in the third one grants it. The list may be empty,
         // hence the test before its first entry is read.
         m.RequestPermission({"CAMERA"}, [&n](bool ok, const Zq::Permission& p) {
             n.push_back(std::string(ok ? "granted " : "refused ") + (p.list.empty() ? "" : p.list[0].permission));
         });
     },
     "RequestPermissionsCallBack",
     {"", "{\"status\":", R"({"status":0,"list":[{"permission":"CAMERA","grantResult":0}]})"},
     {"granted CAMERA"}},

    {"Questionnaire",
     [](CoreManager& m, Notes& n) { m.OpenQuestionnaire("u", [&n](bool ok) { n.push_back(ok ? "done" : "not"); }); },
     "QuestionnaireCallBack",
     {"true", "true"},
     {"done"}},

    {"AccountLevelEmpty", Levels, "AccountLevelCallBack", {""}, {"level false -1", "info false none"}},
    {"AccountLevelNumber", Levels, "AccountLevelCallBack", {"5"}, {"level true 5"}},
    {"AccountInfoJson", Levels, "AccountLevelCallBack", {R"({"vip":2})"}, {R"(info true {"vip":2})"}},
    {"AccountInfoMalformedThenGood",
     Levels,
     "AccountLevelCallBack",
     {R"({"vip":})", R"({"vip":1})"},
     {R"(info true {"vip":1})"}},

    {"PushBothSubscribersHearTheOneAnswer",
     Push,
     "PushCallBack",
     {"subscribe#0#ok", "subscribe#0#late"},
     {"push1 0 ok", "push2 0 ok"}},
    {"PushNonNumericCodeThenGood",
     Push,
     "PushCallBack",
     {"subscribe#x#m", "subscribe#1#m#with#hash"},
     {"push1 1 m#with#hash", "push2 1 m#with#hash"}},
    {"PushShortDropped", Push, "PushCallBack", {"subscribe#0"}, {}},

    {"AbConfigHeld",
     [](CoreManager& m, Notes& n) { m.UlviraGetAbConfig("k", [&n](const std::string& r) { n.push_back("ab " + r); }); },
     "AbConfigCallBack",
     {"A", "B"},
     {"ab A", "ab B"}},

    {"UlviraFourIds", Ulvira, "UlviraInitCallBack", {"d#i#s#u", "d#i#s#u"}, {"true d i s u"}},
    {"UlviraTwoParts", Ulvira, "UlviraInitCallBack", {"d#i"}, {"false d i none none"}},
    {"UlviraOnePartIsAnswered", Ulvira, "UlviraInitCallBack", {"error"}, {"false error none none none"}},
    {"UlviraThreePartsAreAnswered", Ulvira, "UlviraInitCallBack", {"d#i#s"}, {"false d i s none"}},

    {"UploadChained",
     Upload,
     "UploadFileCallBack",
     {"true#dst/a.png", "true#dst/a.png"},
     {"upload1 true dst/a.png", "upload2 true dst/a.png"}},
    {"UploadFailedAndOtherPath",
     Upload,
     "UploadFileCallBack",
     {"true#other", "false#dst/a.png"},
     {"upload1 false dst/a.png", "upload2 false dst/a.png"}},

    {"BoxEventsByNameOrNumber",
     [](CoreManager& m, Notes& n) {
         // An event may be named or numbered: "BoxShow" and "2" both arrive as 2, and "BoxAdShow"
         // as 7. The unknown name Foo and the number 9 are dropped.
         m.SetBoxCallBack([&n](Zq::BoxEventType e, const std::string& info) {
             n.push_back(std::to_string(static_cast<int>(e)) + " " + info);
         });
     },
     "BoxRewardCallBack",
     {"BoxShow#x", "2#y", "Foo#z", "9#w", "BoxAdShow#a#b"},
     {"2 x", "2 y", "7 a#b"}},
};

class CoreMessageTest : public ChannelTest, public ::testing::WithParamInterface<MessageCase> {};

// The setup comes before the messages because an answer that nobody waits for is dropped. A second
// message follows each payload in the same frame and makes the manager call setSceneName; if the
// payload's handler had ended the frame, that call would be missing.
TEST_P(CoreMessageTest, ReachesItsCallbackOrIsDroppedWithoutEndingTheFrame) {
    const MessageCase& c = GetParam();
    Notes notes;
    c.setup(CoreManager::Instance(), notes);
    for (const std::string& payload : c.payloads) {
        layer.Send("CoreManager", c.method, payload);
        layer.Send("CoreManager", "GetSceneNameCallBack", "");  // later in the same frame
        // Counted before the frame runs, because the records pile up from payload to payload and
        // only this frame's call is of interest.
        const size_t scenesAsked = CallCount("setSceneName");
        host().StepFrames(1);
        EXPECT_EQ(CallCount("setSceneName"), scenesAsked + 1) << "the frame went on after " << payload;
    }
    EXPECT_EQ(notes, c.expected);
}

// The row's name ends the test's full name, so a single row can be picked with a gtest filter such
// as *ConfigFetched.
INSTANTIATE_TEST_SUITE_P(Messages, CoreMessageTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<MessageCase>& info) { return info.param.name; });

using CoreSecretsTest = ChannelTest;

// Each payload carries a marker of its own, so a failure names the secret that leaked. All
// requests are made first, because the messages need their callbacks in place, and the log is
// searched once everything has been delivered.
TEST_F(CoreSecretsTest, KeysLoginDataRedeemCodesAndDeviceIdsNeverReachTheLog) {
    CoreManager& core = CoreManager::Instance();
    std::vector<std::string> got;
    // Shared by the three requests, so the entries follow the order of the answers: aes, then
    // login, then bind.
    auto keep = [&got](bool, const std::string& json) { got.push_back(json); };
    core.gameSystemFlushAesKey(keep);
    core.gameSystemLogin("pw", "", "", 0, 0, 0, 0, std::string(), "", "", "", keep);
    core.gameSystemBind("id", "acc", "654321", "", "", 4, keep);
    core.UseCDKey("REDEEM-CODE-7788", [](Zq::CDKeyState, const std::string&, const std::string&) {});
    core.UlviraSetInitCallback([](bool, auto&&...) {});

    Receive("CoreManager", "ReportUserDataCallBack", R"(aes#true#{"key":"AESKEY0123456789"})");
    Receive("CoreManager", "ReportUserDataCallBack", R"(login#true#{"token":"LOGINTOKEN42"})");
    Receive("CoreManager", "ReportUserDataCallBack", R"(bind#true#{"verify":"BINDSECRET9"})");
    Receive("CoreManager", "CDKeyCallBack", "REDEEM-CODE-7788#1#ok");
    Receive("CoreManager", "UlviraInitCallBack", "DEVICEID-A1#INSTALL-B2#SESSION-C3#USER-D4");

    // Stops the test here if an answer is missing, since the first entry is read next.
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], R"({"key":"AESKEY0123456789"})") << "the caller still gets it";
    // Most of these are just the start of the value sent, so a log line that cuts a secret short
    // is still caught.
    for (const char* secret :
         {"AESKEY", "LOGINTOKEN", "BINDSECRET", "REDEEM-CODE", "DEVICEID-A1", "INSTALL-B2", "SESSION-C3", "USER-D4"}) {
        EXPECT_FALSE(Logged(secret)) << secret;
    }
    // These lines must be present, which shows that the messages were logged with their secrets
    // left out and that the checks above did not pass on an empty log. For the redeem code the
    // mask keeps the last two characters, 88.
    EXPECT_TRUE(Logged("CoreManager GameParam ReportUserDataCallBack action = aes flag = true"));
    EXPECT_TRUE(Logged("CoreManager CDKey param = ***88#1#ok"));
    EXPECT_TRUE(Logged("UlviraInitCallBack _initCallback 初始化成功"));
}

// The answer "plain" cannot be parsed as JSON. That is worth a log line but no reason to drop it,
// so the caller must still be called.
TEST_F(CoreSecretsTest, AReportThatIsNotJsonIsLoggedPlainlyAndStillAnswered) {
    bool answered = false;
    CoreManager::Instance().GetReportUserData("o", [&answered](bool, const std::string&) { answered = true; });
    Receive("CoreManager", "ReportUserDataCallBack", "getinfo#true#plain");
    EXPECT_TRUE(answered);
    EXPECT_TRUE(Logged("CoreManager GameParam ReportUserDataCallBack 返回的数据非json格式"));
}

TEST_F(CoreSecretsTest, TheSceneNameGoesBackOnRequest) {
    host().Scenes().AddToBuild(0, "Game", [](platform::Scene&) {});
    host().Scenes().LoadScene(0);
    // The result is not used; the call makes sure the manager exists before a message addressed to
    // it is delivered.
    CoreManager::Instance();
    Receive("CoreManager", "GetSceneNameCallBack", "");
    // The records show texts in quotes, so the expected argument holds them too.
    EXPECT_EQ(LastArgs("setSceneName"), "\"Game\"");
    EXPECT_TRUE(Logged("scene name = Game"));
}

}  // namespace
