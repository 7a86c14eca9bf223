#pragma once
// A social account's user information as the channel layer answers it. It holds the account's access token: its
// text form (its JSON) is for the channel and the caller, never for a log.

#include <string>

#include "channel/bridge/RecordJson.h"

namespace Zq {

struct SocialUserInfo {
    std::string openid, accesstoken, nickname, headimgUrl, unionid;
    // The whole JSON text of the answer.
    std::string userInfo;

    const std::string& GetOpenId() const { return openid; }
    const std::string& GetAccessToken() const { return accesstoken; }
    const std::string& GetNickName() const { return nickname; }
    const std::string& GetHeadImgUrl() const { return headimgUrl; }
    const std::string& GetUnionId() const { return unionid; }
    const std::string& GetUserInfo() const { return userInfo; }
    // The text form of a member of userInfo; "" when userInfo is empty, not an object, or lacks it.
    std::string GetValueByKey(const std::string& key) const;
    std::string ToString() const { return RecordJson::Text(*this); }

    template <class V>
    void Fields(V& v) {
        v("openid", openid);
        v("accesstoken", accesstoken);
        v("nickname", nickname);
        v("headimgUrl", headimgUrl);
        v("unionid", unionid);
        v("userInfo", userInfo);
    }
};

}  // namespace Zq
