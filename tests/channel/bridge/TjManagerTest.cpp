// Statistics: every event reaches its Java method; JSON texts stay well formed whatever the values hold.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "channel/bridge/tj/TjManager.h"
#include "platform/json/JSON.h"
#include "tests/channel/bridge/ChannelFixture.h"

namespace {

using bridgetest::ChannelTest;
using platform::JavaValue;
using Zq::TextMap;
using Zq::TjManager;
using Zq::ValueMap;

using TjManagerTest = ChannelTest;

TEST_F(TjManagerTest, EachEventCallsItsJavaMethod) {
    // The two map kinds are written differently: TextMap values are all quoted, while ValueMap
    // values keep their type, so 3 and true appear bare.
    const TextMap texts{{"a", "1"}, {"b", "2"}};
    const ValueMap values{{"n", JavaValue::Int(3)}, {"on", JavaValue::Bool(true)}, {"s", JavaValue("x")}};
    // One row per call form. A map passed as an argument shows as plain JSON in args, but methods
    // that take a ready JSON text receive one string, so its inner quotes show escaped.
    struct Case {
        // Some rows capture the maps above by reference, so the table must not outlive them.
        std::function<void(TjManager&)> call;
        const char* method;
        const char* args;
    } cases[] = {
        {[](TjManager& m) { m.TJCustomEvent("app_loading_show"); }, "TJCustomEvent", "\"app_loading_show\""},
        {[](TjManager& m) { m.TJCustomEvent("Daily", "-1"); }, "TJCustomEvent", R"("Daily", "-1")"},
        {[&](TjManager& m) { m.TJCustomEvent("shop", texts); }, "TJCustomEvent", R"("shop", {"a":"1","b":"2"})"},
        {[&](TjManager& m) { m.TJCustomEvent("shop", values); }, "TJCustomEvent",
         R"("shop", {"n":3,"on":true,"s":"x"})"},
        {[&](TjManager& m) { m.TJEventValue("e", texts, 30); }, "TJEventValue", R"("e", {"a":"1","b":"2"}, 30)"},
        {[&](TjManager& m) { m.TJEventValue("e", values, 5); }, "TJEventValue", R"("e", {"n":3,"on":true,"s":"x"}, 5)"},
        {[](TjManager& m) { m.StartLevel("L_1"); }, "startLevel", "\"L_1\""},
        {[](TjManager& m) { m.FinishLevel("L_1", "1"); }, "finishLevel", R"("L_1", "1")"},
        {[](TjManager& m) { m.FailLevel("L_3", "4"); }, "failLevel", R"("L_3", "4")"},
        {[](TjManager& m) { m.onPageStart("shop"); }, "onPageStart", "\"shop\""},
        {[](TjManager& m) { m.onPageEnd("shop"); }, "onPageEnd", "\"shop\""},
        {[](TjManager& m) { m.SetTjLevelId("L_3"); }, "setTjParameter", R"("{\"level_id\":\"L_3\"}")"},
        {[](TjManager& m) { m.SetTjActivityProgress(R"([{"id":1}])"); }, "setTjParameter",
         R"("{\"activities\":[{\"id\":1}]}")"},
        {[&](TjManager& m) { m.SetTjArtifact(texts); }, "setTrackArtifact", R"("{\"a\":\"1\",\"b\":\"2\"}")"},
        {[](TjManager& m) { m.SetCommonParameter({}); }, "setCommonParameter", R"("{}")"},
        {[&](TjManager& m) { m.SetCommonParameter(texts); }, "setCommonParameter", R"("{\"a\":\"1\",\"b\":\"2\"}")"},
        {[](TjManager& m) { m.SetALiYunUpData("d"); }, "setALiYunUpData", "\"d\""},
    };
    for (const Case& c : cases) {
        // Several rows share a Java method, TJCustomEvent for one, so without clearing, the count
        // of 1 would fail from its second row on.
        layer.ClearCalls();
        c.call(TjManager::Instance());
        EXPECT_EQ(CallCount(c.method), 1u) << c.method;
        EXPECT_EQ(LastArgs(c.method), c.args) << c.method;
    }
    EXPECT_TRUE(Logged("TJ: SetTjArtifact = {\"a\":\"1\",\"b\":\"2\"}"));
}

TEST_F(TjManagerTest, QuotesAndBackslashesStayInsideTheirStrings) {
    // Pasted between quotes unescaped, the first value would close its string early and add a
    // member: "v","injected":"1". The path holds a single backslash, which JSON needs doubled.
    const TextMap tricky{{"k\"ey", "v\",\"injected\":\"1"}, {"path", "C:\\dir"}};
    TjManager::Instance().SetCommonParameter(tricky);
    TjManager::Instance().SetTjArtifact(tricky);
    // Unescaped, this id would give {"level_id":"L_1","x":"2"}, two members instead of one.
    TjManager::Instance().SetTjLevelId("L_1\",\"x\":\"2");
    for (const char* method : {"setCommonParameter", "setTrackArtifact"}) {
        // Parses the argument's own text, not the LastArgs form, which adds a further layer of
        // quotes and escapes. Reading it back tests the meaning, whatever escape style the writer
        // picks.
        auto parsed = Orvane::Libs::JSON::JSONNode::Parse(layer.LastCall(method)->args[0].Text());
        EXPECT_EQ(parsed->Keys(), (std::vector<std::string>{"k\"ey", "path"})) << method << ": no member injected";
        EXPECT_EQ((*parsed)["path"].Value(), "C:\\dir");
    }
    auto level = Orvane::Libs::JSON::JSONNode::Parse(layer.LastCall("setTjParameter")->args[0].Text());
    EXPECT_EQ(level->Keys(), std::vector<std::string>{"level_id"});
    // The awkward id must come back whole, so dropping the quotes to keep the JSON valid would
    // fail too.
    EXPECT_EQ((*level)["level_id"].Value(), "L_1\",\"x\":\"2");
}

TEST_F(TjManagerTest, EventsWithoutAnAndroidSideOnlyLog) {
    TjManager& tj = TjManager::Instance();
    // Drops calls made during set-up, so that the count below covers just these nine events.
    layer.ClearCalls();
    tj.SetTjExtraData({{"a", "1"}});
    tj.HyCallFunc("f", "a", "b", "c");
    tj.TjSendShowEvent("e", "v");
    tj.TjSendClickEvent("e", "v");
    tj.TjSendLevelEvent("e", "v");
    tj.TjSendAccountEvent("e", "v");
    tj.TjSendShareEvent("e", "v");
    tj.TjSendTrackingEvent("e", "v");
    tj.TjSendVideoShowEvent("v");
    // An assertion that ends the test, because the next line reads the first call and needs one to
    // be there.
    ASSERT_EQ(layer.Calls().size(), 1u);
    EXPECT_EQ(layer.Calls()[0].method, "d");
    EXPECT_TRUE(Logged("TJ: SetTjExtraData = {\"a\":\"1\"}"));
}

}  // namespace
