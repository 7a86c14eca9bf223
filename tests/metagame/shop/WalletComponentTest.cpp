// The wallet's scene components: the amount display's colours, the wallet display following the wallet's event on
// the shop page, and the staff tool that changes a wallet by hand.
#include <gtest/gtest.h>

#include <string>

#include "metagame/shop/engine/AmountCurrencyComponent.h"
#include "metagame/shop/engine/WalletComponent.h"
#include "metagame/shop/engine/WalletModifierComponent.h"
#include "platform/device/Device.h"
#include "tests/metagame/shop/MoneySupport.h"
#include "tests/metagame/shop/ShopPageSupport.h"

namespace {

using Orvane::Services::MetaGame::Money::MoneyController;
using Orvane::Services::MetaGame::Money::TransactionSource;
using Orvane::Services::MetaGame::Money::Engine::AmountCurrencyComponent;
using Orvane::Services::MetaGame::Money::Engine::CurrencySetting;
using Orvane::Services::MetaGame::Money::Engine::WalletComponent;
using Orvane::Services::MetaGame::Money::Engine::WalletModifierComponent;
using Orvane::Services::MetaGame::Shop::CURRENCY;

class WalletDisplays : public shoptest::PageRun {
protected:
    platform::Text& AddText(platform::SceneObject& parent, const char* name) {
        return parent.CreateChild(name).AddComponent<platform::Text>();
    }
    // Reads what the label holds at this moment. The path must lead to an object with a text in
    // the loaded page, as neither lookup is checked before it is used.
    std::string Shown(const char* path) {
        return host().Scenes().FindByPath(path)->GetComponent<platform::Text>()->GetText();
    }
};

// Init is called directly and reads the public fields, so each change of currency or flag takes
// effect only with the next Init.
TEST_F(WalletDisplays, TheAmountTakesTheCurrencysColourOrTheCustomOneAndTheNameShowsOnlyWhenAsked) {
    auto& object = host().Scenes().ActiveScene().CreateObject("Amount");
    auto& amount = object.AddComponent<AmountCurrencyComponent>();
    amount.CurrencyAmount = platform::Ref<platform::Text>(&AddText(object, "Value"));
    amount.CurrencyName = platform::Ref<platform::Text>(&AddText(object, "Name"));
    amount.CurrencyLogo = platform::Ref<platform::Image>(&object.CreateChild("Logo").AddComponent<platform::Image>());
    const platform::Color gold{1, 0.8f, 0.2f, 1}, violet{0.6f, 0.3f, 1, 1}, red{1, 0, 0, 1};
    // Premium is listed twice on purpose: violet comes before red, and the checks below show that
    // the search stops at the first match.
    amount.CurrencySettings = {CurrencySetting{CURRENCY::COINS, gold, nullptr},
                               CurrencySetting{CURRENCY::PREMIUM, violet, nullptr},
                               CurrencySetting{CURRENCY::PREMIUM, red, nullptr}};
    amount.CustomColor = red;
    // Only the name has its custom flag set, so red must reach the name while the amount and the
    // logo keep the setting's violet.
    amount.NameUseCustomColor = true;
    amount.Currency = CURRENCY::PREMIUM;
    amount.Init();
    EXPECT_EQ(amount.CurrencyAmount->GetColor(), violet) << "the first setting of the currency";
    EXPECT_EQ(amount.CurrencyName->GetColor(), red);
    EXPECT_EQ(amount.CurrencyLogo->GetColor(), violet);
    // ShowName has not been set yet, so Init hides the name by deactivating its object, although
    // it has just been given its colour.
    EXPECT_FALSE(amount.CurrencyName->Object().IsActiveSelf());

    // A currency without a setting leaves the colours as they were.
    amount.ShowName = true;
    amount.Currency = CURRENCY::SOFT;
    amount.Init();
    EXPECT_EQ(amount.CurrencyAmount->GetColor(), violet);
    EXPECT_TRUE(amount.CurrencyName->Object().IsActiveSelf());
}

TEST_F(WalletDisplays, TheWalletDisplayFollowsItsWalletsEventUntilItsObjectIsGone) {
    // Earned before the page is loaded, so the 40 below shows that the display reads the wallet
    // when it starts and does not wait for a first event.
    Value(MoneyController::Earn(CURRENCY::COINS, 40, TransactionSource::NONE));
    Load(shoptest::kShopPage);
    EXPECT_EQ(Shown("Canvas/Wallet/Value"), "40");
    EXPECT_EQ(Shown("Canvas/Wallet/Name"), "COINS");
    Value(MoneyController::Earn(CURRENCY::COINS, 15, TransactionSource::NONE));
    EXPECT_EQ(Shown("Canvas/Wallet/Value"), "55");
    // This sets the balance outright and does not add to it: 55 becomes 7, not 62, and the display
    // has to follow this route as well as Earn.
    Value(MoneyController::SetWalletBalance(CURRENCY::COINS, 7));
    EXPECT_EQ(Shown("Canvas/Wallet/Value"), "7");
    Value(MoneyController::Earn(CURRENCY::SOFT, 90, TransactionSource::NONE));
    EXPECT_EQ(Shown("Canvas/Wallet/Value"), "7") << "another currency's wallet";

    auto* wallet = shoptest::Views<WalletComponent>(host()).at(0);
    EXPECT_FALSE(wallet->IsDisposed());
    host().Scenes().FindByPath("Canvas/Wallet")->Destroy();
    // A frame runs between the destruction and the next payment, so the event is raised when the
    // object is already gone.
    host().RunFrame();
    Value(MoneyController::Earn(CURRENCY::COINS, 1, TransactionSource::NONE));
    // A handler that outlived its object would touch destroyed components when the coin is earned.
    // The test looks for that in the error log, since there is no display left to read.
    EXPECT_EQ(log.CountLevel(platform::LogLevel::Error), 0u) << "the handler went with its object";
}

class WalletModifier : public WalletDisplays {
protected:
    // The tool for coins, its fields set before it starts.
    WalletModifierComponent& MakeTool() {
        auto& object = host().Scenes().ActiveScene().CreateObject("Modifier");
        // The object stays inactive while it is put together. Adding the tool to an active object
        // could start it before its text, input field and button are assigned.
        object.SetActive(false);
        auto& tool = object.AddComponent<WalletModifierComponent>();
        tool.CurrencyName = platform::Ref<platform::Text>(&AddText(object, "Name"));
        tool.InputField =
            platform::Ref<platform::InputField>(&object.CreateChild("Input").AddComponent<platform::InputField>());
        tool.AddButton = platform::Ref<platform::Button>(&object.CreateChild("Add").AddComponent<platform::Button>());
        object.SetActive(true);
        host().RunFrame();
        return tool;
    }
    // The ASSERT leaves only this helper, not the calling test, so after a failed click the test
    // carries on to its next expectation.
    void Add(WalletModifierComponent& tool, const std::string& typed) {
        tool.InputField->SetText(typed);
        ASSERT_TRUE(platform::EventSystem::Click(tool.AddButton->Object()));
    }
};

TEST_F(WalletModifier, OnAStaffInstallATypedNumberIsEarnedOrPaidAndAnythingElseDoesNothing) {
    // The install mode is set before the tool is made, so it already holds when the tool starts.
    runtime->GetDevice().SetInstallMode(platform::InstallMode::Developer);
    Value(MoneyController::Earn(CURRENCY::COINS, 100, TransactionSource::NONE));
    auto& tool = MakeTool();
    EXPECT_EQ(tool.CurrencyName->GetText(), "COINS");
    struct Case {
        const char* typed;
        int32_t balance;
    };
    // The cases share one wallet and run in order: 100 + 25 = 125, then 125 - 5 = 120. The rest
    // must leave 120: zero, text, trailing letters, nothing, a leading space, a number too large
    // for 32 bits, and a payment of 500 that the wallet cannot cover.
    const Case cases[] = {{"25", 125}, {"-5", 120}, {"0", 120},           {"abc", 120}, {"12x", 120},
                          {"", 120},   {" 3", 120}, {"99999999999", 120}, {"-500", 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Add(tool, c.typed);
        EXPECT_EQ(Balance(CURRENCY::COINS), c.balance);
    }
}

TEST_F(WalletModifier, OnAPlayersInstallItSaysSoOnceAndChangesNothing) {
    backendtest::AllLogTags tags;
    runtime->GetDevice().SetInstallMode(platform::InstallMode::Store);
    // Created before the tool, so that an event raised while the tool starts would be counted as
    // well.
    shoptest::WalletEvents events;
    auto& tool = MakeTool();
    Add(tool, "1000");
    // The second entry is a payment, so both directions are tried. The two clicks together must
    // still leave just one message in the log.
    Add(tool, "-1");
    Settle(2);
    EXPECT_EQ(Balance(CURRENCY::COINS), 0);
    // Stricter than the balance check: earning and paying back the same amount would keep the
    // balance at 0 but would raise events.
    EXPECT_EQ(events.Total(), 0u);
    EXPECT_EQ(log.Count(WalletModifierComponent::kNotStaff), 1u);
}

}  // namespace
