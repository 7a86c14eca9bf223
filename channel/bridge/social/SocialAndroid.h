#pragma once
// Social services on Android, one Java call each.

#include "channel/bridge/social/SocialBase.h"

namespace Zq {

class SocialAndroid : public SocialBase {
public:
    void Login(LoginType loginType) override;
    void GetUserInfo(LoginType loginType) override;
    void Share(const TextMap& attributes) override;
    void OpenWxCustomer(const std::string& companyId, const std::string& costumerUrl) override;
};

}  // namespace Zq
