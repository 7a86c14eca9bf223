/*
 * Turns each pay operation into one Java call through the shared AndroidBridge instance, with the
 * Java method chosen by its name as text.
 */
#include "channel/bridge/pay/PayAndroid.h"

#include "channel/bridge/AndroidBridge.h"

namespace Zq {

bool PayAndroid::IsSupportExit() {
    // The bool type argument makes CallFun hand back Java's answer; the braces are an empty
    // argument list.
    return AndroidBridge::Instance().CallFun<bool>("isSupportExit", {});
}

void PayAndroid::OpenExitGame() {
    AndroidBridge::Instance().CallFun("openExitGame");
}

bool PayAndroid::IsMoreGameBtn() {
    return AndroidBridge::Instance().CallFun<bool>("isMoreGameBtn", {});
}

void PayAndroid::OpenMoreGame() {
    AndroidBridge::Instance().CallFun("openMoreGame");
}

void PayAndroid::OpenMarket(const std::string& packageName) {
    AndroidBridge::Instance().CallFun("openMarket", {packageName});
}

void PayAndroid::OpenAppraise() {
    AndroidBridge::Instance().CallFun("openAppraise");
}

}  // namespace Zq
