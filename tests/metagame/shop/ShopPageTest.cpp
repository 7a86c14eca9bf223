// The shop page of the content folder over the small read-only catalogue: its shelves, the buttons of each product,
// purchases through the buttons with the profile's wallet, and the set-up errors of blueprints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "metagame/shop/engine/CustomPurchaseButtonComponent.h"
#include "metagame/shop/engine/CustomShopShelfComponent.h"
#include "metagame/shop/engine/CustomShopShelvesComponent.h"
#include "metagame/shop/engine/ShopManager.h"
#include "metagame/shop/engine/ViewBuilding.h"
#include "metagame/shop/engine/WalletComponent.h"
#include "tests/metagame/shop/MoneySupport.h"
#include "tests/metagame/shop/ShopPageSupport.h"

namespace {

using Orvane::Services::MetaGame::Money::MoneyController;
using Orvane::Services::MetaGame::Money::TransactionSource;
using Orvane::Services::MetaGame::Shop::CURRENCY;
using Orvane::Services::MetaGame::Shop::PurchaseButtonComponent;
using Orvane::Services::MetaGame::Shop::ShopManager;
using Orvane::Services::MetaGame::Shop::ShopProductComponent;
using Orvane::Template::Shop::CustomPurchaseButtonComponent;
using Orvane::Template::Shop::CustomShopProductComponent;
using Orvane::Template::Shop::CustomShopShelfComponent;
using Orvane::Template::Shop::CustomShopShelvesComponent;

// Looks up views and buttons by product id and currency, so the tests do not depend on where the
// page puts them.
class ShopPage : public shoptest::PageRun {
protected:
    // Throws and does not return null: gtest turns the exception into a failure that names the
    // product, where a null would crash the whole run.
    CustomShopProductComponent& View(const std::string& id) {
        auto* view = shoptest::ViewOf<CustomShopProductComponent>(host(), id);
        if (!view) throw std::runtime_error("no view of " + id);
        return *view;
    }
    // Keeps the order in which the buttons sit under the view, which the button test compares with
    // the order of the prices.
    std::vector<CustomPurchaseButtonComponent*> Buttons(const std::string& id) {
        return View(id).Object().GetComponentsInChildren<CustomPurchaseButtonComponent>();
    }
    CustomPurchaseButtonComponent& Button(const std::string& id, CURRENCY currency) {
        for (auto* button : Buttons(id)) {
            if (button->Currency == currency) return *button;
        }
        throw std::runtime_error("no button of " + id);
    }
    // Reads the text on the button and not the product's price, so it checks what the player sees.
    std::string Shown(const std::string& id, CURRENCY currency) {
        return Button(id, currency).AmountCurrencyComponent->CurrencyAmount->GetText();
    }
    std::string WalletText() {
        auto* wallet = host().Scenes().FindByPath("Canvas/Wallet/Value");
        return wallet ? wallet->GetComponent<platform::Text>()->GetText() : "<none>";
    }
};

// Compares whole lists, so a missing button, an extra one and a wrong order all fail.
TEST_F(ShopPage, EachProductHasOneButtonPerPriceThatIsNotZeroShowingThatPrice) {
    Load(shoptest::kShopPage);
    // Currency and amount belong together by position: the oak's second button is PREMIUM and
    // shows "5".
    struct Case {
        const char* product;
        std::vector<CURRENCY> buttons;
        std::vector<std::string> amounts;
    };
    // The ash covers the product without buttons: it still has a view, as the title check below
    // reads it.
    const Case cases[] = {
        {"pine", {CURRENCY::PREMIUM}, {"50"}},
        {"ash", {}, {}},
        {"oak", {CURRENCY::COINS, CURRENCY::PREMIUM, CURRENCY::SOFT}, {"120", "5", "7"}},
        {"magnet", {CURRENCY::COINS}, {"50"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        std::vector<CURRENCY> currencies;
        std::vector<std::string> amounts;
        for (auto* button : Buttons(c.product)) {
            currencies.push_back(button->Currency);
            amounts.push_back(button->AmountCurrencyComponent->CurrencyAmount->GetText());
            EXPECT_EQ(button->Parent.Get(), &View(c.product).Object());
            // The button takes its currency's colour from the amount display's settings.
            const auto* setting = button->AmountCurrencyComponent->GetActiveSettings();
            // Stops the test here, since the setting is read through on the next line.
            ASSERT_NE(setting, nullptr);
            EXPECT_EQ(button->Object().GetComponent<platform::Image>()->GetColor(), setting->BaseColor);
        }
        EXPECT_EQ(currencies, c.buttons);
        EXPECT_EQ(amounts, c.amounts);
        EXPECT_EQ(View(c.product).ProductTitle->GetText(), c.product);
    }
}

// The catalogue holds more products than the two shelves show, as the generic manager's list
// further down tells: red, fire or lake, for example, have no place here.
TEST_F(ShopPage, ShelvesAreTheBuyableCategoriesWithTheirBuyableProductsSorted) {
    Load(shoptest::kShopPage);
    std::vector<std::string> shelves, names;
    for (auto* shelf : shoptest::Views<CustomShopShelfComponent>(host())) {
        shelves.push_back(shelf->CategoryId);
        names.push_back(shelf->CategoryNameView->GetText());
    }
    EXPECT_EQ(shelves, (std::vector<std::string>{"boards", "boosts"}));
    EXPECT_EQ(names, (std::vector<std::string>{"Boards", "Boosts"}));
    // GOLD sorts before SILVER; the product marked not buyable has no view.
    std::vector<std::string> boards;
    for (auto* view : shoptest::Views<CustomShopProductComponent>(host())) {
        if (view->Product->CategoryId == "boards") boards.push_back(view->Product->ProductId);
    }
    // In the catalogue these three stand as pine, ash, oak, so the order here can come only from
    // sorting.
    EXPECT_EQ(boards, (std::vector<std::string>{"oak", "ash", "pine"}));
}

// The oak can be bought in three currencies, so the test also shows that the button charges its
// own and leaves the others alone.
TEST_F(ShopPage, AClickBuysOneUnitInTheButtonsCurrencyAndTheWalletShowsTheNewBalance) {
    // Earned before the page is loaded, so the wallet's first text must already be 200.
    Value(MoneyController::Earn(CURRENCY::COINS, 200, TransactionSource::NONE));
    Load(shoptest::kShopPage);
    EXPECT_EQ(WalletText(), "200");
    ASSERT_TRUE(Click(Button("oak", CURRENCY::COINS).Object()));
    Settle(3);
    EXPECT_EQ(Product("boards", "oak")->Quantity, 1);
    // The oak costs 120 coins, and 200 - 120 = 80.
    EXPECT_EQ(Balance(CURRENCY::COINS), 80);
    EXPECT_EQ(Balance(CURRENCY::PREMIUM), 0);
    EXPECT_EQ(WalletText(), "80");
}

// The wallet could pay for all three clicks, at 50 coins each out of 200, so it is the pending
// purchase and not a lack of money that stops the second and third.
TEST_F(ShopPage, ClicksWhileItsPurchaseIsPendingAreIgnored) {
    Value(MoneyController::Earn(CURRENCY::COINS, 200, TransactionSource::NONE));
    Load(shoptest::kShopPage);
    auto& button = Button("magnet", CURRENCY::COINS);
    // A category the device holds only in part is asked of the server first, so the purchase waits for its answer.
    Orvane::Services::Backend::DataLoader::SetPlayerRoutesOpenForTests(true);
    Product("boosts", "magnet")->Category.lock()->SetToIncomplete();
    ASSERT_TRUE(Click(button.Object()));
    // Without a purchase still pending the next two clicks would test nothing, so the test stops
    // here if it is already over.
    ASSERT_TRUE(button.IsPurchasePending());
    // The click still counts as delivered, hence true; it is the button that starts no second
    // purchase.
    EXPECT_TRUE(Click(button.Object()));
    EXPECT_TRUE(Click(button.Object()));
    ASSERT_TRUE(SettleUntil([&] { return !button.IsPurchasePending(); }));
    // Three clicks, one unit: 200 - 50 = 150 coins.
    EXPECT_EQ(Product("boosts", "magnet")->Quantity, 1);
    EXPECT_EQ(Balance(CURRENCY::COINS), 150);
    // Once it is over, the next click buys again.
    ASSERT_TRUE(Click(button.Object()));
    ASSERT_TRUE(SettleUntil([&] { return !button.IsPurchasePending(); }));
    EXPECT_EQ(Product("boosts", "magnet")->Quantity, 2);
    EXPECT_EQ(Balance(CURRENCY::COINS), 100);
}

// With 30 coins against a price of 120 the purchase fails inside the click's handler, where no
// caller can receive the error, so the log is where it shows.
TEST_F(ShopPage, APurchaseFailureIsLoggedAndLeavesThePageAsItWas) {
    backendtest::AllLogTags tags;
    Value(MoneyController::Earn(CURRENCY::COINS, 30, TransactionSource::NONE));
    Load(shoptest::kShopPage);
    // Counted before the click and again after it, so a page that rebuilds itself with fewer or
    // more views is noticed.
    const size_t views = shoptest::Views<ShopProductComponent>(host()).size();
    ASSERT_TRUE(Click(Button("oak", CURRENCY::COINS).Object()));
    Settle(3);
    EXPECT_TRUE(log.Contains("You don't have enough COINS"));
    // A failure has to end the pending state too, or the button would ignore each later click.
    EXPECT_FALSE(Button("oak", CURRENCY::COINS).IsPurchasePending());
    EXPECT_EQ(Product("boards", "oak")->Quantity, 0);
    EXPECT_EQ(Balance(CURRENCY::COINS), 30);
    EXPECT_EQ(WalletText(), "30");
    EXPECT_EQ(shoptest::Views<ShopProductComponent>(host()).size(), views);
    EXPECT_EQ(Shown("oak", CURRENCY::COINS), "120");
}

// ShopManager neither filters nor sorts: "hidden", which has no view on the shop page, is
// included, and the boards keep the order pine, ash, oak.
TEST_F(ShopPage, TheGenericManagerMakesAViewOfEveryProductInCatalogueOrder) {
    auto& page = host().Scenes().ActiveScene().CreateObject("Manager");
    auto& manager = page.AddComponent<ShopManager>();
    // The container and the blueprint are set before Settle runs the first frames, so the manager
    // finds both when it builds. Its own object is the container, which is why the views are
    // searched for among its children.
    manager.ProductsContainer = platform::Ref<platform::SceneObject>(&page);
    manager.DefaultShopProductBlueprint = platform::TemplateRef("metashop/shop_product");
    Settle(3);
    std::vector<std::string> ids;
    for (auto* view : page.GetComponentsInChildren<ShopProductComponent>()) ids.push_back(view->Product->ProductId);
    EXPECT_EQ(ids, (std::vector<std::string>{"pine", "ash", "oak", "hidden", "magnet", "red", "blue", "green",
                                             "red_flag", "blue_flag", "fire", "ice", "lake"}));
}

// Scene set-up errors: each fails at once with its text, and nothing is bought or built.
TEST_F(ShopPage, AMissingBlueprintOrComponentFailsWithItsText) {
    Load(shoptest::kShopPage);
    auto& scene = host().Scenes().ActiveScene();

    auto& bare = scene.CreateObject("Bare");
    // Neither its container nor its blueprint is set at this point; the missing blueprint is what
    // the error names.
    auto& shelf = bare.AddComponent<CustomShopShelfComponent>();
    // Caught by hand because the text is compared as well as the type, and ADD_FAILURE covers the
    // case in which nothing is thrown.
    try {
        shelf.Init("boards");
        ADD_FAILURE() << "a shelf without a blueprint was built";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "ShopProduct Blueprint was not defined");
    }

    auto& loose = scene.CreateObject("Loose");
    auto& button = loose.AddComponent<PurchaseButtonComponent>();
    // The object passed as the parent is a bare one without a product view, so the button has no
    // product to buy.
    button.Init(bare, CURRENCY::COINS);
    try {
        button.MakePurchase(1);
        ADD_FAILURE() << "a button outside a product view bought";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "The ShopSelf Blueprint does not have a ShopProductComponent script attached");
    }

    // A shelf blueprint without a shelf, and a product blueprint without a product view: the error log names them.
    auto& wrongShelves = scene.CreateObject("WrongShelves");
    auto& shelves = wrongShelves.AddComponent<CustomShopShelvesComponent>();
    shelves.ShelvesContainer = platform::Ref<platform::SceneObject>(&wrongShelves);
    // The two blueprints are swapped on purpose: the shelves get a product and the shelf gets a
    // shelf. Both templates exist, so what fails is the search for the component and not the
    // loading.
    shelves.DefaultShopShelfBlueprint = platform::TemplateRef("metashop/shop_product");
    shelf.ProductsContainer = platform::Ref<platform::SceneObject>(&bare);
    shelf.ShopProductBlueprint = platform::TemplateRef("metashop/shop_shelf");
    // The same shelf as above, now with a blueprint, so this call gets past the earlier error and
    // reports the next one through the log.
    shelf.Init("boards");
    Settle(3);
    EXPECT_TRUE(log.Contains("The ShopSelf Blueprint does not have a CustomShopShelfComponent script attached",
                             platform::LogLevel::Error));
    EXPECT_TRUE(log.Contains("The ShopProduct Blueprint does not have a ShopProductComponent script attached",
                             platform::LogLevel::Error));
    // The wrong copy is made before its component can be looked for, so it has to be taken away
    // again for the container to end up empty.
    EXPECT_EQ(bare.ChildCount(), 0u) << "a copy without its component is not kept";
    EXPECT_EQ(wrongShelves.ChildCount(), 0u);
}

}  // namespace
