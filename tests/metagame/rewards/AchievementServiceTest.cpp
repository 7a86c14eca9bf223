// The achievement service over the shop's shipped catalogue and the SQLite store: look-ups with their one reload,
// claims that spend a token once, set-and-claim forms, and failed grants that give tokens and values back across a
// restart; then the backend's replies through the loopback server with the data loader's gate opened.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "backend/Account.h"
#include "backend/ServiceStartUp.h"
#include "metagame/rewards/AchievementsAdmin.h"
#include "metagame/rewards/AchievementsSDK.h"
#include "tests/metagame/rewards/AchievementSupport.h"

namespace {

using Orvane::Services::Backend::Account;
using Orvane::Services::Backend::DataLoader;
using Orvane::Services::MetaGame::Shop::CURRENCY;
using namespace achievementtest;

// Lists the paid products in order. A null reward gives an empty list, so a failed claim shows as
// a mismatch instead of a crash.
std::vector<std::string> ProductIds(const AchievementsController::RewardPtr& reward) {
    std::vector<std::string> ids;
    if (reward)
        for (const auto& product : reward->Products) ids.push_back(product->ProductId);
    return ids;
}

class Service : public AchievementRun {};

TEST_F(Service, AnUnknownKeyIsLookedForAfterOneReloadThenRejected) {
    // Holding the first catalogue keeps its memory in use, so the pointer comparison below cannot
    // match a new instance placed at the same address.
    auto catalogue = Value(AchievementsController::Init());
    EXPECT_EQ(Error(AchievementsController::SetUserValue("nope", 3)), "Achievement nope not found");
    EXPECT_NE(AchievementsCatalogue::Instance, catalogue) << "the reload rebuilt the catalogue";
    EXPECT_EQ(Error(AchievementsController::ClaimReward("nope", CURRENCY::NONE)), "Achievement nope not found");
}

TEST_F(Service, SettingAValueSavesItAndTellsWhetherAPrizeIsDue) {
    // From 0 to 12 crosses the 10 step. The result tells that a prize is due; nothing is paid by
    // this call.
    EXPECT_TRUE(Value(AchievementsController::SetUserValue("wins", 12)));
    // Adding 0 leaves 12 where it was. The 10 step was already reached, so no prize is due a
    // second time.
    EXPECT_FALSE(Value(AchievementsController::IncrementUserValue("wins", 0)));
    EXPECT_EQ((*Stored("wins"))["user_value"].AsInt(), 12);
    // 12 + 9 = 21 crosses the 20 step.
    EXPECT_TRUE(Value(AchievementsController::IncrementUserValue("wins", 9)));
    EXPECT_TRUE(Value(AchievementsController::IncrementUserValue("wins", std::numeric_limits<int32_t>::max())))
        << "held at the top, the 30 step is crossed";
    EXPECT_EQ(Get("wins")->UserValue, std::numeric_limits<int32_t>::max());
    EXPECT_FALSE(Get("wins")->Thresholds[0]->ActionToken) << "only the backend attaches tokens";
    // The restart shows that the saturated value was stored and read back without being changed.
    StartAgain();
    EXPECT_EQ(Value(AchievementsController::Init())->Achievements.at("wins")->UserValue,
              std::numeric_limits<int32_t>::max());
}

TEST_F(Service, AClaimSpendsTheLowestTokenOnce) {
    auto wins = Get("wins");
    wins->UserValue = 30;
    // The 10 step has no token although the value is past it, so the lowest claimable step is 20,
    // which pays the spark trail.
    wins->Thresholds[1]->RegisterActionToken("a2", "t2");
    wins->Thresholds[2]->RegisterActionToken("a3", "t3");
    auto reward = Value(AchievementsController::ClaimReward("wins", CURRENCY::NONE));
    EXPECT_EQ(ProductIds(reward), (std::vector<std::string>{"spark"}));
    ASSERT_NE(reward->User, nullptr);
    EXPECT_EQ(Product("trails", "spark")->Quantity, 1);
    EXPECT_FALSE(wins->Thresholds[1]->ActionToken);
    EXPECT_EQ(wins->Thresholds[1]->ActionId, "a2") << "the id stays";
    EXPECT_EQ(wins->Thresholds[2]->ActionToken, "t3") << "the next token waits";
    // The second claim takes the token of the 30 step and pays the shield.
    Value(AchievementsController::ClaimReward("wins", CURRENCY::NONE));
    EXPECT_EQ(Product("boosts", "shield")->Quantity, 1);
    // The value is still 30, but a claim needs a waiting token and both are spent, so it is
    // rejected and the shield count below stays at 1.
    EXPECT_EQ(Error(AchievementsController::ClaimReward("wins", CURRENCY::NONE)), AchievementsController::kNoReward);
    EXPECT_EQ(log.Count(AchievementsController::kNoReward), 1u);
    EXPECT_EQ(Product("boosts", "shield")->Quantity, 1);
}

TEST_F(Service, AFailedGrantGivesTheTokenBackAcrossARestart) {
    auto lost = Get("wins");
    // Points the prize at a product the shop does not have, so the grant fails although a token is
    // waiting.
    lost->Thresholds[0]->Prize->ProductId = "nowhere";
    lost->Thresholds[0]->RegisterActionToken("a1", "t1");
    // Saved before the claim, so the entry in the store starts out with the token.
    lost->Save(false);
    EXPECT_NE(Error(AchievementsController::ClaimReward("wins", CURRENCY::NONE)), "");
    // Without the token put back, the player would lose a prize that was never paid.
    EXPECT_EQ(lost->Thresholds[0]->ActionToken, "t1");
    StartAgain();
    auto reread = Value(AchievementsController::GetAll(false))->Achievements.at("wins");
    EXPECT_EQ(reread->Thresholds[0]->ActionToken, "t1") << "saved again";
}

TEST_F(Service, SetAndClaimPaysWhatItCrossesAndFromScratchPaysAgain) {
    // From 0 to 25 crosses 10 and 20, and both prizes come in one reward, lowest first.
    auto reward = Value(AchievementsController::SetUserValueAndClaim("wins", 25, false));
    EXPECT_EQ(ProductIds(reward), (std::vector<std::string>{"oak", "spark"}));
    // The reward must not share objects with the shop, or changing the one would change the other.
    EXPECT_NE(reward->Products[0], Product("boards", "oak")) << "copies of the products";
    EXPECT_EQ(Product("boards", "oak")->Quantity, 1);
    // 25 + 1 = 26 crosses nothing. The call rejects, yet the value is kept, unlike a failed grant,
    // which puts the old value back. A caller cannot take a rejection here as proof that nothing
    // changed.
    EXPECT_EQ(Error(AchievementsController::IncrementUserValueAndClaim("wins", 1)),
              std::string(AchievementsController::kNoWaitingReward) + "Wins");
    EXPECT_EQ(Get("wins")->UserValue, 26) << "a change without a prize still stands";

    // On the second round the value is already 5, so a plain call would cross nothing; from
    // scratch, the two magnets are paid again and the count goes from 2 to 4.
    for (int32_t magnets : {2, 4}) {
        Value(AchievementsController::SetUserValueAndClaim("jumps", 5, true));
        EXPECT_EQ(Product("boosts", "magnet")->Quantity, magnets) << "paid again from scratch";
    }
}

TEST_F(Service, AFailedSetAndClaimPutsTheValueAndTokensBack) {
    // Each magnet grant fits on its own, both together pass the count limit.
    Product("boosts", "magnet")->Quantity = std::numeric_limits<int32_t>::max() - 3;
    auto combo = Get("combo");
    // A token that was waiting before the call has to survive it, as the failed claim touches the
    // same threshold.
    combo->Thresholds[1]->RegisterActionToken("a2", "t2");
    combo->Save(false);
    EXPECT_NE(Error(AchievementsController::SetUserValueAndClaim("combo", 2, false)), "");
    EXPECT_EQ(combo->UserValue, 0);
    EXPECT_EQ(combo->Thresholds[1]->ActionToken, "t2");
    // "wins" comes first and could be paid by itself. The failure of "combo" after it has to undo
    // its value and hold back the oak board too.
    EXPECT_NE(Error(AchievementsController::SetUserValueAndClaimMultiple({{"wins", 12}, {"combo", 2}})), "");
    EXPECT_EQ(Get("wins")->UserValue, 0);
    EXPECT_EQ(Product("boards", "oak")->Quantity, 0) << "the list is refused whole";
    // Looks at the store as well as memory: values and tokens put back only in memory would be
    // lost here.
    StartAgain();
    auto reread = Value(AchievementsController::GetAll(false));
    EXPECT_EQ(reread->Achievements.at("combo")->UserValue, 0);
    EXPECT_EQ(reread->Achievements.at("combo")->Thresholds[1]->ActionToken, "t2");
    EXPECT_EQ(reread->Achievements.at("wins")->UserValue, 0);
}

TEST_F(Service, AMultipleClaimGoesOnPastAnAchievementThatCrossesNothing) {
    // "distance" stands first on purpose: crossing nothing must not end the chain before the two
    // that pay. The products follow the order of the list.
    auto reward =
        Value(AchievementsController::SetUserValueAndClaimMultiple({{"distance", 40}, {"wins", 12}, {"jumps", 5}}));
    EXPECT_EQ(ProductIds(reward), (std::vector<std::string>{"oak", "magnet"}));
    EXPECT_EQ(log.Count("No reward for achievement Distance"), 1u);
    EXPECT_EQ(Get("distance")->UserValue, 40);
    EXPECT_EQ((*Stored("jumps"))["user_value"].AsInt(), 5);

    // "wins" stands at 12 after the call above, so going to 31 crosses 20 and 30, and the oak
    // board of the 10 step is not among the prizes.
    auto prizes = Value(AchievementsController::GetAchievementPrizesSequential({{"wins", 31}}, nullptr, 0));
    ASSERT_EQ(prizes.size(), 2u);
    EXPECT_EQ(prizes[0]->ProductId, "spark");
    EXPECT_EQ(prizes[1]->ProductId, "shield");

    // The unknown key comes first and is logged; the entry after it is still applied.
    EXPECT_TRUE(Value(AchievementsController::SetMultipleUserValues({{"ghost", 3}, {"combo", 1}})));
    EXPECT_EQ(log.Count(AchievementsController::kNotForNow), 1u);
    EXPECT_EQ(log.Count("Achievement not found with key : ghost"), 1u);
    EXPECT_EQ(Get("combo")->UserValue, 1);
    // The text keeps the order of the list, "b" before "a", and does not sort the keys.
    EXPECT_EQ(AchievementsController::ToJSONText({{"b", 2}, {"a", -1}}), R"({"b":2,"a":-1})");
}

TEST_F(Service, TheStartUpChainLoadsTheAchievementsAndTheShopFindsTheThresholdsOfAProduct) {
    using Orvane::Services::Backend::ServiceStartUp;
    ASSERT_TRUE(ServiceStartUp::IsRegistered(ServiceStartUp::kAchievements));
    // Starts the step by its registered name, as the start-up chain would; the appended step gives
    // the test a value to wait for.
    EXPECT_TRUE(Value(ServiceStartUp::Run(ServiceStartUp::kAchievements, nullptr).Then([] { return true; })));
    ASSERT_NE(AchievementsCatalogue::Instance, nullptr);
    EXPECT_EQ(AchievementsCatalogue::Instance->Achievements.size(), 4u);

    auto magnet = Product("boosts", "magnet");
    // The order of the ids decides the order of the thresholds, so the one of jumps comes third.
    magnet->AchievementIds = {"combo", "jumps"};
    auto thresholds = Value(magnet->GetAchievementThresholds(false));
    ASSERT_EQ(thresholds.size(), 3u) << "both of combo's, then jumps'";
    // The same threshold object the catalogue holds, not a copy, so a token attached later is
    // visible through either.
    EXPECT_EQ(thresholds[2], Get("jumps")->Thresholds[0]);
}

// The service tests with the backend within reach: replies are prepared for the loopback server
// and requests can be inspected.
class Replies : public Service {
protected:
    // The constructor runs before the test body, so the gate is open by the first call that may
    // send.
    Replies() { DataLoader::SetPlayerRoutesOpenForTests(true); }
};

TEST_F(Replies, ASendReplyTakesTheValueAndAttachesTokensToThresholdsThatExist) {
    // `threshold` in a token's data is an index into the sorted thresholds, not a value: 0 is the
    // 10 step and 1 the 20 step. Index 5 is out of range and stands between the two good ones, so
    // it must be skipped without dropping the token after it.
    AnswerShop(AchievementsController::SEND_ROUTE, R"({"status":1,"data":{"achievements":{"wins":21},"action_tokens":[
        {"action_id":"a1","action_token":"t1","data":{"threshold":0}},
        {"action_id":"a5","action_token":"t5","data":{"threshold":5}},
        {"action_id":"a2","action_token":"t2","data":{"threshold":1}}]}})");
    // Answers from the device's own change to 12; the backend's value comes later.
    EXPECT_TRUE(Value(AchievementsController::SetUserValue("wins", 12)));
    ASSERT_TRUE(SettleUntil([&] { return ShopRequestsTo(AchievementsController::SEND_ROUTE) == 1; }));
    const auto sent = SentTo(AchievementsController::SEND_ROUTE);
    EXPECT_EQ(sent.Field("key"), "wins");
    EXPECT_EQ(sent.Field("value"), "12");
    EXPECT_EQ(sent.Field("increment"), "false");
    auto wins = Get("wins");
    // Waits for the token that stands last in the reply. The backend's 21 then replaces the local
    // 12.
    ASSERT_TRUE(SettleUntil([&] { return wins->Thresholds[1]->ActionToken.has_value(); }));
    EXPECT_EQ(wins->UserValue, 21);
    EXPECT_EQ(wins->Thresholds[0]->ActionToken, "t1");
    EXPECT_FALSE(wins->Thresholds[2]->ActionToken);
    EXPECT_EQ(log.Count("Got action token for a threshold that does not exist : 5"), 1u);
    EXPECT_EQ((*Stored("wins"))["thresholds"][1]["actionToken"]["action_token"].Value(), "t2") << "saved";

    // The quantity in the reply is the new total, not an amount to add, and magnets are not what
    // this step pays on the device, so a count of 9 can only come from the reply.
    AnswerShop(AchievementsController::CLAIM_ROUTE,
               R"({"status":1,"data":{"products":[{"category_id":"boosts","product_id":"magnet","quantity":9}],
                   "profile":{"id":"someone-else","name":"Mallory"}}})");
    Value(AchievementsController::ClaimReward("wins", CURRENCY::NONE));
    ASSERT_TRUE(SettleUntil([&] { return ShopRequestsTo(AchievementsController::CLAIM_ROUTE) == 1; }));
    // The token is spent on the device at once, so its text has to be kept for the request: "t1"
    // belongs to the lowest waiting step.
    EXPECT_EQ(SentTo(AchievementsController::CLAIM_ROUTE).Field("action_token"), "t1");
    ASSERT_TRUE(SettleUntil([&] { return Product("boosts", "magnet")->Quantity == 9; })) << "the reply's products";
    EXPECT_NE(Account::GetMyLocalProfile()->Id, std::optional<std::string>("someone-else"))
        << "another user's profile is not merged";
}

TEST_F(Replies, AClaimTheDeviceTookBackIsNotSent) {
    auto wins = Get("wins");
    wins->Thresholds[0]->Prize->ProductId = "nowhere";
    wins->Thresholds[0]->RegisterActionToken("a1", "t1");
    EXPECT_NE(Error(AchievementsController::ClaimReward("wins", CURRENCY::NONE)), "");
    // Gives a wrongly queued request time to arrive; without the wait, a count of 0 would prove
    // nothing.
    Settle();
    EXPECT_EQ(ShopRequestsTo(AchievementsController::CLAIM_ROUTE), 0u);
    // A claim that succeeds on the device does reach the backend, which shows that the silence
    // above is due to the failed grant and not to a closed gate.
    Value(AchievementsController::SetUserValueAndClaim("jumps", 5, false));
    ASSERT_TRUE(SettleUntil([&] { return ShopRequestsTo(AchievementsController::SEND_CLAIM_ROUTE) == 1; }));
    EXPECT_EQ(SentTo(AchievementsController::SEND_CLAIM_ROUTE).Field("value"), "5");
}

TEST_F(Replies, TheBackOfficeUpdateIsPostedAndTheCatalogueLoadedAgain) {
    using Orvane::Services::MetaGame::Achievements::AchievementsAdmin;
    using Orvane::Services::MetaGame::Achievements::AchievementsSDK;
    // Taken before the update to compare with the catalogue in place at the end.
    auto player = Value(AchievementsSDK::Init(false));
    EXPECT_NE(Error(AchievementsAdmin::Update(backendtest::Object(R"({"module":"achievements"})"))), "")
        << "no member session";
    OpenMember();
    // Both replies are prepared before the call, because the update loads the catalogue again as
    // soon as it is accepted.
    AnswerShop(AchievementsAdmin::UPDATE_ROUTE, R"({"status":1,"data":{}})");
    AnswerShop(AchievementsCatalogue::ADMIN_ROUTE,
               R"({"status":1,"data":{"achievements":{"office":{"name":"From the office"}}}})");
    auto reloaded = Value(AchievementsAdmin::Update(backendtest::Object(R"({"module":"achievements","x":1})")));
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(SentTo(AchievementsAdmin::UPDATE_ROUTE).Field("module"), "achievements");
    // Polled, since the backend's catalogue may arrive after `Update` has returned its result.
    EXPECT_TRUE(SettleUntil([&] { return AchievementsCatalogue::Instance->Achievements.contains("office"); }));
    EXPECT_EQ(Value(AchievementsAdmin::GetAll(false)), AchievementsCatalogue::Instance);
    // A forced load puts a new instance in place, whereas a late answer to an ordinary load is
    // merged into the live one. A pointer kept from before the update therefore no longer follows
    // the catalogue.
    EXPECT_NE(player, AchievementsCatalogue::Instance) << "forced again";
}

}  // namespace
