#include "marketing/AnalyticsProviderConfig.h"

#include <exception>

#include "platform/content/Resources.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"

AnalyticsProviderConfig& AnalyticsProviderConfig::Instance() {
    if (!_instance) {
        try {
            _instance = platform::Resources::Load<AnalyticsProviderConfig>(std::string(filePath) + "/" + fileName);
        } catch (const std::exception& e) {
            platform::Log::Error(e.what());
        }
        if (!_instance) _instance = std::make_shared<AnalyticsProviderConfig>();
    }
    return *_instance;
}

void AnalyticsProviderConfig::SetInstance(std::shared_ptr<AnalyticsProviderConfig> config) {
    _instance = std::move(config);
}

void AnalyticsProviderConfig::Reflect(platform::TypeBuilder<AnalyticsProviderConfig>& type) {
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
