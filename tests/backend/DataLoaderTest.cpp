// The data loader against the real data cache, the read-only folder and the loopback HTTPS server: the offline gate,
// the cache-first order on the device clock, forceReset, the merge of network records into cached ones, and replies
// or data files that do not hold what the call reads.
#include "backend/DataLoader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/data/DataCache.h"
#include "tests/backend/LoaderRun.h"

namespace {

using namespace std::chrono_literals;
using backendtest::IdsOf;
using backendtest::Item;
using backendtest::Object;
using backendtest::PlainItem;
using backendtest::Reply;
using Orvane::Services::Backend::APIRequest;
using Orvane::Services::Backend::DataLoader;
using Orvane::Services::DevTools::Cache::CachedDataPtr;
using Orvane::Services::DevTools::Cache::DataCache;
using Orvane::Services::DevTools::Cache::TIME_UNIT;
using platform::testing::ReceivedRequest;
using Items = std::vector<std::shared_ptr<Item>>;

// The routes stand for the gate's three outcomes: the player route is refused, the admin route is
// sent once a member is open, and the public route is sent without one.
constexpr const char* kPlayerRoute = "/shop/product/get/all";
constexpr const char* kAdminRoute = "/admin/shop/product/get/all";
constexpr const char* kPublicRoute = "/public/cross_promotion/get/promotions";
constexpr const char* kCacheKey = "ITEMS";

// Adds polling and shorthands to the shared loader run. Tests that move the device clock with
// HoldClockAt still wait in real time, because the loopback server answers over a real connection.
class DataLoaderTest : public backendtest::LoaderRunFixture {
protected:
    // Frames until the condition holds, within a limit.
    template <class Condition>
    bool RunFramesUntil(Condition condition) {
        // The limit uses the steady clock, which keeps running while HoldClockAt holds the device
        // clock still, so a condition that never comes true ends the wait after five seconds.
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            host().RunFrame();
            std::this_thread::sleep_for(2ms);
        }
        // The condition is read once more after the loop, so a result that arrives in the last
        // frame counts and a timeout returns false.
        return condition();
    }

    static std::string StoredText(const std::string& key) { return DataCache::GetData(key).value_or("<none>"); }

    static platform::Promise<Items> AdminList(const std::string& route, bool forceReset, DataLoader::Text path = {}) {
        // The seventh argument is adminUse and the ninth is forceReset. This helper fixes the
        // first to true and leaves the second to the test, since the network is forced only when
        // both are set.
        return DataLoader::GetList<Item>(route, "items", nullptr, kCacheKey, true, path, true, false, forceReset);
    }
};

TEST_F(DataLoaderTest, TheOfflineGateRefusesPlayerRoutesAtOnceAndSendsFlushesAndPoolsNothing) {
    OpenMember();
    for (const char* route : {kPlayerRoute, "/signed/shop/product/unlock", "/admin/pooled"})
        AnswerAt(route, R"({"status":1,"data":{"items":[{"id":"a"}]}})");
    // A request waits in the pool before the refused calls start. A flush would then show up
    // twice: as a request at the server and as a pool that no longer holds one entry.
    DataLoader::REQUESTS_POOL().AddRequest(std::make_shared<APIRequest>("/admin/pooled", Object("{}"), true));

    struct Case {
        const char* what;
        platform::Promise<std::string> call;
        const char* error;
    };
    // The calls return promises of different types. This turns each into a promise of text, so
    // they fit one table; a call that succeeds gives "<answered>", which matches no expected
    // error.
    const auto failure = [](auto promise) {
        platform::Promise<std::string> message;
        promise.Then([message](const auto&) mutable { message.Resolve("<answered>"); })
            .Catch([message](std::exception_ptr error) mutable { message.Resolve(platform::ErrorMessage(error)); });
        return message;
    };
    // Building the table already starts the four calls, so their promises can be examined before a
    // single frame has run. The map is refused with a text of its own.
    const Case cases[] = {
        {"a list", failure(DataLoader::GetList<Item>(kPlayerRoute, "items", nullptr, kCacheKey, true, {}, false, true)),
         "OFFLINE SELECTED"},
        {"a signed record",
         failure(DataLoader::GetOne<Item>("/signed/shop/product/unlock", {}, nullptr, {}, true, {}, false, true)),
         "OFFLINE SELECTED"},
        {"a raw array", failure(DataLoader::GetJSONArray(kPlayerRoute, "items", nullptr, {}, true, {}, false, true)),
         "OFFLINE SELECTED"},
        {"a map", failure(DataLoader::GetMap<Item>(kPlayerRoute, {}, nullptr, {}, true, {}, false, true)),
         "SETUP NO INTERNET"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.call.IsResolved()) << c.what << ": refused at once, before any frame";
        EXPECT_EQ(Await(c.call).value, c.error) << c.what;
    }
    // A few frames give a delayed send the chance to happen before the request count is compared
    // with zero.
    for (int frame = 0; frame < 5; ++frame) host().RunFrame();
    EXPECT_EQ(server.RequestCount(), 0u) << "nothing is sent, not even the pool's flush";
    EXPECT_EQ(DataLoader::REQUESTS_POOL().Requests().size(), 1u);

    // The switch of the reply-path tests lets a player route through; nothing ships with it on.
    DataLoader::SetPlayerRoutesOpenForTests(true);
    auto through = Await(DataLoader::GetList<Item>(kPlayerRoute, "items"));
    // The switch is closed before the assertion below. ASSERT_TRUE leaves the test when it fails,
    // and an open switch would then carry over into the following tests.
    DataLoader::SetPlayerRoutesOpenForTests(false);
    ASSERT_TRUE(through.value) << through.error.value_or("");
    EXPECT_EQ(IdsOf(*through.value), std::vector<std::string>{"a"});
    // One request means the list refused earlier was not kept and sent later, when the route
    // opened.
    EXPECT_EQ(RequestsTo(kPlayerRoute), 1u);
}

TEST_F(DataLoaderTest, AFileAnswersForThreeHoursThenStaysAsStaleData) {
    // A data file holds the bare array, without the status and data members that wrap a network
    // reply.
    backendtest::WriteFile(readOnly / "items.json", R"([{"id":"a","price":1},{"id":"b","price":2}])");
    const auto load = [] {
        return DataLoader::GetList<Item>(kPlayerRoute, "items", nullptr, kCacheKey, true, "items.json");
    };
    auto fromFile = Await(load());
    ASSERT_TRUE(fromFile.value) << "the file answers although the network was refused: " << fromFile.error.value_or("");
    EXPECT_EQ(IdsOf(*fromFile.value), (std::vector<std::string>{"a", "b"}));
    // With the file gone and the player route refused, the cached entry is the only source left
    // for the answers below.
    std::filesystem::remove(readOnly / "items.json");

    struct Case {
        const char* what;
        std::chrono::milliseconds at;
        bool valid;
    };
    // The end of the lifetime is exclusive: at 3 h minus 1 ms the entry is valid, at exactly 3 h
    // it is stale.
    const Case cases[] = {
        {"a millisecond before three hours", 3h - 1ms, true},
        {"at three hours", 3h, false},
        {"a day later", 27h, false},
    };
    for (const Case& c : cases) {
        HoldClockAt(c.at);
        auto answer = load();
        ASSERT_TRUE(answer.IsResolved()) << c.what << ": the cache answers at once, without the file";
        EXPECT_EQ(IdsOf(Await(answer).value.value_or(Items{})), (std::vector<std::string>{"a", "b"})) << c.what;
        // The cache's own getter gives nothing for a stale entry, while the loader above still
        // answers with its records. Code that reads the cache directly therefore sees the expiry,
        // and callers of the loader do not.
        EXPECT_EQ(DataCache::GetList<Item>(kCacheKey).has_value(), c.valid) << c.what;
    }
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(DataLoaderTest, APublicListLivesSevenDaysThenRefreshesInTheBackground) {
    // The count also selects the body: request 1 gets "first" and later ones get "second", so the
    // text of an answer tells which request produced it.
    std::atomic<int> answers = 0;
    server.On("POST", Path(kPublicRoute), [&answers](const ReceivedRequest&) {
        return Reply(200, ++answers == 1 ? R"({"status":1,"data":{"promotions":[{"app":"first"}]}})"
                                         : R"({"status":1,"data":{"promotions":[{"app":"second"}]}})");
    });
    // No data file is named, so the first answer has to come from the network. The last two
    // arguments give the entry seven days.
    const auto load = [] {
        return DataLoader::GetJSONArray(kPublicRoute, "promotions", nullptr, "PROMOTIONS", true, {}, false, false,
                                        false, true, nullptr, 7, TIME_UNIT::Days);
    };
    auto first = Await(load());
    ASSERT_TRUE(first.value) << first.error.value_or("");
    EXPECT_EQ((*first.value)->ToString(), R"([{"app":"first"}])");

    // 7 * 24 h is 604,800,000 ms. One millisecond earlier the entry is still valid, so the call
    // neither changes its answer nor raises the request count.
    HoldClockAt(7 * 24h - 1ms);
    EXPECT_EQ(Await(load()).value.value()->ToString(), R"([{"app":"first"}])");
    EXPECT_EQ(answers, 1);

    HoldClockAt(7 * 24h);
    // This one call does two things: it resolves with the old value and starts the refresh that
    // the wait below observes.
    auto stale = load();
    ASSERT_TRUE(stale.IsResolved()) << "a stale entry answers at once";
    EXPECT_EQ(Await(stale).value.value()->ToString(), R"([{"app":"first"}])");
    // GetJSONArray gives null for the stale entry, so the first non-null result shows that the new
    // one has been stored.
    ASSERT_TRUE(RunFramesUntil([] { return DataCache::GetJSONArray("PROMOTIONS") != nullptr; }))
        << "the background refresh stores the network's answer";
    EXPECT_EQ(DataCache::GetJSONArray("PROMOTIONS")->ToString(), R"([{"app":"second"}])");
    EXPECT_EQ(answers, 2);
}

TEST_F(DataLoaderTest, ForceResetGoesToTheNetworkOnlyForBackOfficeCalls) {
    OpenMember();
    // Each source holds a different id: "n" from the network, "f" from the file and "a" from the
    // cache. The id in an answer therefore names its source.
    AnswerAt(kAdminRoute, R"({"status":1,"data":{"items":[{"id":"n","price":9}]}})");
    backendtest::WriteFile(readOnly / "items.json", R"([{"id":"f"}])");
    DataCache::CacheList<Item>(kCacheKey, {Item::Make("a")}, 3, TIME_UNIT::Hours);

    auto player = Await(
        DataLoader::GetList<Item>(kPlayerRoute, "items", nullptr, kCacheKey, true, "items.json", false, false, true));
    EXPECT_EQ(IdsOf(player.value.value_or(Items{})), std::vector<std::string>{"a"}) << "forceReset alone: the cache";
    auto cachedAdmin = Await(AdminList(kAdminRoute, false, "items.json"));
    EXPECT_EQ(IdsOf(cachedAdmin.value.value_or(Items{})), std::vector<std::string>{"a"}) << "adminUse alone: the cache";
    EXPECT_EQ(server.RequestCount(), 0u);

    // Both flags are set now, so the valid cache entry and the file are passed over, and the reply
    // then replaces the cached list.
    auto reset = Await(AdminList(kAdminRoute, true, "items.json"));
    EXPECT_EQ(IdsOf(reset.value.value_or(Items{})), std::vector<std::string>{"n"}) << "neither the cache nor the file";
    EXPECT_EQ(RequestsTo(kAdminRoute), 1u);
    EXPECT_EQ(IdsOf(DataCache::GetList<Item>(kCacheKey).value_or(Items{})), std::vector<std::string>{"n"});
}

TEST_F(DataLoaderTest, NetworkRecordsMergeIntoTheCachedOnesByTheirOwnIdentity) {
    OpenMember();
    AnswerAt(kAdminRoute, R"({"status":1,"data":{"items":[{"id":"b","price":5},{"id":"c","price":7}]}})");
    // The reply has b at price 5 and a new c, but no a. The outcome is b and c: b is updated in
    // place from 2 to 5, c is added, and a is dropped because the reply decides which records
    // remain.
    auto a = Item::Make("a", 1);
    auto b = Item::Make("b", 2);
    DataCache::CacheList<Item>(kCacheKey, {a, b}, 3, TIME_UNIT::Hours);

    auto merged = Await(AdminList(kAdminRoute, true));
    ASSERT_TRUE(merged.value) << merged.error.value_or("");
    ASSERT_EQ(IdsOf(*merged.value), (std::vector<std::string>{"b", "c"})) << "the network's answer is cached";
    // Shared pointers compare by address, so this requires the same object and not an equal copy.
    // Code that already holds b sees the new price without loading again.
    EXPECT_EQ((*merged.value)[0], b) << "the cached object is kept";
    EXPECT_EQ(b->Price, 5) << "and updated";
    // This comparison is by address too: the cache holds the very objects that were handed to the
    // caller.
    EXPECT_EQ(DataCache::GetList<Item>(kCacheKey).value_or(Items{}), *merged.value);

    // Without an identity of its own a record is simply replaced.
    auto plain = std::make_shared<PlainItem>();
    plain->Id = "b";
    DataCache::CacheList<PlainItem>(kCacheKey, {plain}, 3, TIME_UNIT::Hours);
    auto replaced =
        Await(DataLoader::GetList<PlainItem>(kAdminRoute, "items", nullptr, kCacheKey, true, {}, true, false, true));
    ASSERT_TRUE(replaced.value) << replaced.error.value_or("");
    EXPECT_NE(replaced.value->at(0), plain);
    // The reply gives price 5 for "b", yet the old object keeps 0: the new record is a separate
    // object and nothing is written into the one it replaces.
    EXPECT_EQ(plain->Price, 0);
}

TEST_F(DataLoaderTest, RepliesThatLackWhatTheCallReadsRejectAndLeaveTheCacheAsItWas) {
    OpenMember();
    struct Case {
        const char* body;
        DataLoader::Text dataKey;
        bool isList;
        const char* error;
    };
    // The route ends in the row's index and the expected error names that route, so a row inserted
    // in the middle shifts the numbers of those after it. The rows cover an absent member, an
    // object where a list is read, an array where one record is read, and a list call without a
    // dataKey.
    const Case cases[] = {
        {R"({"status":1})", "items", true, "Missing items in the reply of /admin/bad/0"},
        {R"({"status":1,"data":{}})", "items", true, "Missing items in the reply of /admin/bad/1"},
        {R"({"status":1,"data":{"items":{"id":"x"}}})", "items", true, "Missing items in the reply of /admin/bad/2"},
        {R"({"status":1,"data":{"item":[{"id":"x"}]}})", "item", false, "Missing item in the reply of /admin/bad/3"},
        {R"({"status":1})", {}, false, "Missing data in the reply of /admin/bad/4"},
        {R"({"status":1,"data":{"items":[{"id":"x"}]}})", {}, true, "dataKey should be defined"},
    };
    DataCache::CacheList<Item>(kCacheKey, {Item::Make("kept", 3)}, 3, TIME_UNIT::Hours);
    // The stored text is compared as well as the ids, because a changed price would leave the ids
    // as they were.
    const std::string before = StoredText(kCacheKey);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const std::string route = "/admin/bad/" + std::to_string(i);
        AnswerAt(route, c.body);
        // adminUse and forceReset are both true here. Without them the valid "kept" entry would
        // answer and the bad reply would never be read.
        auto outcome = Await(DataLoader::GetData<Item>(route, c.dataKey, nullptr, kCacheKey, true, c.isList, {}, true,
                                                       false, true, true, nullptr, 3, TIME_UNIT::Hours));
        EXPECT_EQ(outcome.error, c.error) << c.body;
        EXPECT_EQ(StoredText(kCacheKey), before) << c.body;
        EXPECT_EQ(IdsOf(DataCache::GetList<Item>(kCacheKey).value_or(Items{})), std::vector<std::string>{"kept"});
    }
}

TEST_F(DataLoaderTest, ADataFileThatHoldsNoArrayHandsTheAnswerToTheNetwork) {
    OpenMember();
    AnswerAt(kAdminRoute, R"({"status":1,"data":{"items":[{"id":"net"}]}})");
    // The three passes are text that does not parse, valid JSON that is not an array, and no file
    // at all.
    const char* files[] = {"not json", R"({"id":"an object"})", nullptr};
    for (const char* text : files) {
        // std::filesystem::remove returns false for a file that is not there, so the first pass
        // needs no special case.
        std::filesystem::remove(readOnly / "items.json");
        if (text) backendtest::WriteFile(readOnly / "items.json", text);
        // The previous pass cached its network answer. Left in place, that entry would answer the
        // next pass before the file is looked at.
        DataCache::RemoveOne(kCacheKey);
        auto outcome = Await(AdminList(kAdminRoute, false, "items.json"));
        EXPECT_EQ(IdsOf(outcome.value.value_or(Items{})), std::vector<std::string>{"net"}) << (text ? text : "none");
    }

    backendtest::WriteFile(readOnly / "empty.json", "[]");
    auto none = Await(DataLoader::GetOne<Item>(kPlayerRoute, {}, nullptr, {}, true, "empty.json"));
    ASSERT_TRUE(none.value) << none.error.value_or("");
    // The promise succeeds with a null record, so a caller has to test the pointer as well as the
    // error.
    EXPECT_EQ(*none.value, nullptr) << "an empty list gives no record";
}

TEST_F(DataLoaderTest, AMapAnswersFromItsFileThenFromTheCacheButNotWhenStale) {
    // In the file the map is the single object inside an array, whereas the network reply further
    // down has it directly under its dataKey.
    backendtest::WriteFile(readOnly / "map.json", R"([{"k1":{"id":"one"},"k2":{"id":"two"}}])");
    const auto load = [] { return DataLoader::GetMap<Item>(kPlayerRoute, {}, nullptr, "MAP", true, "map.json"); };
    auto fromFile = Await(load());
    ASSERT_TRUE(fromFile.value) << fromFile.error.value_or("");
    EXPECT_EQ(fromFile.value->at("k2")->Id, "two");
    std::filesystem::remove(readOnly / "map.json");

    auto cached = load();
    ASSERT_TRUE(cached.IsResolved());
    EXPECT_EQ(Await(cached).value->at("k1")->Id, "one");

    HoldClockAt(3h);
    // A stale list is still handed out, but a stale map is not. The call goes on to the network,
    // where the player route is refused.
    EXPECT_EQ(Await(load()).error, "SETUP NO INTERNET") << "a stale map does not answer";

    // A back-office map from the object under dataKey, stored in place of the stale one.
    OpenMember();
    AnswerAt(kAdminRoute, R"({"status":1,"data":{"products":{"k3":{"id":"three"}}}})");
    auto fromNetwork = Await(DataLoader::GetMap<Item>(kAdminRoute, "products", nullptr, "MAP", true, {}, true));
    ASSERT_TRUE(fromNetwork.value) << fromNetwork.error.value_or("");
    EXPECT_EQ(fromNetwork.value->at("k3")->Id, "three");
    auto stored = DataCache::GetDictionary<Item>("MAP");
    ASSERT_TRUE(stored);
    // A size of one shows that the reply replaced the map: k1 and k2 of the stale entry were not
    // merged with k3.
    EXPECT_EQ(stored->size(), 1u);
}

}  // namespace
