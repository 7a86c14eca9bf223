// The player's shop over the shipped read-only catalogue: purchases that charge only for what they grant, grants
// and multiple grants, activation rules, consumption, the starting inventory, lookups that stay offline first, and
// the server replies merged (or refused whole) with the data loader's gate opened for the test.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "backend/ServiceStartUp.h"
#include "core/data/DataCache.h"
#include "core/web/StreamingAssets.h"
#include "metagame/shop/ShopCatalogue.h"
#include "metagame/shop/ShopProductPack.h"
#include "tests/metagame/shop/ShopSupport.h"

namespace {

using Orvane::Services::Backend::DataLoader;
using Orvane::Services::DevTools::Cache::DataCache;
using Orvane::Services::MetaGame::Money::MoneyController;
using Orvane::Services::MetaGame::Shop::CURRENCY;
using Orvane::Services::MetaGame::Shop::ShopCatalogue;
using Orvane::Services::MetaGame::Shop::ShopController;
using Orvane::Services::MetaGame::Shop::ShopProduct;
using Orvane::Services::MetaGame::Shop::ShopProductPack;
using Orvane::Services::MetaGame::Shop::ShopProductPrice;
using Orvane::Services::MetaGame::Shop::ShopProductPtr;
using Orvane::Services::MetaGame::Shop::ShopProductRef;
using Orvane::Services::MetaGame::Shop::ShopProductRefPtr;
using Orvane::Services::MetaGame::Shop::ShopSDK;
using LEVELS = ShopProduct::LEVELS;

// Fills all three fields, so a refused list in these tests is refused for the values passed here
// and not for a field left unset.
ShopProductRefPtr Ref(const char* category, const char* product, int32_t quantity) {
    auto reference = std::make_shared<ShopProductRef>();
    reference->CategoryId = category;
    reference->ProductId = product;
    reference->Quantity = quantity;
    return reference;
}

// Leaves the data loader's gate as it finds it, unlike ShopReplies below, so lookups and purchases
// that need an answer from the server end in DataLoader::kOffline here.
class Shop : public shoptest::ShopRun {
protected:
    // Reads the saved catalogue out of DataCache and not the live product, so it shows what a
    // later launch would find. It gives -1 both when nothing is saved and when the category does
    // not list the product, which keeps a stored 0 apart from a missing record.
    int32_t StoredQuantity(const std::string& category, const std::string& product) {
        const auto stored = DataCache::GetJSONObject(ShopCatalogue::CACHE_KEY);
        if (!stored) return -1;
        for (const auto& node : (*stored)[category]["products"].AsArray()->Children())
            if ((*node)["product_id"].Value() == product) return (*node)["quantity"].AsInt();
        return -1;
    }
};

// Runs one call of each kind on a wallet of 500 and looks at the server's request list only at the
// end, so a single stray request from any of them fails the test.
TEST_F(Shop, TheShippedGateRefusesEveryPlayerRouteAndTheServerHearsNothing) {
    MoneyController::SetWalletBalance(CURRENCY::COINS, 500);
    // The currency of an unlock is the one a duplicate would be paid back in, not a price: this
    // first oak leaves the 500 coins alone.
    EXPECT_EQ(Value(ShopController::UnlockShopProduct("boards", "oak", 1, CURRENCY::COINS))->Quantity, 1);
    // Two magnets at 50 coins each take the wallet from 500 to 400.
    EXPECT_EQ(Value(ShopController::Buy(Product("boosts", "magnet"), CURRENCY::COINS, 2))->Quantity, 2);
    EXPECT_EQ(Value(ShopController::ActivateProduct(Product("boards", "oak")))->Activated, true);
    // One of the two magnets is used, and the 1 left is the count expected in the saved catalogue
    // at the end.
    EXPECT_EQ(Value(ShopController::UseProduct(Product("boosts", "magnet"), 1))->Quantity, 1);
    EXPECT_EQ(Value(ShopController::UnlockMultipleShopProducts({Ref("trails", "spark", 1)}, CURRENCY::NONE)).size(),
              1u);

    // The server-confirmed purchase cannot be confirmed: the debit is given back.
    EXPECT_EQ(Error(ShopController::BuyUnique(Product("boosts", "shield"), CURRENCY::COINS, 1)), DataLoader::kOffline);
    // Still 500 - 2 * 50: the shield's coins were taken and returned, and its quantity stays 0.
    EXPECT_EQ(Balance(CURRENCY::COINS), 400);
    EXPECT_EQ(Product("boosts", "shield")->Quantity, 0);
    // Pending work gets its turn before the requests are counted; without this, one still on its
    // way out would go unseen.
    Settle();
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(StoredQuantity("boosts", "magnet"), 1) << "every local change is saved";
}

// Each row sets the owned count, the price and a wallet of 1000, buys once, then compares the
// error, the quantity and the coins together, so a charge without a grant or a grant without a
// charge both fail.
TEST_F(Shop, APurchaseChargesOnlyForWhatItGrants) {
    struct Case {
        const char* name;
        const char* category;
        const char* product;
        CURRENCY currency;
        int32_t quantity;
        // Units written straight into the product before the purchase, so that a row can start
        // from an owned product without buying it first.
        int32_t owned;
        // Left empty, the catalogue's own price applies.
        std::optional<int32_t> price;  // a price to force in `currency`
        int32_t expectedQuantity;
        int32_t expectedCoins;  // of 1000
        // Empty when the purchase is expected to succeed.
        std::string error;
    };
    // The magnet's price is 50 coins, so two cost 100 and leave 900, while thirty cost 1500 and
    // are refused at 1000. The overflow row asks for 2 * 2000000000 = 4000000000, more than an
    // int32_t holds, so the cost has to be worked out in a wider type before it is compared with
    // the limit.
    const Case cases[] = {
        {"two of a multi-ownership product", "boosts", "magnet", CURRENCY::COINS, 2, 0, {}, 2, 900, ""},
        {"no price in that currency is free", "boards", "pine", CURRENCY::COINS, 1, 0, {}, 1, 1000, ""},
        {"a second unit of a single-ownership product",
         "boards",
         "oak",
         CURRENCY::COINS,
         1,
         1,
         {},
         1,
         1000,
         ShopController::kAlreadyOwned},
        {"quantity 0", "boosts", "magnet", CURRENCY::COINS, 0, 0, {}, 0, 1000, ShopController::kBelowOne},
        {"a negative quantity would pay the player",
         "boosts",
         "magnet",
         CURRENCY::COINS,
         -3,
         0,
         {},
         0,
         1000,
         ShopController::kBelowOne},
        {"too little money", "boosts", "magnet", CURRENCY::COINS, 30, 0, {}, 0, 1000, "You don't have enough COINS"},
        {"a negative price", "boosts", "magnet", CURRENCY::COINS, 1, 0, -50, 0, 1000,
         "The price of shopProduct : Magnet is negative"},
        {"a cost beyond 32 bits", "boosts", "magnet", CURRENCY::COINS, 2, 0, 2000000000, 0, 1000,
         "The cost of shopProduct : Magnet is beyond 2147483647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto product = Product(c.category, c.product);
        product->Quantity = c.owned;
        // A copy taken before any price is forced. The rows share the same product records, so the
        // -50 of one row would otherwise still be there when the next row buys a magnet.
        const auto prices = product->Prices;
        // insert_or_assign and not insert, because the magnet already has a price in coins and
        // insert would keep it.
        if (c.price) product->Prices.Prices.insert_or_assign(c.currency, ShopProductPrice(*c.price, c.currency));
        MoneyController::SetWalletBalance(CURRENCY::COINS, 1000);
        // Await hands back the whole outcome, since some rows succeed and others fail; Value and
        // Error each expect one of the two.
        auto outcome = Await(ShopController::Buy(product, c.currency, c.quantity));
        EXPECT_EQ(outcome.error.value_or(""), c.error);
        EXPECT_EQ(product->Quantity, c.expectedQuantity);
        EXPECT_EQ(Balance(CURRENCY::COINS), c.expectedCoins);
        // Price and quantity go back by hand because the fixture is built once per test and not
        // once per row.
        product->Prices = prices;
        product->Quantity = 0;
    }
}

// Follows one wallet through the whole test: it is empty at first, holds 50 coins after the
// duplicate oak, and 100 after the second duplicate inside the list. The refused lists in between
// must leave no trace in it.
TEST_F(Shop, GrantsOneOrManyAndAListIsCheckedWholeBeforeAnythingChanges) {
    EXPECT_EQ(Error(ShopController::UnlockShopProduct("boards", "oak", 0, CURRENCY::COINS)), ShopController::kBelowOne);
    auto first = Value(ShopController::UnlockShopProduct("boards", "oak", 1, CURRENCY::COINS));
    EXPECT_FALSE(first->HasMoneyCompensation());
    // The oak can be owned once only, so a second grant succeeds but pays 50 coins in the given
    // currency and leaves the quantity at 1.
    auto second = Value(ShopController::UnlockShopProduct("boards", "oak", 1, CURRENCY::COINS));
    // ASSERT and not EXPECT, as the next line reads through Transaction.
    ASSERT_TRUE(second->HasMoneyCompensation());
    EXPECT_EQ(second->Transaction->Amount, 50);
    EXPECT_EQ(Product("boards", "oak")->Quantity, 1);
    EXPECT_EQ(Balance(CURRENCY::COINS), 50);
    // Besides testing the addition, this leaves 2 shields in place for the overflow list below.
    EXPECT_EQ(Value(ShopController::AddShopProductQuantity("boosts", "shield", 2, CURRENCY::NONE))->Quantity, 2);

    // Each list opens with a valid spark and fails on its second entry, so an implementation that
    // grants while it checks would leave a spark behind. The entries fail for a quantity of 0, a
    // negative one, an unknown product, and a sum beyond 32 bits: 2 shields owned plus 2147483647.
    const std::vector<std::vector<ShopProductRefPtr>> refused{
        {Ref("trails", "spark", 1), Ref("boosts", "magnet", 0)},
        {Ref("trails", "spark", 1), Ref("boosts", "magnet", -4)},
        {Ref("trails", "spark", 1), Ref("boosts", "nowhere", 1)},
        {Ref("trails", "spark", 1), Ref("boosts", "shield", std::numeric_limits<int32_t>::max())},
    };
    for (const auto& list : refused) {
        SCOPED_TRACE(list[1]->ProductId.value_or("") + " " + std::to_string(list[1]->Quantity));
        // Any message will do here; what matters is that the list is refused and that the spark
        // stays at 0.
        EXPECT_NE(Error(ShopController::UnlockMultipleShopProducts(list, CURRENCY::COINS)), "");
        EXPECT_EQ(Product("trails", "spark")->Quantity, 0) << "the first grant was not made";
    }

    // The oak in the middle is already owned, so it becomes 50 coins and drops out of the result,
    // while spark and magnet are returned in the order they were asked for.
    auto granted = Value(ShopController::UnlockMultipleShopProducts(
        {Ref("trails", "spark", 1), Ref("boards", "oak", 1), Ref("boosts", "magnet", 3)}, CURRENCY::COINS));
    ASSERT_EQ(granted.size(), 2u) << "the duplicate was paid in coins";
    EXPECT_EQ(granted[0]->ProductId, "spark");
    EXPECT_EQ(granted[1]->Quantity, 3);
    EXPECT_EQ(Balance(CURRENCY::COINS), 100);
    // The grant is read back from the saved catalogue too, so a change kept in memory only would
    // fail.
    EXPECT_EQ(StoredQuantity("boosts", "magnet"), 3);
}

// The number in each comment below is the category's MultiActivations value, which decides what
// happens when a second product of that category is activated: boards replace, helmets refuse,
// trails add up, and stickers have no value at all.
TEST_F(Shop, ActivationFollowsMultiActivations) {
    // Ownership is written straight into the products, as activation asks for an owned one. The
    // carbon board is left out on purpose and serves as the product that is not owned.
    for (const auto& [category, product] : std::vector<std::pair<const char*, const char*>>{{"boards", "pine"},
                                                                                            {"boards", "oak"},
                                                                                            {"helmets", "visor"},
                                                                                            {"helmets", "crest"},
                                                                                            {"trails", "spark"},
                                                                                            {"trails", "glow"},
                                                                                            {"stickers", "star"}})
        Product(category, product)->Quantity = 1;
    EXPECT_EQ(Error(ShopController::ActivateProduct(Product("boards", "carbon"))), ShopController::kNotOwned);

    // 3: the new one replaces the old one.
    Value(ShopController::ActivateProduct(Product("boards", "pine")));
    // Activating the oak has to switch the pine off as well, so one call changes two products.
    Value(ShopController::ActivateProduct(Product("boards", "oak")));
    EXPECT_FALSE(Product("boards", "pine")->Activated);
    EXPECT_TRUE(Product("boards", "oak")->Activated);
    // 2: refused while another is active.
    Value(ShopController::ActivateProduct(Product("helmets", "visor")));
    EXPECT_EQ(Error(ShopController::ActivateProduct(Product("helmets", "crest"))), ShopController::kMultiActivations);
    // The refusal must come before the flag is set, or two helmets would be active at once.
    EXPECT_FALSE(Product("helmets", "crest")->Activated);
    // 1: any number.
    Value(ShopController::ActivateProduct(Product("trails", "spark")));
    Value(ShopController::ActivateProduct(Product("trails", "glow")));
    EXPECT_EQ(Value(ShopController::GetCategoryAllActivated("trails")).size(), 2u);
    // Missing: read as 0, refused once one is active (as the rule stands).
    Value(ShopController::ActivateProduct(Product("stickers", "star")));
    // The first activation of the star passes because nothing in its category is active yet. The
    // second meets an active product, the star itself, and the unknown value read as 0 is appended
    // to the message.
    EXPECT_EQ(Error(ShopController::ActivateProduct(Product("stickers", "star"))),
              std::string(ShopController::kUncommonActivations) + "0");

    // The lookups treat a category with nothing active in three ways: GetActivated leaves its key
    // out, GetAllActivated keeps the key with an empty list, and GetCategoryActivated fails with a
    // message that ends in the category's id.
    auto activated = Value(ShopController::GetActivated());
    EXPECT_EQ(activated.at("boards")->ProductId, "oak");
    EXPECT_FALSE(activated.contains("boosts"));
    EXPECT_EQ(Value(ShopController::GetAllActivated()).at("boosts").size(), 0u);
    EXPECT_EQ(Error(ShopController::GetCategoryActivated("boosts")),
              std::string(ShopController::kNoneActivated) + "boosts");
}

// The bounds are tried on both sides: 0 and -5 are refused as too low, 2 of 2 is accepted and ends
// at 0, and one more is then refused as too many.
TEST_F(Shop, UseConsumesWhatIsOwnedAndNoMore) {
    auto magnet = Product("boosts", "magnet");
    magnet->Quantity = 2;
    EXPECT_EQ(Error(ShopController::UseProduct(magnet, 0)), ShopController::kBelowOne);
    // Subtracting -5 would turn a use into a gift of five units, so the sign is checked before the
    // count is touched.
    EXPECT_EQ(Error(ShopController::UseProduct(magnet, -5)), ShopController::kBelowOne);
    EXPECT_EQ(magnet->Quantity, 2) << "a negative use adds nothing";
    EXPECT_EQ(Value(ShopController::UseProduct(magnet, 2))->Quantity, 0);
    EXPECT_EQ(Error(ShopController::UseProduct(magnet, 1)), ShopController::kConsumeTooMany);
    EXPECT_EQ(Value(ShopController::SetShopProductQuantity("boosts", "magnet", 9, CURRENCY::NONE))->Quantity, 9);
    // This refusal carries ShopProduct's own text and not the controller's kBelowOne, since a
    // quantity of 0 and a use of 0 follow different rules.
    EXPECT_EQ(Error(ShopController::SetShopProductQuantity("boosts", "magnet", -1, CURRENCY::NONE)),
              ShopProduct::kBelowZero);
}

// A product or category that the device cannot supply is asked of the server. With the gate shut
// that ends in kOffline, so these lookups report being offline and not that the id is unknown.
TEST_F(Shop, LookupsStayOfflineFirstAndTheRandomDrawKeepsToItsLevel) {
    EXPECT_EQ(Error(ShopController::GetProduct("boards", "stale")), DataLoader::kOffline);
    // One stale reference does not shut the category.
    EXPECT_EQ(Product("boards", "oak")->Name, "Oak");
    EXPECT_EQ(Value(ShopController::UnlockShopProduct("boards", "comet", 1, CURRENCY::NONE))->Quantity, 1);
    EXPECT_EQ(Error(ShopController::GetCategory("nowhere")), DataLoader::kOffline);

    // A random draw can be checked by name only while carbon is the one EPIC board in the shipped
    // catalogue; a second one would make this check pass or fail by chance.
    EXPECT_EQ(Value(ShopController::GetRandomShopProductByLevelAndCategory("boards", LEVELS::EPIC))->ProductId,
              "carbon");
    // A level with no product in the category is an error with its own text, not a null product.
    EXPECT_EQ(Error(ShopController::GetRandomShopProductByLevelAndCategory("trails", LEVELS::LEGENDARY)),
              "Get random shopProduct : The category trails does not contain 3 products");
    EXPECT_EQ(Value(ShopController::GetProductsByLevelAndCategory("helmets", LEVELS::GOLD)).size(), 1u);
    EXPECT_EQ(Value(ShopSDK::GetCategoryTag("boards", "wood", false)).size(), 2u);
    EXPECT_EQ(Value(ShopSDK::GetCategoryByTag("boards", false)).size(), 2u);
    // Unlike the unknown category above, the server's refusal does not reach the caller, because
    // the local category is there to answer from.
    EXPECT_EQ(Value(ShopSDK::GetCategoryLevel("boards", LEVELS::SILVER, false)).size(), 1u)
        << "a level never completed asks the server; refused, the local category answers";
}

// Uses up part of the inventory between two loads, which is what makes a repeated grant visible: 3
// magnets less 2 is 1, and a second application would raise that count again.
TEST_F(Shop, TheStartingInventoryIsAppliedOncePerPlayer) {
    Value(ShopController::Init());
    // Comes after Init, as the start-up of the game does: the inventory is itself a product of the
    // catalogue, the pack starting_inventory read further down.
    Value(ShopController::LoadStartingInventory());
    EXPECT_EQ(Product("boosts", "magnet")->Quantity, 3);
    EXPECT_EQ(Product("boards", "pine")->Quantity, 1);
    Value(ShopController::UseProduct(Product("boosts", "magnet"), 2));
    Value(ShopController::LoadStartingInventory());
    EXPECT_EQ(Product("boosts", "magnet")->Quantity, 1) << "a second launch does not reset what was used";
    // The template argument asks for a product of a given kind. A pack comes back typed, so its
    // Content can be read, while an ordinary product asked for as a pack is an error and not a
    // null pointer.
    auto pack = Value(ShopController::GetProduct<ShopProductPack>("product_packs", "starting_inventory"));
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->Content.size(), 3u);
    EXPECT_EQ(Error(ShopController::GetProduct<ShopProductPack>("boards", "oak")),
              "The shop product boards/oak is not of the asked kind");
}

// Three loads over the same owned oak: the shipped file, an empty list and broken JSON. The oak's
// quantity of 1 has to outlive the merge as well as the refusal of the empty list.
TEST_F(Shop, InitMergesTheFileOverTheSavedCatalogueAndAnEmptyFileIsRefused) {
    // Gives the saved catalogue something that the file does not hold; without it the merge would
    // have nothing to lose.
    Value(ShopController::UnlockShopProduct("boards", "oak", 1, CURRENCY::NONE));
    Value(ShopController::Init());
    EXPECT_EQ(Product("boards", "oak")->Quantity, 1) << "the player's data stays";

    // Valid JSON with nothing in it. It has an error of its own, because merging it would look
    // like a success that brought no products.
    backendtest::WriteFile(readOnly.Path() / ShopCatalogue::FILE_PATH, "[]");
    EXPECT_EQ(Error(ShopSDK::Init(false)), ShopSDK::kEmptyFile);
    EXPECT_EQ(Product("boards", "oak")->Quantity, 1);
    backendtest::WriteFile(readOnly.Path() / ShopCatalogue::FILE_PATH, "[{]");
    // Only some message is asked for, since a syntax error may be worded by the JSON parser.
    EXPECT_NE(Error(ShopSDK::Init(false)), "");
}

// The reply paths, with the gate opened for the test against the loopback server.
class ShopReplies : public shoptest::ShopRun {
protected:
    // gtest builds a new fixture object for each test, so the gate is opened again before each
    // test body runs.
    ShopReplies() { DataLoader::SetPlayerRoutesOpenForTests(true); }

    // Builds one product as the server would send it. The name "From server" differs from the
    // catalogue's names, so a merge can be seen even when quantity and activation already agree.
    // The ids are pasted in without escaping, so they must hold no quotes or backslashes.
    static std::string Record(const char* category, const char* product, int quantity, bool activated = false) {
        return std::string(R"({"category_id":")") + category + R"(","product_id":")" + product +
               R"(","level":1,"name":"From server","quantity":)" + std::to_string(quantity) + R"(,"activated":)" +
               (activated ? "true" : "false") + "}";
    }
};

// Buy, ActivateProduct and UseProduct finish on the local change and merge the reply later, so
// their results are waited for with SettleUntil. BuyUnique finishes only with the reply, so its
// result can be checked at once.
TEST_F(ShopReplies, RepliesOfBuyActivateAndUseAreMerged) {
    MoneyController::SetWalletBalance(CURRENCY::COINS, 1000);
    // The answer has to be in place before the purchase is made, as the request goes out during
    // the call.
    AnswerShop(ShopController::BUY_ROUTE,
               R"({"status":1,"data":{"products":[)" + Record("boosts", "shield", 4) + "]}}");
    auto bought = Value(ShopController::BuyUnique(Product("boosts", "shield"), CURRENCY::COINS, 4));
    ASSERT_EQ(bought.size(), 1u);
    // Compares the two pointers, not their contents: the reply must update the record that other
    // holders of the product already have, not put a new one in its place.
    EXPECT_EQ(bought[0], Product("boosts", "shield")) << "merged into the shared record";
    EXPECT_EQ(bought[0]->Quantity, 4);
    // Four shields at 80 coins each cost 320, and 1000 - 320 = 680.
    EXPECT_EQ(Balance(CURRENCY::COINS), 680);
    const auto request = SentTo(ShopController::BUY_ROUTE);
    // The wire format is checked as well as the result: the currency travels in lower case.
    EXPECT_EQ(request.Field("currency"), "coins");
    EXPECT_EQ(request.Field("quantity"), "4");

    AnswerShop(ShopController::BUY_ROUTE,
               R"({"status":1,"data":{"products":[)" + Record("boosts", "magnet", 7) + "]}}");
    MoneyController::SetWalletBalance(CURRENCY::SOFT, 20);
    // The local count of 1 is what the caller gets, although the prepared reply says 7.
    EXPECT_EQ(Value(ShopController::Buy(Product("boosts", "magnet"), CURRENCY::SOFT, 1))->Quantity, 1);
    Value(ShopController::Buy(Product("boosts", "magnet"), CURRENCY::SOFT, 1));
    EXPECT_TRUE(SettleUntil([&] { return Product("boosts", "magnet")->Quantity == 7; }))
        << "the server's count replaces the local one";

    // Activate and use answer with a single "product" object, where buy answers with a "products"
    // list.
    AnswerShop(ShopController::ACTIVATE_ROUTE,
               R"({"status":1,"data":{"product":)" + Record("boards", "oak", 1, true) + "}}");
    // Owned by a direct write, since an activation of a product not owned is refused before any
    // request.
    Product("boards", "oak")->Quantity = 1;
    Value(ShopController::ActivateProduct(Product("boards", "oak")));
    AnswerShop(ShopController::USE_ROUTE, R"({"status":1,"data":{"product":)" + Record("boosts", "magnet", 2) + "}}");
    Value(ShopController::UseProduct(Product("boosts", "magnet"), 1));
    // Waits on the name, because quantity 1 and activated true already hold locally and would
    // prove nothing.
    EXPECT_TRUE(SettleUntil([&] { return Product("boards", "oak")->Name == "From server"; }));
    // The magnet stood at 7, so the local use alone gives 6; a count of 2 can come only from the
    // reply.
    EXPECT_TRUE(SettleUntil([&] { return Product("boosts", "magnet")->Quantity == 2; }));

    // A refused activation is not sent.
    Product("helmets", "visor")->Quantity = 1;
    Product("helmets", "crest")->Quantity = 1;
    Value(ShopController::ActivateProduct(Product("helmets", "visor")));
    // Lets the visor's own request arrive first. Counted later, it would look like a request from
    // the refused crest.
    Settle();
    const size_t before = ShopRequestsTo(ShopController::ACTIVATE_ROUTE);
    EXPECT_EQ(Error(ShopController::ActivateProduct(Product("helmets", "crest"))), ShopController::kMultiActivations);
    Settle();
    EXPECT_EQ(ShopRequestsTo(ShopController::ACTIVATE_ROUTE), before);

    // Nor is a refused multiple grant.
    auto unknown = std::make_shared<ShopProductRef>();
    unknown->CategoryId = "boards";
    unknown->ProductId = "nowhere";
    unknown->Quantity = 1;
    EXPECT_NE(Error(ShopController::UnlockMultipleShopProducts({unknown}, CURRENCY::NONE)), "");
    Settle();
    // No multiple grant has succeeded in this test, so the count is compared with 0 and needs no
    // earlier value.
    EXPECT_EQ(ShopRequestsTo(ShopController::UNLOCK_MULTIPLE_ROUTE), 0u);
}

// BuyUnique takes the coins before the reply is known, so each bad reply has to undo that debit
// and leave the shield exactly as the catalogue had it.
TEST_F(ShopReplies, AMalformedReplyRefusesThePurchaseAndChangesNothing) {
    struct Case {
        const char* name;
        std::string body;
        std::string error;  // empty: any message
    };
    // The rows go from a wrong outer shape to single wrong values. In the duplicate row each
    // record is valid alone, and only the pair, with quantities 1 and 2, is contradictory, so the
    // reply has to be checked as a whole before any record is merged.
    const Case cases[] = {
        {"not an envelope", "[1,2]", ""},
        {"no product list", R"({"status":1,"data":{"products":"many"}})", ""},
        {"a product twice",
         R"({"status":1,"data":{"products":[)" + Record("boosts", "shield", 1) + "," + Record("boosts", "shield", 2) +
             "]}}",
         "Invalid reply: product_id appears twice: boosts/shield"},
        {"a negative quantity", R"({"status":1,"data":{"products":[)" + Record("boosts", "shield", -1) + "]}}",
         "Invalid reply: quantity below 0 for boosts/shield"},
        {"an unknown category", R"({"status":1,"data":{"products":[)" + Record("capes", "red", 1) + "]}}",
         "Invalid reply: category_id names an unknown category in capes/red"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoneyController::SetWalletBalance(CURRENCY::COINS, 1000);
        AnswerShop(ShopController::BUY_ROUTE, c.body);
        const std::string error = Error(ShopController::BuyUnique(Product("boosts", "shield"), CURRENCY::COINS, 1));
        // The first two rows give no text, and for them the unchanged wallet and product below are
        // what is tested.
        if (!c.error.empty()) {
            EXPECT_EQ(error, c.error);
        }
        EXPECT_EQ(Balance(CURRENCY::COINS), 1000) << "the debit was given back";
        EXPECT_EQ(Product("boosts", "shield")->Quantity, 0);
        // A record merged before the error was found would have left "From server" here.
        EXPECT_EQ(Product("boosts", "shield")->Name, "Shield");
    }
}

}  // namespace

// The backend's start-up chain finds the shop's two steps without anyone registering them by hand.
TEST(ShopStartUp, TheCatalogueAndTheStartingInventoryAreStepsOfTheBackendsStartUp) {
    using Orvane::Services::Backend::ServiceStartUp;
    // A plain TEST without a fixture: nothing here sets the steps up, so both must already be
    // registered when it starts.
    EXPECT_TRUE(ServiceStartUp::IsRegistered(ServiceStartUp::kShop));
    EXPECT_TRUE(ServiceStartUp::IsRegistered(ServiceStartUp::kStartingInventory));
}
