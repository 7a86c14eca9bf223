#pragma once
// Which providers the analytics centre's game-play and user-acquisition calls go to, and the per-service keys the
// asset carries (no provider of this build reads them). A settings asset at resources "Analytics/AnalyticsConfig";
// without one the defaults below stand.

#include <string>

#include "marketing/AnalyticsCenter.h"
#include "marketing/MarketingAsset.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class AnalyticsProviderConfig : public MarketingAsset<AnalyticsProviderConfig> {
public:
    using PROVIDERS = AnalyticsCenter::PROVIDERS;

    static constexpr const char* filePath = "Analytics";
    static constexpr const char* fileName = "AnalyticsConfig";

    AnalyticsCenter::ProviderList gamePlayProvidersConfig{PROVIDERS::FACEBOOK, PROVIDERS::GAME_ANALYTICS,
                                                          PROVIDERS::COUNTLY, PROVIDERS::FLURRY};
    AnalyticsCenter::ProviderList uaProvidersConfig;
    std::string amplitudeApiKey;
    std::string flurryiOSApiKey;
    std::string flurryAndroidApiKey;
    std::string adjustAppTokeniOS;
    std::string adjustAppTokenAndroid;
    bool adjustProductionToggle = false;

    static void Reflect(platform::TypeBuilder<AnalyticsProviderConfig>& type);
};
