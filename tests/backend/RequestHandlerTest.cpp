// The request pipeline against a loopback HTTPS server that the client verifies: the form it sends, how replies
// settle the caller's promise, and the back-office posts.
#include "backend/RequestHandler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "backend/Encryption.h"
#include "backend/MemberController.h"
#include "backend/Session.h"
#include "core/web/WebRequest.h"
#include "platform/log/Log.h"
#include "platform/net/ScriptedHttpClient.h"
#include "tests/backend/BackendRun.h"

namespace {

using namespace std::chrono_literals;
using backendtest::Reply;
using Orvane::Libs::JSON::JSONNode;
using Orvane::Libs::JSON::JSONObject;
using Orvane::Libs::JSON::JSONObjectPtr;
using Orvane::Services::Backend::APIResponsePtr;
using Orvane::Services::Backend::Encryption;
using Orvane::Services::Backend::ERROR_STATUS;
using Orvane::Services::Backend::MemberController;
using Orvane::Services::Backend::OrvaneError;
using Orvane::Services::Backend::RequestHandler;
using Orvane::Services::Backend::Session;
using Orvane::Tools::Web::WebRequest;
using platform::testing::HeaderList;
using platform::testing::LoopbackReply;
using platform::testing::LoopbackServer;
using platform::testing::ReceivedRequest;
using ENVIRONMENT = RequestHandler::ENVIRONMENT;

JSONObjectPtr Object(const std::string& text) {
    return JSONNode::Parse(text)->AsObject();
}

std::vector<std::string> Names(const HeaderList& fields) {
    std::vector<std::string> names;
    for (const auto& field : fields) names.push_back(field.first);
    return names;
}

// The code an OrvaneError rejection carries, or nothing for a plain error.
std::optional<ERROR_STATUS> CodeOf(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const OrvaneError& e) {
        return e.Code;
    } catch (...) {
    }
    return std::nullopt;
}

class RequestHandlerTest : public backendtest::BackendRunFixture {
protected:
    RequestHandlerTest() : BackendRunFixture(R"([{"environment":"PRODUCTION","requestTimeout":2000}])") {}

    void OpenSession(const std::string& json) { Session::Instance().Init(Object(json)); }

    void AnswerAt(const std::string& route, LoopbackReply reply) {
        server.On("POST", Path(route), [reply](const ReceivedRequest&) { return reply; });
    }

    ReceivedRequest LastRequest() const {
        auto requests = server.Requests();
        EXPECT_FALSE(requests.empty());
        return requests.empty() ? ReceivedRequest{} : requests.back();
    }
};

TEST_F(RequestHandlerTest, TheFormCarriesTheCallersKeysThenTheSignatureThenTheCommonFields) {
    runtime->GetDevice().SetLanguage("fr");
    const std::string device = Session::Instance().DeviceId;
    struct Case {
        const char* what;
        std::string route;
        std::string parameters;
        std::string session;  // empty: none
        std::vector<std::string> fields;
        std::string language = "fr";
    };
    const Case cases[] = {
        {"a plain route without an account",
         "/user/get/profile",
         R"({"a":"1","n":2})",
         "",
         {"a", "n", "deviceId", "app_version", "language", "device"}},
        {"a signed route with an account",
         "/signed/shop/product/unlock",
         R"({"product_id":"p1"})",
         R"({"id":"u-7","token":"tok-1"})",
         {"product_id", "signature", "timestamp", "deviceId", "app_version", "language", "device", "id", "token"}},
        {"a caller's common keys are replaced where they stand",
         "/user/get/profile",
         R"({"device":"ios","x":1,"deviceId":"forged","token":"forged"})",
         R"({"id":"u-7","token":"tok-1"})",
         {"device", "x", "deviceId", "token", "app_version", "language", "id"}},
        {"an empty token is not sent",
         "/user/get/profile",
         "{}",
         R"({"id":"u-7","token":""})",
         {"deviceId", "app_version", "language", "device", "id"}},
    };
    for (const Case& c : cases) {
        if (!c.session.empty()) OpenSession(c.session);
        AnswerAt(c.route, Reply(200, R"({"status":1})"));
        auto outcome = Await(RequestHandler::Post(c.route, Object(c.parameters)));
        ASSERT_TRUE(outcome.value) << c.what << ": " << outcome.error.value_or("");
        const ReceivedRequest received = LastRequest();
        EXPECT_EQ(received.path, Path(c.route)) << c.what;
        EXPECT_EQ(Names(received.fields), c.fields) << c.what;
        EXPECT_EQ(received.Field("deviceId"), device) << c.what;
        EXPECT_EQ(received.Field("device"), "android") << c.what;
        EXPECT_EQ(received.Field("app_version"), kVersion) << c.what;
        EXPECT_EQ(received.Field("language"), c.language) << c.what;
        if (received.Field("signature")) {
            const std::string timestamp = received.Field("timestamp").value_or("");
            EXPECT_EQ(timestamp.size(), 13u) << "whole milliseconds as a number";
            EXPECT_TRUE(
                Encryption::CheckEncryption(timestamp + "u-7", *received.Field("signature"), std::stod(timestamp)))
                << "the timestamp's digits followed by the user id";
        }
        if (!c.session.empty()) Session::Instance().Close();
    }
}

TEST_F(RequestHandlerTest, ASignedRouteWithoutAnAccountSignsTheTimestampAlone) {
    AnswerAt("/signed/x", Reply(200, R"({"status":1})"));
    auto outcome = Await(RequestHandler::Post("/signed/x"));
    ASSERT_TRUE(outcome.value) << outcome.error.value_or("");
    const ReceivedRequest received = LastRequest();
    const std::string timestamp = received.Field("timestamp").value_or("");
    EXPECT_EQ(received.Field("signature"), Encryption::Encrypt(timestamp, std::stod(timestamp)));
    EXPECT_FALSE(received.Field("id"));
}

TEST_F(RequestHandlerTest, EveryReplySettlesThePromiseAndOnly601TouchesTheSession) {
    LoopbackReply redirect = Reply(302, R"({"status":1})");
    redirect.headers = {{"Location", "https://127.0.0.1:1/elsewhere"}};
    LoopbackReply slow = Reply(200, R"({"status":1})");
    slow.delay = 4s;
    LoopbackReply cut = Reply(200, R"({"status":1,"data":{"padding":"0123456789012345678901234567890123456789"}})");
    cut.cutShort = true;
    struct Case {
        const char* what;
        LoopbackReply reply;
        std::string error;  // empty: resolves; else the start of the rejection's text
        std::optional<ERROR_STATUS> code = std::nullopt;
        bool closesSession = false;
    };
    const Case cases[] = {
        {"success with data", Reply(200, R"({"status":1,"data":{"coins":5}})"), ""},
        {"success with nothing else", Reply(200, R"({"status":1})"), ""},
        {"a failure envelope", Reply(200, R"({"status":0,"errors":[{"code":703,"message":"Not enough coins"}]})"),
         "Not enough coins", ERROR_STATUS::NOT_ENOUGH_COINS},
        {"a wrong token", Reply(200, R"({"status":0,"errors":[{"code":601,"message":"Wrong token"},{"code":1}]})"),
         "Wrong token", ERROR_STATUS::WRONG_TOKEN, true},
        {"a failure without errors", Reply(200, R"({"status":0})"), "Request failed without an error"},
        {"a failure with an empty list", Reply(200, R"({"status":0,"errors":[]})"), "Request failed without an error"},
        {"a status that is not 1", Reply(200, R"({"status":2})"), "Request failed without an error"},
        {"an array", Reply(200, R"([{"status":1}])"), "Invalid reply: not a JSON object"},
        {"a JSON text", Reply(200, R"("ok")"), "Invalid reply: not a JSON object"},
        {"a body that is not JSON", Reply(200, "<html>maintenance</html>"), "JSON parse error"},
        {"a server error", Reply(500, R"({"status":1})"), "500 Internal Server Error"},
        {"a missing route", Reply(404, R"({"status":1})"), "404 Not Found"},
        {"a redirect", redirect, "302 Found"},
        {"a reply cut short", cut, "Failed to receive data"},
        {"a reply after the time-out", slow, "Request timeout"},
    };
    for (const Case& c : cases) {
        OpenSession(R"({"id":"u-7","token":"tok-1"})");
        AnswerAt("/user/get/profile", c.reply);
        const size_t before = server.RequestCount();
        auto outcome = Await(RequestHandler::Post("/user/get/profile", Object(R"({"q":1})")));
        EXPECT_EQ(server.RequestCount(), before + 1) << c.what;
        if (c.error.empty()) {
            ASSERT_TRUE(outcome.value) << c.what << ": " << outcome.error.value_or("");
            EXPECT_TRUE((*outcome.value)->IsSuccess()) << c.what;
        } else {
            ASSERT_TRUE(outcome.error) << c.what << " resolved";
            EXPECT_EQ(outcome.error->rfind(c.error, 0), 0u) << c.what << ": " << *outcome.error;
            EXPECT_EQ(CodeOf(outcome.exception), c.code) << c.what;
        }
        EXPECT_EQ(Session::Instance().Id.has_value(), !c.closesSession) << c.what;
        EXPECT_EQ(Session::Instance().Token.has_value(), !c.closesSession) << c.what;
    }
}

TEST_F(RequestHandlerTest, ConnectionFailuresRejectWithTheClientsTextAndChangeNothing) {
    platform::testing::ClosedPort closed;
    LoopbackServer untrusted(stranger);
    LoopbackServer otherHost(this->otherHost);
    untrusted.On("POST", Path("/user/get"), [](const ReceivedRequest&) { return Reply(200, R"({"status":1})"); });
    otherHost.On("POST", Path("/user/get"), [](const ReceivedRequest&) { return Reply(200, R"({"status":1})"); });
    struct Case {
        const char* what;
        uint16_t port;
        std::string error;
    };
    const Case cases[] = {
        {"a refused connection", closed.Port(), "Cannot connect to destination host"},
        {"a certificate the client does not trust", untrusted.Port(), "Unable to complete SSL connection"},
        {"a certificate made for another host", otherHost.Port(), "Unable to complete SSL connection"},
    };
    OpenSession(R"({"id":"u-7","token":"tok-1"})");
    for (const Case& c : cases) {
        PointHostsAt("127.0.0.1:" + std::to_string(c.port), "127.0.0.1:" + std::to_string(c.port));
        auto parameters = Object(R"({"q":1})");
        auto outcome = Await(RequestHandler::Post("/user/get", parameters));
        EXPECT_EQ(outcome.error, c.error) << c.what;
        EXPECT_FALSE(CodeOf(outcome.exception)) << c.what;
        EXPECT_EQ(Session::Instance().Token, "tok-1") << c.what;
    }
    EXPECT_EQ(untrusted.RequestCount() + otherHost.RequestCount(), 0u) << "no request passes a refused handshake";

    // The name lookup's failure comes from the scripted client: the text the request pool compares.
    platform::ScriptedHttpClient offline;
    platform::HttpClient::ScopedCurrent current(offline);
    EXPECT_EQ(Await(RequestHandler::Post("/user/get")).error, "Cannot resolve destination host");
}

TEST_F(RequestHandlerTest, RefusalsBeforeSendingSendNothingAndLeaveTheParametersAlone) {
    server.On("POST", Path("/signed/x"), [](const ReceivedRequest&) { return Reply(200, R"({"status":1})"); });
    backendtest::UseSigningSettings("", "");
    auto parameters = Object(R"({"a":1})");
    EXPECT_EQ(Await(RequestHandler::Post("/signed/x", parameters)).error, "Signing key is not set");
    EXPECT_EQ(parameters->ToString(), R"({"a":1})");

    backendtest::UseSigningSettings(backendtest::kTestKey, backendtest::kTestLetters);
    std::filesystem::remove(readOnly / "application.json");
    Restart();  // the application was selected at this run's start-up
    StartWithoutAccount();
    EXPECT_EQ(Await(RequestHandler::Post("/signed/x")).error, "No application was selected");
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(RequestHandlerTest, OnlyAStartUpWithoutAnAccountOrAPublicRouteOpensTheGate) {
    Restart();  // a run whose start-up has not happened yet
    backendtest::UseSigningSettings(backendtest::kTestKey, backendtest::kTestLetters);
    server.On("POST", Path("/public/cross_promotion/get/promotions"),
              [](const ReceivedRequest&) { return Reply(200, R"({"status":1})"); });
    server.On("POST", Path("/user/get"), [](const ReceivedRequest&) { return Reply(200, R"({"status":1})"); });

    EXPECT_EQ(Await(RequestHandler::Post("/user/get")).error, "OFFLINE SELECTED");
    EXPECT_EQ(Await(RequestHandler::Post("/user/get")).error, "OFFLINE SELECTED") << "the next call starts again";
    EXPECT_EQ(server.RequestCount(), 0u);
    auto open = Await(RequestHandler::Post("/public/cross_promotion/get/promotions"));
    ASSERT_TRUE(open.value) << open.error.value_or("");
    auto withoutAccount = Await(RequestHandler::Post("/user/get", nullptr, false));
    ASSERT_TRUE(withoutAccount.value) << withoutAccount.error.value_or("");
    auto afterwards = Await(RequestHandler::Post("/user/get"));
    EXPECT_TRUE(afterwards.value) << "a start-up that succeeded answers every later call";
}

TEST_F(RequestHandlerTest, ABackOfficePostCarriesTheMembersCredentialsAndIsNeverSigned) {
    MemberController::SESSIONS().at(ENVIRONMENT::PRODUCTION)->Open(Object(R"({"id":"m-1","token":"mt-1"})"));
    server.On("POST", "/api/admin/organization/create",
              [](const ReceivedRequest&) { return Reply(200, R"({"status":1,"data":{}})"); });
    auto outcome = Await(
        RequestHandler::PostAsAdmin("/admin/organization/create", Object(R"({"name":"Org","slug":"org"})"), false));
    ASSERT_TRUE(outcome.value) << outcome.error.value_or("");
    const ReceivedRequest received = LastRequest();
    EXPECT_EQ(received.path, "/api/admin/organization/create") << "no application slug: \"api\"";
    EXPECT_EQ(received.fields, (HeaderList{{"name", "Org"},
                                           {"slug", "org"},
                                           {"device", "editor"},
                                           {"deviceId", "ADMIN_" + runtime->GetDevice().DeviceId()},
                                           {"id", "m-1"},
                                           {"token", "mt-1"}}));

    server.On("POST", "/api/admin/x", [](const ReceivedRequest&) {
        return Reply(200, R"({"status":0,"errors":[{"code":601,"message":"x"}]})");
    });
    MemberController::SESSIONS().at(ENVIRONMENT::LOCAL)->Open(Object(R"({"id":"m-2","token":"mt-2"})"));
    auto wrongToken = Await(RequestHandler::PostAsAdmin("/admin/x", nullptr, false));
    EXPECT_EQ(CodeOf(wrongToken.exception), ERROR_STATUS::WRONG_TOKEN);
    EXPECT_FALSE(MemberController::IsSessionOpen()) << "a wrong token logs the member out";
    EXPECT_TRUE(MemberController::IsSessionOpen(ENVIRONMENT::LOCAL));
}

TEST_F(RequestHandlerTest, ABackOfficePostWithoutAMemberSessionSendsNothing) {
    backendtest::AllLogTags tags;
    platform::LogCapture capture;
    MemberController::SESSIONS().at(ENVIRONMENT::STAGE)->Open(Object(R"({"id":"m-1","token":"mt-1"})"));
    auto outcome = Await(RequestHandler::PostAsAdmin("/admin/organization/create", Object(R"({"name":"Org"})")));
    EXPECT_EQ(outcome.error, "You are not logged in.");
    EXPECT_EQ(CodeOf(outcome.exception), ERROR_STATUS::NOT_LOGGED_IN);
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_FALSE(MemberController::IsSessionOpen(ENVIRONMENT::STAGE)) << "the member is logged out";
    EXPECT_TRUE(capture.Contains("[web]: You are not logged in."));

    server.On("POST", "/api/admin/member/login",
              [](const ReceivedRequest&) { return Reply(200, R"({"status":1,"data":{}})"); });
    auto login = Await(RequestHandler::PostAsAdmin("/admin/member/login", nullptr, false, true));
    ASSERT_TRUE(login.value) << login.error.value_or("") << ": noCredentials lets a login out";
    EXPECT_EQ(Names(LastRequest().fields), (std::vector<std::string>{"device", "deviceId"}));
}

class StageProdTest : public RequestHandlerTest {
protected:
    StageProdTest() {
        PointHostsAt("127.0.0.1:" + std::to_string(server.Port()), "127.0.0.1:" + std::to_string(staging.Port()));
    }
    LoopbackServer staging{trusted};
};

TEST_F(StageProdTest, PostsToBothServersEachWithItsOwnCredentials) {
    MemberController::SESSIONS().at(ENVIRONMENT::PRODUCTION)->Open(Object(R"({"id":"m-1","token":"prod-token"})"));
    MemberController::SESSIONS().at(ENVIRONMENT::STAGE)->Token.reset();
    server.On("POST", "/api/admin/member/create",
              [](const ReceivedRequest&) { return Reply(200, R"({"status":1,"data":{"env":"prod"}})"); });
    staging.On("POST", "/api/admin/member/create",
               [](const ReceivedRequest&) { return Reply(200, R"({"status":1,"data":{"env":"stage"}})"); });
    auto parameters = Object(R"({"mail":"a@b.c"})");
    auto outcome = Await(RequestHandler::PostAsAdminForStageProd("/admin/member/create", parameters, false, true));
    ASSERT_TRUE(outcome.value) << outcome.error.value_or("");
    ASSERT_EQ(outcome.value->size(), 2u);
    EXPECT_EQ((*outcome.value->at(ENVIRONMENT::PRODUCTION)->Data)["env"].Value(), "prod");
    EXPECT_EQ((*outcome.value->at(ENVIRONMENT::STAGE)->Data)["env"].Value(), "stage");

    EXPECT_EQ(LastRequest().Field("token"), "prod-token");
    ASSERT_EQ(staging.RequestCount(), 1u);
    const ReceivedRequest toStage = staging.Requests().front();
    EXPECT_EQ(Names(toStage.fields), (std::vector<std::string>{"mail", "device", "deviceId"}))
        << "the production member's credentials never reach the staging server";
    EXPECT_EQ((*parameters)["token"].Value(), "prod-token") << "the caller's object is the production post's";
}

TEST_F(StageProdTest, OneRejectionRejectsTheWholeCall) {
    server.On("POST", "/api/admin/member/login",
              [](const ReceivedRequest&) { return Reply(200, R"({"status":1,"data":{}})"); });
    staging.On("POST", "/api/admin/member/login", [](const ReceivedRequest&) {
        return Reply(200, R"({"status":0,"errors":[{"code":600,"message":"Wrong password"}]})");
    });
    auto outcome = Await(RequestHandler::PostAsAdminForStageProd("/admin/member/login", nullptr, false, true));
    EXPECT_EQ(outcome.error, "Wrong password");
    EXPECT_EQ(CodeOf(outcome.exception), ERROR_STATUS::WRONG_PASSWORD);
    // The rejection may come before the other reply: both were sent all the same.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (server.RequestCount() + staging.RequestCount() < 2 && std::chrono::steady_clock::now() < deadline) {
        host().RunFrame();
    }
    EXPECT_EQ(server.RequestCount() + staging.RequestCount(), 2u) << "both went out at once";
}

TEST_F(RequestHandlerTest, NoFieldOrReplyReachesTheLog) {
    backendtest::AllLogTags tags;
    platform::LogCapture capture;
    OpenSession(R"({"id":"u-secret-id","token":"secret-token-1"})");
    AnswerAt("/signed/user/login", Reply(200, R"({"status":1,"data":{"token":"reply-token-2","new_user":false}})"));
    AnswerAt("/user/get", Reply(200, R"({"status":0,"errors":[{"code":700,"message":"refused"}]})"));
    Await(RequestHandler::Post("/signed/user/login", Object(R"({"password":"hunter2-password"})")));
    Await(RequestHandler::Post("/user/get", Object(R"({"password":"hunter2-password"})")));
    for (const char* secret : {"secret-token-1", "hunter2-password", "reply-token-2", "u-secret-id", "signature"}) {
        EXPECT_FALSE(capture.Contains(secret)) << secret;
    }
}

TEST_F(RequestHandlerTest, TheClientsContractsThePipelineStandsOn) {
    server.On("POST", "/raw", [](const ReceivedRequest&) { return Reply(200, R"({"status":1})"); });
    auto empty = Await(WebRequest::PostRequest(server.Url("/raw"), JSONObject::Make()));
    ASSERT_TRUE(empty.value) << empty.error.value_or("");
    EXPECT_EQ(LastRequest().fields, (HeaderList{{"Fill", "Empty"}})) << "an empty form over TLS";

    EXPECT_EQ(RequestHandler::GetURL("/user/get", "https://h:1", std::nullopt), "https://h:1/api/user/get");
    EXPECT_EQ(RequestHandler::GetURL("/user/get", std::nullopt, "game"), "/game/user/get");
}

}  // namespace
