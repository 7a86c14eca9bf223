#pragma once
// The social facade's platform interface, each operation with an empty default.

#include <string>

#include "channel/bridge/TextMap.h"
#include "channel/bridge/social/SocialTypes.h"

namespace Zq {

class SocialBase {
public:
    virtual ~SocialBase() = default;

    virtual void init() {}
    virtual void Login(LoginType /*loginType*/) {}
    virtual void GetUserInfo(LoginType /*loginType*/) {}
    virtual void Share(const TextMap& /*attributes*/) {}
    virtual void OpenWxCustomer(const std::string& /*companyId*/, const std::string& /*costumerUrl*/) {}
};

}  // namespace Zq
