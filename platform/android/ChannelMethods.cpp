#include "platform/android/ChannelMethods.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

// Argument signatures shared by several methods.
constexpr std::array<std::string_view, 1> kT{"T"};
constexpr std::array<std::string_view, 1> kNone{""};
constexpr std::array<std::string_view, 3> kNone_T_TT{"", "T", "TT"};
constexpr std::array<std::string_view, 1> kTT{"TT"};
constexpr std::array<std::string_view, 1> kTIIII{"TIIII"};
constexpr std::array<std::string_view, 1> kITJIM{"ITJIM"};
constexpr std::array<std::string_view, 1> kI{"I"};
constexpr std::array<std::string_view, 1> kZ{"Z"};
constexpr std::array<std::string_view, 2> kTTTIIIIMTTT_TTTIIIITTTT{"TTTIIIIMTTT", "TTTIIIITTTT"};
constexpr std::array<std::string_view, 3> kT_TTTTIIIIMTTT_TTTTIIIITTTT{"T", "TTTTIIIIMTTT", "TTTTIIIITTTT"};
constexpr std::array<std::string_view, 2> kTIIIMTT_TIIITTT{"TIIIMTT", "TIIITTT"};
constexpr std::array<std::string_view, 1> kTTTTTI{"TTTTTI"};
constexpr std::array<std::string_view, 2> kT_TT{"T", "TT"};
constexpr std::array<std::string_view, 1> kTTZ{"TTZ"};
constexpr std::array<std::string_view, 1> kTTT{"TTT"};
constexpr std::array<std::string_view, 2> kTIIII_TIIIII{"TIIII", "TIIIII"};
constexpr std::array<std::string_view, 1> kTI{"TI"};
constexpr std::array<std::string_view, 3> kT_TT_TM{"T", "TT", "TM"};
constexpr std::array<std::string_view, 1> kTMI{"TMI"};
constexpr std::array<std::string_view, 1> kJ{"J"};
constexpr std::array<std::string_view, 1> kM{"M"};

// Grouped as the managers call them: core, adverts, statistics, tools, social, pay, cash.
const std::array<ChannelMethod, 172> kMethods{{
    {"useCDKey", JavaType::Void, kT},
    {"getDhmInfo", JavaType::Void, kT},
    {"CDKeyIsSupport", JavaType::Bool, kNone},
    {"openActivityPage", JavaType::Void, kNone},
    {"openActivityNotice", JavaType::Void, kNone},
    {"openRank", JavaType::Void, kNone},
    {"openUserAgreement", JavaType::Void, kNone},
    {"openPrivacyPolicy", JavaType::Void, kNone},
    {"openUserAgreementByWeb", JavaType::Void, kNone},
    {"openUserAgreementNoCompany", JavaType::Void, kNone},
    {"openFeedback", JavaType::Void, kNone_T_TT},
    {"openMarketPlus", JavaType::Void, kTT},
    {"sumbitRankData", JavaType::Void, kTIIII},
    {"setGameName", JavaType::Void, kT},
    {"getAppName", JavaType::Text, kNone},
    {"getChannel", JavaType::Text, kNone},
    {"getPrjid", JavaType::Text, kNone},
    {"getAppid", JavaType::Text, kNone},
    {"getLsn", JavaType::Text, kNone},
    {"getCLsn", JavaType::Text, kNone},
    {"getUuid", JavaType::Text, kNone},
    {"getImsi", JavaType::Text, kNone},
    {"getImei", JavaType::Text, kNone},
    {"getOaid", JavaType::Text, kNone},
    {"getAndroidId", JavaType::Text, kNone},
    {"getAppKey", JavaType::Text, kNone},
    {"getNetState", JavaType::Int, kNone},
    {"getScreenSafeRect", JavaType::Text, kNone},
    {"checkHasCutout", JavaType::Bool, kNone},
    {"getPkgName", JavaType::Text, kNone},
    {"getVerName", JavaType::Text, kNone},
    {"getAuditSwitch", JavaType::Bool, kNone},
    {"getCustomSwitch", JavaType::Text, kT},
    {"getIsHarmonyOs", JavaType::Int, kNone},
    {"openUrl", JavaType::Void, kT},
    {"openInnerUrl", JavaType::Void, kT},
    {"openDialogWeb", JavaType::Void, kTT},
    {"openActivityWeb", JavaType::Void, kTT},
    {"notifyNotification", JavaType::Void, kITJIM},
    {"cancleNotification", JavaType::Void, kI},
    {"isCommentSupport", JavaType::Bool, kNone},
    {"launchAppComment", JavaType::Void, kNone},
    {"closeAccount", JavaType::Void, kNone},
    {"initGameConfig", JavaType::Void, kI},
    {"getConfigValue", JavaType::Text, kT},
    {"getIntegralData", JavaType::Void, kNone},
    {"reportIntegral", JavaType::Void, kT},
    {"openIntegralActivity", JavaType::Void, kNone},
    {"getProductData", JavaType::Void, kNone},
    {"getProductDataV3", JavaType::Void, kNone},
    {"getOrderData", JavaType::Void, kNone},
    {"getOrderDataV3", JavaType::Void, kNone},
    {"getLostOrderData", JavaType::Void, kNone},
    {"getLostOrderDataV3", JavaType::Void, kNone},
    {"updateOrderState", JavaType::Void, kT},
    {"updateOrderStateV3", JavaType::Void, kT},
    {"wordFilterUpdate", JavaType::Void, kNone},
    {"wordFilter", JavaType::Text, kT},
    {"setSceneName", JavaType::Void, kT},
    {"redeemEnable", JavaType::Bool, kNone},
    {"openNewIntegralActivity", JavaType::Void, kT},
    {"openNewIntegralActivityV3", JavaType::Void, kT},
    {"openQuestionH5", JavaType::Void, kT},
    {"getQuestionWinConfig", JavaType::Void, kNone},
    {"getQuestionResState", JavaType::Int, kNone},
    {"getVerForNet", JavaType::Void, kNone},
    {"openSurveyH5", JavaType::Void, kT},
    {"getSurveyWinConfig", JavaType::Void, kNone},
    {"getSurveyResState", JavaType::Int, kNone},
    {"getSurveyVerForNet", JavaType::Void, kNone},
    {"getBuyChannel", JavaType::Text, kNone},
    {"getBuyUserId", JavaType::Text, kNone},
    {"getAssetsFileData", JavaType::Text, kT},
    {"getUpdateInfo", JavaType::Text, kNone},
    {"getConfigMiraboValue", JavaType::Text, kT},
    {"setNodeInfo", JavaType::Void, kT},
    {"getOpenGLVersion", JavaType::Text, kNone},
    {"openDeepLink", JavaType::Int, kT},
    {"openZfbDp", JavaType::Int, kNone},
    {"getHyid", JavaType::Text, kNone},
    {"setLogFlag", JavaType::Void, kZ},
    {"reportUserData", JavaType::Void, kTT},
    {"getReportUserData", JavaType::Void, kT},
    {"gameSystemLogin", JavaType::Void, kTTTIIIIMTTT_TTTIIIITTTT},
    {"gameSystemQuery", JavaType::Void, kT_TTTTIIIIMTTT_TTTTIIIITTTT},
    {"gameSystemReport", JavaType::Void, kTIIIMTT_TIIITTT},
    {"gameSystemBind", JavaType::Void, kTTTTTI},
    {"setGameSystemUrl", JavaType::Void, kT_TT},
    {"gameSystemFlushAesKey", JavaType::Void, kNone},
    {"gameSystemServerTime", JavaType::Void, kNone},
    {"isExistModule", JavaType::Bool, kT},
    {"showYXDebugDialog", JavaType::Void, kNone},
    {"setAccountId", JavaType::Void, kT},
    {"getMailConfig", JavaType::Void, kT},
    {"getBlackConfig", JavaType::Void, kT},
    {"pullLaunchAppList", JavaType::Void, kT},
    {"OpenWebGLGame", JavaType::Void, kT},
    {"reportAbTestAction", JavaType::Void, kT},
    {"requestPermissions", JavaType::Void, kT},
    {"grantedPermission", JavaType::Bool, kT},
    {"getLaunchOption", JavaType::Text, kNone},
    {"openClientCenter", JavaType::Void, kTTZ},
    {"getLocationInfo", JavaType::Text, kNone},
    {"openQuestionnaire", JavaType::Void, kT},
    {"openNotificationSettings", JavaType::Void, kNone},
    {"openDB", JavaType::Void, kNone},
    {"getCity", JavaType::Text, kNone},
    {"getIp", JavaType::Text, kNone},
    {"getLoginNoticeConfig", JavaType::Void, kNone},
    {"getGameNoticeConfig", JavaType::Void, kNone},
    {"getAccountLevel", JavaType::Void, kNone},
    {"getAccountInfo", JavaType::Void, kNone},
    {"getHostUrl", JavaType::Text, kTT},
    {"setDebug", JavaType::Void, kZ},
    {"d", JavaType::Void, kTT},
    {"pushSubscribe", JavaType::Void, kTTT},
    {"pushCancel", JavaType::Void, kT},
    {"ulviraGetAbConfig", JavaType::Void, kT},
    {"ulviraSetInitCallback", JavaType::Void, kNone},
    {"checkAndShowDialogIfBlacklist", JavaType::Void, kNone},
    {"showCdKeyDialog", JavaType::Void, kT},
    {"showTipDialog", JavaType::Void, kTT},
    {"getLanguage", JavaType::Text, kNone},
    {"getCountry", JavaType::Text, kNone},
    {"upLoadFile", JavaType::Void, kTT},
    {"getRemoteUrl", JavaType::Text, kTT},
    {"openAd", JavaType::Void, kT},
    {"openYsAd", JavaType::Void, kTIIII_TIIIII},
    {"closeAd", JavaType::Void, kT},
    {"isAdReady", JavaType::Bool, kT},
    {"isAdBeOpenInLevel", JavaType::Bool, kTI},
    {"getAdPositionParam", JavaType::Text, kTT},
    {"isAdTypeExist", JavaType::Bool, kT},
    {"getVideoLimitOpenNum", JavaType::Int, kNone},
    {"getNativeData", JavaType::Text, kT},
    {"showMsgAD", JavaType::Void, kTT},
    {"closeMSGAD", JavaType::Void, kT},
    {"setHideAdFlag", JavaType::Void, kI},
    {"getHideAdFlag", JavaType::Int, kNone},
    {"openAutoPos", JavaType::Void, kT},
    {"closeAutoPos", JavaType::Void, kT},
    {"getBannerHeight", JavaType::Int, kT},
    {"TJCustomEvent", JavaType::Void, kT_TT_TM},
    {"TJEventValue", JavaType::Void, kTMI},
    {"startLevel", JavaType::Void, kT},
    {"finishLevel", JavaType::Void, kTT},
    {"failLevel", JavaType::Void, kTT},
    {"onPageStart", JavaType::Void, kT},
    {"onPageEnd", JavaType::Void, kT},
    {"setTjParameter", JavaType::Void, kT},
    {"setTrackArtifact", JavaType::Void, kT},
    {"setCommonParameter", JavaType::Void, kT},
    {"setALiYunUpData", JavaType::Void, kT},
    {"shockPhone", JavaType::Void, kNone},
    {"shockPhoneTime", JavaType::Void, kJ},
    {"applicationExit", JavaType::Void, kNone},
    {"setKeyEnable", JavaType::Void, kNone},
    {"showToast", JavaType::Void, kT},
    {"login", JavaType::Void, kI},
    {"getUserInfo", JavaType::Void, kI},
    {"share", JavaType::Void, kM},
    {"openWxCustomer", JavaType::Void, kTT},
    {"isSupportExit", JavaType::Bool, kNone},
    {"openExitGame", JavaType::Void, kNone},
    {"isMoreGameBtn", JavaType::Bool, kNone},
    {"openMoreGame", JavaType::Void, kNone},
    {"openMarket", JavaType::Void, kT},
    {"openAppraise", JavaType::Void, kNone},
    {"setDomainType", JavaType::Void, kI},
    {"getCashConfig", JavaType::Void, kNone},
    {"reportBalance", JavaType::Void, kT},
    {"cashMoney", JavaType::Void, kT},
}};

const std::array<ChannelMethod, 3> kActivityMethods{{
    {"OpenOppoCrossPush", JavaType::Void, kNone},
    {"IsOpenFromVivoCenter", JavaType::Text, kNone},
    {"OpenVivoGameCenter", JavaType::Void, kNone},
}};

bool Fits(char letter, const JavaValue& value) {
    switch (letter) {
        case 'T':
            return value.GetKind() == JavaValue::Kind::Text || value.IsNull();
        case 'I':
            return value.GetKind() == JavaValue::Kind::Int;
        case 'J':
            return value.GetKind() == JavaValue::Kind::Long;
        case 'Z':
            return value.GetKind() == JavaValue::Kind::Bool;
        case 'M':
            return value.GetKind() == JavaValue::Kind::Map || value.IsNull();
        default:
            return false;
    }
}

template <size_t N>
const ChannelMethod* FindIn(const std::array<ChannelMethod, N>& table, std::string_view name) {
    auto found = std::find_if(table.begin(), table.end(), [name](const ChannelMethod& m) { return m.name == name; });
    return found == table.end() ? nullptr : &*found;
}

}  // namespace

bool ChannelMethod::Accepts(const JavaArgs& args) const {
    for (std::string_view signature : signatures) {
        if (signature.size() != args.size()) continue;
        bool fits = true;
        for (size_t i = 0; i < args.size() && fits; ++i) fits = Fits(signature[i], args[i]);
        if (fits) return true;
    }
    return false;
}

const ChannelMethod* ChannelMethods::Find(std::string_view name) {
    return FindIn(kMethods, name);
}

const ChannelMethod* ChannelMethods::FindActivity(std::string_view name) {
    return FindIn(kActivityMethods, name);
}

std::span<const ChannelMethod> ChannelMethods::All() {
    return kMethods;
}

}  // namespace platform
