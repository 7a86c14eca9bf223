/*
 * Gives the restore popup one call to write a price on a currency button, whose label is a
 * separate scene reference.
 */
#include "metagame/rewards/dailyrewards/CustomDailyRewardRestoreCurrencyButton.h"

#include "platform/reflect/Reflect.h"

namespace Orvane::Template::DailyRewards {

void CustomDailyRewardRestoreCurrencyButton::Reflect(
    platform::TypeBuilder<CustomDailyRewardRestoreCurrencyButton>& type) {
    type.Field("text", &CustomDailyRewardRestoreCurrencyButton::text);
}

void CustomDailyRewardRestoreCurrencyButton::SetText(const std::string& value) {
    // A button with no label assigned ignores the price.
    if (text) text->SetText(value);
}

}  // namespace Orvane::Template::DailyRewards

SKYDASH_REGISTER_COMPONENT(Orvane::Template::DailyRewards::CustomDailyRewardRestoreCurrencyButton);
