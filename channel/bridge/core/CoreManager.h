#pragma once
// The channel SDK's core facade: the channel's identity (channel name, application and project ids, device ids),
// its configuration values and switches, files among the package's assets ("GameConfig.xml"), the channel's web
// pages, agreements, feedback and dialogs, the SDK's log channel and its one-second task list. Each operation
// forwards to CoreAndroid, one Java call each; operations that take a callback hold it until the channel layer
// answers with a message to the object "CoreManager" (CoreManager.cpp and CoreManagerMessages.cpp).
//
//   std::string channel = Zq::CoreManager::Instance().GetChannel();
//   Zq::CoreManager::Instance().InitGameConfig(1, [](bool ok) { ... });
//
// How callbacks are held: a single slot (a new call replaces a pending one; the answer invokes and clears it, but
// for the held slots, which stay); a queue per action text (the answer takes the oldest); or a map by key (upload
// paths and push kinds: a second callback for a waiting key is chained, the answer invokes every one). The game
// configuration keeps every caller that waits for it, and its one answer answers them all. A message
// that finds no callback is dropped after its log line. A malformed message fails with an error, which the
// dispatcher logs; the pending callback stays. Secrets and identifiers in answers (AES keys, login data, redeem
// codes, device ids) are never written to the log.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "channel/bridge/SceneSingleton.h"
#include "channel/bridge/TextMap.h"
#include "channel/bridge/core/CoreAndroid.h"
#include "channel/bridge/core/CoreBase.h"
#include "channel/bridge/core/CoreRecords.h"
#include "channel/bridge/core/CoreTypes.h"

namespace platform {
class Canvas;
class RectTransform;
}  // namespace platform

namespace Zq {

struct NativeRect;

class CoreManager : public SceneSingleton<CoreManager, CoreBase> {
public:
    CoreManager();

    // The tag of every log line of the facade.
    static constexpr const char* kTag = "CoreManager";

    // ---- Operations that forward one to one ----
    bool CDKeyIsSupport();
    void OpenActivityPage();
    void OpenActivityNotice();
    void OpenRank();
    void OpenUserAgreement();
    void OpenPrivacyPolicy();
    void OpenUserAgreementByWeb();
    void OpenUserAgreementNoCompany();
    void OpenFeedback();
    void OpenFeedback(const std::string& loginId, const std::string& title);
    void OpenMarketPlus(const std::string& url, const std::string& param);
    void SumbitRankData(const std::string& userId, int level, int score, int usedCoins, int leftCoins);
    void SetGameName(const std::string& gameName);
    std::string GetAppName();
    std::string GetChannel();
    std::string GetPrjid();
    std::string GetAppid();
    std::string GetLsn();
    std::string GetCLsn();
    std::string GetUuid();
    std::string GetImsi();
    std::string GetImei();
    std::string GetOaid();
    std::string GetAndroidId();
    std::string GetAppKey();
    int GetNetState();
    bool SpecialScreenCheck();
    std::string GetPackageName();
    std::string GetVerName();
    bool GetAuditSwitch();
    std::string GetCustomSwitch(const std::string& key);
    bool GetIsHarmonyOs();
    void OpenUrl(const std::string& url);
    void OpenInnerUrl(const std::string& url);
    void OpenDialogWeb(const std::string& url, const std::string& title);
    void OpenActivityWeb(const std::string& url, const std::string& title);
    void NotifyNotification(int id, const std::string& body, int64_t fireDate, int unitInterval,
                            const TextMap* userinfo);
    void CancleNotification(int id);
    void CancleNotificationAll();
    bool Fastmark();
    void JumpComment();
    bool IsSupportJumpComment();
    void CloseAccount();
    std::string GetConfigValue(const std::string& key);
    // The same value as GetConfigValue.
    std::string GetGameConfigValue(const std::string& key);
    void ReportIntegral(const std::string& json);
    void wordFilterUpdate();
    std::string wordFilter(const std::string& sentence);
    void setSceneName(const std::string& name);
    bool isRedeemEnable();
    void openNewIntegralActivity(const std::string& actJson);
    std::string getBuyChannel();
    std::string GetBuyUserId();
    void openNewIntegralActivityV3(const std::string& actJson);
    std::string getAssetsFileData(const std::string& fileName);
    std::string getConfigMiraboValue(const std::string& key);
    void setNodeInfo(const std::string& nodeInfo);
    std::string getOpenGLVersion();
    std::string getHyid();
    void setIsShowLog(bool flag);
    void setGameSystemUrl(const std::string& url, const std::string& version);
    void gameSystemShareAppMessage();
    bool IsExistModule(const std::string& moduleName);
    void ShowYXDebugDialog();
    void SetLoginId(const std::string& accountId);
    void SetServeTimeUrl(const std::string& url);
    void PullLaunchAppList(const std::string& url);
    void ReportAbTestAction(const std::string& action);
    bool GrantedPermission(const std::string& per);
    void OpenClientCenter(const std::string& title, const std::string& loginId);
    void InitMockConfig(const std::string& appid, const std::string& prjId, const std::string& appKey);
    std::string GetLocationInfo();
    void OpenNotificationSettings();
    void OpenDB();
    std::string GetCity();
    std::string GetIp();
    std::string GetHostUrl(const std::string& host, const std::string& pro);
    void SetDebug(bool isDebug);
    void Log(const std::string& tag, const std::string& msg);
    void UlviraSetLoginCallback();
    void ShowBlackDialog();
    void ShowCdKeyDialog(const std::string& cdKey);
    void ShowTipDialog(const std::string& title, const std::string& tipContent);
    std::string GetLanguage();
    std::string GetCountry();
    std::string GetRemoteUrl(const std::string& dstPath, const std::string& url);

    // ---- Operations that hold a callback until the channel layer answers ----
    void InitGameConfig(int version, GameConfigCallback callFun);
    void SetOnNewConfigFectched(GameConfigCallback callFun);
    void UseCDKey(const std::string& dhm, CDKeyCallback callFun);
    void GetCDKeyInfo(const std::string& dhm, CDKeyCallback callFun);
    void GetIntegralData(MobliePointsCallback callFun);
    void SetMobliePointsCallback(MobliePointsCallback callFun);
    void OpenIntegralActivity(IntegralCallback callFun);
    void SetIntegralCallback(IntegralCallback callFun);
    // Reports every order of the last points answer as done ("status" "2"); nothing without one.
    void ReportIntegralAll(IntegralReportCallback callFun);
    void SetIntegralReportCallback(IntegralReportCallback callFun);
    void getProductData(IntegralV2Callback callFun);
    void getProductDataV3(IntegralV2Callback callFun);
    void getOrderData(IntegralV2Callback callFun);
    void getOrderDataV3(IntegralV2Callback callFun);
    void getLostOrderData(IntegralV2Callback callFun);
    void getLostOrderDataV3(IntegralV2Callback callFun);
    void updateOrderState(const std::string& orderId, IntegralV2Callback callFun);
    void updateOrderStateV3(const std::string& orderId, IntegralV2Callback callFun);
    void SetIntegralV2Callback(const std::string& action, IntegralV2Callback callFun);
    // Held: every later order id reaches it.
    void SetIntegralOutOrderIdCallback(IntegralOutOrderIdCallback callFun);
    void openQuestionH5(const std::string& winId, QuestionCallback callFun);
    void getQuestionWinConfig(QuestionCallback callFun);
    void getVerForNet(QuestionCallback callFun);
    void openSurveyH5(const std::string& winId, SurveyCallback callFun);
    void getSurveyWinConfig(SurveyCallback callFun);
    void getSurveyVerForNet(SurveyCallback callFun);
    void SetApkUpdateInfoCallBack(ApkUpdateCallback callFun);
    void ReportUserData(const std::string& openId, const std::string& json, ReportUserDataCallback callFun);
    void GetReportUserData(const std::string& openId, ReportUserDataCallback callFun);
    void gameSystemLogin(const std::string& pwd, const std::string& email, const std::string& userName, int lv,
                         int level, int gold, int accountType, const TextMap& itemList, const std::string& wxId,
                         const std::string& wxName, const std::string& wxHead, ReportUserDataCallback callFun);
    void gameSystemLogin(const std::string& pwd, const std::string& email, const std::string& userName, int lv,
                         int level, int gold, int accountType, const std::string& itemList, const std::string& wxId,
                         const std::string& wxName, const std::string& wxHead, ReportUserDataCallback callFun);
    void gameSystemQuery(const std::string& loginId, ReportUserDataCallback callFun);
    void gameSystemQuery(const std::string& loginId, const std::string& pwd, const std::string& email,
                         const std::string& userName, int lv, int level, int gold, int accountType,
                         const TextMap* itemList, const std::string& wxId, const std::string& wxName,
                         const std::string& wxHead, ReportUserDataCallback callFun);
    void gameSystemQuery(const std::string& loginId, const std::string& pwd, const std::string& email,
                         const std::string& userName, int lv, int level, int gold, int accountType,
                         const std::string& itemList, const std::string& wxId, const std::string& wxName,
                         const std::string& wxHead, ReportUserDataCallback callFun);
    void gameSystemExchangeData(ReportUserDataCallback callFun);
    void gameSystemReport(const std::string& loginId, int lv, int level, int gold, const TextMap& itemList,
                          const std::string& goldLog, const std::string& toolLog, ReportUserDataCallback callFun);
    void gameSystemReport(const std::string& loginId, int lv, int level, int gold, const std::string& itemList,
                          const std::string& goldLog, const std::string& toolLog, ReportUserDataCallback callFun);
    void gameSystemBind(const std::string& loginId, const std::string& accountId, const std::string& verifyCode,
                        const std::string& accountHead, const std::string& accountName, int accountType,
                        ReportUserDataCallback callFun);
    void gameSystemInviteShare(ReportUserDataCallback callFun);
    void gameSystemInviteAward(ReportUserDataCallback callFun);
    void gameSystemGiftPanel(ReportUserDataCallback callFun);
    void gameSystemGiftShare(ReportUserDataCallback callFun);
    void gameSystemGiftEnter(ReportUserDataCallback callFun);
    void gameSystemGiftAward(ReportUserDataCallback callFun);
    void gameSystemUpdateWxInfo(ReportUserDataCallback callFun);
    void gameSystemGetRankConfig(ReportUserDataCallback callFun);
    void gameSystemUpdateRankScore(ReportUserDataCallback callFun);
    void gameSystemGetRankList(ReportUserDataCallback callFun);
    void gameSystemLockLogin(ReportUserDataCallback callFun);
    void gameSystemGetServerTime(ReportUserDataCallback callFun);
    // Answered with the "aes" report: a key, never logged.
    void gameSystemFlushAesKey(ReportUserDataCallback callFun);
    void GetMailConfig(const std::string& userId, ReportUserDataCallback callFun);
    void GetBlackConfig(const std::string& userId, ReportUserDataCallback callFun);
    void GetLoginNoticeConfig(ReportUserDataCallback callFun);
    void GetGameNoticeConfig(ReportUserDataCallback callFun);
    void GetServerTime(TextCallback callFun);
    // Held.
    void OpenWebGLGame(const std::string& url, OpenWebGLGameCallback callFun);
    // Several permissions are joined with '#'.
    void RequestPermission(const std::vector<std::string>& per, PermissionCallback func);
    void OpenQuestionnaire(const std::string& url, BoolCallback callFun);
    void GetAccountLevel(AccountLevelCallback callFun);
    void GetAccountInfo(AccountInfoCallback callFun);
    void PushSubscribe(int pushId, const PushBody& pushBody, const PushPolicy& pushPolicy, PushCallback callBack);
    void PushCancel(int pushId, PushCallback callBack);
    // Held.
    void UlviraGetAbConfig(const std::string& key, TextCallback callFun);
    void UlviraSetInitCallback(UlviraInitCallBackInterface callFun);
    // The callback, when given, waits under the destination path.
    void UpLoadFile(const std::string& dstPath, const std::string& srcFile, UpLoadFileCallback callFun = nullptr);
    // Held.
    void SetBoxCallBack(BoxCallBack callFun);

    // ---- Operations with logic of their own ----
    std::string GetRedPacketSwitch();
    bool openDeepLink(const std::string& openUrl);
    bool openZfbDp();
    SurveyResState getQuestionResState();
    SurveyResState getSurveyResState();
    // The text of `key` under the element named after the channel in "GameConfig.xml"; "" when the file is
    // missing, malformed (logged) or lacks the key.
    std::string getGameConfigXmlByKey(const std::string& key);
    // The launch options as texts by name: the channel's JSON object, or the older "{a:1,b:2}" form piece by piece
    // (pieces without ':' are skipped). Never fails.
    TextMap GetLaunchOption();
    bool IsOverSea();
    // Zeros when the channel gives none.
    SafeArea GetScreenSafeRect();
    // Whether the rectangle, centred at its pivot, lies inside the safe area.
    bool SafeAreaCheck(const platform::RectTransform& rect);
    UpdateInfo GetUpdateInfo();
    platform::Canvas* FindRootCanvas(const platform::RectTransform& rect);
    NativeRect ConvertNativeParam(const platform::RectTransform& rect);

    // The last points order received, if any.
    const std::optional<Order>& order() const { return _order; }

protected:
    void init() override;
    void OnFrame() override;

private:
    template <class F>
    using Queues = std::map<std::string, std::deque<F>>;

    // ---- Messages from the channel layer ----
    void GetGameConfigCallBack(const std::string& payload);
    void CDKeyCallBack(const std::string& payload);
    void GetIntegralDataCallBack(const std::string& payload);
    void IntegralOutOrderIdCallBack(const std::string& payload);
    void GetQuestionDataCallBack(const std::string& payload);
    void GetSurveyDataCallBack(const std::string& payload);
    void ApkUpdateCallBack(const std::string& payload);
    void ReportUserDataCallBack(const std::string& payload);
    void DataCallBack(const std::string& payload);
    void OnOpenWebGLGameCallBack(const std::string& payload);
    void RequestPermissionsCallBack(const std::string& payload);
    void QuestionnaireCallBack(const std::string& payload);
    void AccountLevelCallBack(const std::string& payload);
    void PushCallBack(const std::string& payload);
    void AbConfigCallBack(const std::string& payload);
    void UlviraInitCallBack(const std::string& payload);
    void UploadFileCallBack(const std::string& payload);
    void BoxRewardCallBack(const std::string& payload);
    void GetSceneNameCallBack(const std::string& payload);

    void QueueReport(const std::string& action, ReportUserDataCallback callFun);
    void QueueIntegral(const std::string& callType, IntegralV2Callback callFun);
    // The oldest callback of the action's queue, removed from it; empty when there is none.
    template <class F>
    static F TakeOldest(Queues<F>& queues, const std::string& action);

    // Run state.
    std::optional<Order> _order;  ///< the last points order list received; ReportIntegralAll reports it
    double timer = 1;             ///< seconds of game time left until the task list's next beat

    // Callbacks waiting for the channel layer's answer, held as the opening comment describes. Slots marked held
    // stay set after an answer.
    // InitGameConfig, SetOnNewConfigFectched: every caller waiting, all answered by one reply.
    std::vector<GameConfigCallback> getGameConfigCallFun;
    IntegralReportCallback getIntegralReportCallFun;  ///< ReportIntegralAll, SetIntegralReportCallback
    MobliePointsCallback getMobliePointsCallFun;      ///< GetIntegralData, SetMobliePointsCallback
    IntegralCallback getIntegralCallFun;              ///< OpenIntegralActivity, SetIntegralCallback
    Queues<IntegralV2Callback> dicFunc;  ///< by call type ("3" products to "6" order state) or the set action
    IntegralOutOrderIdCallback integralOutOrderIdCallFun;  ///< held: SetIntegralOutOrderIdCallback, every order id
    Queues<QuestionCallback> dicQuestionFunc;              ///< by action: "close", "queryPopList", "downComplete"
    CDKeyCallback cdKeyCallFun;                            ///< UseCDKey, GetCDKeyInfo
    Queues<SurveyCallback> dicSurveyFunc;                  ///< by action, as dicQuestionFunc
    ApkUpdateCallback apkUpdateCallback;                   ///< SetApkUpdateInfoCallBack
    // By the report's action ("update", "getinfo", "login", "exchange", "report", "bind", "rankList", "aes"...).
    Queues<ReportUserDataCallback> reportUserDataCallback;
    TextCallback dataCallFun;                                        ///< GetServerTime
    OpenWebGLGameCallback openWebGLGameCallback;                     ///< held: OpenWebGLGame
    PermissionCallback requestPermissionCallBack;                    ///< RequestPermission
    BoolCallback _surveyCallback;                                    ///< OpenQuestionnaire
    AccountLevelCallback _accountLevelCallBack;                      ///< GetAccountLevel
    AccountInfoCallback _accountInfoCallBack;                        ///< GetAccountInfo
    std::map<std::string, std::vector<PushCallback>> _pushCallBack;  ///< by kind: "subscribe", "cancel"
    TextCallback _ulviraCallback;                                    ///< held: UlviraGetAbConfig
    UlviraInitCallBackInterface _initCallback;                       ///< UlviraSetInitCallback
    // By destination path; a second callback for a waiting path is chained to the first.
    std::map<std::string, std::vector<UpLoadFileCallback>> _upLoadFileCallback;
    BoxCallBack _boxCallBack;  ///< held: SetBoxCallBack
};

}  // namespace Zq
