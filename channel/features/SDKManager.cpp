#include "channel/features/SDKManager.h"

#include "channel/features/VivoCenterPanelController.h"
#include "platform/android/JavaBridge.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"

void SDKManager::Reflect(platform::TypeBuilder<SDKManager>& /*type*/) {}

SDKManager::SDKManager() {
    RegisterMessage("FromPackageCallBack", [](const std::string& /*payload*/) {
        if (VivoCenterPanelController* panel = VivoCenterPanelController::Instance()) panel->RefreshVivoCenter();
    });
    RegisterMessage("OppoCrossPushCallBack", [](const std::string& /*payload*/) {});
}

void SDKManager::Init() {
    platform::JavaBridge* bridge = platform::JavaBridge::Current();
    _available = bridge && bridge->HasActivity();
    if (_available) {
        platform::Log::Info("AndroidManger curActivity is Init");
    } else {
        platform::Log::Error(kNoActivity);
    }
}

bool SDKManager::IsOpenFromVivoCenter() {
    platform::JavaBridge* bridge = platform::JavaBridge::Current();
    if (!_available || !bridge) return false;
    try {
        return bridge->CallActivity("IsOpenFromVivoCenter", {}, platform::JavaType::Text).Text() == "1";
    } catch (const std::exception& error) {
        platform::Log::Warning(std::string("SDKManager: IsOpenFromVivoCenter failed: ") + error.what());
        return false;
    }
}

void SDKManager::CallVoid(const char* method) {
    platform::JavaBridge* bridge = platform::JavaBridge::Current();
    if (!_available || !bridge) return;
    try {
        bridge->CallActivity(method, {}, platform::JavaType::Void);
    } catch (const std::exception& error) {
        platform::Log::Warning(std::string("SDKManager: ") + method + " failed: " + error.what());
    }
}

void SDKManager::OpenVivoGameCenter() {
    CallVoid("OpenVivoGameCenter");
}

void SDKManager::OpenOppoCrossPush() {
    CallVoid("OpenOppoCrossPush");
}

SKYDASH_REGISTER_COMPONENT(SDKManager);
