#pragma once
// Which providers the analytics centre's game-play and user-acquisition calls go to, and the per-service keys the
// asset carries (no provider of this build reads them). A settings asset at resources "Analytics/AnalyticsConfig";
// without one the defaults below stand.

#include <memory>
#include <string>

#include "marketing/AnalyticsCenter.h"
#include "platform/reflect/SettingsAsset.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class AnalyticsProviderConfig : public platform::SettingsAsset {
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

    // Loaded on first use (a malformed asset is logged and the defaults stand); the same one afterwards.
    static AnalyticsProviderConfig& Instance();
    // Replaces the instance; null makes the next use load it again.
    static void SetInstance(std::shared_ptr<AnalyticsProviderConfig> config);

    static void Reflect(platform::TypeBuilder<AnalyticsProviderConfig>& type);

private:
    inline static std::shared_ptr<AnalyticsProviderConfig> _instance;
};
