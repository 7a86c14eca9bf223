/*
 * Exposes the placeholder address to reflection under its field name and registers the settings
 * class as an asset type.
 */
#include "metagame/rewards/dailyrewards/DailyRewardSettings.h"

#include "platform/reflect/Reflect.h"

namespace Orvane::Template::DailyRewards {

void DailyRewardSettings::Reflect(platform::TypeBuilder<DailyRewardSettings>& type) {
    type.Field("PlaceholderUrl", &DailyRewardSettings::PlaceholderUrl);
}

}  // namespace Orvane::Template::DailyRewards

SKYDASH_REGISTER_ASSET(Orvane::Template::DailyRewards::DailyRewardSettings);
