/*
 * Hands social requests to Java; their outcome is not returned here but reaches SocialManager
 * later as messages.
 */
#include "channel/bridge/social/SocialAndroid.h"

#include "channel/bridge/AndroidBridge.h"

namespace Zq {

void SocialAndroid::Login(LoginType loginType) {
    // The enum crosses as its number, so LoginType's values must match the Java side: TYPE_Vivo
    // goes out as 7.
    AndroidBridge::Instance().CallFun("login", {JInt(static_cast<int>(loginType))});
}

void SocialAndroid::GetUserInfo(LoginType loginType) {
    AndroidBridge::Instance().CallFun("getUserInfo", {JInt(static_cast<int>(loginType))});
}

void SocialAndroid::Share(const TextMap& attributes) {
    AndroidBridge::Instance().CallFun("share", {DicToMap(&attributes)});
}

void SocialAndroid::OpenWxCustomer(const std::string& companyId, const std::string& costumerUrl) {
    AndroidBridge::Instance().CallFun("openWxCustomer", {companyId, costumerUrl});
}

}  // namespace Zq
