/*
 * Turns each advert operation into one named call through AndroidBridge, passing its arguments as
 * a list and handing back the bridge's answer where there is one. Texts go as they are and numbers
 * are wrapped in JInt. Nothing is cached or checked here, so testing readiness before opening is
 * left to the caller.
 */
#include "channel/bridge/ad/ADAndroid.h"

#include "channel/bridge/AndroidBridge.h"

namespace Zq {
namespace {

AndroidBridge& Bridge() {
    return AndroidBridge::Instance();
}

}  // namespace

void ADAndroid::OpenAd(const std::string& adName) {
    Bridge().CallFun("openAd", {adName});
}

void ADAndroid::OpenAd(const std::string& adName, int width, int height, int x, int y) {
    // Shares the Java method name with OpenYsAd below; only the argument count tells the two
    // requests apart, five here and six there.
    Bridge().CallFun("openYsAd", {adName, JInt(width), JInt(height), JInt(x), JInt(y)});
}

void ADAndroid::OpenYsAd(const std::string& adName, int width, int height, int x, int y) {
    Bridge().CallFun("openYsAd", {adName, JInt(width), JInt(height), JInt(x), JInt(y), JInt(1)});
}

void ADAndroid::CloseAd(const std::string& adName) {
    Bridge().CallFun("closeAd", {adName});
}

bool ADAndroid::IsAdReady(const std::string& adName) {
    return Bridge().CallFun<bool>("isAdReady", {adName});
}

bool ADAndroid::IsAdBeOpenInLevel(const std::string& adName, int level) {
    return Bridge().CallFun<bool>("isAdBeOpenInLevel", {adName, JInt(level)});
}

std::string ADAndroid::GetAdPositionParam(const std::string& adName, const std::string& param) {
    return Bridge().CallFun<std::string>("getAdPositionParam", {adName, param});
}

bool ADAndroid::IsAdTypeExist(const std::string& adType) {
    return Bridge().CallFun<bool>("isAdTypeExist", {adType});
}

int ADAndroid::GetVideoLimitOpenNum() {
    return Bridge().CallFun<int>("getVideoLimitOpenNum", {});
}

std::string ADAndroid::GetNativeData(const std::string& posName) {
    return Bridge().CallFun<std::string>("getNativeData", {posName});
}

void ADAndroid::ShowMsgAD(const std::string& posName, const std::string& rectInfo) {
    Bridge().CallFun("showMsgAD", {posName, rectInfo});
}

void ADAndroid::CloseMSGAD(const std::string& posName) {
    Bridge().CallFun("closeMSGAD", {posName});
}

void ADAndroid::SetHideAdFlag(bool isHide) {
    // The flag crosses as an integer, 1 for hide and 0 for show. GetHideAdFlag reads it back in
    // the same form, so change both together.
    Bridge().CallFun("setHideAdFlag", {JInt(isHide ? 1 : 0)});
}

bool ADAndroid::GetHideAdFlag() {
    // Only 1 counts as hidden; any other number gives false.
    return Bridge().CallFun<int>("getHideAdFlag", {}) == 1;
}

void ADAndroid::OpenAutoPos(const std::string& pos) {
    Bridge().CallFun("openAutoPos", {pos});
}

void ADAndroid::CloseAutoPos(const std::string& pos) {
    Bridge().CallFun("closeAutoPos", {pos});
}

int ADAndroid::GetBannerHeight(const std::string& pos) {
    return Bridge().CallFun<int>("getBannerHeight", {pos});
}

}  // namespace Zq
