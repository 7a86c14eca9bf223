// Two runs over one data folder: the first earns and pays in every currency, is refused a payment beyond a balance
// and saves a catalogue with changed quantities and activations; the second, a new host on the same folder, reads
// the wallets and the catalogue back exactly, and the game's own coin balance is left as it was.
#include <gtest/gtest.h>

#include <string>

#include "core/data/DataCache.h"
#include "metagame/shop/MoneyController.h"
#include "metagame/shop/ShopCatalogue.h"
#include "tests/metagame/shop/CatalogueSupport.h"
#include "tests/metagame/shop/MoneySupport.h"

namespace {

using Orvane::Libs::JSON::JSONNode;
using Orvane::Services::DevTools::Cache::DataCache;
using Orvane::Services::MetaGame::Money::MoneyController;
using Orvane::Services::MetaGame::Money::TransactionSource;
using Orvane::Services::MetaGame::Money::WalletView;
using Orvane::Services::MetaGame::Shop::CURRENCY;
using Orvane::Services::MetaGame::Shop::ShopCatalogue;

// The game's coin balance (the race's coins controller), a balance of its own beside the profile's coins wallet.
constexpr const char* kGameCoins = "SaveCurrentCoins";

class MoneyScenario : public shoptest::RestartableRun {
protected:
    int32_t Balance(CURRENCY currency) {
        int32_t amount = -1;
        MoneyController::GetWallet(currency).Then([&](const WalletView& view) { amount = view.Amount; });
        return amount;
    }
};

TEST_F(MoneyScenario, WalletsAndTheCatalogueComeBackExactlyInTheNextRun) {
    DataCache::CacheValue(kGameCoins, JSONNode::FromObject(int64_t{321}));
    const std::string gameCoins = *DataCache::GetData(kGameCoins);
    {
        shoptest::WalletEvents events;
        for (CURRENCY currency : {CURRENCY::COINS, CURRENCY::PREMIUM, CURRENCY::SOFT}) {
            MoneyController::Earn(currency, 100, TransactionSource::NONE);
            MoneyController::Pay(currency, 30, TransactionSource::PAYMENT);
        }
        std::string refusal;
        MoneyController::Pay(CURRENCY::PREMIUM, 71, TransactionSource::NONE).Catch([&](std::exception_ptr e) {
            refusal = platform::ErrorMessage(e);
        });
        EXPECT_EQ(refusal, "You don't have enough PREMIUM");
        EXPECT_EQ(events.Total(), 6u);
    }
    auto catalogue = std::make_shared<ShopCatalogue>();
    catalogue->Init(shoptest::Fixture("stored_catalogue.json"));
    auto pine = catalogue->Catalogue.at("boards")->Products.at("pine");
    pine->Quantity = 3;
    pine->Activated = true;
    catalogue->Catalogue.at("boards")->Products.at("oak")->Activated = false;
    catalogue->Save(false);
    const std::string saved = catalogue->ToJSON()->ToString();
    for (int i = 0; i < 3; ++i) host().RunFrame();

    Restart();
    EXPECT_EQ(Balance(CURRENCY::COINS), 70);
    EXPECT_EQ(Balance(CURRENCY::PREMIUM), 70);
    EXPECT_EQ(Balance(CURRENCY::SOFT), 70);
    auto reread = DataCache::GetOne<ShopCatalogue>(ShopCatalogue::CACHE_KEY);
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->ToJSON()->ToString(), saved);
    EXPECT_EQ(*DataCache::GetData(kGameCoins), gameCoins) << "the game's coin balance is another balance";
}

}  // namespace
