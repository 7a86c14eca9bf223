#pragma once
// The social services' account kinds, statuses and share kinds.

namespace Zq {

// TYPE_WX and TYPE_DY share the value 1, as the channel layer defines them: a DY login goes the WX way.
enum class LoginType {
    TYPE_NULL = 0,
    TYPE_WX = 1,
    TYPE_DY = 1,
    TYPE_QQ = 2,
    TYPE_FACEBOOK = 3,
    TYPE_MSDK = 4,
    TYPE_AliGame = 5,
    TYPE_Downjoy = 6,
    TYPE_Vivo = 7,
    TYPE_AliPay = 8,
    TYPE_Common = 9,
    TYPE_Huawei = 10,
    TYPE_Xiaomi = 11,
    TYPE_Oppo = 12,
    TYPE_Honor = 14,
};

enum class WxCustomerStatus { WxOk = 1000, WxNotInstall = 1001, WxLow = 1002 };
enum class ShareType {
    ShareTypeBigPicture = 0,
    ShareTypeJumpLink = 1,
    ShareTypeMiniProgram = 2,
    ShareTypeText = 3,
    ShareTypeVideo = 4,
    ShareTypeGIF = 5,
};
enum class QQShareType { qq = 0, qqFastShare = 1, qqFastShareList = 2, qzone = 3, wechatFriends = 4, wechatMoment = 5 };
enum class ShareStatus { FAIL = 0, SUCCESS = 1, CANCEL = 2 };

}  // namespace Zq
