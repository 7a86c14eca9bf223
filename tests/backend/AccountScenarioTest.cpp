// The accounts over a fresh data folder against the loopback HTTPS server: a session opened from a login-like
// record searches with its id and token, odd replies and failed posts change nothing, a 601 closes the session for
// good and the local profile goes back to the device's own.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "backend/Account.h"
#include "backend/DataLoader.h"
#include "backend/Friendship.h"
#include "backend/OrvaneError.h"
#include "backend/SDK.h"
#include "backend/Session.h"
#include "core/data/DataCache.h"
#include "core/encryption/OrvaneEncryptionSettings.h"
#include "tests/backend/LoaderRun.h"

namespace {

using namespace std::chrono_literals;
using backendtest::Object;
using backendtest::Reply;
using Orvane::Services::Backend::Account;
using Orvane::Services::Backend::DataLoader;
using Orvane::Services::Backend::ERROR_STATUS;
using Orvane::Services::Backend::Friendship;
using Orvane::Services::Backend::OrvaneError;
using Orvane::Services::Backend::SDK;
using Orvane::Services::Backend::SelfUser;
using Orvane::Services::Backend::Session;
using Orvane::Services::Backend::User;
using Orvane::Services::DevTools::Cache::DataCache;
using Orvane::Services::MetaGame::Shop::CURRENCY;
using platform::testing::LoopbackReply;
using platform::testing::LoopbackServer;
using platform::testing::ReceivedRequest;
using Zorbel::Tools::Encryption::OrvaneEncryptionSettings;

// Searches for friends, loads profiles, logs out and pings against a local HTTPS server, then
// checks what each outcome leaves in the session and the local profile. OpenSession fills the
// process-wide session, AnswerSearch sets what the server says next, and Await waits for the
// promise. CodeOf turns a captured exception into its status code, or into nothing when there is
// no exception or it is of another type. Restart tells apart what was stored from what was only
// held in memory.
std::optional<ERROR_STATUS> CodeOf(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const OrvaneError& e) {
        return e.Code;
    } catch (...) {
    }
    return std::nullopt;
}

class AccountScenario : public backendtest::LoaderRunFixture {
protected:
    // The encryption settings are in place before a test body runs, because opening a session
    // writes the token in encrypted form. The pass phrase is 32 characters long: ten digits and
    // the letters a to v.
    AccountScenario() : LoaderRunFixture(R"([{"environment":"PRODUCTION","requestTimeout":400}])") {
        auto settings = std::make_shared<OrvaneEncryptionSettings>();
        settings->PassPhrase = "0123456789abcdefghijklmnopqrstuv";
        OrvaneEncryptionSettings::SetInstance(settings);
    }
    // The settings instance is static, so it is cleared here to keep this pass phrase out of later
    // tests in the same process.
    ~AccountScenario() override { OrvaneEncryptionSettings::SetInstance(nullptr); }

    // As a login would leave it.
    static void OpenSession() {
        // Fills the session directly, without a login request, so the tests can count the server's
        // requests from zero.
        Session::Instance().Init(Object(R"({"id":"u-7","token":"tok-secret","isAnonymous":false})"));
    }

    // The handler keeps its own copy of the reply and can return it for any number of requests.
    // Calling this again replaces the earlier answer.
    void AnswerSearch(LoopbackReply reply) {
        server.On("POST", Path("/friendship/search"), [reply](const ReceivedRequest&) { return reply; });
    }
};

TEST_F(AccountScenario, ASessionSearchesWithItsIdAndTokenAndA601ClosesItForGood) {
    EXPECT_EQ(Await(Friendship::SearchOrvaneUser("ad")).error, "You are not logged in.");
    EXPECT_TRUE(server.Requests().empty()) << "nothing is posted without a session";
    // These 20 coins go to the device's own profile, as no session is open yet. The checks after
    // the 601 and after the restart look for them.
    Account::GetMyLocalProfile()->AddToWallet(CURRENCY::COINS, 20);

    OpenSession();
    // The same call now reaches another record, the one kept under the key of u-7, so the device's
    // profile gains nothing from it.
    Account::GetMyLocalProfile()->AddToWallet(CURRENCY::SOFT, 5);
    EXPECT_EQ(Account::LocalProfileKey(), "UserAccount_u-7");
    // The three elements are an object with both names, a bare string and an object with only a
    // name. The string is skipped, so Bo ends up at index 1 and not 2.
    AnswerSearch(Reply(200, R"({"status":1,"data":{"users":[{"id":"u-1","first_name":"Ada","last_name":"B"},)"
                            R"("odd",{"id":"u-2","gender":"x","name":"Bo"}]}})"));
    auto found = Await(Friendship::SearchOrvaneUser("ad"));
    ASSERT_TRUE(found.value) << found.error.value_or("");
    ASSERT_EQ(found.value->size(), 2u) << "an element that is not an object is left out";
    EXPECT_EQ((*found.value)[0]->DisplayName, "Ada B");
    // The text x is not a number, so the numeric gender stays 0 while the original text is kept
    // beside it.
    EXPECT_EQ((*found.value)[1]->Gender, 0);
    EXPECT_EQ((*found.value)[1]->GenderText, "x");
    const auto requests = server.Requests();
    // One request in total also shows that the search refused before the session opened never
    // reached the server.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Field("prefix"), "ad");
    EXPECT_EQ(requests[0].Field("id"), "u-7");
    EXPECT_EQ(requests[0].Field("token"), "tok-secret");

    // The HTTP status is still 200 here; the refusal is carried by status 0 and code 601 in the
    // body.
    AnswerSearch(Reply(200, R"({"status":0,"errors":[{"code":601,"message":"Wrong token"}]})"));
    auto refused = Await(Friendship::SearchOrvaneUser("ad"));
    EXPECT_EQ(CodeOf(refused.exception), ERROR_STATUS::WRONG_TOKEN);
    EXPECT_FALSE(Session::Instance().IsOpen());
    EXPECT_EQ(Account::LocalProfileKey(), "UserAccount_LOCAL");
    EXPECT_EQ(Account::GetMyLocalProfile()->GetWallet(CURRENCY::COINS).Amount, 20) << "the device's own profile";

    // A session closed only in memory would come back from the data folder at this point, so the
    // restart shows that the closing was stored too.
    Restart();
    EXPECT_FALSE(Session::Instance().IsOpen());
    EXPECT_FALSE(Session::Instance().Token);
    EXPECT_EQ(Account::GetMyLocalProfile()->GetWallet(CURRENCY::COINS).Amount, 20);
}

TEST_F(AccountScenario, ALogoutForgetsTheAccountForGood) {
    OpenSession();
    // The device id belongs to the installation and not to the account, so it is noted before the
    // logout and must be the same after the restart.
    const std::string device = Session::Instance().DeviceId;
    Account::Logout();
    EXPECT_FALSE(Session::Instance().IsOpen());
    EXPECT_FALSE(Session::Instance().Token);
    EXPECT_EQ(Account::LocalProfileKey(), "UserAccount_LOCAL");
    Restart();
    EXPECT_FALSE(Session::Instance().IsOpen());
    EXPECT_FALSE(Session::Instance().Token);
    EXPECT_EQ(Session::Instance().DeviceId, device);
}

TEST_F(AccountScenario, OddRepliesAndFailedPostsChangeNeitherTheProfileNorTheSession) {
    // The local variable hides the fixture member of the same name, hence this->. The client
    // refuses this server's certificate; the valid reply registered below would make the search
    // succeed if the handshake were ever accepted.
    LoopbackServer stranger{this->stranger};
    stranger.On("POST", Path("/friendship/search"),
                [](const ReceivedRequest&) { return Reply(200, R"({"status":1,"data":{"users":[]}})"); });
    // The body is a valid empty result, so only the delay can make this case fail. It is longer
    // than the requestTimeout of 400 set in the constructor, and the client gives up first.
    LoopbackReply slow = Reply(200, R"({"status":1,"data":{"users":[]}})");
    slow.delay = 1500ms;
    // The code is UNKNOWN_ERROR when a reply arrived but could not be parsed. It is empty when the
    // HTTP exchange itself failed, as those errors are not of the type CodeOf looks for.
    struct Case {
        const char* what;
        LoopbackReply reply;
        bool untrusted;
        std::string error;
        std::optional<ERROR_STATUS> code;
    };
    const Case cases[] = {
        {"no users", Reply(200, R"({"status":1,"data":{}})"), false, Friendship::kCannotParse,
         ERROR_STATUS::UNKNOWN_ERROR},
        {"users not an array", Reply(200, R"({"status":1,"data":{"users":{"id":"u"}}})"), false,
         Friendship::kCannotParse, ERROR_STATUS::UNKNOWN_ERROR},
        {"an HTTP 500", Reply(500, "{}"), false, "500 Internal Server Error", std::nullopt},
        {"a time-out", slow, false, "Request timeout", std::nullopt},
        {"a refused handshake", Reply(200, "{}"), true, "Unable to complete SSL connection", std::nullopt},
    };
    OpenSession();
    // Gives the profile a balance other than zero, so a reset to defaults would show in the
    // comparison.
    Account::GetMyLocalProfile()->AddToWallet(CURRENCY::PREMIUM, 9);
    // The token's stored form is salted afresh on each write, so the session is compared field by field.
    const auto sessionFields = [] {
        const Session& now = Session::Instance();
        return now.DeviceId + "|" + now.Id.value_or("-") + "|" + now.Token.value_or("-") + "|" +
               std::to_string(now.IsAnonymous);
    };
    // Both snapshots are taken once, after the wallet change and before the first case. Every case
    // is compared with them, so a change made by one case cannot become the baseline of the next.
    const std::string session = sessionFields();
    const std::string profile = Account::GetMyLocalProfile()->ToJSON()->ToString();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both host arguments get the same port, so the request reaches the chosen server
        // whichever of the two the client uses.
        const uint16_t port = c.untrusted ? stranger.Port() : server.Port();
        PointHostsAt("127.0.0.1:" + std::to_string(port), "127.0.0.1:" + std::to_string(port));
        AnswerSearch(c.reply);
        auto outcome = Await(Friendship::SearchOrvaneUser("x"));
        EXPECT_EQ(outcome.error, c.error);
        EXPECT_EQ(CodeOf(outcome.exception), c.code);
        EXPECT_EQ(sessionFields(), session);
        EXPECT_EQ(Account::GetMyLocalProfile()->ToJSON()->ToString(), profile);
    }
}

TEST_F(AccountScenario, AnotherPlayersProfileLoadsThroughTheLoaderOnlyPastTheGate) {
    OpenSession();
    server.On("POST", Path("/user/get/profile"), [](const ReceivedRequest&) {
        return Reply(200, R"({"status":1,"data":{"profile":{"id":"u-3","username":"cy","gender":"1"}}})");
    });
    // With the last argument false the call does not count as coming from the start-up, so the
    // gate refuses it and nothing is posted.
    EXPECT_EQ(Await(Account::GetProfile("u-3", false, false)).error, "OFFLINE SELECTED");
    EXPECT_TRUE(server.Requests().empty());

    // The switch is static and is closed again straight after the wait, before the first ASSERT. A
    // failing ASSERT leaves the test at once and would otherwise keep the routes open for later
    // tests.
    DataLoader::SetPlayerRoutesOpenForTests(true);
    // The start-up without an account has run, so the gate lets a call made from the start-up through.
    auto loaded = Await(Account::GetProfile("u-3", false, true));
    DataLoader::SetPlayerRoutesOpenForTests(false);
    ASSERT_TRUE(loaded.value) << loaded.error.value_or("");
    EXPECT_EQ((*loaded.value)->UserName, "cy");
    EXPECT_EQ(std::dynamic_pointer_cast<SelfUser>(*loaded.value), nullptr) << "another player is a plain user";
    EXPECT_EQ(server.Requests().front().Field("user_id"), "u-3");
    EXPECT_NE(DataCache::GetOne<User>("UserAccount_u-3"), nullptr) << "cached under the player's key";

    // The next load asks for u-4, a player not loaded before, so the entry cached for u-3 cannot
    // answer it. The failed load must leave no cache entry and must not touch the session.
    server.On("POST", Path("/user/get/profile"), [](const ReceivedRequest&) { return Reply(500, "{}"); });
    DataLoader::SetPlayerRoutesOpenForTests(true);
    auto failed = Await(Account::GetProfile("u-4", false, true));
    DataLoader::SetPlayerRoutesOpenForTests(false);
    EXPECT_EQ(failed.error, "500 Internal Server Error");
    EXPECT_EQ(DataCache::GetOne<User>("UserAccount_u-4"), nullptr);
    EXPECT_EQ(Session::Instance().Id, "u-7");
    EXPECT_EQ(Session::Instance().Token, "tok-secret");
}

TEST_F(AccountScenario, APingPostsAnEmptyFormToTheApiRoot) {
    // The ping goes to the bare root, so the route is given without the Path helper used for the
    // other calls.
    server.On("POST", "/", [](const ReceivedRequest&) { return Reply(200, R"({"pong":true})"); });
    auto pong = Await(SDK::Ping());
    ASSERT_TRUE(pong.value) << pong.error.value_or("");
    // The first star opens the optional and the second the shared pointer to the JSON object.
    EXPECT_TRUE((**pong.value)["pong"].AsBool());
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/");
    EXPECT_EQ(requests[0].Field("Fill"), "Empty");

    server.On("POST", "/", [](const ReceivedRequest&) { return Reply(500, "{}"); });
    EXPECT_EQ(Await(SDK::Ping()).error, "500 Internal Server Error");
    // No route is registered on this server, because the handshake fails before any request is
    // read.
    LoopbackServer stranger{this->stranger};
    PointHostsAt("127.0.0.1:" + std::to_string(stranger.Port()), "127.0.0.1:" + std::to_string(stranger.Port()));
    EXPECT_EQ(Await(SDK::Ping()).error, "Unable to complete SSL connection");
    EXPECT_FALSE(Session::Instance().IsOpen());
}

}  // namespace
