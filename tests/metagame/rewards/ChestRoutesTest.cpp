// The chest routes against the loopback HTTPS server: the back office's writes need the member's session and reload
// its catalogue; the server's purchase takes the local payment and gives it back when the request fails.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "backend/DataLoader.h"
#include "backend/RequestHandler.h"
#include "metagame/rewards/chests/ChestAdmin.h"
#include "metagame/rewards/chests/ChestControllerOnline.h"
#include "tests/metagame/rewards/ChestSupport.h"

namespace {

using chesttest::CURRENCY;
using Orvane::Services::Backend::DataLoader;
using Orvane::Services::Backend::RequestHandler;
using Orvane::Services::MetaGame::Chest::ChestAdmin;
using Orvane::Services::MetaGame::Chest::ChestControllerOnline;
using Orvane::Services::MetaGame::Shop::ShopSDK;

// One chest object shared by the replies below, each of which wraps it differently. Its wait of 60
// 000 ms is what shows that a chest was read from a reply.
constexpr const char* kGoldChest =
    R"({"category_id":"chests","product_id":"gold_chest","name":"Gold","activationTime":60000,)"
    R"("probabilities":[{"type":[{"category_id":"boosts","quantity":1,"probability":1}],"level":[1]}]})";

class ChestRoutes : public chesttest::ChestRun {
protected:
    // The shipped catalogue as the back office's catalogue reply.
    void AnswerAdminCatalogue() {
        // The path is relative, so the tests have to run from the folder that holds "content".
        std::ifstream file("content/shop_catalogue.json");
        std::stringstream text;
        text << file.rdbuf();
        // The shipped file is an array with the catalogue as its first element; the reply carries
        // that element alone, under "products".
        const auto stored = Orvane::Libs::JSON::JSONNode::Parse(text.str())->AsArray()->Children().at(0);
        AnswerShop(ShopSDK::ADMIN_CATALOGUE_ROUTE, R"({"status":1,"data":{"products":)" + stored->ToString() + "}}");
    }
};

TEST_F(ChestRoutes, TheBackOfficeWritesNeedAMemberAndReloadItsCatalogue) {
    // The reply is ready before the first attempt, so the refusal can only come from the missing
    // session, and the count of 0 shows that nothing was sent.
    AnswerShop(ChestAdmin::CREATE_ROUTE, std::string(R"({"status":1,"data":{"chest":)") + kGoldChest + "}}");
    EXPECT_EQ(Error(ChestAdmin::CreateChest(backendtest::Object(R"({"product_id":"gold_chest"})"))),
              RequestHandler::kNotLoggedIn);
    EXPECT_EQ(ShopRequestsTo(ChestAdmin::CREATE_ROUTE), 0u);

    OpenMember();
    // A successful write reads the catalogue again before it finishes, so this route needs its
    // reply too.
    AnswerAdminCatalogue();
    const auto created = Value(ChestAdmin::CreateChest(backendtest::Object(R"({"product_id":"gold_chest"})")));
    ASSERT_TRUE(created);
    // The request held only a product id; the wait and the element come from the server's reply.
    EXPECT_EQ(created->ActivationTime, 60000);
    ASSERT_TRUE(created->ChestElements);
    EXPECT_EQ(created->ChestElements->size(), 1u);
    EXPECT_EQ(SentTo(ChestAdmin::CREATE_ROUTE).Field("product_id"), "gold_chest");
    EXPECT_EQ(ShopRequestsTo(ShopSDK::ADMIN_CATALOGUE_ROUTE), 1u) << "the catalogue is read again";

    AnswerShop(ChestAdmin::REMOVE_ROUTE, std::string(R"({"status":1,"data":{"chests":)") + kGoldChest + "}}");
    // RemoveChest resolves without a value, so Then supplies true for Value to return.
    EXPECT_TRUE(Value(ChestAdmin::RemoveChest(created).Then([] { return true; })));
    EXPECT_EQ(SentTo(ChestAdmin::REMOVE_ROUTE).Field("product_id"), "gold_chest");
    // The count runs over the whole test: one reload for the creation and one for the removal.
    EXPECT_EQ(ShopRequestsTo(ShopSDK::ADMIN_CATALOGUE_ROUTE), 2u);
}

// Two chests cost 40 of the 50. With the player routes still closed the request fails as offline,
// and the 40 must come back.
TEST_F(ChestRoutes, AServerPurchaseRefusedGivesTheLocalPaymentBack) {
    Fund(CURRENCY::PREMIUM, 50);
    EXPECT_EQ(Error(ChestControllerOnline::Buy(Shipped("wooden_chest"), CURRENCY::PREMIUM, 2)), DataLoader::kOffline);
    EXPECT_EQ(Balance(CURRENCY::PREMIUM), 50);
    // Three cost 60, more than the wallet holds, so the error is the local one and not the offline
    // one: payment is tried before the request.
    EXPECT_EQ(Error(ChestControllerOnline::Buy(Shipped("wooden_chest"), CURRENCY::PREMIUM, 3)),
              "You don't have enough PREMIUM");

    // From here on the purchase can reach the server, with the balance still at 50.
    DataLoader::SetPlayerRoutesOpenForTests(true);
    AnswerShop(
        ChestControllerOnline::BUY_ROUTE,
        std::string(R"({"status":1,"data":{"chests":[{"chest":)") + kGoldChest +
            R"(,"content":[{"category_id":"boosts","product_id":"magnet","quantity":1,"transaction":null}]}]}})");
    const auto opened = Value(ChestControllerOnline::Buy(Shipped("wooden_chest"), CURRENCY::PREMIUM, 2));
    // Two chests were ordered but the reply lists one: what was opened follows the reply, not the
    // quantity asked for.
    ASSERT_EQ(opened.size(), 1u);
    ASSERT_EQ(opened[0]->Content.size(), 1u);
    EXPECT_EQ(opened[0]->Content[0]->ProductId, "magnet");
    // The request succeeded, so the payment of 40 stays taken.
    EXPECT_EQ(Balance(CURRENCY::PREMIUM), 10);
    const auto sent = SentTo(ChestControllerOnline::BUY_ROUTE);
    EXPECT_EQ(sent.Field("product_id"), "wooden_chest");
    EXPECT_EQ(sent.Field("currency"), "premium");
    EXPECT_EQ(sent.Field("quantity"), "2");
}

}  // namespace
