#include "channel/features/SDKManager.h"

#include <stdexcept>

#include "platform/android/JavaBridge.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"

void SDKManager::Reflect(platform::TypeBuilder<SDKManager>& /*type*/) {}

void SDKManager::Init() {
    platform::JavaBridge* bridge = platform::JavaBridge::Current();
    if (!bridge || !bridge->HasActivity()) throw std::runtime_error(kNoActivity);
    platform::Log::Info("AndroidManger curActivity is Init");
}

bool SDKManager::IsOpenFromVivoCenter() {
    platform::JavaBridge* bridge = platform::JavaBridge::Current();
    if (!bridge || !bridge->HasActivity()) return false;
    try {
        return bridge->CallActivity("IsOpenFromVivoCenter", {}, platform::JavaType::Text).Text() == "1";
    } catch (const std::exception& error) {
        platform::Log::Warning(std::string("SDKManager: IsOpenFromVivoCenter failed: ") + error.what());
        return false;
    }
}

void SDKManager::OpenOppoCrossPush() {
    platform::JavaBridge* bridge = platform::JavaBridge::Current();
    if (!bridge || !bridge->HasActivity()) return;
    try {
        bridge->CallActivity("OpenOppoCrossPush", {}, platform::JavaType::Void);
    } catch (const std::exception& error) {
        platform::Log::Warning(std::string("SDKManager: OpenOppoCrossPush failed: ") + error.what());
    }
}

SKYDASH_REGISTER_COMPONENT(SDKManager);
