#include "marketing/MonetizationConfig.h"

#include <exception>
#include <string>

#include "platform/content/Resources.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"

MonetizationConfig& MonetizationConfig::Instance() {
    if (!_instance) {
        try {
            _instance = platform::Resources::Load<MonetizationConfig>(std::string(filePath) + "/" + fileName);
        } catch (const std::exception& e) {
            platform::Log::Error(e.what());
        }
        if (!_instance) _instance = std::make_shared<MonetizationConfig>();
    }
    return *_instance;
}

void MonetizationConfig::Reflect(platform::TypeBuilder<MonetizationConfig>& /*type*/) {}

SKYDASH_REGISTER_ASSET(MonetizationConfig);
