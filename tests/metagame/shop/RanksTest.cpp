// Leaderboards: the records' JSON, the signed score post that drops the cached pages whatever its outcome, and the
// three pages cached under their keys.
#include <gtest/gtest.h>

#include "backend/DataLoader.h"
#include "backend/Encryption.h"
#include "metagame/shop/Ranks.h"
#include "tests/backend/LoaderRun.h"

namespace {

using Orvane::Services::Backend::DataLoader;
using Orvane::Services::Backend::Encryption;
using Orvane::Services::MetaGame::Ranking::RankResponse;
using Orvane::Services::MetaGame::Ranking::RankResponsePtr;
using Orvane::Services::MetaGame::Ranking::Ranks;
using Orvane::Services::MetaGame::Ranking::RANKS_TYPE;
using Orvane::Services::MetaGame::Ranking::UserRank;

TEST(UserRank, ReadsAndWritesTheUserKeysThenItsOwn) {
    UserRank rank;
    rank.Init(backendtest::Object(R"({"id":"u-1","username":"Ada","best_score":12345,"rank":2})"));
    EXPECT_EQ(rank.UserName, "Ada");
    EXPECT_EQ(rank.Rank, 2);
    EXPECT_FALSE(rank.RankId);
    // The argument is the number of decimals: 12345 / 100 = 123.45 for 2, and the score unchanged
    // for 0.
    EXPECT_DOUBLE_EQ(rank.ScoreDouble(2), 123.45);
    EXPECT_DOUBLE_EQ(rank.ScoreDouble(0), 12345.0);
    const auto json = rank.ToJSON();
    EXPECT_EQ((*json)["best_score"].AsInt(), 12345);
    EXPECT_TRUE((*json)["rank_id"].IsNone()) << "left out when unset";

    RankResponse response;
    response.Init(backendtest::Object(R"({"status":1,"ranks":[{"id":"a","rank":1},{"id":"b","rank":2}]})"));
    ASSERT_EQ(response.Ranks.size(), 2u);
    EXPECT_EQ(response.Ranks[1]->Id, "b");
    EXPECT_EQ(response.MyRank, nullptr);
    // Reading and writing differ here: an absent record is null in memory but is still written
    // under its key.
    EXPECT_EQ((*response.ToJSON())["my_rank"].AsObject()->Count(), 0u) << "an empty object for none";
    // The key joins the leaderboard's id and the page type, so pages of different boards or types
    // do not overwrite each other.
    EXPECT_EQ(Ranks::GetCacheKey("w", RANKS_TYPE::FRIENDS), "RANKS_w_friends");
}

// The switch is static and outlives a fixture, so the destructor closes the routes again for the
// tests that follow.
class RanksRun : public backendtest::LoaderRunFixture {
protected:
    RanksRun() { DataLoader::SetPlayerRoutesOpenForTests(true); }
    ~RanksRun() override { DataLoader::SetPlayerRoutesOpenForTests(false); }
};

TEST_F(RanksRun, PagesAreCachedUntilAScoreIsSentWhateverItsOutcome) {
    const std::string page = R"({"status":1,"data":{"ranks":[{"id":"a","best_score":90,"rank":1}],
                                 "my_rank":{"id":"me","best_score":40,"rank":7}}})";
    // The three routes share one body, since the request counts, not the contents, tell cached
    // pages from fetched ones.
    AnswerAt(Ranks::MIXED_ROUTE, page);
    AnswerAt(Ranks::GLOBAL_ROUTE, page);
    AnswerAt(Ranks::FRIENDS_ROUTE, page);
    AnswerAt(Ranks::SEND_ROUTE, R"({"status":0,"errors":[{"code":-1,"message":"refused"}]})");

    // The first round fills the cache and the second must be answered from it. The totals of 2 at
    // the end prove the same for the global and friends pages: one request here and one after the
    // score.
    for (int round = 0; round < 2; ++round) {
        auto mixed = Await(Ranks::GetRanks("w"));
        ASSERT_TRUE(mixed.value) << mixed.error.value_or("");
        EXPECT_EQ((*mixed.value)->Ranks.at(0)->BestScore, 90);
        EXPECT_EQ((*mixed.value)->MyRank->Rank, 7);
        ASSERT_TRUE(Await(Ranks::GetGlobalRanks("w", 20)).value);
        ASSERT_TRUE(Await(Ranks::GetFriendsRanks("w")).value);
    }
    EXPECT_EQ(RequestsTo(Ranks::MIXED_ROUTE), 1u) << "the second round came from the cache";
    const auto requests = server.Requests();
    const auto global = std::find_if(requests.begin(), requests.end(),
                                     [&](const auto& request) { return request.path == Path(Ranks::GLOBAL_ROUTE); });
    ASSERT_NE(global, requests.end());
    EXPECT_EQ(global->Field("startIndex"), "20");
    // The mixed page was asked for first, so its request is at the front of the list.
    EXPECT_EQ(requests.front().Field("startIndex"), std::nullopt) << "only rank_id without a start index";

    // The refusal is wanted: it shows that dropping the pages does not depend on the server
    // accepting the score.
    EXPECT_TRUE(Await(Ranks::Send(4200, "w")).error) << "the server refused the score";
    const auto sent = server.Requests().back();
    EXPECT_EQ(sent.path, Path(Ranks::SEND_ROUTE));
    EXPECT_EQ(sent.Field("score"), "4200");
    EXPECT_EQ(sent.Field("rank_id"), "w");
    // The key is checked against the score and the timestamp sent beside it, so a timestamp taken
    // separately for the field and for the key would fail.
    EXPECT_TRUE(Encryption::CheckEncryption(4200, *sent.Field("scoreKey"), std::stod(*sent.Field("timestamp"))));

    ASSERT_TRUE(Await(Ranks::GetRanks("w")).value);
    ASSERT_TRUE(Await(Ranks::GetGlobalRanks("w")).value);
    ASSERT_TRUE(Await(Ranks::GetFriendsRanks("w")).value);
    // One request before the score and one after it; a page that had survived the send would leave
    // its count at 1.
    EXPECT_EQ(RequestsTo(Ranks::MIXED_ROUTE), 2u);
    EXPECT_EQ(RequestsTo(Ranks::GLOBAL_ROUTE), 2u);
    EXPECT_EQ(RequestsTo(Ranks::FRIENDS_ROUTE), 2u);
}

}  // namespace
