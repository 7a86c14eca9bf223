/*
 * Forwards device tools to Java through the shared AndroidBridge, without waiting for any result
 * value.
 */
#include "channel/bridge/tool/ToolAndroid.h"

#include "channel/bridge/AndroidBridge.h"

namespace Zq {

void ToolAndroid::ShockPhone() {
    AndroidBridge::Instance().CallFun("shockPhone");
}

void ToolAndroid::ShockPhoneTime(int64_t millseconds) {
    // JLong marks the argument as a 64-bit Java long; a plain int would describe a different Java
    // parameter type.
    AndroidBridge::Instance().CallFun("shockPhoneTime", {JLong(millseconds)});
}

void ToolAndroid::ApplicationExit() {
    AndroidBridge::Instance().CallFun("applicationExit");
}

void ToolAndroid::SetKeyEnable() {
    AndroidBridge::Instance().CallFun("setKeyEnable");
}

void ToolAndroid::ShowToast(const std::string& str) {
    AndroidBridge::Instance().CallFun("showToast", {str});
}

}  // namespace Zq
