/*
 * Starts social requests and delivers their answers. A request stores its callback and then calls
 * the platform interface; the answer arrives as a text message, which the handler registered in
 * the constructor decodes and passes to the stored callback. Each kind of request has a single
 * callback slot, so a newer request replaces the callback of one still waiting.
 */
#include "channel/bridge/social/SocialManager.h"

#include <stdexcept>

#include "channel/bridge/PayloadText.h"
#include "channel/bridge/RecordJson.h"
#include "channel/bridge/core/CoreManager.h"

namespace Zq {

SocialManager::SocialManager() {
    // The names must match the channel layer's messages exactly. The handlers capture this, so the
    // manager must live as long as they can be called.
    RegisterMessage("LoginCallBack", [this](const std::string& p) { LoginCallBack(p); });
    RegisterMessage("GetUserInfoCallBack", [this](const std::string& p) { GetUserInfoCallBack(p); });
    RegisterMessage("WxConsumerCallBack", [this](const std::string& p) { WxConsumerCallBack(p); });
}

void SocialManager::Log(const std::string& text) {
    CoreManager::Instance().Log(kTag, text);
}

void SocialManager::Login(LoginType loginType, std::function<void(bool)> callFun) {
    // Stored before the call, so that an answer arriving during it already finds the new callback.
    _loginCallFun = std::move(callFun);
    Api().Login(loginType);
}

void SocialManager::GetUserInfo(LoginType loginType, UserInfoCallback callFun) {
    _getUserInfoCallFun = std::move(callFun);
    Api().GetUserInfo(loginType);
}

void SocialManager::OpenWxCustomer(const std::string& companyId, const std::string& costumerUrl,
                                   WxConsumerCallback callFun) {
    _wxConsumerCallFun = std::move(callFun);
    Api().OpenWxCustomer(companyId, costumerUrl);
}

LoginType SocialManager::GetLoginType() {
    static const std::pair<const char*, LoginType> kModules[] = {
        {"com.lorvex.social:xiaomi", LoginType::TYPE_Xiaomi},      {"com.lorvex.social:oppo", LoginType::TYPE_Oppo},
        {"com.lorvex.social:vivo", LoginType::TYPE_Vivo},          {"com.lorvex.social:huawei", LoginType::TYPE_Huawei},
        {"com.lorvex.social:commonlogin", LoginType::TYPE_Common}, {"com.lorvex.social:honor", LoginType::TYPE_Honor},
    };
    // The table order decides when several modules are installed: with both xiaomi and commonlogin
    // present the result is TYPE_Xiaomi.
    for (const auto& [module, type] : kModules) {
        if (CoreManager::Instance().IsExistModule(module)) return type;
    }
    return LoginType::TYPE_NULL;
}

void SocialManager::LoginCallBack(const std::string& result) {
    // Only the exact text "true" is success; an empty text or "True" counts as failure.
    const bool ok = result == "true";
    Log(std::string("Social LoginCallBack result = ") + (ok ? "true" : "false"));
    if (_loginCallFun) _loginCallFun(ok);
}

void SocialManager::GetUserInfoCallBack(const std::string& result) {
    static constexpr std::string_view kSuccess = "#true";
    // An answer {"openid":"a"}#true is a success whose JSON is the part before the suffix. The
    // size check comes first because the unsigned subtraction would wrap on a shorter text.
    const bool success = result.size() >= kSuccess.size() &&
                         std::string_view(result).substr(result.size() - kSuccess.size()) == kSuccess;
    // The answer holds the account's access token: success or failure is all the log gets.
    Log(std::string("Social GetUserInfoCallBack success = ") + (success ? "true" : "false"));
    const std::string json = success ? result.substr(0, result.size() - kSuccess.size()) : std::string();
    SocialUserInfo info =
        PayloadText::Trim(json).empty() ? SocialUserInfo{} : RecordJson::Parse<SocialUserInfo>(json, "SocialUserInfo");
    // Set after parsing, since userInfo is also one of the record's parsed fields and must end up
    // as the raw text.
    info.userInfo = json;
    // The slot is emptied before the call, so the callback can start another GetUserInfo without
    // its new callback being cleared afterwards.
    UserInfoCallback callback = std::move(_getUserInfoCallFun);
    _getUserInfoCallFun = nullptr;
    if (callback) callback(success, info);
}

void SocialManager::WxConsumerCallBack(const std::string& result) {
    Log("Social WxConsumerCallBack result = " + result);
    std::vector<std::string> parts = PayloadText::Split(result, '#', 2);
    if (parts.size() < 2) throw std::invalid_argument("WxConsumerCallBack needs a code, '#' and a message");
    // "1001#text" gives WxNotInstall and "text". A number outside the enum is still passed on, so
    // callbacks need a default case.
    const auto status = static_cast<WxCustomerStatus>(PayloadText::RequireInt(parts[0], "WxConsumerCallBack's code"));
    if (_wxConsumerCallFun) _wxConsumerCallFun(status, parts[1]);
}

}  // namespace Zq
