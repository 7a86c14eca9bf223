/*
 * Builds the chest shop's entries and keeps the wallet text up to date. On start it asks for the
 * chests and the wallet independently, so either may answer first, and it listens for the purchase
 * event that the entries send. The start-up lookup, the purchase event and EarnMoney all end in
 * ShowMoney, which is the one place that writes the amount. The shop's currency is passed to each
 * entry, so prices and wallet text agree.
 */
#include "metagame/rewards/chests/ChestsShopSceneZorbel.h"

#include <stdexcept>
#include <string>

#include "backend/Account.h"
#include "core/events/EventDispatcher.h"
#include "marketing/OrvanerChecker.h"
#include "metagame/rewards/chests/ChestControllerOffline.h"
#include "metagame/rewards/chests/ChestShopComponent.h"
#include "metagame/shop/MoneyController.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"

namespace Zorbel::Template::Chests::ChestsShop {

using Orvane::Services::MetaGame::Chest::ChestControllerOffline;
using Orvane::Services::MetaGame::Chest::ChestProductPtr;
using Orvane::Services::MetaGame::Money::MoneyController;
using Orvane::Services::MetaGame::Money::TransactionSource;
using Orvane::Services::MetaGame::Money::WalletView;

ChestsShopSceneZorbel::ChestsShopSceneZorbel() {
    OnEventMethod("EarnMoney", [this] { EarnMoney(); });
}

void ChestsShopSceneZorbel::Reflect(platform::TypeBuilder<ChestsShopSceneZorbel>& type) {
    type.Field("ChestsContainer", &ChestsShopSceneZorbel::ChestsContainer)
        .Field("ChestBlueprint", &ChestsShopSceneZorbel::ChestBlueprint)
        .Field("UserNbMoney", &ChestsShopSceneZorbel::UserNbMoney)
        .Field("currency", &ChestsShopSceneZorbel::currency)
        .Field("amountToEarn", &ChestsShopSceneZorbel::amountToEarn);
}

void ChestsShopSceneZorbel::OnStart() {
    if (ChestBlueprint.IsEmpty()) throw std::runtime_error(kNoBlueprint);
    // The handlers below can run after the scene is gone, so each asks this Ref for the component
    // before touching it.
    platform::Ref<ChestsShopSceneZorbel> self = this;
    ChestControllerOffline::GetChests()
        .Then([self](const std::vector<ChestProductPtr>& chests) {
            for (const auto& chest : chests) {
                // Asked again for each chest rather than once before the loop, so the walk does
                // nothing more if the shop disappears partway.
                if (auto* shop = self.Get()) shop->InitChest(chest);
            }
        })
        .Catch([](std::exception_ptr error) { platform::Log::Info(platform::ErrorMessage(error)); });
    MoneyController::GetWallet(currency).Then([self](const WalletView& wallet) {
        if (auto* shop = self.Get()) shop->ShowMoney(wallet.Amount);
    });
    // The type must match what the entry triggers, which is the wallet amount as a 32-bit integer.
    // The event carries no currency: the amount is shown in this shop's own, which holds because
    // InitChest gives the entries that same currency.
    Orvane::Services::DevTools::Event::EventDispatcher::Listen<int32_t>(*this, ChestShopComponent::BUY_EVENT,
                                                                        [self](int32_t amount) {
                                                                            if (auto* shop = self.Get())
                                                                                shop->ShowMoney(amount);
                                                                        });
}

void ChestsShopSceneZorbel::InitChest(const ChestProductPtr& chest) {
    platform::SceneObject& entry = ChestBlueprint.Instantiate(ChestsContainer.Get());
    // Named after its chest, so that an input script can reach one entry's buttons by path.
    if (chest) entry.SetName(chest->ProductId);
    entry.SetActive(true);
    auto* component = entry.GetComponent<ChestShopComponent>();
    if (!component) throw std::runtime_error(kNoComponent);
    // Handed over last, once the component is known to exist. The currency is copied at this
    // point, so changing the shop's field later does not alter entries already made.
    component->Init(chest, currency);
}

void ChestsShopSceneZorbel::ShowMoney(int32_t amount) {
    // An unassigned text is skipped. An amount of 120 in coins reads "120 coins".
    if (auto* text = UserNbMoney.Get())
        text->SetText(std::to_string(amount) + " " + ChestShopComponent::CurrencyText(currency));
}

void ChestsShopSceneZorbel::EarnMoney() {
    const auto profile = Orvane::Services::Backend::Account::GetMyLocalProfile();
    // A missing profile or a profile without an id becomes an empty id, so the staff check below
    // still runs and decides.
    const std::string playerId = profile && profile->Id ? *profile->Id : std::string();
    // The check comes before any wallet change: for a refused id the method only logs the reason
    // and returns.
    if (!OrvanerChecker::IsOrvaner(playerId)) {
        platform::Log::Info(kStaffOnly);
        return;
    }
    platform::Ref<ChestsShopSceneZorbel> self = this;
    // The handler shows the amount in the returned wallet instead of adding amountToEarn to the
    // text, so the display follows the wallet's own total.
    MoneyController::Earn(currency, amountToEarn, TransactionSource::NONE)
        .Then([self](const WalletView& wallet) {
            if (auto* shop = self.Get()) shop->ShowMoney(wallet.Amount);
        })
        .Catch([](std::exception_ptr error) { platform::Log::Info(platform::ErrorMessage(error)); });
}

}  // namespace Zorbel::Template::Chests::ChestsShop

SKYDASH_REGISTER_COMPONENT(Zorbel::Template::Chests::ChestsShop::ChestsShopSceneZorbel);
