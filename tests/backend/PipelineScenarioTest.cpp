// A whole run of the backend client over a fresh data folder (SQLite under the key-value store), with the read-only
// files in a temporary folder and both API hosts on a loopback HTTPS server: a signed post from an open session, the
// reply that closes the session, the restart that reads it back, and a server that cannot be reached.
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "backend/Encryption.h"
#include "backend/OrvaneError.h"
#include "backend/RequestHandler.h"
#include "backend/Session.h"
#include "core/data/DataCache.h"
#include "tests/backend/BackendRun.h"

namespace {

using backendtest::Reply;
using Orvane::Libs::JSON::JSONNode;
using Orvane::Services::Backend::Encryption;
using Orvane::Services::Backend::ERROR_STATUS;
using Orvane::Services::Backend::OrvaneError;
using Orvane::Services::Backend::RequestHandler;
using Orvane::Services::Backend::Session;
using Orvane::Services::DevTools::Cache::DataCache;
using platform::testing::ReceivedRequest;

class PipelineScenarioTest : public backendtest::BackendRunFixture {};

TEST_F(PipelineScenarioTest, ASignedPostFromASessionThenAWrongTokenThenARestartThenNoServer) {
    const std::string route = "/signed/shop/product/unlock";
    std::atomic<int> answer = 0;
    server.On("POST", Path(route), [&answer](const ReceivedRequest&) {
        return ++answer == 1 ? Reply(200, R"({"status":1,"data":{"unlocked":"p1"}})")
                             : Reply(200, R"({"status":0,"errors":[{"code":601,"message":"Token expired"}]})");
    });
    Session::Instance().Init(JSONNode::Parse(R"({"id":"u-7","token":"tok-1","now":"2026-07-01T12:00:00+00:00",)"
                                             R"("isAnonymous":false})")
                                 ->AsObject());
    const std::string deviceId = Session::Instance().DeviceId;

    // Through the gate, the settings, the application, the signature and the form, resolved from the envelope.
    auto unlocked = Await(RequestHandler::Post(route, JSONNode::Parse(R"({"product_id":"p1"})")->AsObject()));
    ASSERT_TRUE(unlocked.value) << unlocked.error.value_or("");
    EXPECT_EQ((*(*unlocked.value)->Data)["unlocked"].Value(), "p1");
    const ReceivedRequest sent = server.Requests().at(0);
    EXPECT_EQ(sent.path, "/skyrun/signed/shop/product/unlock");
    const std::string timestamp = sent.Field("timestamp").value_or("");
    EXPECT_TRUE(
        Encryption::CheckEncryption(timestamp + "u-7", sent.Field("signature").value_or(""), std::stod(timestamp)));
    EXPECT_EQ(sent.Field("app_version"), kVersion);
    EXPECT_EQ(sent.Field("token"), "tok-1");

    // The server no longer knows the token: the session closes, and stays closed across a restart.
    auto expired = Await(RequestHandler::Post(route, JSONNode::Parse(R"({"product_id":"p2"})")->AsObject()));
    ASSERT_TRUE(expired.error);
    try {
        std::rethrow_exception(expired.exception);
    } catch (const OrvaneError& e) {
        EXPECT_EQ(e.Code, ERROR_STATUS::WRONG_TOKEN);
        EXPECT_STREQ(e.what(), "Token expired");
    } catch (...) {
        ADD_FAILURE() << "not an OrvaneError: " << *expired.error;
    }
    EXPECT_FALSE(Session::Instance().IsOpen());

    Restart();
    StartWithoutAccount();
    EXPECT_FALSE(Session::Instance().IsOpen());
    EXPECT_FALSE(Session::Instance().Token);
    EXPECT_EQ(Session::Instance().DeviceId, deviceId);
    EXPECT_EQ(Session::Instance().Now, "2026-07-01T12:00:00+00:00");

    // No server listens at the host any more: the client's text, and nothing else changes.
    Session::Instance().Init(JSONNode::Parse(R"({"id":"u-8","token":"tok-2"})")->AsObject());
    const std::string stored = DataCache::GetJSONObject(Session::CACHE_KEY)->ToString();
    platform::testing::ClosedPort closed;
    PointHostsAt("127.0.0.1:" + std::to_string(closed.Port()), "127.0.0.1:" + std::to_string(closed.Port()));
    auto unreachable = Await(RequestHandler::Post(route, JSONNode::Parse(R"({"product_id":"p3"})")->AsObject()));
    EXPECT_EQ(unreachable.error, "Cannot connect to destination host");
    EXPECT_EQ(DataCache::GetJSONObject(Session::CACHE_KEY)->ToString(), stored);
    EXPECT_TRUE(Session::Instance().IsOpen());
    EXPECT_EQ(server.RequestCount(), 2u);
}

}  // namespace
