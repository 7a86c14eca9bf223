// The back office against two loopback HTTPS servers, production and staging: member sign-in, organisations and
// the package download through the recording URL opener.

#include <gtest/gtest.h>

#include <string>

#include "backend/MemberController.h"
#include "backend/OrganizationController.h"
#include "backend/OrvanePackageManager.h"
#include "platform/device/UrlOpener.h"
#include "platform/log/Log.h"
#include "tests/backend/BackendRun.h"
#include "tests/backend/LoaderRun.h"

namespace {

using backendtest::LoopbackReply;
using backendtest::LoopbackServer;
using backendtest::ReceivedRequest;
using backendtest::Reply;
using Orvane::Services::Backend::MemberController;
using Orvane::Services::Backend::OrganizationController;
using Orvane::Services::GamingCloud::Vorp::OrvanePackageManager;
using ENVIRONMENT = MemberController::ENVIRONMENT;

// Signs members in, lists and creates organisations and downloads packages against two local
// servers that stand for production and staging. Login and account creation go to both servers,
// and sessions open only when both have answered well; the organisation and package calls are
// answered by production alone. Sessions are kept per environment in a table shared by the whole
// process. The tests read that table, the requests the servers received, the captured log and the
// addresses passed to the recording opener.
constexpr const char* kPassword = "hunter2-Secret";

class BackOffice : public backendtest::BackendRunFixture {
protected:
    BackOffice() : BackendRunFixture(R"([{"environment":"PRODUCTION","requestTimeout":400}])") {
        PointHostsAt(Host(server), Host(staging));
        // Replaces the process-wide opener, so a download is recorded and no browser is started.
        // The body of the constructor runs after the members are built, so the pointer already
        // refers to a finished object.
        platform::UrlOpener::SetCurrent(&opener);
    }
    // The body runs before the members are destroyed, so the global pointer is cleared while the
    // opener still exists.
    ~BackOffice() override { platform::UrlOpener::SetCurrent(nullptr); }

    static std::string Host(const LoopbackServer& at) { return "127.0.0.1:" + std::to_string(at.Port()); }
    // The handler holds a copy of the reply and returns it for each request on the route.
    // Registering the same route again replaces the answer, which the tests use to go from one
    // case to the next.
    static void Answer(LoopbackServer& at, const std::string& route, LoopbackReply reply) {
        at.On("POST", route, [reply](const ReceivedRequest&) { return reply; });
    }
    // One sign-in asks both servers, so both need an answer before Login is called.
    void AnswerLogin(LoopbackReply production, LoopbackReply stage) {
        Answer(server, "/api/admin/member/login", std::move(production));
        Answer(staging, "/api/admin/member/login", std::move(stage));
    }
    // The token is spliced between two raw strings: for s the data reads {"id":"m-1","token":"s"}.
    // Both login and account creation accept this reply.
    static LoopbackReply Session(const std::string& token) {
        return Reply(200, R"({"status":1,"data":{"id":"m-1","token":")" + token + R"("}})");
    }
    // A failed ASSERT leaves only this helper, not the test that called it. gtest allows it here
    // because the function returns void.
    void LogIn() {
        AnswerLogin(Session("prod-token"), Session("stage-token"));
        auto login = Await(MemberController::Login("ada@example.com", kPassword));
        ASSERT_TRUE(login.value) << login.error.value_or("");
    }
    // The download is expected to resolve to true or false even when the server fails, so a
    // rejected promise is itself a test failure. In that case the fallback is true, which also
    // fails the callers that expect nothing to be opened.
    bool PackageOpens(LoopbackReply reply) {
        Answer(server, Path("/admin/package/get_last_version"), std::move(reply));
        auto done = Await(OrvanePackageManager::DownloadLastPackage("tools"));
        EXPECT_TRUE(done.value.has_value());
        return done.value.value_or(true);
    }

    LoopbackServer staging{trusted};
    platform::RecordingUrlOpener opener;
    backendtest::AllLogTags tags;
    // As a fixture member the capture starts before the test body, so the sign-in is covered by
    // the checks for passwords and tokens.
    platform::LogCapture log;
};

TEST_F(BackOffice, AMemberLogsInListsTheirOrganisationsAndDownloadsTheLastPackage) {
    LogIn();
    EXPECT_TRUE(MemberController::IsSessionOpen(ENVIRONMENT::PRODUCTION));
    EXPECT_TRUE(MemberController::IsSessionOpen(ENVIRONMENT::STAGE));
    EXPECT_EQ(MemberController::SESSIONS().at(ENVIRONMENT::STAGE)->Token, "stage-token");
    const ReceivedRequest sent = server.Requests().back();
    EXPECT_EQ(sent.Field("mail"), "ada@example.com");
    EXPECT_EQ(sent.Field("password"), kPassword);

    const size_t posts = server.RequestCount() + staging.RequestCount();
    auto again = Await(MemberController::Login("ada@example.com", kPassword));
    ASSERT_TRUE(again.value.has_value());
    // The second login resolves with a null pointer and not with an error. The unchanged total of
    // requests on both servers confirms that neither was asked.
    EXPECT_EQ(*again.value, nullptr) << "nothing is sent while the production session is open";
    EXPECT_EQ(server.RequestCount() + staging.RequestCount(), posts);

    // Memberships are an object keyed by slug, and the result is a map with the same keys. The
    // solo entry has no applications key at all, which must give an empty list and not an error.
    Answer(
        server, "/api/admin/member/get/applications",
        Reply(200, R"({"status":1,"data":{"memberships":{)"
                   R"("studio":{"name":"Studio","slug":"studio","icon_url":"https://i/s.png",)"
                   R"("applications":[{"name":"Sky Run","slug":"skyrun"}]},"solo":{"name":"Solo","slug":"solo"}}}})"));
    auto organisations = Await(MemberController::GetApplications());
    ASSERT_TRUE(organisations.value) << organisations.error.value_or("");
    ASSERT_EQ(organisations.value->size(), 2u);
    const auto& studio = organisations.value->at("studio");
    EXPECT_EQ(studio->Name, "Studio");
    ASSERT_EQ(studio->Applications.size(), 1u);
    EXPECT_EQ(studio->Applications[0]->Slug, "skyrun");
    EXPECT_TRUE(organisations.value->at("solo")->Applications.empty());
    // The request carries the production token, not the staging one, although both sessions are
    // open.
    EXPECT_EQ(server.Requests().back().Field("token"), "prod-token");

    EXPECT_TRUE(PackageOpens(
        Reply(200, R"({"status":1,"data":{"last_version":{"url":"https://packages.example.com/tools-2.1.zip"}}})")));
    EXPECT_EQ(server.Requests().back().Field("package_id"), "tools");
    EXPECT_EQ(opener.Opened(), std::vector<std::string>{"https://packages.example.com/tools-2.1.zip"});

    EXPECT_FALSE(log.Contains(kPassword)) << "the password is never logged";
    EXPECT_FALSE(log.Contains("prod-token"));
}

TEST_F(BackOffice, ALoginThatFailsOnEitherServerOrBringsNoDataOpensNoSession) {
    LoopbackServer refused{stranger};  // a certificate the client does not trust
    // The reply is a valid session, so if the client waited for it the login would succeed. The
    // delay of 1500 ms outlasts the requestTimeout of 400.
    LoopbackReply slow = Session("late");
    slow.delay = std::chrono::milliseconds(1500);
    // Rejecting and opening no session are separate results: the case without data resolves
    // normally, yet still leaves both environments closed.
    struct Case {
        const char* what;
        LoopbackReply production, stage;
        bool rejects;
    };
    const Case cases[] = {
        {"staging rejects", Session("p"), Reply(200, R"({"status":0,"errors":[{"code":600,"message":"No"}]})"), true},
        {"HTTP 500", Reply(500, "oops"), Session("s"), true},
        {"a time-out", Session("p"), slow, true},
        {"no data", Reply(200, R"({"status":1})"), Reply(200, R"({"status":1})"), false},
    };
    // There is no logout between the cases. Each one relies on the last having opened nothing,
    // since Login sends no request while a production session is open.
    for (const Case& c : cases) {
        AnswerLogin(c.production, c.stage);
        auto login = Await(MemberController::Login("ada@example.com", kPassword));
        EXPECT_EQ(login.error.has_value(), c.rejects) << c.what;
        EXPECT_FALSE(MemberController::IsSessionOpen(ENVIRONMENT::PRODUCTION)) << c.what;
        EXPECT_FALSE(MemberController::IsSessionOpen(ENVIRONMENT::STAGE)) << c.what;
    }

    // Production would accept the member here, but staging cannot be reached. The good half must
    // not be opened on its own.
    PointHostsAt(Host(server), Host(refused));
    AnswerLogin(Session("p"), Session("s"));
    Answer(refused, "/api/admin/member/login", Session("s"));
    auto login = Await(MemberController::Login("ada@example.com", kPassword));
    EXPECT_TRUE(login.error.has_value()) << "a refused TLS handshake";
    EXPECT_FALSE(MemberController::IsSessionOpen(ENVIRONMENT::PRODUCTION));
}

TEST_F(BackOffice, CreatingAMemberOrAnOrganisationAndA601LogsOut) {
    // Creating a member needs no earlier login and opens both sessions itself, each with the token
    // from its own server.
    Answer(server, "/api/admin/member/create", Session("prod-new"));
    Answer(staging, "/api/admin/member/create", Session("stage-new"));
    auto created = Await(MemberController::Create("ada@example.com", kPassword, "Ada", "B"));
    ASSERT_TRUE(created.value) << created.error.value_or("");
    EXPECT_EQ(staging.Requests().back().Field("firstname"), "Ada");
    EXPECT_EQ(MemberController::SESSIONS().at(ENVIRONMENT::PRODUCTION)->Token, "prod-new");

    // The reply names the organisation differently on purpose. The result is expected to keep the
    // name and slug passed to Create, not those sent back.
    Answer(server, "/api/admin/organization/create",
           Reply(200, R"({"status":1,"data":{"organization":{"name":"Renamed","slug":"renamed"}}})"));
    auto organisation = Await(OrganizationController::Create("Studio", "studio"));
    ASSERT_TRUE(organisation.value) << organisation.error.value_or("");
    EXPECT_EQ((*organisation.value)->Name, "Studio");
    EXPECT_EQ((*organisation.value)->Slug, "studio");

    // This session is opened by hand, so the checks below can show that a 601 closes production
    // and staging but leaves the local environment alone.
    MemberController::SESSIONS().at(ENVIRONMENT::LOCAL)->Open(backendtest::Object(R"({"id":"l","token":"t"})"));
    Answer(server, "/api/admin/organization/create",
           Reply(200, R"({"status":0,"errors":[{"code":601,"message":"Wrong token"}]})"));
    EXPECT_TRUE(Await(OrganizationController::Create("Studio", "studio")).error.has_value());
    EXPECT_FALSE(MemberController::IsSessionOpen(ENVIRONMENT::PRODUCTION));
    // The 601 came from the production server, yet the staging session must close with it.
    EXPECT_FALSE(MemberController::IsSessionOpen(ENVIRONMENT::STAGE));
    EXPECT_TRUE(MemberController::IsSessionOpen(ENVIRONMENT::LOCAL));
}

TEST_F(BackOffice, APackageReplyWithoutASafeAddressOpensNothing) {
    // Without a session every download would be refused for that reason alone, and the replies
    // below would not be put to the test.
    LogIn();
    // Each body reports success, so the refusal rests on the address alone: no version, no
    // address, plain http, a file address, and an https address with spaces and a semicolon in it.
    const char* replies[] = {
        R"({"status":1,"data":{}})",
        R"({"status":1,"data":{"last_version":{}}})",
        R"({"status":1,"data":{"last_version":{"url":"http://packages.example.com/tools.zip"}}})",
        R"({"status":1,"data":{"last_version":{"url":"file:///etc/passwd"}}})",
        R"({"status":1,"data":{"last_version":{"url":"https://x.example.com/a b; rm -rf ~"}}})",
    };
    for (const char* body : replies) EXPECT_FALSE(PackageOpens(Reply(200, body))) << body;
    EXPECT_FALSE(PackageOpens(Reply(500, "oops")));
    // The recorder keeps every address it was given, so one look at the end covers all the replies
    // above.
    EXPECT_TRUE(opener.Opened().empty());

    MemberController::LogOut();
    EXPECT_FALSE(PackageOpens(Session("x"))) << "not logged in";
}

}  // namespace
