// Two runs of the shop over one fresh data folder with the shipped content: the first loads the read-only
// catalogue, applies the starting inventory, buys, is refused a second unit of a single-ownership product, grants
// three references (one duplicate paid in coins), activates and uses; the second reads the catalogue and the wallets
// back exactly and does not apply the starting inventory again.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "backend/Application.h"
#include "backend/SDK.h"
#include "metagame/shop/ShopCatalogue.h"
#include "metagame/shop/ShopProductPack.h"
#include "tests/metagame/shop/ShopSupport.h"

namespace {

using Orvane::Libs::JSON::JSONNode;
using Orvane::Services::MetaGame::Money::MoneyController;
using Orvane::Services::MetaGame::Shop::CURRENCY;
using Orvane::Services::MetaGame::Shop::ShopCatalogue;
using Orvane::Services::MetaGame::Shop::ShopController;
using Orvane::Services::MetaGame::Shop::ShopProductPack;
using Orvane::Services::MetaGame::Shop::ShopProductRef;
using Orvane::Services::MetaGame::Shop::ShopProductRefPtr;

// The path is relative, so the test has to run from the directory that holds content/. Binary mode
// keeps the bytes as shipped. A file that cannot be opened gives an empty string here, and the
// trouble shows only when the caller parses it.
std::string ContentText(const char* name) {
    std::ifstream file(std::string("content/") + name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

ShopProductRefPtr Ref(const char* category, const char* product, int32_t quantity) {
    auto reference = std::make_shared<ShopProductRef>();
    reference->CategoryId = category;
    reference->ProductId = product;
    reference->Quantity = quantity;
    return reference;
}

// Collects what occurs across the whole catalogue into sets and flags, then compares them once
// after the loops. A content change that drops the last example of some kind therefore fails here,
// even if every remaining product is valid.
TEST(ShopContent, TheShippedCatalogueHoldsEveryKindAndTheApplicationNamesItsStartingPack) {
    auto catalogue = std::make_shared<ShopCatalogue>();
    // The file is an array of records and the catalogue is its first element. Both at(0) and the
    // parsed object are used unchecked, so an empty array ends the test with an exception.
    catalogue->Init(JSONNode::Parse(ContentText("shop_catalogue.json"))->AsArray()->Children().at(0)->AsObject());
    EXPECT_TRUE(catalogue->IsComplete);
    std::set<int32_t> multiActivations;
    std::set<int32_t> singleLevels;
    std::set<CURRENCY> priced;
    bool free = false, multiOwnership = false;
    for (const auto& [id, category] : catalogue->Catalogue) {
        multiActivations.insert(category->MultiActivations);
        multiOwnership |= category->MultiOwnership;
        for (const auto& [productId, product] : category->Products) {
            // Levels are gathered only where a product can be owned once. Products of
            // multi-ownership categories do not count towards the expected 0 to 3.
            if (!category->MultiOwnership) singleLevels.insert(static_cast<int32_t>(product->Level));
            bool any = false;
            for (CURRENCY currency : {CURRENCY::PREMIUM, CURRENCY::SOFT, CURRENCY::COINS}) {
                // The comma joins both assignments into one statement, so both depend on the if.
                // Splitting them without braces would set any for unpriced products too, and no
                // product would count as free.
                if (product->GetPrices().HasPrice(currency)) priced.insert(currency), any = true;
            }
            free |= !any;
        }
    }
    // Set equality works both ways: each of 0, 1, 2 and 3 must occur in some category, and a
    // category with a 4 would fail as well.
    EXPECT_EQ(multiActivations, (std::set<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(singleLevels, (std::set<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(priced.size(), 3u);
    EXPECT_TRUE(free);
    EXPECT_TRUE(multiOwnership);

    Orvane::Services::Backend::Application application;
    application.Init(JSONNode::Parse(ContentText("application.json"))->AsArray()->Children().at(0)->AsObject());
    const std::string packId = (*application.ModulesConfig.at("shop"))["starting_inventory"].Value();
    // The cast proves that the configured id names a pack and not a plain product that happens to
    // sit in the packs category. A wrong id fails earlier, because at() throws.
    auto pack = std::dynamic_pointer_cast<ShopProductPack>(
        catalogue->Catalogue.at(ShopProductRef::PACKS_CATEGORY_ID)->Products.at(packId));
    ASSERT_TRUE(pack);
    // An unknown category throws from at(), while an unknown product in a known category is an
    // ordinary failed expectation, so the loop goes on to the next reference.
    for (const auto& reference : pack->Content)
        EXPECT_TRUE(catalogue->Catalogue.at(*reference->CategoryId)->Products.contains(*reference->ProductId));
}

class ShopScenario : public shoptest::ShopRun {
protected:
    // The whole catalogue as one string, so that a single comparison across the restart covers
    // every field that ToJSON writes.
    std::string Catalogue() { return Value(ShopController::GetCatalogue())->ToJSON()->ToString(); }
};

// The steps build on each other: each balance and quantity below is the result of all the calls
// before it, so inserting a purchase or a grant shifts the later numbers.
TEST_F(ShopScenario, TheCatalogueAndTheWalletsComeBackExactlyAndTheStartingPackOnce) {
    Value(ShopController::Init());
    Value(ShopController::LoadStartingInventory());
    EXPECT_EQ(Product("boosts", "magnet")->Quantity, 3);
    EXPECT_EQ(Product("boards", "pine")->Quantity, 1);

    MoneyController::Earn(CURRENCY::COINS, 500, Orvane::Services::MetaGame::Money::TransactionSource::NONE);
    MoneyController::Earn(CURRENCY::PREMIUM, 30, Orvane::Services::MetaGame::Money::TransactionSource::NONE);
    EXPECT_EQ(Value(ShopController::Buy(Product("boards", "oak"), CURRENCY::COINS, 1))->Quantity, 1);
    // The refusal must also be free of charge. One oak costs 120, so 500 - 120 leaves the 380
    // checked next, and a second charge would leave 260.
    EXPECT_EQ(Error(ShopController::Buy(Product("boards", "oak"), CURRENCY::COINS, 1)), ShopController::kAlreadyOwned);
    EXPECT_EQ(Balance(CURRENCY::COINS), 380);
    // The comet costs 25 premium, which leaves 30 - 25 = 5, the figure checked at the very end.
    Value(ShopController::Buy(Product("boards", "comet"), CURRENCY::PREMIUM, 1));

    // The oak is already owned, so it is missing from the result and pays coins instead: three
    // references give two granted products, and the balance goes from 380 to 430.
    auto granted = Value(ShopController::UnlockMultipleShopProducts(
        {Ref("helmets", "crest", 1), Ref("boards", "oak", 1), Ref("boosts", "shield", 2)}, CURRENCY::COINS));
    EXPECT_EQ(granted.size(), 2u);
    EXPECT_EQ(Balance(CURRENCY::COINS), 430) << "the duplicate oak paid 50 coins";

    Value(ShopController::ActivateProduct(Product("boards", "comet")));
    Value(ShopController::ActivateProduct(Product("helmets", "crest")));
    Value(ShopController::UseProduct(Product("boosts", "magnet"), 2));
    // The snapshot is taken after the last change and before the restart, so it includes the
    // activations and the two magnets used.
    const std::string catalogue = Catalogue();
    const int32_t coins = Balance(CURRENCY::COINS);
    const int32_t premium = Balance(CURRENCY::PREMIUM);
    Settle(5);

    Restart();
    StartWithoutAccount();
    Value(ShopController::Init());
    Value(ShopController::LoadStartingInventory());
    EXPECT_EQ(Catalogue(), catalogue);
    // The pack gave 3 magnets and 2 were used in the first run, so 1 is left.
    EXPECT_EQ(Product("boosts", "magnet")->Quantity, 1) << "the starting pack was not applied again";
    EXPECT_TRUE(Product("boards", "comet")->Activated);
    EXPECT_FALSE(Product("boards", "pine")->Activated);
    EXPECT_EQ(Balance(CURRENCY::COINS), coins);
    EXPECT_EQ(Balance(CURRENCY::PREMIUM), premium);
    EXPECT_EQ(premium, 5);
}

}  // namespace
