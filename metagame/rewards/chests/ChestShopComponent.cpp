/*
 * Fills one shop entry from a chest product and runs its two actions. Init stores the chest and
 * the currency, which BuyChest and UnlockProduct later read, so it has to come before either
 * action. A purchase logs what the opened chests gave, then reads the wallet and announces its
 * amount through BUY_EVENT. Failures of the icon load and of both actions end in LogError.
 */
#include "metagame/rewards/chests/ChestShopComponent.h"

#include <cstdint>
#include <string>

#include "backend/Media.h"
#include "core/events/EventDispatcher.h"
#include "metagame/rewards/chests/ChestControllerOffline.h"
#include "metagame/shop/MoneyController.h"
#include "metagame/shop/ShopController.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"

namespace Zorbel::Template::Chests::ChestsShop {

using Orvane::Services::MetaGame::Chest::ChestControllerOffline;
using Orvane::Services::MetaGame::Money::MoneyController;
using Orvane::Services::MetaGame::Money::WalletView;
using CURRENCY_METHODS = Zorbel::OrvaneSDK::Services::MetaGame::Shop::Model::CURRENCY_METHODS;

namespace {

void LogError(std::exception_ptr error) {
    platform::Log::Info(platform::ErrorMessage(error));
}

}  // namespace

ChestShopComponent::ChestShopComponent() {
    // The names are the keys by which the two actions are bound, so renaming one here breaks
    // whatever triggers it by that name.
    OnEventMethod("BuyChest", [this] { BuyChest(); });
    OnEventMethod("UnlockProduct", [this] { UnlockProduct(); });
}

void ChestShopComponent::Reflect(platform::TypeBuilder<ChestShopComponent>& type) {
    type.Field("Name", &ChestShopComponent::Name)
        .Field("Price", &ChestShopComponent::Price)
        .Field("Icon", &ChestShopComponent::Icon)
        .Field("currency", &ChestShopComponent::currency);
}

std::string ChestShopComponent::CurrencyText(CURRENCY currency) {
    return Orvane::Services::MetaGame::Shop::ShopController::CurrencyParameter(currency);
}

void ChestShopComponent::Init(const Orvane::Services::MetaGame::Chest::ChestProductPtr& shown, CURRENCY shownCurrency) {
    // Stored before the null check, so a null chest replaces the former one while the texts and
    // icon stay as they were.
    chest = shown;
    currency = shownCurrency;
    if (!chest) return;
    if (auto* name = Name.Get()) name->SetText(chest->Name);
    // For a price of 50 in the soft currency the text reads "Buy for 50 soft".
    if (auto* price = Price.Get())
        price->SetText("Buy for " + std::to_string(chest->GetPrice(currency)) + " " + CurrencyText(currency));
    if (chest->IconURL.empty()) return;
    // The sprite may arrive after the entry is gone, so the handler holds a Ref and asks it again
    // instead of keeping a raw pointer.
    platform::Ref<ChestShopComponent> self = this;
    Orvane::Services::DevTools::Media::GetSprite(chest->IconURL)
        .Then([self](const Orvane::Services::DevTools::Media::SpritePtr& sprite) {
            if (auto* entry = self.Get(); entry && entry->Icon) entry->Icon->SetSprite(sprite);
        })
        .Catch(LogError);
}

void ChestShopComponent::BuyChest() {
    // Chest and currency are copied because Init may give the entry another product before the
    // purchase resolves; the log and the wallet lookup must still concern what was bought.
    const auto bought = chest;
    const CURRENCY paidIn = currency;
    ChestControllerOffline::Buy(bought, paidIn, 1)
        .Then([bought, paidIn](const ChestControllerOffline::OpenChestList& chests) {
            platform::Log::Info("YES ! Buy " + bought->Name);
            for (const auto& opened : chests) {
                for (const auto& offered : opened->Content) {
                    // Both ids are optional, and a missing one is logged as an empty string.
                    platform::Log::Info("Offer product : " + offered->ProductId.value_or("") + " / " +
                                        offered->CategoryId.value_or("") + " / " + std::to_string(offered->Quantity));
                    // The transaction is read only behind this test, since an offer without money
                    // compensation need not carry one.
                    if (offered->HasMoneyCompensation()) {
                        platform::Log::Info("With compensation : " + std::to_string(offered->Transaction->Amount) +
                                            " / " + CURRENCY_METHODS::GetName(offered->Transaction->Currency));
                    }
                }
            }
            // Returning the inner promise chains the wallet lookup to the purchase, so its failure
            // also reaches the Catch below. The event thus goes out only after both have
            // succeeded.
            return MoneyController::GetWallet(paidIn).Then([](const WalletView& wallet) {
                Orvane::Services::DevTools::Event::EventDispatcher::Trigger(BUY_EVENT, wallet.Amount);
            });
        })
        .Catch(LogError);
}

void ChestShopComponent::UnlockProduct() {
    // The promise resolves with the slot record as a whole, so the log shows all the slots and not
    // just the added chest.
    ChestControllerOffline::AddClosed(chest, 1)
        .Then([](const Orvane::Services::MetaGame::Chest::UserChestsSlotPtr& slots) {
            platform::Log::Info("YES ! Unlock " + slots->ToJSON()->ToString());
        })
        .Catch(LogError);
}

}  // namespace Zorbel::Template::Chests::ChestsShop

SKYDASH_REGISTER_COMPONENT(Zorbel::Template::Chests::ChestsShop::ChestShopComponent);
