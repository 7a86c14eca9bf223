// The daily-reward records as they are read and written, the shipped content they are read from, and the back
// office's module read and update against the loopback HTTPS server with a member session.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "metagame/rewards/dailyrewards/DailyRewardAdmin.h"
#include "metagame/rewards/dailyrewards/DailyRewardConfig.h"
#include "metagame/rewards/dailyrewards/DailyRewardProduct.h"
#include "platform/json/JSON.h"
#include "tests/metagame/rewards/DailyRewardSupport.h"

namespace {

using Orvane::Libs::JSON::JSONNode;
using Orvane::Libs::JSON::JSONNodePtr;
using Orvane::Services::MetaGame::DailyRewards::DailyRewardAdmin;
using Orvane::Services::MetaGame::DailyRewards::Model::DailyRewardConfig;
using Orvane::Services::MetaGame::DailyRewards::Model::DailyRewardProduct;
using Orvane::Services::MetaGame::Shop::CURRENCY;

// Gives reward records JSON text and compares both what they hold and what they write back, then
// puts the shipped files through the same records, and last sends the admin calls through a local
// server. The record and content tests need no running app, while the back-office fixture builds
// on the full daily-reward run. ContentFile reads relative to the working directory, so the tests
// have to start from the folder that holds content.
JSONNodePtr ContentFile(const std::string& name) {
    std::ifstream file("content/" + name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return JSONNode::Parse(text.str());
}

TEST(DailyRewardRecords, ADayKeepsItsTokenAndStateThroughItsText) {
    auto day = std::make_shared<DailyRewardProduct>();
    day->Init(backendtest::Object(R"({"category_id":"boards","product_id":"pine","quantity":2,"state":"missed"})"));
    EXPECT_EQ(day->State, DailyRewardProduct::STATE::MISSED);
    EXPECT_FALSE(day->IsClaimable());
    // The same object is read again, and state names are case-sensitive, so Missed is not
    // recognised and the earlier state stays. The quantity is not kept that way: this text has
    // none, and the 2 becomes 0, as the written text at the end shows.
    day->Init(backendtest::Object(R"({"category_id":"boards","product_id":"pine","state":"Missed"})"));
    EXPECT_EQ(day->State, DailyRewardProduct::STATE::MISSED) << "an unknown text leaves the state";
    // Making a token also moves the state from missed to claimable; the two change together.
    day->CreateActionToken();
    EXPECT_EQ(day->State, DailyRewardProduct::STATE::CLAIMABLE);
    EXPECT_EQ(day->ActionToken->action_id, "daily_reward");

    const auto copy = day->Copy();
    EXPECT_EQ(copy->ToJSON()->ToString(), day->ToJSON()->ToString());
    // Consuming removes the token and marks the day claimed, so the text below has no token
    // member.
    copy->ConsumeActionToken();
    EXPECT_TRUE(day->IsClaimable()) << "a copy's marks leave the original";
    EXPECT_EQ(copy->ToJSON()->ToString(),
              R"({"category_id":"boards","product_id":"pine","quantity":0,"state":"claimed"})");
}

TEST(DailyRewardRecords, RestorePricesByCurrencyAndAMissingOneIsAnError) {
    DailyRewardConfig config;
    // Three kinds of entry are mixed here: a plain one, one with a negative price and extra
    // fields, and a bare number in place of an object.
    config.Init(backendtest::Object(
        R"({"rewards":[{"category_id":"boards","product_id":"pine","quantity":1}],
            "restore_price":{"coins":{"active":true,"price":100},"premium_currency":{"active":false,"price":-5,
            "currency":"gems","sku":"restore_gems"},"soft_currency":7}})"));
    ASSERT_EQ(config.Rewards.size(), 1u);
    EXPECT_EQ(config.GetRestorePrice(CURRENCY::COINS).Price, 100);
    EXPECT_EQ(config.GetRestorePrice(CURRENCY::PREMIUM).Price, 0) << "a negative price would pay the player";
    EXPECT_FALSE(config.GetRestorePrice(CURRENCY::PREMIUM).Active);
    EXPECT_EQ(config.FindRestorePrice(CURRENCY::SOFT), nullptr) << "an entry that is not an object is none";
    // Find returns null for a currency without an entry, while Get throws, so callers that can do
    // without a price should use Find.
    EXPECT_THROW(config.GetRestorePrice(CURRENCY::NONE), std::runtime_error);
    // The text is written from what was understood: the bare number is gone, the price of -5 is
    // written as 0, and currency and sku appear only where they were given.
    EXPECT_EQ(config.ToJSON()->ToString(),
              R"({"rewards":[{"category_id":"boards","product_id":"pine","quantity":1}],"restore_price":{"coins":)"
              R"({"active":true,"price":100},"premium_currency":{"active":false,"price":0,"currency":"gems",)"
              R"("sku":"restore_gems"}}})");
}

TEST(DailyRewardContent, SevenShippedDaysOfProductsInTheCatalogueAndThreeRestorePricesOneInactive) {
    const auto days = ContentFile("daily_rewards.json")->AsArray();
    ASSERT_TRUE(days);
    EXPECT_EQ(days->Count(), 7);
    const auto catalogue = ContentFile("shop_catalogue.json")->AsArray()->GetNode(0);
    for (const auto& node : days->Children()) {
        DailyRewardProduct day;
        day.Init(node->AsObject());
        SCOPED_TRACE(day.Product->ProductId.value_or("?"));
        EXPECT_TRUE(day.IsDayRecord());
        // A grant of less than 1 is refused, so such a day could never be claimed.
        EXPECT_GE(day.Product->Quantity, 1);
        EXPECT_FALSE(day.IsClaimable()) << "the shipped list holds no token";
        bool found = false;
        // Looks only in the day's own category, so a product listed under another one does not
        // count. Both ids are optional values used directly here, so a day must carry them.
        for (const auto& product : (*catalogue)[*day.Product->CategoryId]["products"].AsArray()->Children())
            found |= (*product)["product_id"].Value() == *day.Product->ProductId;
        EXPECT_TRUE(found);
    }
    DailyRewardConfig config;
    config.Init(ContentFile("application.json")
                    ->AsArray()
                    ->GetNode(0)
                    ->AsObject()
                    ->GetNode("modules")
                    ->AsObject()
                    ->GetNode("daily_reward")
                    ->AsObject());
    int active = 0;
    for (CURRENCY currency : {CURRENCY::COINS, CURRENCY::PREMIUM, CURRENCY::SOFT}) {
        // An entry must exist even for the inactive currency; being switched off is not the same
        // as being absent.
        ASSERT_NE(config.FindRestorePrice(currency), nullptr);
        active += config.GetRestorePrice(currency).Active ? 1 : 0;
    }
    // The calendar tests depend on this split, with coins and premium offered and soft currency
    // hidden.
    EXPECT_EQ(active, 2);
}

class DailyRewardBackOffice : public dailytest::DailyRewardRun {
protected:
    // The data is pasted as raw JSON into a success envelope, so it must be a complete value. The
    // finished reply is captured by value and serves any number of requests to that path.
    void AnswerPath(const std::string& path, const std::string& data) {
        server.On("POST", path,
                  [reply = backendtest::Reply(200, R"({"status":1,"data":)" + data + "}")](
                      const backendtest::ReceivedRequest&) { return reply; });
    }
    // Compares the full path, so a shop route has to go through ShopPath first.
    size_t Sent(const std::string& path) {
        size_t count = 0;
        for (const auto& request : server.Requests()) count += request.path == path ? 1 : 0;
        return count;
    }
};

TEST_F(DailyRewardBackOffice, GetReadsTheModuleAndUpdatePostsItThenReadsItAgain) {
    // The refusal comes before anything is sent, which the empty request list proves; this must
    // run before OpenMember.
    EXPECT_NE(Error(DailyRewardAdmin::Update(backendtest::Object(R"({"daily_reward":{}})"))), "");
    EXPECT_EQ(server.Requests().size(), 0u) << "without a member session nothing is sent";

    OpenMember();
    AnswerPath("/api/admin/application/get",
               R"({"application":{"name":"skydash","slug":"skydash","modules":{"daily_reward":)"
               R"({"rewards":[{"category_id":"boards","product_id":"oak","quantity":1}],)"
               R"("restore_price":{"coins":{"active":true,"price":40}}}}}})");
    // The update's reply has only a slug, so the config that Update returns cannot come from it.
    AnswerPath(ShopPath(DailyRewardAdmin::UPDATE_ROUTE), R"({"slug":"skydash"})");
    const auto config = Value(DailyRewardAdmin::Get(true));
    ASSERT_TRUE(config);
    ASSERT_EQ(config->Rewards.size(), 1u);
    EXPECT_EQ(config->Rewards[0]->ProductId, "oak");
    EXPECT_EQ(config->GetRestorePrice(CURRENCY::COINS).Price, 40);

    // Counted after the first read, so that a higher number later can come only from the update.
    // The exact number of reads is left open.
    const size_t reads = Sent("/api/admin/application/get");
    const auto updated = Value(DailyRewardAdmin::Update(
        backendtest::Object(R"({"daily_reward":{"restore_price":{"coins":{"active":true,"price":40}}}})")));
    ASSERT_TRUE(updated);
    EXPECT_EQ(Sent(ShopPath(DailyRewardAdmin::UPDATE_ROUTE)), 1u);
    const auto post = SentTo(DailyRewardAdmin::UPDATE_ROUTE);
    EXPECT_NE(post.body.find("daily_reward"), std::string::npos);
    // The member session's token travels as a field of the post.
    EXPECT_EQ(post.Field("token"), "mt-secret");
    EXPECT_GT(Sent("/api/admin/application/get"), reads) << "the module is read again from the back office";
}

}  // namespace
