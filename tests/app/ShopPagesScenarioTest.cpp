// The shop and inventory pages over the shipped catalogue, in two runs of the game booted in process on one fresh
// data folder (the pages are content scenes outside the game's build list, so `skydash play --scene` does not start
// them): the first run starts the backend's services, earns coins, buys with a page's button and equips the bought
// board; the second builds both pages again from what the first stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/ServiceStartUp.h"
#include "metagame/shop/MoneyController.h"
#include "metagame/shop/ShopController.h"
#include "metagame/shop/engine/CustomInventoryShelfComponent.h"
#include "metagame/shop/engine/CustomInventoryShelvesComponent.h"
#include "metagame/shop/engine/CustomPurchaseButtonComponent.h"
#include "metagame/shop/engine/CustomShopShelfComponent.h"
#include "platform/reflect/TemplateRef.h"
#include "tests/metagame/shop/ShopPageSupport.h"
#include "tests/support/BootedRun.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Orvane::Services::MetaGame::Money::MoneyController;
using Orvane::Services::MetaGame::Money::TransactionSource;
using Orvane::Services::MetaGame::Shop::CURRENCY;
using Orvane::Services::MetaGame::Shop::ShopController;
using Orvane::Services::MetaGame::Shop::ShopProductPtr;
using Orvane::Template::Inventory::CustomInventoryProductComponent;
using Orvane::Template::Inventory::CustomInventoryShelfComponent;
using Orvane::Template::Inventory::CustomInventoryShelvesComponent;
using Orvane::Template::Shop::CustomPurchaseButtonComponent;
using Orvane::Template::Shop::CustomShopProductComponent;
using Orvane::Template::Shop::CustomShopShelfComponent;

class ShopPagesScenario : public ::testing::Test {
protected:
    // A run of the game up to its game scene over the test's data folder, with the shop's steps of the backend's
    // start-up chain run (the whole chain wants an account, which this offline build refuses).
    std::unique_ptr<platform::testing::BootedRun> Boot() {
        app::PlayOptions options;
        options.seed = 1;
        auto run = std::make_unique<platform::testing::BootedRun>(options, data.Path());
        using Orvane::Services::Backend::ServiceStartUp;
        bool started = false;
        ServiceStartUp::Run(ServiceStartUp::kShop, nullptr)
            .Then([] { return ServiceStartUp::Run(ServiceStartUp::kStartingInventory, nullptr); })
            .Then([&] { started = true; });
        for (int i = 0; i < 30 && !started; ++i) run->Host().RunFrame();
        EXPECT_TRUE(started) << "the shop did not start";
        return run;
    }
    template <class T>
    T Value(const platform::Promise<T>& promise) {
        std::optional<T> value;
        promise.Then([&](const T& resolved) { value = resolved; });
        EXPECT_TRUE(value.has_value());
        return value.value_or(T{});
    }
    int32_t Coins() { return Value(MoneyController::GetWallet(CURRENCY::COINS)).Amount; }
    ShopProductPtr Oak() { return Value(ShopController::GetProduct("boards", "oak")); }
    static std::string Text(platform::Host& host, const char* path) {
        return host.Scenes().FindByPath(path)->GetComponent<platform::Text>()->GetText();
    }
    // The shop page, its shelves and wallet checked; the oak board's view.
    CustomShopProductComponent& OpenShopPage(platform::Host& host, const std::string& wallet) {
        shoptest::LoadPage(host, shoptest::kShopPage);
        host.RunFrame();
        std::vector<std::string> shelves;
        for (auto* shelf : shoptest::Views<CustomShopShelfComponent>(host)) shelves.push_back(shelf->CategoryId);
        EXPECT_EQ(shelves, shipped);
        EXPECT_EQ(Text(host, "Canvas/Wallet/Value"), wallet);
        auto* oak = shoptest::ViewOf<CustomShopProductComponent>(host, "oak");
        if (!oak) throw std::runtime_error("the shop page shows no oak");
        return *oak;
    }
    // Every shipped category is sold in the shop, so the inventory page chooses none of them; its shelf blueprint
    // is given the bought board's category by hand, under the page.
    static CustomInventoryProductComponent& InventoryOak(platform::Host& host) {
        auto* page = shoptest::Views<CustomInventoryShelvesComponent>(host).at(0);
        EXPECT_TRUE(shoptest::Views<CustomInventoryShelfComponent>(host).empty());
        auto& shelf = page->DefaultInventoryShelfBlueprint.Instantiate(page->ShelvesContainer.Get());
        shelf.GetComponent<CustomInventoryShelfComponent>()->Init("boards");
        auto* oak = shoptest::ViewOf<CustomInventoryProductComponent>(host, "oak");
        if (!oak) throw std::runtime_error("the boards shelf shows no oak");
        return *oak;
    }

    platform::testing::TemporaryFolder data;
    const std::vector<std::string> shipped{"boards", "helmets",       "trails", "stickers",
                                           "boosts", "product_packs", "chests"};
};

TEST_F(ShopPagesScenario, APurchaseAndAnActivationOnThePagesAreThereInTheNextRun) {
    {
        auto run = Boot();
        platform::Host& host = run->Host();
        Value(MoneyController::Earn(CURRENCY::COINS, 500, TransactionSource::NONE));
        auto buttons = OpenShopPage(host, "500").Object().GetComponentsInChildren<CustomPurchaseButtonComponent>();
        ASSERT_EQ(buttons.size(), 1u);
        EXPECT_EQ(buttons[0]->AmountCurrencyComponent->CurrencyAmount->GetText(), "120");
        ASSERT_TRUE(platform::EventSystem::Click(buttons[0]->Object()));
        host.RunFrame();
        EXPECT_EQ(Oak()->Quantity, 1);
        EXPECT_EQ(Coins(), 380);
        EXPECT_EQ(Text(host, "Canvas/Wallet/Value"), "380");

        shoptest::LoadPage(host, shoptest::kInventoryPage, {}, 91);
        host.RunFrame();
        auto& inventoryOak = InventoryOak(host);
        EXPECT_FALSE(inventoryOak.Selected);
        ASSERT_TRUE(platform::EventSystem::Click(inventoryOak.Object()));
        host.RunFrame();
        EXPECT_TRUE(inventoryOak.Selected);
        EXPECT_TRUE(Oak()->Activated);
        EXPECT_EQ(run->Errors().First(), std::nullopt);
        for (int i = 0; i < 3; ++i) host.RunFrame();
    }
    {
        auto run = Boot();
        platform::Host& host = run->Host();
        EXPECT_EQ(Coins(), 380);
        EXPECT_EQ(OpenShopPage(host, "380").Product->Quantity, 1);

        shoptest::LoadPage(host, shoptest::kInventoryPage, {}, 91);
        host.RunFrame();
        auto& inventoryOak = InventoryOak(host);
        EXPECT_TRUE(inventoryOak.Selected) << "the equipped board shows selected";
        EXPECT_EQ(inventoryOak.Amount->GetText(), "1");
        EXPECT_FALSE(inventoryOak.Overlay->Object().IsActiveSelf());
        EXPECT_EQ(run->Errors().First(), std::nullopt);
    }
}

}  // namespace
