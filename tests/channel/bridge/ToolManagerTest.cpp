// Tools: the HTTP POST routine over the platform's client (scripted, and once on the wire), the channel's
// toasts and vibration, and the utility library.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "channel/bridge/tool/ToolManager.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/net/HttpErrors.h"
#include "platform/runtime/Runtime.h"
#include "tests/channel/bridge/ChannelFixture.h"
#include "tests/support/LoopbackServer.h"

namespace {

using bridgetest::ChannelTest;
using platform::HttpErrors;
using platform::ScriptedHttpClient;
using Zq::ToolManager;

// Turns the two-callback request into one text that a table can compare. The scripted client
// answers while frames are stepped, so no network is involved.
class ToolManagerTest : public ChannelTest {
protected:
    // Runs HttpRequest and steps frames until it answers; "ok <body>" or "error <text>".
    std::string Post(const std::string& url, const std::string& params) {
        // Optional, so that "no answer yet" stays distinct from an answer with empty text, which
        // comes out as "error ".
        std::optional<std::string> outcome;
        int answers = 0;
        ToolManager::Instance().HttpRequest(
            url, params,
            [&](const std::string& body) {
                outcome = "ok " + body;
                ++answers;
            },
            [&](const std::string& text) {
                outcome = "error " + text;
                ++answers;
            });
        // Stops at the first answer or after 120 frames, so a request that never answers fails the
        // test instead of hanging it.
        for (int frame = 0; frame < 120 && !outcome; ++frame) host().StepFrames(1);
        // Gives a wrong second callback time to arrive while the locals it writes to by reference
        // still exist; answers would then be 2.
        host().StepFrames(3);
        EXPECT_EQ(answers, 1) << url;
        return outcome.value_or("(no answer)");
    }
};

// Success needs a good status and a body that is not empty: an empty 200 reply goes to the error
// callback with empty text, and a 404 goes there with its body as the text.
TEST_F(ToolManagerTest, APostAnswersExactlyOneCallback) {
    http->Script("https://api.test/game/postLittleGameData", ScriptedHttpClient::Answer::Ok("little"));
    http->Script("https://api.test/qelm/getaward", ScriptedHttpClient::Answer::Ok("award"));
    http->Script("https://api.test/empty", ScriptedHttpClient::Answer::Ok(""));
    http->Script("https://api.test/missing", ScriptedHttpClient::Answer::Status(404, "not here"));
    // The content type follows the address: the postLittleGameData row is sent as a raw byte
    // stream, the other sent rows as a form.
    struct Case {
        const char* url;
        const char* outcome;
        const char* contentType;  // null: nothing sent
    } cases[] = {
        {"https://api.test/game/postLittleGameData", "ok little", "application/octet-stream"},
        {"https://api.test/qelm/getaward", "ok award", "application/x-www-form-urlencoded"},
        {"https://api.test/empty", "error ", "application/x-www-form-urlencoded"},
        {"https://api.test/missing", "error not here", "application/x-www-form-urlencoded"},
        {"https://unscripted.test/x", "error Cannot resolve destination host", "application/x-www-form-urlencoded"},
        {"http://plain.example.org/x", "error Plain HTTP is allowed only to a loopback host", nullptr},
    };
    for (const Case& c : cases) {
        // Keeps Requests()[0] below the request of the current row.
        http->ClearRequests();
        EXPECT_EQ(Post(c.url, "a=1&b=2"), c.outcome) << c.url;
        // Holds for the failing rows too: the client lists a request even when the host is unknown
        // or plain HTTP is refused.
        ASSERT_EQ(http->Requests().size(), 1u) << c.url;
        const platform::HttpRequest& sent = http->Requests()[0];
        EXPECT_EQ(sent.method, platform::HttpMethod::Post);
        // The refused plain HTTP row has no content type to compare, so for it the check ends with
        // the method.
        if (c.contentType) {
            EXPECT_EQ(sent.contentType, c.contentType) << c.url;
            EXPECT_EQ(sent.BodyText(), "a=1&b=2");
        }
    }
}

TEST_F(ToolManagerTest, TheLogNamesTheAddressAndSizesButNeverTheBodies) {
    // The number sits in the query as well as in the parameters, so the log has to cut the address
    // at "?" besides leaving out the bodies.
    http->Script("https://reward.test/qelm/checkaward?imei=86000012345",
                 ScriptedHttpClient::Answer::Ok(R"({"token":"REPLYTOKEN77"})"));
    EXPECT_EQ(Post("https://reward.test/qelm/checkaward?imei=86000012345", "imei=86000012345&sign=SIGNATURE99"),
              R"(ok {"token":"REPLYTOKEN77"})");
    // One text for each place a value could leak from: the address, the posted parameters and the
    // reply.
    for (const char* secret : {"86000012345", "SIGNATURE99", "REPLYTOKEN77"}) EXPECT_FALSE(Logged(secret)) << secret;
    EXPECT_TRUE(
        Logged("HttpRequest: HttpRequest url = https://reward.test/qelm/checkaward?...     requestParams: 33 bytes"));
    // Sizes are those of the whole texts: the parameters above are 33 characters and the reply,
    // braces and quotes included, is 24.
    EXPECT_TRUE(Logged("HttpRequest responseCode:200   response: 24 bytes"));
    // A failure of the connection itself, with no status from a server, which is why the log line
    // says isHttpError: False.
    http->Script("https://reward.test/down", ScriptedHttpClient::Answer::Failure(std::string(HttpErrors::Timeout)));
    // The outcome text is ignored here because the log line is what matters; Post still checks
    // that exactly one callback ran.
    Post("https://reward.test/down", "x");
    EXPECT_TRUE(Logged("HttpRequest NetworkError response: Request timeout, isHttpError: False"));
}

// The same routine over the real client (TLS verified, plain http only to loopback), against a server on this
// machine.
class ToolManagerWireTest : public platform::testing::RuntimeFixture {
protected:
    // The client is swapped in the settings handed to the base class, so the runtime starts with
    // the real one and needs no change afterwards.
    ToolManagerWireTest()
        : RuntimeFixture([](const std::filesystem::path& dir) {
              auto settings = DefaultSettings(dir);
              settings.http = std::make_shared<platform::CurlHttpClient>();
              return settings;
          }) {}

    platform::testing::LoopbackServer server;
    // Must stay above current, which refers to it: members are destroyed in reverse order, so the
    // bridge lets go of the layer before the layer ends.
    platform::SimulatedChannelLayer layer{host(), platform::DeviceProfile::Default()};
    platform::JavaBridge::ScopedCurrent current{layer};
};

TEST_F(ToolManagerWireTest, TheContentTypeAndBodyGoOnTheWire) {
    // Echoing the body with a prefix proves in one comparison that the request arrived intact and
    // that the reply came back.
    server.On("POST", "/postLittleGameData", [](const platform::testing::ReceivedRequest& request) {
        platform::testing::LoopbackReply reply;
        reply.body = "got " + request.body;
        return reply;
    });
    std::optional<std::string> outcome;
    ToolManager::Instance().HttpRequest(
        server.Url("/postLittleGameData"), "payload-bytes", [&](const std::string& body) { outcome = body; },
        [&](const std::string& text) { outcome = "error " + text; });
    // Real traffic takes wall-clock time, so the limit is ten seconds and not a number of frames.
    // Frames are stepped meanwhile so that the answer can be delivered, and the short sleep keeps
    // the loop from spinning.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!outcome && std::chrono::steady_clock::now() < deadline) {
        host().StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(outcome.value_or("(no answer)"), "got payload-bytes");
    // Ends the test when nothing arrived, since the next line reads the first request.
    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(server.Requests()[0].Header("Content-Type").value_or(""), "application/octet-stream");
}

TEST_F(ToolManagerTest, DeviceOperationsForwardToTheChannel) {
    ToolManager& tools = ToolManager::Instance();
    tools.ShockPhone();
    tools.ShockPhoneTime(250);
    tools.SetKeyEnable();
    tools.ShowToast("广告尚未准备好");
    EXPECT_EQ(CallCount("shockPhone"), 1u);
    // The L marks a Java long: the bridge picks a method by its argument types, so an int here
    // would be a different signature.
    EXPECT_EQ(LastArgs("shockPhoneTime"), "250L");
    EXPECT_EQ(CallCount("setKeyEnable"), 1u);
    EXPECT_EQ(LastArgs("showToast"), "\"广告尚未准备好\"");
    EXPECT_EQ(tools.HexUnicodeToStr("\\u4e2d"), "") << "no Android implementation";
    // With no request started, the two null callbacks are not needed and the returned handle is
    // invalid.
    EXPECT_FALSE(tools.StreamRequest("https://a", "v", "t", nullptr, nullptr).IsValid());
    // Comes last because it puts the host into its quitting state.
    tools.ApplicationExit();
    EXPECT_TRUE(host().IsQuitting());
}

// Only a complete object counts as JSON here: valid arrays and strings are refused, and so is an
// object with text after it.
TEST(ToolUtilities, JsonTest) {
    struct Case {
        const char* text;
        bool json;
    } cases[] = {
        {"{}", true}, {R"({"a":[1,2]})", true}, {"", false}, {"[1]", false}, {"\"text\"", false},
        {"{", false}, {"{} trailing", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ToolManager::IsJson(c.text), c.json) << c.text;
}

TEST(ToolUtilities, TextSigningAndCiphers) {
    EXPECT_EQ(ToolManager::Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToolManager::Base64Encode("hello"), "aGVsbG8=");

    const Zq::TextMap map{{"b", "2"}, {"a", "quote \" and \\"}};
    // The map keeps the order of insertion, so "b" is written before "a".
    EXPECT_EQ(ToolManager::DictionaryToJson(map), R"({"b":"2","a":"quote \" and \\"})");
    const Zq::TextMap back = ToolManager::StringToDic(ToolManager::DicToString(map));
    // Compared as sequences of pairs, so the round trip must keep the order as well as the escaped
    // quote and backslash.
    EXPECT_EQ(std::vector(back.begin(), back.end()), std::vector(map.begin(), map.end()));
    EXPECT_TRUE(ToolManager::StringToDic("not json").empty());

    // The same pairs in the other order: the signature must not depend on how the caller filled
    // the map.
    const Zq::TextMap reordered{{"a", "quote \" and \\"}, {"b", "2"}};
    EXPECT_EQ(ToolManager::GenSign("key", map), ToolManager::GenSign("key", reordered));
    // Spells out the signed text: the pairs as name=value joined by &, then the secret under the
    // name "key", all hashed with MD5.
    EXPECT_EQ(ToolManager::GenSign("key", {{"a", "1"}}), ToolManager::Md5("a=1&key=key"));
    EXPECT_NE(ToolManager::GenSign("key", map), ToolManager::GenSign("other", map));

    // Key and vector are 16 bytes each. Padding fills the 6 plain bytes up to one 16-byte block,
    // and decryption must take it off again to give back exactly 6.
    const std::vector<uint8_t> key(16, 7), iv(16, 9), plain{'s', 'e', 'c', 'r', 'e', 't'};
    const auto cipher = ToolManager::AesEncrypt(plain, key, iv);
    EXPECT_EQ(cipher.size(), 16u);
    EXPECT_EQ(ToolManager::AesDecrypt(cipher, key, iv), plain);

    const std::string random = ToolManager::GetRandomString(40);
    EXPECT_EQ(random.size(), 40u);
    EXPECT_EQ(random.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
              std::string::npos);
    // Two draws of 40 characters from 62 are practically never equal, so a match means the
    // generator repeats itself.
    EXPECT_NE(random, ToolManager::GetRandomString(40));
    // The two calls undo each other under the same token, which comes second in one and first in
    // the other. Chinese text shows that multi-byte characters survive.
    EXPECT_EQ(ToolManager::StreamResponseString("t", ToolManager::StreamRequestByte("中文", "t")), "中文");
}

}  // namespace
