/*
 * Offers one button per currency in which a restore is priced. Cancel is wired at once, but the
 * currency buttons wait for the player's application, whose configuration decides which of them
 * appear and at what price. A click then asks DailyRewardController::Restore to charge that
 * currency, and success finishes the popup.
 */
#include "metagame/rewards/dailyrewards/CustomDailyRewardRestorePopupComponent.h"

#include <string>
#include <utility>

#include "backend/ApplicationController.h"
#include "metagame/rewards/dailyrewards/DailyRewardController.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"

namespace Orvane::Template::DailyRewards {

using Services::Backend::ApplicationController;
using Services::MetaGame::DailyRewards::DailyRewardController;
using CURRENCY = Services::MetaGame::Shop::CURRENCY;

void CustomDailyRewardRestorePopupComponent::Reflect(
    platform::TypeBuilder<CustomDailyRewardRestorePopupComponent>& type) {
    type.Field("CancelButton", &CustomDailyRewardRestorePopupComponent::CancelButton)
        .Field("CoinsButton", &CustomDailyRewardRestorePopupComponent::CoinsButton)
        .Field("PremiumCurrencyButton", &CustomDailyRewardRestorePopupComponent::PremiumCurrencyButton)
        .Field("SoftCurrencyButton", &CustomDailyRewardRestorePopupComponent::SoftCurrencyButton);
}

void CustomDailyRewardRestorePopupComponent::OnCreate() {
    platform::Ref<CustomDailyRewardRestorePopupComponent> self(this);
    // Wired outside the promise, so the player can leave while the application is loading or after
    // it failed to load.
    if (CancelButton)
        CancelButton->onClick.AddListener([self] {
            if (self) self->Cancel();
        });
    // The player's application, the one Restore charges from, so the price shown is the price paid.
    ApplicationController::GetSelectedApplication(false)
        .Then([self](const std::shared_ptr<Services::Backend::Application>& application) {
            // The popup may have been destroyed while the application was loading.
            if (!self) return;
            const auto config = DailyRewardController::ConfigOf(application);
            const std::pair<CURRENCY, platform::Ref<CustomDailyRewardRestoreCurrencyButton>> buttons[] = {
                {CURRENCY::COINS, self->CoinsButton},
                {CURRENCY::PREMIUM, self->PremiumCurrencyButton},
                {CURRENCY::SOFT, self->SoftCurrencyButton},
            };
            for (const auto& [currency, button] : buttons) {
                // A currency without an entry is passed over; the others still get their buttons.
                const auto price = config->FindRestorePrice(currency);
                // Skipped currencies keep the visibility the scene gave their buttons, since
                // nothing here hides them.
                if (!price || !price->Active || !button) continue;
                button->Object().SetActive(true);
                button->SetText(std::to_string(price->Price));
                // The clickable Button sits on the same object as the price component; without it
                // the price shows but no listener is added.
                auto* click = button->GetComponent<platform::Button>();
                if (!click) continue;
                // The init-capture copies the currency: a structured binding cannot be captured by
                // its bare name before C++20, and a reference would dangle once the loop ends.
                click->onClick.AddListener([self, currency = currency] {
                    // Only the currency is passed on, not the price shown. If the restore fails,
                    // the warning is logged and the popup stays open, so another currency can be
                    // tried.
                    DailyRewardController::Restore(currency)
                        .Then([self](const DailyRewardController::ActionTokenPtr&) {
                            if (self) self->Finish();
                        })
                        .Catch([](std::exception_ptr error) { platform::Log::Warning(platform::ErrorMessage(error)); });
                });
            }
        })
        .Catch([](std::exception_ptr error) { platform::Log::Warning(platform::ErrorMessage(error)); });
}

}  // namespace Orvane::Template::DailyRewards

SKYDASH_REGISTER_COMPONENT(Orvane::Template::DailyRewards::CustomDailyRewardRestorePopupComponent);
