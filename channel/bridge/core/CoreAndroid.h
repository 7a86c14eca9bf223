#pragma once
// The core facade on Android: each operation is one call of the channel layer's Java class (Java methods named
// after the operation with a lower-case first letter, but for the few the SDK names otherwise).

#include "channel/bridge/core/CoreBase.h"

namespace Zq {

class CoreAndroid : public CoreBase {
public:
    void UseCDKey(const std::string& dhm) override;
    void GetCDKeyInfo(const std::string& dhm) override;
    bool CDKeyIsSupport() override;
    void OpenActivityPage() override;
    void OpenActivityNotice() override;
    void OpenRank() override;
    void OpenUserAgreement() override;
    void OpenPrivacyPolicy() override;
    void OpenUserAgreementByWeb() override;
    void OpenUserAgreementNoCompany() override;
    void OpenFeedback() override;
    void OpenFeedback(const std::string& loginId, const std::string& title) override;
    void OpenMarketPlus(const std::string& url, const std::string& param) override;
    void SumbitRankData(const std::string& userId, int level, int score, int usedCoins, int leftCoins) override;
    void SetGameName(const std::string& gameName) override;
    std::string GetAppName() override;
    std::string GetChannel() override;
    std::string GetPrjid() override;
    std::string GetAppid() override;
    std::string GetLsn() override;
    std::string GetCLsn() override;
    std::string GetUuid() override;
    std::string GetImsi() override;
    std::string GetImei() override;
    std::string GetOaid() override;
    std::string GetAndroidId() override;
    std::string GetAppKey() override;
    int GetNetState() override;
    std::string GetScreenSafeRect() override;
    bool SpecialScreenCheck() override;
    std::string GetPackageName() override;
    std::string GetVerName() override;
    bool GetAuditSwitch() override;
    std::string GetCustomSwitch(const std::string& key) override;
    bool GetIsHarmonyOs() override;
    void OpenUrl(const std::string& url) override;
    void OpenInnerUrl(const std::string& url) override;
    void OpenDialogWeb(const std::string& url, const std::string& title) override;
    void OpenActivityWeb(const std::string& url, const std::string& title) override;
    void NotifyNotification(int id, const std::string& body, int64_t fireDate, int unitInterval,
                            const TextMap* userinfo) override;
    void CancleNotification(int id) override;
    bool Fastmark() override;
    void JumpComment() override;
    bool IsSupportJumpComment() override;
    void CloseAccount() override;
    void InitGameConfig(int version) override;
    std::string GetConfigValue(const std::string& key) override;
    void GetIntegralData() override;
    void ReportIntegral(const std::string& json) override;
    void OpenIntegralActivity() override;
    void getProductData() override;
    void getProductDataV3() override;
    void getOrderData() override;
    void getOrderDataV3() override;
    void getLostOrderData() override;
    void getLostOrderDataV3() override;
    void updateOrderState(const std::string& orderId) override;
    void updateOrderStateV3(const std::string& orderId) override;
    void wordFilterUpdate() override;
    std::string wordFilter(const std::string& sentence) override;
    void setSceneName(const std::string& name) override;
    bool isRedeemEnable() override;
    void openNewIntegralActivity(const std::string& actJson) override;
    void openQuestionH5(const std::string& winId) override;
    void getQuestionWinConfig() override;
    int getQuestionResState() override;
    void getVerForNet() override;
    void openSurveyH5(const std::string& winId) override;
    void getSurveyWinConfig() override;
    int getSurveyResState() override;
    void getSurveyVerForNet() override;
    std::string getBuyChannel() override;
    std::string getBuyUserId() override;
    void openNewIntegralActivityV3(const std::string& actJson) override;
    std::string getAssetsFileData(const std::string& fileName) override;
    std::string getUpdateInfo() override;
    std::string getConfigMiraboValue(const std::string& key) override;
    void setNodeInfo(const std::string& nodeInfo) override;
    std::string getOpenGLVersion() override;
    int openDeepLink(const std::string& openUrl) override;
    int openZfbDp() override;
    std::string getHyid() override;
    void setIsShowLog(bool flag) override;
    void ReportUserData(const std::string& openId, const std::string& json) override;
    void GetReportUserData(const std::string& openId) override;
    void gameSystemLogin(const std::string& pwd, const std::string& email, const std::string& userName, int lv,
                         int level, int gold, int accountType, const TextMap& itemList, const std::string& wxId,
                         const std::string& wxName, const std::string& wxHead) override;
    void gameSystemLogin(const std::string& pwd, const std::string& email, const std::string& userName, int lv,
                         int level, int gold, int accountType, const std::string& itemList, const std::string& wxId,
                         const std::string& wxName, const std::string& wxHead) override;
    void gameSystemQuery(const std::string& loginId) override;
    void gameSystemQuery(const std::string& loginId, const std::string& pwd, const std::string& email,
                         const std::string& userName, int lv, int level, int gold, int accountType,
                         const TextMap* itemList, const std::string& wxId, const std::string& wxName,
                         const std::string& wxHead) override;
    void gameSystemQuery(const std::string& loginId, const std::string& pwd, const std::string& email,
                         const std::string& userName, int lv, int level, int gold, int accountType,
                         const std::string& itemList, const std::string& wxId, const std::string& wxName,
                         const std::string& wxHead) override;
    void gameSystemReport(const std::string& loginId, int lv, int level, int gold, const TextMap& itemList,
                          const std::string& goldLog, const std::string& toolLog) override;
    void gameSystemReport(const std::string& loginId, int lv, int level, int gold, const std::string& itemList,
                          const std::string& goldLog, const std::string& toolLog) override;
    void gameSystemBind(const std::string& loginId, const std::string& accountId, const std::string& verifyCode,
                        const std::string& accountHead, const std::string& accountName, int accountType) override;
    void setGameSystemUrl(const std::string& url, const std::string& version) override;
    void gameSystemFlushAesKey() override;
    void gameSystemGetServerTime() override;
    bool IsExistModule(const std::string& moduleName) override;
    void ShowYXDebugDialog() override;
    void SetLoginId(const std::string& accountId) override;
    void GetMailConfig(const std::string& userId) override;
    void GetBlackConfig(const std::string& userId) override;
    void PullLaunchAppList(const std::string& url) override;
    void OpenWebGLGame(const std::string& url) override;
    void ReportAbTestAction(const std::string& action) override;
    void RequestPermission(const std::string& per) override;
    bool GrantedPermission(const std::string& per) override;
    std::string GetLaunchOption() override;
    void OpenClientCenter(const std::string& title, const std::string& loginId) override;
    std::string GetLocationInfo() override;
    void OpenQuestionnaire(const std::string& url) override;
    void OpenNotificationSettings() override;
    void OpenDB() override;
    std::string GetCity() override;
    std::string GetIp() override;
    void GetLoginNoticeConfig() override;
    void GetGameNoticeConfig() override;
    void GetAccountLevel() override;
    void GetAccountInfo() override;
    std::string GetHostUrl(const std::string& host, const std::string& pro) override;
    void SetDebug(bool isDebug) override;
    void Log(const std::string& tag, const std::string& msg) override;
    void PushSubscribe(const std::string& pushId, const std::string& pushBody, const std::string& pushPolicy) override;
    void PushCancel(const std::string& pushId) override;
    void UlviraGetAbConfig(const std::string& key) override;
    void UlviraSetInitCallback() override;
    void ShowBlackDialog() override;
    void ShowCdKeyDialog(const std::string& cdKey) override;
    void ShowTipDialog(const std::string& title, const std::string& tipContent) override;
    std::string GetLanguage() override;
    std::string GetCountry() override;
    void UpLoadFile(const std::string& dstPath, const std::string& srcFile) override;
    std::string GetRemoteUrl(const std::string& dstPath, const std::string& url) override;
};

}  // namespace Zq
