#pragma once
// The channel SDK's social services: login and user information of a social account, sharing and the
// customer-service page. The channel layer answers LoginCallBack, GetUserInfoCallBack and WxConsumerCallBack to
// the object "SocialManager". The user information carries an access token, so only success or failure is logged.

#include <functional>
#include <string>

#include "channel/bridge/SceneSingleton.h"
#include "channel/bridge/TextMap.h"
#include "channel/bridge/social/SocialAndroid.h"
#include "channel/bridge/social/SocialBase.h"
#include "channel/bridge/social/SocialTypes.h"
#include "channel/bridge/social/SocialUserInfo.h"

namespace Zq {

using UserInfoCallback = std::function<void(bool result, const SocialUserInfo& userInfo)>;
using WxConsumerCallback = std::function<void(WxCustomerStatus status, const std::string& message)>;

class SocialManager : public SceneSingleton<SocialManager, SocialBase> {
public:
    static constexpr const char* kTag = "Social";

    SocialManager();

    // The callback stays for every later login answer.
    void Login(LoginType loginType, std::function<void(bool)> callFun);
    void GetUserInfo(LoginType loginType, UserInfoCallback callFun);
    void Share(const TextMap& attributes) { Api().Share(attributes); }
    void OpenWxCustomer(const std::string& companyId, const std::string& costumerUrl, WxConsumerCallback callFun);
    // The account kind of the installed social module, by asking CoreManager::IsExistModule in a fixed order.
    LoginType GetLoginType();

protected:
    void init() override {
        if (!mInterface) mInterface = std::make_unique<SocialAndroid>();
    }

private:
    void LoginCallBack(const std::string& result);
    void GetUserInfoCallBack(const std::string& result);
    void WxConsumerCallBack(const std::string& result);
    void Log(const std::string& text);

    std::function<void(bool)> _loginCallFun;
    UserInfoCallback _getUserInfoCallFun;
    WxConsumerCallback _wxConsumerCallFun;
};

}  // namespace Zq
