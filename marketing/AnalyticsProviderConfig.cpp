/*
 * Describes the analytics settings, meaning the two provider lists and the service keys, to the
 * reflection layer and registers them as an asset type.
 */
#include "marketing/AnalyticsProviderConfig.h"

#include "platform/reflect/Reflect.h"

void AnalyticsProviderConfig::Reflect(platform::TypeBuilder<AnalyticsProviderConfig>& type) {
    // Each text name repeats its member's name and is tied to it only here, so renaming a member
    // does not change the name the reflection layer sees.
    type.Field("gamePlayProvidersConfig", &AnalyticsProviderConfig::gamePlayProvidersConfig)
        .Field("uaProvidersConfig", &AnalyticsProviderConfig::uaProvidersConfig)
        .Field("amplitudeApiKey", &AnalyticsProviderConfig::amplitudeApiKey)
        .Field("flurryiOSApiKey", &AnalyticsProviderConfig::flurryiOSApiKey)
        .Field("flurryAndroidApiKey", &AnalyticsProviderConfig::flurryAndroidApiKey)
        .Field("adjustAppTokeniOS", &AnalyticsProviderConfig::adjustAppTokeniOS)
        .Field("adjustAppTokenAndroid", &AnalyticsProviderConfig::adjustAppTokenAndroid)
        .Field("adjustProductionToggle", &AnalyticsProviderConfig::adjustProductionToggle);
}

SKYDASH_REGISTER_ASSET(AnalyticsProviderConfig);
