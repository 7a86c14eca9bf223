#include "channel/bridge/core/CoreAndroid.h"

#include "channel/bridge/AndroidBridge.h"

namespace Zq {
namespace {

void Call(std::string_view method, const platform::JavaArgs& args) {
    AndroidBridge::Instance().CallFun(method, args);
}
bool Bool(std::string_view method, const platform::JavaArgs& args) {
    return AndroidBridge::Instance().CallFun<bool>(method, args);
}
int Int(std::string_view method, const platform::JavaArgs& args) {
    return AndroidBridge::Instance().CallFun<int>(method, args);
}
std::string Text(std::string_view method, const platform::JavaArgs& args) {
    return AndroidBridge::Instance().CallFun<std::string>(method, args);
}

}  // namespace

void CoreAndroid::UseCDKey(const std::string& dhm) {
    Call("useCDKey", {dhm});
}

void CoreAndroid::GetCDKeyInfo(const std::string& dhm) {
    Call("getDhmInfo", {dhm});
}

bool CoreAndroid::CDKeyIsSupport() {
    return Bool("CDKeyIsSupport", {});
}

void CoreAndroid::OpenActivityPage() {
    Call("openActivityPage", {});
}

void CoreAndroid::OpenActivityNotice() {
    Call("openActivityNotice", {});
}

void CoreAndroid::OpenRank() {
    Call("openRank", {});
}

void CoreAndroid::OpenUserAgreement() {
    Call("openUserAgreement", {});
}

void CoreAndroid::OpenPrivacyPolicy() {
    Call("openPrivacyPolicy", {});
}

void CoreAndroid::OpenUserAgreementByWeb() {
    Call("openUserAgreementByWeb", {});
}

void CoreAndroid::OpenUserAgreementNoCompany() {
    Call("openUserAgreementNoCompany", {});
}

void CoreAndroid::OpenFeedback() {
    Call("openFeedback", {});
}

void CoreAndroid::OpenFeedback(const std::string& loginId, const std::string& title) {
    if (title.empty()) {
        Call("openFeedback", {loginId});
    } else {
        Call("openFeedback", {loginId, title});
    }
}

void CoreAndroid::OpenMarketPlus(const std::string& url, const std::string& param) {
    Call("openMarketPlus", {url, param});
}

void CoreAndroid::SumbitRankData(const std::string& userId, int level, int score, int usedCoins, int leftCoins) {
    Call("sumbitRankData", {userId, JInt(level), JInt(score), JInt(usedCoins), JInt(leftCoins)});
}

void CoreAndroid::SetGameName(const std::string& gameName) {
    Call("setGameName", {gameName});
}

std::string CoreAndroid::GetAppName() {
    return Text("getAppName", {});
}

std::string CoreAndroid::GetChannel() {
    return Text("getChannel", {});
}

std::string CoreAndroid::GetPrjid() {
    return Text("getPrjid", {});
}

std::string CoreAndroid::GetAppid() {
    return Text("getAppid", {});
}

std::string CoreAndroid::GetLsn() {
    return Text("getLsn", {});
}

std::string CoreAndroid::GetCLsn() {
    return Text("getCLsn", {});
}

std::string CoreAndroid::GetUuid() {
    return Text("getUuid", {});
}

std::string CoreAndroid::GetImsi() {
    return Text("getImsi", {});
}

std::string CoreAndroid::GetImei() {
    return Text("getImei", {});
}

std::string CoreAndroid::GetOaid() {
    return Text("getOaid", {});
}

std::string CoreAndroid::GetAndroidId() {
    return Text("getAndroidId", {});
}

std::string CoreAndroid::GetAppKey() {
    return Text("getAppKey", {});
}

int CoreAndroid::GetNetState() {
    return Int("getNetState", {});
}

std::string CoreAndroid::GetScreenSafeRect() {
    return Text("getScreenSafeRect", {});
}

bool CoreAndroid::SpecialScreenCheck() {
    return Bool("checkHasCutout", {});
}

std::string CoreAndroid::GetPackageName() {
    return Text("getPkgName", {});
}

std::string CoreAndroid::GetVerName() {
    return Text("getVerName", {});
}

bool CoreAndroid::GetAuditSwitch() {
    return Bool("getAuditSwitch", {});
}

std::string CoreAndroid::GetCustomSwitch(const std::string& key) {
    return Text("getCustomSwitch", {key});
}

bool CoreAndroid::GetIsHarmonyOs() {
    return Int("getIsHarmonyOs", {}) == 1;
}

void CoreAndroid::OpenUrl(const std::string& url) {
    Call("openUrl", {url});
}

void CoreAndroid::OpenInnerUrl(const std::string& url) {
    Call("openInnerUrl", {url});
}

void CoreAndroid::OpenDialogWeb(const std::string& url, const std::string& title) {
    Call("openDialogWeb", {url, title});
}

void CoreAndroid::OpenActivityWeb(const std::string& url, const std::string& title) {
    Call("openActivityWeb", {url, title});
}

void CoreAndroid::NotifyNotification(int id, const std::string& body, int64_t fireDate, int unitInterval,
                                     const TextMap* userinfo) {
    Call("notifyNotification", {JInt(id), body, JLong(fireDate), JInt(unitInterval), DicToMap(userinfo)});
}

void CoreAndroid::CancleNotification(int id) {
    Call("cancleNotification", {JInt(id)});
}

bool CoreAndroid::Fastmark() {
    return Bool("isCommentSupport", {});
}

void CoreAndroid::JumpComment() {
    Call("launchAppComment", {});
}

bool CoreAndroid::IsSupportJumpComment() {
    return Bool("isCommentSupport", {});
}

void CoreAndroid::CloseAccount() {
    Call("closeAccount", {});
}

void CoreAndroid::InitGameConfig(int version) {
    Call("initGameConfig", {JInt(version)});
}

std::string CoreAndroid::GetConfigValue(const std::string& key) {
    return Text("getConfigValue", {key});
}

void CoreAndroid::GetIntegralData() {
    Call("getIntegralData", {});
}

void CoreAndroid::ReportIntegral(const std::string& json) {
    Call("reportIntegral", {json});
}

void CoreAndroid::OpenIntegralActivity() {
    Call("openIntegralActivity", {});
}

void CoreAndroid::getProductData() {
    Call("getProductData", {});
}

void CoreAndroid::getProductDataV3() {
    Call("getProductDataV3", {});
}

void CoreAndroid::getOrderData() {
    Call("getOrderData", {});
}

void CoreAndroid::getOrderDataV3() {
    Call("getOrderDataV3", {});
}

void CoreAndroid::getLostOrderData() {
    Call("getLostOrderData", {});
}

void CoreAndroid::getLostOrderDataV3() {
    Call("getLostOrderDataV3", {});
}

void CoreAndroid::updateOrderState(const std::string& orderId) {
    Call("updateOrderState", {orderId});
}

void CoreAndroid::updateOrderStateV3(const std::string& orderId) {
    Call("updateOrderStateV3", {orderId});
}

void CoreAndroid::wordFilterUpdate() {
    Call("wordFilterUpdate", {});
}

std::string CoreAndroid::wordFilter(const std::string& sentence) {
    return Text("wordFilter", {sentence});
}

void CoreAndroid::setSceneName(const std::string& name) {
    Call("setSceneName", {name});
}

bool CoreAndroid::isRedeemEnable() {
    return Bool("redeemEnable", {});
}

void CoreAndroid::openNewIntegralActivity(const std::string& actJson) {
    Call("openNewIntegralActivity", {actJson});
}

void CoreAndroid::openQuestionH5(const std::string& winId) {
    Call("openQuestionH5", {winId});
}

void CoreAndroid::getQuestionWinConfig() {
    Call("getQuestionWinConfig", {});
}

int CoreAndroid::getQuestionResState() {
    return Int("getQuestionResState", {});
}

void CoreAndroid::getVerForNet() {
    Call("getVerForNet", {});
}

void CoreAndroid::openSurveyH5(const std::string& winId) {
    Call("openSurveyH5", {winId});
}

void CoreAndroid::getSurveyWinConfig() {
    Call("getSurveyWinConfig", {});
}

int CoreAndroid::getSurveyResState() {
    return Int("getSurveyResState", {});
}

void CoreAndroid::getSurveyVerForNet() {
    Call("getSurveyVerForNet", {});
}

std::string CoreAndroid::getBuyChannel() {
    return Text("getBuyChannel", {});
}

std::string CoreAndroid::getBuyUserId() {
    return Text("getBuyUserId", {});
}

void CoreAndroid::openNewIntegralActivityV3(const std::string& actJson) {
    Call("openNewIntegralActivityV3", {actJson});
}

std::string CoreAndroid::getAssetsFileData(const std::string& fileName) {
    return Text("getAssetsFileData", {fileName});
}

std::string CoreAndroid::getUpdateInfo() {
    return Text("getUpdateInfo", {});
}

std::string CoreAndroid::getConfigMiraboValue(const std::string& key) {
    return Text("getConfigMiraboValue", {key});
}

void CoreAndroid::setNodeInfo(const std::string& nodeInfo) {
    Call("setNodeInfo", {nodeInfo});
}

std::string CoreAndroid::getOpenGLVersion() {
    return Text("getOpenGLVersion", {});
}

int CoreAndroid::openDeepLink(const std::string& openUrl) {
    return Int("openDeepLink", {openUrl});
}

int CoreAndroid::openZfbDp() {
    return Int("openZfbDp", {});
}

std::string CoreAndroid::getHyid() {
    return Text("getHyid", {});
}

void CoreAndroid::setIsShowLog(bool flag) {
    Call("setLogFlag", {JBool(flag)});
}

void CoreAndroid::ReportUserData(const std::string& openId, const std::string& json) {
    Call("reportUserData", {openId, json});
}

void CoreAndroid::GetReportUserData(const std::string& openId) {
    Call("getReportUserData", {openId});
}

void CoreAndroid::gameSystemLogin(const std::string& pwd, const std::string& email, const std::string& userName, int lv,
                                  int level, int gold, int accountType, const TextMap& itemList,
                                  const std::string& wxId, const std::string& wxName, const std::string& wxHead) {
    Call("gameSystemLogin", {pwd, email, userName, JInt(lv), JInt(level), JInt(gold), JInt(accountType),
                             DicToMap(&itemList), wxId, wxName, wxHead});
}

void CoreAndroid::gameSystemLogin(const std::string& pwd, const std::string& email, const std::string& userName, int lv,
                                  int level, int gold, int accountType, const std::string& itemList,
                                  const std::string& wxId, const std::string& wxName, const std::string& wxHead) {
    Call("gameSystemLogin",
         {pwd, email, userName, JInt(lv), JInt(level), JInt(gold), JInt(accountType), itemList, wxId, wxName, wxHead});
}

void CoreAndroid::gameSystemQuery(const std::string& loginId) {
    Call("gameSystemQuery",
         {loginId, "", "", "", JInt(0), JInt(0), JInt(0), JInt(0), platform::JavaValue::Null(), "", "", ""});
}

void CoreAndroid::gameSystemQuery(const std::string& loginId, const std::string& pwd, const std::string& email,
                                  const std::string& userName, int lv, int level, int gold, int accountType,
                                  const TextMap* itemList, const std::string& wxId, const std::string& wxName,
                                  const std::string& wxHead) {
    Call("gameSystemQuery", {loginId, pwd, email, userName, JInt(lv), JInt(level), JInt(gold), JInt(accountType),
                             DicToMap(itemList), wxId, wxName, wxHead});
}

void CoreAndroid::gameSystemQuery(const std::string& loginId, const std::string& pwd, const std::string& email,
                                  const std::string& userName, int lv, int level, int gold, int accountType,
                                  const std::string& itemList, const std::string& wxId, const std::string& wxName,
                                  const std::string& wxHead) {
    Call("gameSystemQuery", {loginId, pwd, email, userName, JInt(lv), JInt(level), JInt(gold), JInt(accountType),
                             itemList, wxId, wxName, wxHead});
}

void CoreAndroid::gameSystemReport(const std::string& loginId, int lv, int level, int gold, const TextMap& itemList,
                                   const std::string& goldLog, const std::string& toolLog) {
    Call("gameSystemReport", {loginId, JInt(lv), JInt(level), JInt(gold), DicToMap(&itemList), goldLog, toolLog});
}

void CoreAndroid::gameSystemReport(const std::string& loginId, int lv, int level, int gold, const std::string& itemList,
                                   const std::string& goldLog, const std::string& toolLog) {
    Call("gameSystemReport", {loginId, JInt(lv), JInt(level), JInt(gold), itemList, goldLog, toolLog});
}

void CoreAndroid::gameSystemBind(const std::string& loginId, const std::string& accountId,
                                 const std::string& verifyCode, const std::string& accountHead,
                                 const std::string& accountName, int accountType) {
    Call("gameSystemBind", {loginId, accountId, verifyCode, accountHead, accountName, JInt(accountType)});
}

void CoreAndroid::setGameSystemUrl(const std::string& url, const std::string& version) {
    const std::string address = url.size() > 0 && url.back() == '/' ? url : url + "/";
    // Versions compare as texts, byte by byte, so "10" sorts before "2" and is not passed.
    if (version.compare("2") > 0) {
        Call("setGameSystemUrl", {address, version});
    } else {
        Call("setGameSystemUrl", {address});
    }
}

void CoreAndroid::gameSystemFlushAesKey() {
    Call("gameSystemFlushAesKey", {});
}

void CoreAndroid::gameSystemGetServerTime() {
    Call("gameSystemServerTime", {});
}

bool CoreAndroid::IsExistModule(const std::string& moduleName) {
    return Bool("isExistModule", {moduleName});
}

void CoreAndroid::ShowYXDebugDialog() {
    Call("showYXDebugDialog", {});
}

void CoreAndroid::SetLoginId(const std::string& accountId) {
    Call("setAccountId", {accountId});
}

void CoreAndroid::GetMailConfig(const std::string& userId) {
    Call("getMailConfig", {userId});
}

void CoreAndroid::GetBlackConfig(const std::string& userId) {
    Call("getBlackConfig", {userId});
}

void CoreAndroid::PullLaunchAppList(const std::string& url) {
    Call("pullLaunchAppList", {url});
}

void CoreAndroid::OpenWebGLGame(const std::string& url) {
    Call("OpenWebGLGame", {url});
}

void CoreAndroid::ReportAbTestAction(const std::string& action) {
    Call("reportAbTestAction", {action});
}

void CoreAndroid::RequestPermission(const std::string& per) {
    Call("requestPermissions", {per});
}

bool CoreAndroid::GrantedPermission(const std::string& per) {
    return Bool("grantedPermission", {per});
}

std::string CoreAndroid::GetLaunchOption() {
    return Text("getLaunchOption", {});
}

void CoreAndroid::OpenClientCenter(const std::string& title, const std::string& loginId) {
    Call("openClientCenter", {title, loginId, JBool(true)});
}

std::string CoreAndroid::GetLocationInfo() {
    return Text("getLocationInfo", {});
}

void CoreAndroid::OpenQuestionnaire(const std::string& url) {
    Call("openQuestionnaire", {url});
}

void CoreAndroid::OpenNotificationSettings() {
    Call("openNotificationSettings", {});
}

void CoreAndroid::OpenDB() {
    Call("openDB", {});
}

std::string CoreAndroid::GetCity() {
    return Text("getCity", {});
}

std::string CoreAndroid::GetIp() {
    return Text("getIp", {});
}

void CoreAndroid::GetLoginNoticeConfig() {
    Call("getLoginNoticeConfig", {});
}

void CoreAndroid::GetGameNoticeConfig() {
    Call("getGameNoticeConfig", {});
}

void CoreAndroid::GetAccountLevel() {
    Call("getAccountLevel", {});
}

void CoreAndroid::GetAccountInfo() {
    Call("getAccountInfo", {});
}

std::string CoreAndroid::GetHostUrl(const std::string& host, const std::string& pro) {
    return Text("getHostUrl", {host, pro});
}

void CoreAndroid::SetDebug(bool isDebug) {
    Call("setDebug", {JBool(isDebug)});
}

void CoreAndroid::Log(const std::string& tag, const std::string& msg) {
    Call("d", {tag, msg});
}

void CoreAndroid::PushSubscribe(const std::string& pushId, const std::string& pushBody, const std::string& pushPolicy) {
    Call("pushSubscribe", {pushId, pushBody, pushPolicy});
}

void CoreAndroid::PushCancel(const std::string& pushId) {
    Call("pushCancel", {pushId});
}

void CoreAndroid::UlviraGetAbConfig(const std::string& key) {
    Call("ulviraGetAbConfig", {key});
}

void CoreAndroid::UlviraSetInitCallback() {
    Call("ulviraSetInitCallback", {});
}

void CoreAndroid::ShowBlackDialog() {
    Call("checkAndShowDialogIfBlacklist", {});
}

void CoreAndroid::ShowCdKeyDialog(const std::string& cdKey) {
    Call("showCdKeyDialog", {cdKey});
}

void CoreAndroid::ShowTipDialog(const std::string& title, const std::string& tipContent) {
    Call("showTipDialog", {title, tipContent});
}

std::string CoreAndroid::GetLanguage() {
    return Text("getLanguage", {});
}

std::string CoreAndroid::GetCountry() {
    return Text("getCountry", {});
}

void CoreAndroid::UpLoadFile(const std::string& dstPath, const std::string& srcFile) {
    Call("upLoadFile", {dstPath, srcFile});
}

std::string CoreAndroid::GetRemoteUrl(const std::string& dstPath, const std::string& url) {
    return Text("getRemoteUrl", {dstPath, url});
}
}  // namespace Zq
