#pragma once
// The core facade's platform interface: every operation of the channel layer that CoreManager forwards, in the
// SDK's slot order, each with an empty default (nothing, false, 0, ""). CoreAndroid gives each one its Java call;
// the base itself is what a manager answers with once its object is gone.

#include <cstdint>
#include <string>

#include "channel/bridge/TextMap.h"

namespace Zq {

class CoreBase {
public:
    virtual ~CoreBase() = default;

    virtual void init() {}
    virtual void UseCDKey(const std::string& /*dhm*/) {}
    virtual void GetCDKeyInfo(const std::string& /*dhm*/) {}
    virtual bool CDKeyIsSupport() { return false; }
    virtual void OpenActivityPage() {}
    virtual void OpenActivityNotice() {}
    virtual void OpenRank() {}
    virtual void OpenUserAgreement() {}
    virtual void OpenPrivacyPolicy() {}
    virtual void OpenUserAgreementByWeb() {}
    virtual void OpenUserAgreementNoCompany() {}
    virtual void OpenFeedback() {}
    virtual void OpenFeedback(const std::string& /*loginId*/, const std::string& /*title*/) {}
    virtual void OpenMarketPlus(const std::string& /*url*/, const std::string& /*param*/) {}
    virtual void SumbitRankData(const std::string& /*userId*/, int /*level*/, int /*score*/, int /*usedCoins*/,
                                int /*leftCoins*/) {}
    virtual void SetGameName(const std::string& /*gameName*/) {}
    virtual std::string GetAppName() { return {}; }
    virtual std::string GetChannel() { return {}; }
    virtual std::string GetPrjid() { return {}; }
    virtual std::string GetAppid() { return {}; }
    virtual std::string GetLsn() { return {}; }
    virtual std::string GetCLsn() { return {}; }
    virtual std::string GetUuid() { return {}; }
    virtual std::string GetImsi() { return {}; }
    virtual std::string GetImei() { return {}; }
    virtual std::string GetOaid() { return {}; }
    virtual std::string GetAndroidId() { return {}; }
    virtual std::string GetAppKey() { return {}; }
    virtual int GetNetState() { return 0; }
    virtual std::string GetScreenSafeRect() { return {}; }
    virtual bool SpecialScreenCheck() { return false; }
    virtual std::string GetPackageName() { return {}; }
    virtual std::string GetVerName() { return {}; }
    virtual bool GetAuditSwitch() { return false; }
    virtual std::string GetCustomSwitch(const std::string& /*key*/) { return {}; }
    virtual bool GetIsHarmonyOs() { return false; }
    virtual void OpenUrl(const std::string& /*url*/) {}
    virtual void OpenInnerUrl(const std::string& /*url*/) {}
    virtual void OpenDialogWeb(const std::string& /*url*/, const std::string& /*title*/) {}
    virtual void OpenActivityWeb(const std::string& /*url*/, const std::string& /*title*/) {}
    virtual void NotifyNotification(int /*id*/, const std::string& /*body*/, int64_t /*fireDate*/, int /*unitInterval*/,
                                    const TextMap* /*userinfo*/) {}
    virtual void CancleNotification(int /*id*/) {}
    virtual void CancleNotificationAll() {}
    virtual bool Fastmark() { return false; }
    virtual void JumpComment() {}
    virtual bool IsSupportJumpComment() { return false; }
    virtual void CloseAccount() {}
    virtual void InitGameConfig(int /*version*/) {}
    virtual std::string GetConfigValue(const std::string& /*key*/) { return {}; }
    virtual void GetIntegralData() {}
    virtual void ReportIntegral(const std::string& /*json*/) {}
    virtual void OpenIntegralActivity() {}
    virtual void getProductData() {}
    virtual void getProductDataV3() {}
    virtual void getOrderData() {}
    virtual void getOrderDataV3() {}
    virtual void getLostOrderData() {}
    virtual void getLostOrderDataV3() {}
    virtual void updateOrderState(const std::string& /*orderId*/) {}
    virtual void updateOrderStateV3(const std::string& /*orderId*/) {}
    virtual void wordFilterUpdate() {}
    virtual std::string wordFilter(const std::string& /*sentence*/) { return {}; }
    virtual void setSceneName(const std::string& /*name*/) {}
    virtual bool isRedeemEnable() { return false; }
    virtual void openNewIntegralActivity(const std::string& /*actJson*/) {}
    virtual void openQuestionH5(const std::string& /*winId*/) {}
    virtual void getQuestionWinConfig() {}
    virtual int getQuestionResState() { return 0; }
    virtual void getVerForNet() {}
    virtual void openSurveyH5(const std::string& /*winId*/) {}
    virtual void getSurveyWinConfig() {}
    virtual int getSurveyResState() { return 0; }
    virtual void getSurveyVerForNet() {}
    virtual std::string getBuyChannel() { return {}; }
    virtual std::string getBuyUserId() { return {}; }
    virtual void openNewIntegralActivityV3(const std::string& /*actJson*/) {}
    virtual std::string getAssetsFileData(const std::string& /*fileName*/) { return {}; }
    virtual std::string getUpdateInfo() { return {}; }
    virtual std::string getConfigMiraboValue(const std::string& /*key*/) { return {}; }
    virtual void setNodeInfo(const std::string& /*nodeInfo*/) {}
    virtual std::string getOpenGLVersion() { return {}; }
    virtual int openDeepLink(const std::string& /*openUrl*/) { return 0; }
    virtual int openZfbDp() { return 0; }
    virtual std::string getHyid() { return {}; }
    virtual void setIsShowLog(bool /*flag*/) {}
    virtual void ReportUserData(const std::string& /*openId*/, const std::string& /*json*/) {}
    virtual void GetReportUserData(const std::string& /*openId*/) {}
    virtual void gameSystemLogin(const std::string& /*pwd*/, const std::string& /*email*/,
                                 const std::string& /*userName*/, int /*lv*/, int /*level*/, int /*gold*/,
                                 int /*accountType*/, const TextMap& /*itemList*/, const std::string& /*wxId*/,
                                 const std::string& /*wxName*/, const std::string& /*wxHead*/) {}
    virtual void gameSystemLogin(const std::string& /*pwd*/, const std::string& /*email*/,
                                 const std::string& /*userName*/, int /*lv*/, int /*level*/, int /*gold*/,
                                 int /*accountType*/, const std::string& /*itemList*/, const std::string& /*wxId*/,
                                 const std::string& /*wxName*/, const std::string& /*wxHead*/) {}
    virtual void gameSystemExchangeData() {}
    virtual void gameSystemQuery(const std::string& /*loginId*/) {}
    virtual void gameSystemQuery(const std::string& /*loginId*/, const std::string& /*pwd*/,
                                 const std::string& /*email*/, const std::string& /*userName*/, int /*lv*/,
                                 int /*level*/, int /*gold*/, int /*accountType*/, const TextMap* /*itemList*/,
                                 const std::string& /*wxId*/, const std::string& /*wxName*/,
                                 const std::string& /*wxHead*/) {}
    virtual void gameSystemQuery(const std::string& /*loginId*/, const std::string& /*pwd*/,
                                 const std::string& /*email*/, const std::string& /*userName*/, int /*lv*/,
                                 int /*level*/, int /*gold*/, int /*accountType*/, const std::string& /*itemList*/,
                                 const std::string& /*wxId*/, const std::string& /*wxName*/,
                                 const std::string& /*wxHead*/) {}
    virtual void gameSystemReport(const std::string& /*loginId*/, int /*lv*/, int /*level*/, int /*gold*/,
                                  const TextMap& /*itemList*/, const std::string& /*goldLog*/,
                                  const std::string& /*toolLog*/) {}
    virtual void gameSystemReport(const std::string& /*loginId*/, int /*lv*/, int /*level*/, int /*gold*/,
                                  const std::string& /*itemList*/, const std::string& /*goldLog*/,
                                  const std::string& /*toolLog*/) {}
    virtual void gameSystemBind(const std::string& /*loginId*/, const std::string& /*accountId*/,
                                const std::string& /*verifyCode*/, const std::string& /*accountHead*/,
                                const std::string& /*accountName*/, int /*accountType*/) {}
    virtual void setGameSystemUrl(const std::string& /*url*/, const std::string& /*version*/) {}
    virtual void gameSystemInviteShare() {}
    virtual void gameSystemInviteAward() {}
    virtual void gameSystemGiftPanel() {}
    virtual void gameSystemGiftShare() {}
    virtual void gameSystemGiftEnter() {}
    virtual void gameSystemGiftAward() {}
    virtual void gameSystemShareAppMessage() {}
    virtual void gameSystemUpdateWxInfo() {}
    virtual void gameSystemGetRankConfig() {}
    virtual void gameSystemUpdateRankScore() {}
    virtual void gameSystemGetRankList() {}
    virtual void gameSystemLockLogin() {}
    virtual void gameSystemFlushAesKey() {}
    virtual void gameSystemGetServerTime() {}
    virtual bool IsExistModule(const std::string& /*moduleName*/) { return false; }
    virtual void ShowYXDebugDialog() {}
    virtual void SetLoginId(const std::string& /*accountId*/) {}
    virtual void GetServerTime() {}
    virtual void GetMailConfig(const std::string& /*userId*/) {}
    virtual void GetBlackConfig(const std::string& /*userId*/) {}
    virtual void SetServeTimeUrl(const std::string& /*url*/) {}
    virtual void PullLaunchAppList(const std::string& /*url*/) {}
    virtual void OpenWebGLGame(const std::string& /*url*/) {}
    virtual void ReportAbTestAction(const std::string& /*action*/) {}
    virtual void RequestPermission(const std::string& /*per*/) {}
    virtual bool GrantedPermission(const std::string& /*per*/) { return false; }
    virtual std::string GetLaunchOption() { return {}; }
    virtual void OpenClientCenter(const std::string& /*title*/, const std::string& /*loginId*/) {}
    virtual void InitMockConfig(const std::string& /*appid*/, const std::string& /*prjId*/,
                                const std::string& /*appKey*/) {}
    virtual std::string GetLocationInfo() { return {}; }
    virtual void OpenQuestionnaire(const std::string& /*url*/) {}
    virtual void OpenNotificationSettings() {}
    virtual void OpenDB() {}
    virtual std::string GetCity() { return {}; }
    virtual std::string GetIp() { return {}; }
    virtual void GetLoginNoticeConfig() {}
    virtual void GetGameNoticeConfig() {}
    virtual void GetAccountLevel() {}
    virtual void GetAccountInfo() {}
    virtual std::string GetHostUrl(const std::string& /*host*/, const std::string& /*pro*/) { return {}; }
    virtual void SetDebug(bool /*isDebug*/) {}
    virtual void Log(const std::string& /*tag*/, const std::string& /*msg*/) {}
    virtual void PushSubscribe(const std::string& /*pushId*/, const std::string& /*pushBody*/,
                               const std::string& /*pushPolicy*/) {}
    virtual void PushCancel(const std::string& /*pushId*/) {}
    virtual void UlviraGetAbConfig(const std::string& /*key*/) {}
    virtual void UlviraSetInitCallback() {}
    virtual void UlviraSetLoginCallback() {}
    virtual void ShowBlackDialog() {}
    virtual void ShowCdKeyDialog(const std::string& /*cdKey*/) {}
    virtual void ShowTipDialog(const std::string& /*title*/, const std::string& /*tipContent*/) {}
    virtual std::string GetLanguage() { return {}; }
    virtual std::string GetCountry() { return {}; }
    virtual void UpLoadFile(const std::string& /*dstPath*/, const std::string& /*srcFile*/) {}
    virtual std::string GetRemoteUrl(const std::string& /*dstPath*/, const std::string& /*url*/) { return {}; }
};

}  // namespace Zq
