// The offline request pool over the real data cache and the loopback HTTPS server: what a flush sends, drops, keeps
// and counts as done, two flushes at once, what the store holds across a restart, and the whole road from a name
// that cannot be resolved to the re-send after the next start.
#include "backend/RequestsPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/DataLoader.h"
#include "backend/MemberController.h"
#include "core/data/DataCache.h"
#include "platform/log/Log.h"
#include "platform/net/ScriptedHttpClient.h"
#include "tests/backend/LoaderRun.h"

namespace {

using namespace std::chrono_literals;
using backendtest::Item;
using backendtest::Object;
using backendtest::Reply;
using Orvane::Services::Backend::APIRequest;
using Orvane::Services::Backend::DataLoader;
using Orvane::Services::Backend::MemberController;
using Orvane::Services::Backend::RequestsPool;
using Orvane::Services::DevTools::Cache::DataCache;
using platform::testing::LoopbackReply;
using platform::testing::LoopbackServer;
using platform::testing::ReceivedRequest;

// Each test builds a pool with PoolOf, sets the server's answers, awaits a flush and then compares
// three views: the routes still in the pool, the paths the server received, and the list a newly
// built RequestsPool reads back from the data cache.
class RequestsPoolTest : public backendtest::LoaderRunFixture {
protected:
    // The time-out of 1000 lies between the delays the tests use: replies held for 20ms arrive in
    // time, the one held for 2s does not.
    RequestsPoolTest() : LoaderRunFixture(R"([{"environment":"PRODUCTION","requestTimeout":1000}])") {}

    // A pool over an empty stored list holding these routes, in order.
    static std::shared_ptr<RequestsPool> PoolOf(const std::vector<std::string>& routes) {
        // A new pool starts from the stored list, so routes left by an earlier round would come
        // first. In the table below, the 601 case leaves "/admin/behind" stored, and without this
        // line the 607 case would begin with it.
        DataCache::RemoveOne(RequestsPool::CACHE_KEY);
        auto pool = std::make_shared<RequestsPool>();
        for (const auto& route : routes) pool->AddRequest(std::make_shared<APIRequest>(route, Object("{}"), true));
        return pool;
    }

    // Keeps the pool's order, so comparing with a vector checks the order of the remaining
    // requests as well as which ones remain.
    static std::vector<std::string> RoutesOf(const RequestsPool& pool) {
        std::vector<std::string> routes;
        for (const auto& request : pool.Requests()) routes.push_back(request->Route);
        return routes;
    }

    // Paths in the order the server received them. They are full paths, so expected values have to
    // go through Path().
    std::vector<std::string> SentPaths() const {
        std::vector<std::string> paths;
        for (const auto& request : server.Requests()) paths.push_back(request.path);
        return paths;
    }

    // A back-office call that is pooled when the server's name cannot be resolved.
    static platform::Promise<std::shared_ptr<Item>> Poolable(const std::string& route,
                                                             const std::string& parameters = "{}") {
        return DataLoader::GetOne<Item>(route, {}, Object(parameters), {}, true, {}, true, true);
    }

    static std::string StoredPool() { return DataCache::GetData(RequestsPool::CACHE_KEY).value_or("<none>"); }
};

// Every round pools a player request, the case's own route and "/admin/behind". A done reply lets
// the flush go on to the last one; any other reply rejects the flush and leaves the case's route
// in front.
TEST_F(RequestsPoolTest, AFlushDropsPlayerRequestsAndCountsTheDoneCodesAsSent) {
    struct Case {
        const char* reply;
        // Whether the request leaves the pool after this reply. An error code can still mean done:
        // 702 does, 500 does not.
        bool done;
    };
    const Case cases[] = {
        {R"({"status":1})", true},
        {R"({"status":0,"errors":[{"code":702,"message":"Already operated"}]})", true},
        {R"({"status":0,"errors":[{"code":100,"message":"Ungiven"}]})", true},
        {R"({"status":0,"errors":[{"code":302,"message":"No user"}]})", true},
        {R"({"status":0,"errors":[{"code":601,"message":"Wrong token"}]})", true},
        {R"({"status":0,"errors":[{"code":607,"message":"Not logged in"}]})", true},
        {R"({"status":0,"errors":[{"code":500,"message":"Access denied"}]})", false},
    };
    // Held as a std::string so that the comparison below is by text; two const char* would compare
    // addresses. Index 4 is the 601 row, so a row added above it means changing this number.
    const std::string wrongToken = cases[4].reply;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // Signs in again each round, because the 601 reply logs the member out and the 607 round
        // after it would otherwise stop before sending anything.
        OpenMember();
        // A route of its own for each round, such as "/admin/case/0", keeps the count of one
        // request per route from mixing with other rounds.
        const std::string route = "/admin/case/" + std::to_string(i);
        AnswerAt(route, c.reply);
        AnswerAt("/shop/player", R"({"status":1})");
        auto pool = PoolOf({"/shop/player", route, "/admin/behind"});
        AnswerAt("/admin/behind", R"({"status":1})");

        auto flushed = Await(pool->Flush(false));
        EXPECT_EQ(RequestsTo("/shop/player"), 0u) << "a player request is dropped unsent";
        EXPECT_EQ(RequestsTo(route), 1u) << c.reply;
        if (c.reply == wrongToken) {
            // Done, but the server's 601 logged the member out: the flush stops before the next one.
            EXPECT_EQ(flushed.value, false);
            EXPECT_EQ(RoutesOf(*pool), std::vector<std::string>{"/admin/behind"});
        } else if (c.done) {
            EXPECT_EQ(flushed.value, true) << c.reply;
            EXPECT_TRUE(pool->Requests().empty()) << c.reply;
        } else {
            // The flush is rejected with the message of the server's own error entry.
            EXPECT_EQ(flushed.error, "Access denied");
            EXPECT_EQ(RoutesOf(*pool), (std::vector<std::string>{route, "/admin/behind"})) << "kept at the head";
        }
        // A pool built here reads only what is stored, so equality shows that drops and removals
        // were written back and not just made in memory.
        EXPECT_EQ(RoutesOf(RequestsPool()), RoutesOf(*pool)) << "the stored list follows every change: " << c.reply;
    }
}

// Every reply here carries a body with status 1, so what keeps the request is the failed delivery
// and not the server's answer. With HTTP 500, for instance, the body does not count and the error
// is the status line.
TEST_F(RequestsPoolTest, ARequestTheClientCannotDeliverStaysAtTheHead) {
    // A second server whose handshake the client refuses. The explicit this-> is needed because
    // the new local already hides the fixture's member inside its own initialiser.
    LoopbackServer stranger{this->stranger};
    struct Case {
        const char* what;
        uint16_t port;
        LoopbackReply reply;
        const char* error;
    };
    LoopbackReply slow = Reply(200, R"({"status":1})");
    // Twice the fixture's time-out of 1000, so the client gives up first.
    slow.delay = 2s;
    const Case cases[] = {
        {"a reply later than the time-out", server.Port(), slow, "Request timeout"},
        {"a refused handshake", stranger.Port(), Reply(200, R"({"status":1})"), "Unable to complete SSL connection"},
        {"an HTTP error status", server.Port(), Reply(500, R"({"status":1})"), "500 Internal Server Error"},
    };
    OpenMember();
    for (const Case& c : cases) {
        // Sends both host settings to the port of this case. For the refused handshake that is the
        // second server, and the handler set below is not reached.
        PointHostsAt("127.0.0.1:" + std::to_string(c.port), "127.0.0.1:" + std::to_string(c.port));
        // The reply is captured by value because the handler is kept by the fixture's server,
        // which outlives the local table.
        server.On("POST", Path("/admin/grant"), [reply = c.reply](const ReceivedRequest&) { return reply; });
        auto pool = PoolOf({"/admin/grant", "/admin/behind"});
        EXPECT_EQ(Await(pool->Flush(false)).error, c.error) << c.what;
        EXPECT_EQ(RoutesOf(*pool), (std::vector<std::string>{"/admin/grant", "/admin/behind"})) << c.what;
    }
    // Checked after all three cases: a failed head stops the flush, so the request behind it was
    // not tried in any of them.
    EXPECT_EQ(RequestsTo("/admin/behind"), 0u);
}

// The second flush and the extra request both come while the first flush is unfinished. Both
// promises must still resolve to true, with no request sent twice.
TEST_F(RequestsPoolTest, TwoFlushesStartedTogetherSendEachRequestOnceAndLoseNone) {
    OpenMember();
    for (const char* route : {"/admin/one", "/admin/two", "/admin/three", "/admin/late"}) {
        LoopbackReply reply = Reply(200, R"({"status":1})");
        // Holds each answer back a little, so the flushes really overlap instead of one ending
        // before the other begins.
        reply.delay = 20ms;
        server.On("POST", Path(route), [reply](const ReceivedRequest&) { return reply; });
    }
    auto pool = PoolOf({"/admin/one", "/admin/two", "/admin/three"});
    auto first = pool->Flush(false);
    auto second = pool->Flush(true);
    // Added after both flushes have started, yet expected as the fourth path: a running flush also
    // has to take what is appended meanwhile.
    pool->AddRequest(std::make_shared<APIRequest>("/admin/late", Object("{}"), true));

    EXPECT_EQ(Await(first).value, true);
    EXPECT_EQ(Await(second).value, true);
    // Exact equality covers both faults at once: a request sent twice would make the list longer
    // than four, a lost one shorter.
    EXPECT_EQ(SentPaths(), (std::vector<std::string>{Path("/admin/one"), Path("/admin/two"), Path("/admin/three"),
                                                     Path("/admin/late")}));
    EXPECT_TRUE(pool->Requests().empty());
    EXPECT_TRUE(RequestsPool().Requests().empty()) << "nor in the store";
}

// Two failures are compared: one host error that is scripted, and the scripted client's answer to
// an address without a script, which is that the name cannot be resolved. Only the second may
// leave a request in the pool.
TEST_F(RequestsPoolTest, APooledRequestIsStoredWithoutCredentialsAndSurvivesARestart) {
    OpenMember();
    {
        platform::ScriptedHttpClient offline;
        offline.ScriptPrefix("https://127.0.0.1:" + std::to_string(server.Port()) + Path("/admin/unreachable"),
                             platform::ScriptedHttpClient::Answer::Failure("Cannot connect to destination host"));
        // Replaces the current HTTP client until the end of this block, so the scripted one is no
        // longer in use when the run restarts.
        platform::HttpClient::ScopedCurrent current(offline);
        auto other = Await(Poolable("/admin/unreachable"));
        EXPECT_EQ(other.error, "Cannot connect to destination host");
        // The token and signature among the parameters are there to be stripped: the stored entry
        // must keep "product" and lose the other two.
        auto pooled = Await(Poolable("/admin/shop/grant", R"({"product":"p1","token":"old","signature":"s"})"));
        EXPECT_EQ(pooled.error, "Cannot resolve destination host");
        ASSERT_EQ(offline.Requests().size(), 2u);
    }
    ASSERT_EQ(RoutesOf(DataLoader::REQUESTS_POOL()), std::vector<std::string>{"/admin/shop/grant"})
        << "only a name that cannot be resolved pools a request";
    const std::string stored = StoredPool();
    // The key names are searched with their quotes, so they match JSON keys and not parts of other
    // words. "mt-secret" is the signed-in member's token, "old" the one passed in the parameters.
    for (const char* secret : {"mt-secret", "\"token\"", "\"signature\"", "\"id\"", "old"})
        EXPECT_EQ(stored.find(secret), std::string::npos) << secret << " in " << stored;

    Restart();
    StartWithoutAccount();
    // Asked for only after the restart, so this list comes from the store. The route, the
    // remaining parameter and the UseAppSlug flag must all survive that trip.
    const auto& requests = DataLoader::REQUESTS_POOL().Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]->Route, "/admin/shop/grant");
    EXPECT_EQ((*requests[0]->Parameters)["product"].Value(), "p1");
    EXPECT_TRUE(requests[0]->UseAppSlug);
}

// The first text is not JSON at all. The second is valid JSON, but its list holds the number 7
// next to a proper entry, and then the whole list is given up, "/admin/a" included.
TEST_F(RequestsPoolTest, AStoredPoolThatCannotBeReadIsLoggedAndStartsEmpty) {
    const char* stored[] = {"not json", R"({"data":[{"route":"/admin/a"},7],"lifetime":-1,"date":0})"};
    for (const char* text : stored) {
        DataCache::StoreData(RequestsPool::CACHE_KEY, text);
        Restart();
        // The tags and the capture have to be in place before the pool is first asked for, since
        // reading the stored text is what writes the log line.
        backendtest::AllLogTags tags;
        platform::LogCapture capture;
        EXPECT_TRUE(DataLoader::REQUESTS_POOL().Requests().empty()) << text;
        EXPECT_FALSE(capture.Lines().empty()) << text;
    }
}

TEST_F(RequestsPoolTest, PooledBackOfficeRequestsReachTheServerInOrderAfterARestart) {
    OpenMember();
    {
        // Nothing is scripted on this client, so every call in the block fails as an unresolved
        // name and is pooled.
        platform::ScriptedHttpClient offline;
        platform::HttpClient::ScopedCurrent current(offline);
        for (const char* route : {"/admin/grant/1", "/admin/grant/2", "/admin/grant/3"})
            EXPECT_EQ(Await(Poolable(route)).error, "Cannot resolve destination host") << route;
    }
    EXPECT_EQ(DataLoader::REQUESTS_POOL().Requests().size(), 3u);
    for (const char* route : {"/admin/grant/1", "/admin/grant/2", "/admin/grant/3", "/admin/grant/next"})
        AnswerAt(route, R"({"status":1,"data":{"id":"granted"}})");

    // After the restart no member is signed in: the flush stops at once and keeps every request.
    Restart();
    StartWithoutAccount();
    // This call is refused for want of a member, which is not a resolving error, so it is not
    // pooled itself: the stored list below still has three routes.
    EXPECT_EQ(Await(Poolable("/admin/grant/next")).error, "You are not logged in.");
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_EQ(RoutesOf(RequestsPool()),
              (std::vector<std::string>{"/admin/grant/1", "/admin/grant/2", "/admin/grant/3"}));

    OpenMember();
    // One ordinary call is enough to empty the pool. The three kept requests go first, in the
    // order they were made, and then the call itself.
    auto next = Await(Poolable("/admin/grant/next"));
    ASSERT_TRUE(next.value) << next.error.value_or("");
    EXPECT_EQ(SentPaths(), (std::vector<std::string>{Path("/admin/grant/1"), Path("/admin/grant/2"),
                                                     Path("/admin/grant/3"), Path("/admin/grant/next")}));
    // The stored entries hold no token, so each re-sent request must have been given the token of
    // the member signed in now.
    for (const auto& request : server.Requests()) EXPECT_EQ(request.Field("token"), "mt-secret") << request.path;
    EXPECT_TRUE(DataLoader::REQUESTS_POOL().Requests().empty());
    EXPECT_EQ(StoredPool().find("/admin/grant"), std::string::npos) << StoredPool();
}

}  // namespace
