/*
 * Carries calls from game code down to the Android channel layer through Api(), and takes answers
 * back as named text messages that the constructor routes to handler methods. A method that
 * expects an answer stores the caller's callback before it calls down, so an answer raised during
 * that call already finds it. Some callbacks live in a single slot, where a newer one replaces the
 * older; others wait in lists keyed by an action name, where they add up. The last group of
 * methods interprets what the layer returns: launch options, config XML, the safe area and update
 * info.
 */
#include "channel/bridge/core/CoreManager.h"

#include <fmt/format.h>

#include <pugixml.hpp>

#include "channel/bridge/NativeRect.h"
#include "channel/bridge/PayloadText.h"
#include "channel/bridge/RecordJson.h"
#include "channel/bridge/extend/Sound.h"
#include "channel/bridge/extend/TimerTask.h"
#include "platform/device/Screen.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "platform/text/Ascii.h"
#include "platform/ui/RectTransform.h"

namespace Zq {
namespace {

// The sound hold logs through this manager; registered before main, so no line of it is ever lost.
[[maybe_unused]] const bool s_soundLogsHere = [] {
    // The sink looks up Instance() only when a line is logged, so registering it during static
    // initialization does not construct the manager. The bool exists to give the initializer
    // something to store, which is what makes the lambda run at startup.
    Extend::Sound::SetLogSink(
        [](const std::string& tag, const std::string& text) { CoreManager::Instance().Log(tag, text); });
    return true;
}();

// Every text of the element and its descendants, in document order.
std::string InnerText(const pugi::xml_node& node) {
    std::string text;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        // CDATA counts as text, so a wrapped value reads like a plain one. Comments and processing
        // instructions match neither branch and add nothing.
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            text += child.value();
        } else if (child.type() == pugi::node_element) {
            // Nested text is joined without a separator: "a<b>c</b>d" inside an element gives
            // "acd".
            text += InnerText(child);
        }
    }
    return text;
}

}  // namespace

// Binds message names to member handlers. The registered lambdas hold this, so the manager has to
// stay alive at the same address for as long as messages can arrive.
CoreManager::CoreManager() {
    // The string is what gets registered, not the C++ name. Renaming a method must leave its
    // string alone, and a new handler receives nothing until it has a row here.
    const std::pair<const char*, void (CoreManager::*)(const std::string&)> messages[] = {
        {"GetGameConfigCallBack", &CoreManager::GetGameConfigCallBack},
        {"CDKeyCallBack", &CoreManager::CDKeyCallBack},
        {"GetIntegralDataCallBack", &CoreManager::GetIntegralDataCallBack},
        {"IntegralOutOrderIdCallBack", &CoreManager::IntegralOutOrderIdCallBack},
        {"GetQuestionDataCallBack", &CoreManager::GetQuestionDataCallBack},
        {"GetSurveyDataCallBack", &CoreManager::GetSurveyDataCallBack},
        {"ApkUpdateCallBack", &CoreManager::ApkUpdateCallBack},
        {"ReportUserDataCallBack", &CoreManager::ReportUserDataCallBack},
        {"DataCallBack", &CoreManager::DataCallBack},
        {"OnOpenWebGLGameCallBack", &CoreManager::OnOpenWebGLGameCallBack},
        {"RequestPermissionsCallBack", &CoreManager::RequestPermissionsCallBack},
        {"QuestionnaireCallBack", &CoreManager::QuestionnaireCallBack},
        {"AccountLevelCallBack", &CoreManager::AccountLevelCallBack},
        {"PushCallBack", &CoreManager::PushCallBack},
        {"AbConfigCallBack", &CoreManager::AbConfigCallBack},
        {"UlviraInitCallBack", &CoreManager::UlviraInitCallBack},
        {"UploadFileCallBack", &CoreManager::UploadFileCallBack},
        {"BoxRewardCallBack", &CoreManager::BoxRewardCallBack},
        {"GetSceneNameCallBack", &CoreManager::GetSceneNameCallBack},
    };
    for (const auto& [name, handler] : messages) {
        // The member pointer is captured by value because the table is a local array that is gone
        // once the constructor returns.
        RegisterMessage(name, [this, handler](const std::string& payload) { (this->*handler)(payload); });
    }
}

// Creates the channel layer on the first call only. Calling it again keeps the existing object,
// and with it whatever state that object holds.
void CoreManager::init() {
    if (!mInterface) mInterface = std::make_unique<CoreAndroid>();
}

// Counts down by frame time and runs InitTimer when the countdown is used up. It has to be called
// once per frame, since a second call in the same frame would subtract the same delta twice.
void CoreManager::OnFrame() {
    timer -= platform::Time::DeltaTime();
    if (timer <= 0) {
        Extend::TimerTask::InitTimer();
        // Set to 1 rather than increased by 1, so overshoot is dropped: 0.01 left and a delta of
        // 0.05 gives -0.04, one run, then a full 1 again. A single very long frame also causes
        // just one run.
        timer = 1;
    }
}

// ---- Operations that forward one to one ----

bool CoreManager::CDKeyIsSupport() {
    return Api().CDKeyIsSupport();
}

void CoreManager::OpenActivityPage() {
    Api().OpenActivityPage();
}

void CoreManager::OpenActivityNotice() {
    Api().OpenActivityNotice();
}

void CoreManager::OpenRank() {
    Api().OpenRank();
}

void CoreManager::OpenUserAgreement() {
    Api().OpenUserAgreement();
}

void CoreManager::OpenPrivacyPolicy() {
    Api().OpenPrivacyPolicy();
}

void CoreManager::OpenUserAgreementByWeb() {
    Api().OpenUserAgreementByWeb();
}

void CoreManager::OpenUserAgreementNoCompany() {
    Api().OpenUserAgreementNoCompany();
}

void CoreManager::OpenFeedback() {
    Api().OpenFeedback();
}

void CoreManager::OpenFeedback(const std::string& loginId, const std::string& title) {
    Api().OpenFeedback(loginId, title);
}

void CoreManager::OpenMarketPlus(const std::string& url, const std::string& param) {
    Api().OpenMarketPlus(url, param);
}

void CoreManager::SumbitRankData(const std::string& userId, int level, int score, int usedCoins, int leftCoins) {
    Api().SumbitRankData(userId, level, score, usedCoins, leftCoins);
}

void CoreManager::SetGameName(const std::string& gameName) {
    Api().SetGameName(gameName);
}

std::string CoreManager::GetAppName() {
    return Api().GetAppName();
}

// Asked from the layer on each call, with no copy kept here. IsOverSea and getGameConfigXmlByKey
// both base their decisions on this text.
std::string CoreManager::GetChannel() {
    return Api().GetChannel();
}

std::string CoreManager::GetPrjid() {
    return Api().GetPrjid();
}

std::string CoreManager::GetAppid() {
    return Api().GetAppid();
}

std::string CoreManager::GetLsn() {
    return Api().GetLsn();
}

std::string CoreManager::GetCLsn() {
    return Api().GetCLsn();
}

std::string CoreManager::GetUuid() {
    return Api().GetUuid();
}

std::string CoreManager::GetImsi() {
    return Api().GetImsi();
}

std::string CoreManager::GetImei() {
    return Api().GetImei();
}

std::string CoreManager::GetOaid() {
    return Api().GetOaid();
}

std::string CoreManager::GetAndroidId() {
    return Api().GetAndroidId();
}

std::string CoreManager::GetAppKey() {
    return Api().GetAppKey();
}

int CoreManager::GetNetState() {
    return Api().GetNetState();
}

bool CoreManager::SpecialScreenCheck() {
    return Api().SpecialScreenCheck();
}

std::string CoreManager::GetPackageName() {
    return Api().GetPackageName();
}

std::string CoreManager::GetVerName() {
    return Api().GetVerName();
}

bool CoreManager::GetAuditSwitch() {
    return Api().GetAuditSwitch();
}

std::string CoreManager::GetCustomSwitch(const std::string& key) {
    return Api().GetCustomSwitch(key);
}

bool CoreManager::GetIsHarmonyOs() {
    return Api().GetIsHarmonyOs();
}

void CoreManager::OpenUrl(const std::string& url) {
    Api().OpenUrl(url);
}

void CoreManager::OpenInnerUrl(const std::string& url) {
    Api().OpenInnerUrl(url);
}

void CoreManager::OpenDialogWeb(const std::string& url, const std::string& title) {
    Api().OpenDialogWeb(url, title);
}

void CoreManager::OpenActivityWeb(const std::string& url, const std::string& title) {
    Api().OpenActivityWeb(url, title);
}

// The userinfo pointer is handed down unchecked, so a null map reaches the layer as null.
void CoreManager::NotifyNotification(int id, const std::string& body, int64_t fireDate, int unitInterval,
                                     const TextMap* userinfo) {
    Api().NotifyNotification(id, body, fireDate, unitInterval, userinfo);
}

void CoreManager::CancleNotification(int id) {
    Api().CancleNotification(id);
}

void CoreManager::CancleNotificationAll() {
    Api().CancleNotificationAll();
}

bool CoreManager::Fastmark() {
    return Api().Fastmark();
}

void CoreManager::JumpComment() {
    Api().JumpComment();
}

bool CoreManager::IsSupportJumpComment() {
    return Api().IsSupportJumpComment();
}

void CoreManager::CloseAccount() {
    Api().CloseAccount();
}

std::string CoreManager::GetConfigValue(const std::string& key) {
    return Api().GetConfigValue(key);
}

// A second name for GetConfigValue; both give the same answer for the same key.
std::string CoreManager::GetGameConfigValue(const std::string& key) {
    return GetConfigValue(key);
}

void CoreManager::ReportIntegral(const std::string& json) {
    Api().ReportIntegral(json);
}

void CoreManager::wordFilterUpdate() {
    Api().wordFilterUpdate();
}

std::string CoreManager::wordFilter(const std::string& sentence) {
    return Api().wordFilter(sentence);
}

void CoreManager::setSceneName(const std::string& name) {
    Api().setSceneName(name);
}

bool CoreManager::isRedeemEnable() {
    return Api().isRedeemEnable();
}

void CoreManager::openNewIntegralActivity(const std::string& actJson) {
    Api().openNewIntegralActivity(actJson);
}

std::string CoreManager::getBuyChannel() {
    return Api().getBuyChannel();
}

std::string CoreManager::GetBuyUserId() {
    return Api().getBuyUserId();
}

void CoreManager::openNewIntegralActivityV3(const std::string& actJson) {
    Api().openNewIntegralActivityV3(actJson);
}

// getGameConfigXmlByKey reads its XML through this method and treats an empty result as "no file".
std::string CoreManager::getAssetsFileData(const std::string& fileName) {
    return Api().getAssetsFileData(fileName);
}

std::string CoreManager::getConfigMiraboValue(const std::string& key) {
    return Api().getConfigMiraboValue(key);
}

void CoreManager::setNodeInfo(const std::string& nodeInfo) {
    Api().setNodeInfo(nodeInfo);
}

std::string CoreManager::getOpenGLVersion() {
    return Api().getOpenGLVersion();
}

std::string CoreManager::getHyid() {
    return Api().getHyid();
}

void CoreManager::setIsShowLog(bool flag) {
    Api().setIsShowLog(flag);
}

void CoreManager::setGameSystemUrl(const std::string& url, const std::string& version) {
    Api().setGameSystemUrl(url, version);
}

void CoreManager::gameSystemShareAppMessage() {
    Api().gameSystemShareAppMessage();
}

bool CoreManager::IsExistModule(const std::string& moduleName) {
    return Api().IsExistModule(moduleName);
}

void CoreManager::ShowYXDebugDialog() {
    Api().ShowYXDebugDialog();
}

void CoreManager::SetLoginId(const std::string& accountId) {
    Api().SetLoginId(accountId);
}

void CoreManager::SetServeTimeUrl(const std::string& url) {
    Api().SetServeTimeUrl(url);
}

void CoreManager::PullLaunchAppList(const std::string& url) {
    Api().PullLaunchAppList(url);
}

void CoreManager::ReportAbTestAction(const std::string& action) {
    Api().ReportAbTestAction(action);
}

// Asks about a single permission, unlike RequestPermission, which sends several joined by '#'.
bool CoreManager::GrantedPermission(const std::string& per) {
    return Api().GrantedPermission(per);
}

void CoreManager::OpenClientCenter(const std::string& title, const std::string& loginId) {
    Api().OpenClientCenter(title, loginId);
}

void CoreManager::InitMockConfig(const std::string& appid, const std::string& prjId, const std::string& appKey) {
    Api().InitMockConfig(appid, prjId, appKey);
}

std::string CoreManager::GetLocationInfo() {
    return Api().GetLocationInfo();
}

void CoreManager::OpenNotificationSettings() {
    Api().OpenNotificationSettings();
}

void CoreManager::OpenDB() {
    Api().OpenDB();
}

std::string CoreManager::GetCity() {
    return Api().GetCity();
}

std::string CoreManager::GetIp() {
    return Api().GetIp();
}

std::string CoreManager::GetHostUrl(const std::string& host, const std::string& pro) {
    return Api().GetHostUrl(host, pro);
}

void CoreManager::SetDebug(bool isDebug) {
    Api().SetDebug(isDebug);
}

// The manager's own methods log through here, and so does the sound sink registered at the top.
void CoreManager::Log(const std::string& tag, const std::string& msg) {
    Api().Log(tag, msg);
}

void CoreManager::UlviraSetLoginCallback() {
    Api().UlviraSetLoginCallback();
}

void CoreManager::ShowBlackDialog() {
    Api().ShowBlackDialog();
}

void CoreManager::ShowCdKeyDialog(const std::string& cdKey) {
    Api().ShowCdKeyDialog(cdKey);
}

void CoreManager::ShowTipDialog(const std::string& title, const std::string& tipContent) {
    Api().ShowTipDialog(title, tipContent);
}

std::string CoreManager::GetLanguage() {
    return Api().GetLanguage();
}

// IsOverSea compares this text with "CN" exactly, so upper and lower case matter there.
std::string CoreManager::GetCountry() {
    return Api().GetCountry();
}

std::string CoreManager::GetRemoteUrl(const std::string& dstPath, const std::string& url) {
    return Api().GetRemoteUrl(dstPath, url);
}
// ---- Operations that hold a callback ----

void CoreManager::InitGameConfig(int version, GameConfigCallback callFun) {
    // Callbacks add up rather than replace each other, and an empty one is left out of the list.
    // The request goes down either way.
    if (callFun) getGameConfigCallFun.push_back(std::move(callFun));
    Api().InitGameConfig(version);
}

// Joins the same list as InitGameConfig but sends no request, so the callback waits for an answer
// that something else triggers.
void CoreManager::SetOnNewConfigFectched(GameConfigCallback callFun) {
    if (callFun) getGameConfigCallFun.push_back(std::move(callFun));
}

// Shares one callback slot with GetCDKeyInfo. A second call to either method before the first
// answer replaces the waiting callback, and passing an empty callback clears it.
void CoreManager::UseCDKey(const std::string& dhm, CDKeyCallback callFun) {
    cdKeyCallFun = std::move(callFun);
    Api().UseCDKey(dhm);
}

// Uses the slot of UseCDKey, so a lookup and a redemption should not overlap if both callers need
// their answer.
void CoreManager::GetCDKeyInfo(const std::string& dhm, CDKeyCallback callFun) {
    cdKeyCallFun = std::move(callFun);
    Api().GetCDKeyInfo(dhm);
}

void CoreManager::GetIntegralData(MobliePointsCallback callFun) {
    getMobliePointsCallFun = std::move(callFun);
    Api().GetIntegralData();
}

// Replaces the callback that GetIntegralData would set, without requesting data. The later of the
// two calls wins.
void CoreManager::SetMobliePointsCallback(MobliePointsCallback callFun) {
    getMobliePointsCallFun = std::move(callFun);
}

void CoreManager::OpenIntegralActivity(IntegralCallback callFun) {
    getIntegralCallFun = std::move(callFun);
    Api().OpenIntegralActivity();
}

// Sets the same slot as OpenIntegralActivity but opens nothing.
void CoreManager::SetIntegralCallback(IntegralCallback callFun) {
    getIntegralCallFun = std::move(callFun);
}

// Reports the whole of the currently held order list in one message. With no order held it returns
// at once: nothing is sent, callFun is dropped, and a callback stored earlier stays in place.
void CoreManager::ReportIntegralAll(IntegralReportCallback callFun) {
    if (!_order) return;
    // Written with the JSON writer: an order id is the channel's text and may hold quotes.
    std::string text = "[";
    // Orders A and B give [{"orderId":"A","status":"2"},{"orderId":"B","status":"2"}]. The comma
    // is written before each entry except the first, and an empty list still sends "[]".
    for (size_t i = 0; i < _order->ordertList.size(); ++i) {
        if (i) text += ',';
        text += "{\"orderId\":";
        Orvane::Libs::JSON::WriteQuoted(text, _order->ordertList[i].orderId);
        text += ",\"status\":\"2\"}";
    }
    text += "]";
    Log(kTag, "Integral Report = " + text);
    getIntegralReportCallFun = std::move(callFun);
    Api().ReportIntegral(text);
}

void CoreManager::SetIntegralReportCallback(IntegralReportCallback callFun) {
    getIntegralReportCallFun = std::move(callFun);
}

// Appends to the list for callType, which operator[] creates on first use. An empty callback takes
// a place too, so the list grows by one for each call whatever was passed.
void CoreManager::QueueIntegral(const std::string& callType, IntegralV2Callback callFun) {
    dicFunc[callType].push_back(std::move(callFun));
}

// Queues under "3", the key getProductDataV3 uses as well. Callbacks of both versions therefore
// stand in one list, in call order.
void CoreManager::getProductData(IntegralV2Callback callFun) {
    QueueIntegral("3", std::move(callFun));
    Api().getProductData();
}

void CoreManager::getProductDataV3(IntegralV2Callback callFun) {
    QueueIntegral("3", std::move(callFun));
    Api().getProductDataV3();
}

// Order queries use "4" in both versions, which keeps them apart from product callbacks even when
// the requests overlap.
void CoreManager::getOrderData(IntegralV2Callback callFun) {
    QueueIntegral("4", std::move(callFun));
    Api().getOrderData();
}

void CoreManager::getOrderDataV3(IntegralV2Callback callFun) {
    QueueIntegral("4", std::move(callFun));
    Api().getOrderDataV3();
}

// Lost orders have their own key "5", so they do not mix with the ordinary order queries under
// "4".
void CoreManager::getLostOrderData(IntegralV2Callback callFun) {
    QueueIntegral("5", std::move(callFun));
    Api().getLostOrderData();
}

void CoreManager::getLostOrderDataV3(IntegralV2Callback callFun) {
    QueueIntegral("5", std::move(callFun));
    Api().getLostOrderDataV3();
}

// The key "6" does not include the order id. Updates of two different orders wait in the same list
// and differ only by their position in it.
void CoreManager::updateOrderState(const std::string& orderId, IntegralV2Callback callFun) {
    QueueIntegral("6", std::move(callFun));
    Api().updateOrderState(orderId);
}

void CoreManager::updateOrderStateV3(const std::string& orderId, IntegralV2Callback callFun) {
    QueueIntegral("6", std::move(callFun));
    Api().updateOrderStateV3(orderId);
}

// Appends despite its name and sends no request. To join the lists used above, action has to be
// one of "3", "4", "5" or "6"; another text opens a separate list.
void CoreManager::SetIntegralV2Callback(const std::string& action, IntegralV2Callback callFun) {
    QueueIntegral(action, std::move(callFun));
}

void CoreManager::SetIntegralOutOrderIdCallback(IntegralOutOrderIdCallback callFun) {
    integralOutOrderIdCallFun = std::move(callFun);
}

// Queued under "close" although the call opens the page, so the callback belongs to the closing of
// the page and not to its opening.
void CoreManager::openQuestionH5(const std::string& winId, QuestionCallback callFun) {
    dicQuestionFunc["close"].push_back(std::move(callFun));
    Api().openQuestionH5(winId);
}

void CoreManager::getQuestionWinConfig(QuestionCallback callFun) {
    dicQuestionFunc["queryPopList"].push_back(std::move(callFun));
    Api().getQuestionWinConfig();
}

void CoreManager::getVerForNet(QuestionCallback callFun) {
    dicQuestionFunc["downComplete"].push_back(std::move(callFun));
    Api().getVerForNet();
}

// Uses the same three key names as the question methods but a map of its own, so a survey's
// "close" cannot reach a question's callback.
void CoreManager::openSurveyH5(const std::string& winId, SurveyCallback callFun) {
    dicSurveyFunc["close"].push_back(std::move(callFun));
    Api().openSurveyH5(winId);
}

void CoreManager::getSurveyWinConfig(SurveyCallback callFun) {
    dicSurveyFunc["queryPopList"].push_back(std::move(callFun));
    Api().getSurveyWinConfig();
}

void CoreManager::getSurveyVerForNet(SurveyCallback callFun) {
    dicSurveyFunc["downComplete"].push_back(std::move(callFun));
    Api().getSurveyVerForNet();
}

void CoreManager::SetApkUpdateInfoCallBack(ApkUpdateCallback callFun) {
    apkUpdateCallback = std::move(callFun);
}

// Only queues; the caller sends the request itself afterwards. Since answers pair with calls by
// position under an action, a method must queue exactly once per request and under the right
// action, or later callbacks of that action shift.
void CoreManager::QueueReport(const std::string& action, ReportUserDataCallback callFun) {
    // Queued even when empty, so that each answer still pairs with its own call.
    reportUserDataCallback[action].push_back(std::move(callFun));
}

// Uses the action "update". The similar gameSystemReport uses "report", so the two do not share a
// list.
void CoreManager::ReportUserData(const std::string& openId, const std::string& json, ReportUserDataCallback callFun) {
    QueueReport("update", std::move(callFun));
    Api().ReportUserData(openId, json);
}

void CoreManager::GetReportUserData(const std::string& openId, ReportUserDataCallback callFun) {
    QueueReport("getinfo", std::move(callFun));
    Api().GetReportUserData(openId);
}

// Takes the items as a map; the next overload takes them as ready-made text. Both queue under
// "login".
void CoreManager::gameSystemLogin(const std::string& pwd, const std::string& email, const std::string& userName, int lv,
                                  int level, int gold, int accountType, const TextMap& itemList,
                                  const std::string& wxId, const std::string& wxName, const std::string& wxHead,
                                  ReportUserDataCallback callFun) {
    QueueReport("login", std::move(callFun));
    Api().gameSystemLogin(pwd, email, userName, lv, level, gold, accountType, itemList, wxId, wxName, wxHead);
}

void CoreManager::gameSystemLogin(const std::string& pwd, const std::string& email, const std::string& userName, int lv,
                                  int level, int gold, int accountType, const std::string& itemList,
                                  const std::string& wxId, const std::string& wxName, const std::string& wxHead,
                                  ReportUserDataCallback callFun) {
    QueueReport("login", std::move(callFun));
    Api().gameSystemLogin(pwd, email, userName, lv, level, gold, accountType, itemList, wxId, wxName, wxHead);
}

// The query overloads queue under "login", not under a name of their own. A query and a login in
// flight together therefore share one list, and their order of sending decides which callback
// comes first.
void CoreManager::gameSystemQuery(const std::string& loginId, ReportUserDataCallback callFun) {
    QueueReport("login", std::move(callFun));
    Api().gameSystemQuery(loginId);
}

// Here itemList is a pointer and goes down unchecked, so null is passed on as null, while the
// login overload takes a reference and needs a map.
void CoreManager::gameSystemQuery(const std::string& loginId, const std::string& pwd, const std::string& email,
                                  const std::string& userName, int lv, int level, int gold, int accountType,
                                  const TextMap* itemList, const std::string& wxId, const std::string& wxName,
                                  const std::string& wxHead, ReportUserDataCallback callFun) {
    QueueReport("login", std::move(callFun));
    Api().gameSystemQuery(loginId, pwd, email, userName, lv, level, gold, accountType, itemList, wxId, wxName, wxHead);
}

void CoreManager::gameSystemQuery(const std::string& loginId, const std::string& pwd, const std::string& email,
                                  const std::string& userName, int lv, int level, int gold, int accountType,
                                  const std::string& itemList, const std::string& wxId, const std::string& wxName,
                                  const std::string& wxHead, ReportUserDataCallback callFun) {
    QueueReport("login", std::move(callFun));
    Api().gameSystemQuery(loginId, pwd, email, userName, lv, level, gold, accountType, itemList, wxId, wxName, wxHead);
}

void CoreManager::gameSystemExchangeData(ReportUserDataCallback callFun) {
    QueueReport("exchange", std::move(callFun));
    Api().gameSystemExchangeData();
}

// The map and text overloads both queue under "report", so they can be mixed freely without
// disturbing the order of their callbacks.
void CoreManager::gameSystemReport(const std::string& loginId, int lv, int level, int gold, const TextMap& itemList,
                                   const std::string& goldLog, const std::string& toolLog,
                                   ReportUserDataCallback callFun) {
    QueueReport("report", std::move(callFun));
    Api().gameSystemReport(loginId, lv, level, gold, itemList, goldLog, toolLog);
}

void CoreManager::gameSystemReport(const std::string& loginId, int lv, int level, int gold, const std::string& itemList,
                                   const std::string& goldLog, const std::string& toolLog,
                                   ReportUserDataCallback callFun) {
    QueueReport("report", std::move(callFun));
    Api().gameSystemReport(loginId, lv, level, gold, itemList, goldLog, toolLog);
}

void CoreManager::gameSystemBind(const std::string& loginId, const std::string& accountId,
                                 const std::string& verifyCode, const std::string& accountHead,
                                 const std::string& accountName, int accountType, ReportUserDataCallback callFun) {
    QueueReport("bind", std::move(callFun));
    Api().gameSystemBind(loginId, accountId, verifyCode, accountHead, accountName, accountType);
}

void CoreManager::gameSystemInviteShare(ReportUserDataCallback callFun) {
    QueueReport("inviteShare", std::move(callFun));
    Api().gameSystemInviteShare();
}

void CoreManager::gameSystemInviteAward(ReportUserDataCallback callFun) {
    QueueReport("inviteAward", std::move(callFun));
    Api().gameSystemInviteAward();
}

void CoreManager::gameSystemGiftPanel(ReportUserDataCallback callFun) {
    QueueReport("giftPanel", std::move(callFun));
    Api().gameSystemGiftPanel();
}

void CoreManager::gameSystemGiftShare(ReportUserDataCallback callFun) {
    QueueReport("giftShare", std::move(callFun));
    Api().gameSystemGiftShare();
}

void CoreManager::gameSystemGiftEnter(ReportUserDataCallback callFun) {
    QueueReport("giftEnter", std::move(callFun));
    Api().gameSystemGiftEnter();
}

void CoreManager::gameSystemGiftAward(ReportUserDataCallback callFun) {
    QueueReport("giftAward", std::move(callFun));
    Api().gameSystemGiftAward();
}

void CoreManager::gameSystemUpdateWxInfo(ReportUserDataCallback callFun) {
    QueueReport("updateWxInfo", std::move(callFun));
    Api().gameSystemUpdateWxInfo();
}

void CoreManager::gameSystemGetRankConfig(ReportUserDataCallback callFun) {
    QueueReport("rankConfig", std::move(callFun));
    Api().gameSystemGetRankConfig();
}

void CoreManager::gameSystemUpdateRankScore(ReportUserDataCallback callFun) {
    QueueReport("rankUpScore", std::move(callFun));
    Api().gameSystemUpdateRankScore();
}

void CoreManager::gameSystemGetRankList(ReportUserDataCallback callFun) {
    QueueReport("rankList", std::move(callFun));
    Api().gameSystemGetRankList();
}

void CoreManager::gameSystemLockLogin(ReportUserDataCallback callFun) {
    QueueReport("lock", std::move(callFun));
    Api().gameSystemLockLogin();
}

void CoreManager::gameSystemGetServerTime(ReportUserDataCallback callFun) {
    QueueReport("getTime", std::move(callFun));
    Api().gameSystemGetServerTime();
}

void CoreManager::gameSystemFlushAesKey(ReportUserDataCallback callFun) {
    QueueReport("aes", std::move(callFun));
    Api().gameSystemFlushAesKey();
}

// The mail, black and notice requests use the same map of report callbacks as the gameSystem
// methods, each under its own action.
void CoreManager::GetMailConfig(const std::string& userId, ReportUserDataCallback callFun) {
    QueueReport("mail", std::move(callFun));
    Api().GetMailConfig(userId);
}

void CoreManager::GetBlackConfig(const std::string& userId, ReportUserDataCallback callFun) {
    QueueReport("black", std::move(callFun));
    Api().GetBlackConfig(userId);
}

void CoreManager::GetLoginNoticeConfig(ReportUserDataCallback callFun) {
    QueueReport("loginNotice", std::move(callFun));
    Api().GetLoginNoticeConfig();
}

void CoreManager::GetGameNoticeConfig(ReportUserDataCallback callFun) {
    QueueReport("gameNotice", std::move(callFun));
    Api().GetGameNoticeConfig();
}

// Keeps its callback in a single slot, whereas gameSystemGetServerTime queues under "getTime".
// Overlapping calls here leave only the newest callback.
void CoreManager::GetServerTime(TextCallback callFun) {
    dataCallFun = std::move(callFun);
    Api().GetServerTime();
}

void CoreManager::OpenWebGLGame(const std::string& url, OpenWebGLGameCallback callFun) {
    openWebGLGameCallback = std::move(callFun);
    Api().OpenWebGLGame(url);
}

// Sends the permissions as one string joined by '#': {"A", "B"} becomes "A#B", and an empty list
// becomes an empty string that is still sent. A name must not contain '#' itself, since the joined
// text could not be split back correctly.
void CoreManager::RequestPermission(const std::vector<std::string>& per, PermissionCallback func) {
    std::string joined;
    for (size_t i = 0; i < per.size(); ++i) {
        if (i) joined += '#';
        joined += per[i];
    }
    Log(kTag, "CoreManager RequestPermission per = " + joined);
    // One slot for the whole batch, not one per permission; a second request before the answer
    // replaces it.
    requestPermissionCallBack = std::move(func);
    Api().RequestPermission(joined);
}

void CoreManager::OpenQuestionnaire(const std::string& url, BoolCallback callFun) {
    _surveyCallback = std::move(callFun);
    Api().OpenQuestionnaire(url);
}

void CoreManager::GetAccountLevel(AccountLevelCallback callFun) {
    _accountLevelCallBack = std::move(callFun);
    Api().GetAccountLevel();
}

// Has a slot separate from GetAccountLevel, so asking for the level and the info together does not
// overwrite either callback.
void CoreManager::GetAccountInfo(AccountInfoCallback callFun) {
    _accountInfoCallBack = std::move(callFun);
    Api().GetAccountInfo();
}

void CoreManager::PushSubscribe(int pushId, const PushBody& pushBody, const PushPolicy& pushPolicy,
                                PushCallback callBack) {
    Log(kTag, fmt::format("PushSubscribe pushId = {}", pushId));
    // A second subscription while one waits joins it: the one answer reaches both.
    _pushCallBack["subscribe"].push_back(std::move(callBack));
    // Each record is first written as JSON and then escaped as a whole. The escape has to come
    // last because it works on the finished text, and the layer receives the escaped form.
    const std::string body = PayloadText::EscapedForJson(RecordJson::Text(pushBody));
    const std::string policy = PayloadText::EscapedForJson(RecordJson::Text(pushPolicy));
    Log(kTag, "PushSubscribe body = " + body);
    Log(kTag, "PushSubscribe policy = " + policy);
    // The id travels as decimal text, so 7 is sent as "7".
    Api().PushSubscribe(std::to_string(pushId), body, policy);
}

// The id is not part of the key: cancels of different pushes wait together under "cancel", apart
// from the ones under "subscribe".
void CoreManager::PushCancel(int pushId, PushCallback callBack) {
    _pushCallBack["cancel"].push_back(std::move(callBack));
    Log(kTag, fmt::format("PushCancel pushId = {}", pushId));
    Api().PushCancel(std::to_string(pushId));
}

// A single slot without the key, so asking for a second key before the first answer leaves only
// the second callback.
void CoreManager::UlviraGetAbConfig(const std::string& key, TextCallback callFun) {
    _ulviraCallback = std::move(callFun);
    Api().UlviraGetAbConfig(key);
}

// The callback is in place before the layer is told, so an answer given straight away is not
// missed.
void CoreManager::UlviraSetInitCallback(UlviraInitCallBackInterface callFun) {
    _initCallback = std::move(callFun);
    Api().UlviraSetInitCallback();
}

// Callbacks are grouped by destination path, which keeps uploads to different paths apart; several
// to the same path line up in call order. An upload without a callback is still sent but adds no
// entry.
void CoreManager::UpLoadFile(const std::string& dstPath, const std::string& srcFile, UpLoadFileCallback callFun) {
    if (callFun) _upLoadFileCallback[dstPath].push_back(std::move(callFun));
    Api().UpLoadFile(dstPath, srcFile);
}

// Stores the callback without calling down; a later one replaces it.
void CoreManager::SetBoxCallBack(BoxCallBack callFun) {
    _boxCallBack = std::move(callFun);
}

// ---- Operations with logic of their own ----

std::string CoreManager::GetRedPacketSwitch() {
    // Returns the switch as the layer's text, not as a flag, so the caller has to interpret it.
    return GetCustomSwitch("redpacket");
}

bool CoreManager::openDeepLink(const std::string& openUrl) {
    // The layer answers with a number, and only exactly 1 counts as success; 0, 2 or -1 all give
    // false.
    return Api().openDeepLink(openUrl) == 1;
}

bool CoreManager::openZfbDp() {
    return Api().openZfbDp() == 1;
}

SurveyResState CoreManager::getQuestionResState() {
    // The cast does no range check, so the layer's numbers and the values of SurveyResState have
    // to be kept in step. getSurveyResState relies on the same enum.
    return static_cast<SurveyResState>(Api().getQuestionResState());
}

SurveyResState CoreManager::getSurveyResState() {
    return static_cast<SurveyResState>(Api().getSurveyResState());
}

// Looks up root / channel name / key in the bundled XML. With channel "x" and key "ad",
// <root><x><ad>on</ad></x></root> gives "on". The file is fetched and parsed again on each call,
// and a missing file, channel or key gives an empty string, which a caller cannot tell from an
// empty element.
std::string CoreManager::getGameConfigXmlByKey(const std::string& key) {
    const std::string text = getAssetsFileData("GameConfig.xml");
    // Handled before parsing so that a package without the file does not log a parse error.
    if (text.empty()) return "";
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        // A broken file switches its features off rather than failing every caller.
        Log(kTag, fmt::format("GameConfig.xml cannot be read ({} at byte {}); no value for {}", parsed.description(),
                              parsed.offset, key));
        return "";
    }
    // If the document has no root element, child() returns a null node whose children are an empty
    // range, so the loop is skipped and the result is empty.
    for (pugi::xml_node channel : document.child("root").children()) {
        // The name has to match the channel exactly, including case; IsOverSea lower-cases it
        // first, but this lookup does not.
        if (channel.type() != pugi::node_element || channel.name() != GetChannel()) continue;
        for (pugi::xml_node item : channel.children()) {
            // The first matching element wins. If a block with the right channel name lacks the
            // key, the search goes on to later blocks of the same name.
            if (item.type() == pugi::node_element && item.name() == key) return InnerText(item);
        }
    }
    return "";
}

// Turns the launch text into key and value pairs, trying JSON first and an older unquoted form
// second. Text that fits neither yields whatever pairs can be split out, possibly none.
TextMap CoreManager::GetLaunchOption() {
    const std::string text = Api().GetLaunchOption();
    Log(kTag, "GetLaunchOption option 1: " + text);
    TextMap options;
    // The shortest text that gets past this has five characters, such as {a:1}.
    if (text.size() <= 4) return options;
    try {
        auto node = Orvane::Libs::JSON::JSONNode::Parse(text);
        // Valid JSON that is not an object, an array for example, does not return here but goes on
        // to the older form.
        if (node->IsObject()) {
            for (const std::string& name : node->Keys()) options.insert_or_assign(name, (*node)[name].Stringified());
            return options;
        }
    } catch (const Orvane::Libs::JSON::JSONParseError&) {
        // Not JSON: the older "{a:1,b:2}" form below.
    }
    // Quotes are removed everywhere, not just at the ends, so {"a":1,b:2} and {a:1,b:2} read the
    // same from here on.
    std::string plain;
    for (char c : text) {
        if (c != '"') plain += c;
    }
    Log(kTag, "GetLaunchOption option 2: " + plain);
    // Removing quotes can shrink the text below two characters. Without this check size() - 2
    // would wrap around to a huge unsigned value, and substr(1) on an empty view would throw.
    if (plain.size() < 2) return options;
    // Drops the first and last character, whatever they are, and splits the rest: {a:1,b:2}
    // becomes a:1,b:2 and then the pieces a:1 and b:2. A comma inside a value also splits it.
    for (const std::string& piece : PayloadText::Split(std::string_view(plain).substr(1, plain.size() - 2), ',')) {
        // Only the first colon separates, so u:x:y gives key u with value x:y. A piece without a
        // colon is skipped, and a repeated key keeps its last value. Spaces are not trimmed here.
        const size_t colon = piece.find(':');
        if (colon == std::string::npos) continue;
        options.insert_or_assign(piece.substr(0, colon), piece.substr(colon + 1));
    }
    return options;
}

bool CoreManager::IsOverSea() {
    // Lower-cased so that the comparisons below ignore the case in which the channel is spelled.
    const std::string channel = platform::AsciiLower(GetChannel());
    // This channel depends on the country: "US" or an empty country gives true, while "CN" falls
    // through to the test below, which it fails. A channel containing "google" is overseas
    // whatever the country.
    if (channel == "appleoversea" && GetCountry() != "CN") return true;
    return channel.find("google") != std::string::npos;
}

SafeArea CoreManager::GetScreenSafeRect() {
    const std::string text = Api().GetScreenSafeRect();
    // Empty text is answered with a default SafeArea, since there is nothing for the parser to
    // read.
    if (text.empty()) return SafeArea{};
    return RecordJson::Parse<SafeArea>(text, "SafeArea");
}

// Tells whether the rectangle lies completely inside the safe area. Touching an edge still counts
// as inside. The area is requested and parsed anew on each call, which matters if this runs every
// frame.
bool CoreManager::SafeAreaCheck(const platform::RectTransform& rect) {
    const NativeRect native = ConvertNativeParam(rect);
    const SafeArea area = GetScreenSafeRect();
    // Scales from the native window's units to screen pixels, separately for each axis. Converting
    // the screen size to float first keeps the fraction in the division.
    const float sx = static_cast<float>(platform::Screen::Width()) / native.winWidth;
    const float sy = static_cast<float>(platform::Screen::Height()) / native.winHeight;
    // x and y are the centre, so half the size is taken off and added on. With a 1080 pixel screen
    // and winWidth 540, sx is 2; x 100 and width 40 then span 160 to 240. Vertically, top is the
    // smaller bound and bottom the larger, so y grows downwards.
    return area.left <= sx * native.x - sx * native.width * 0.5f &&
           sx * native.x + sx * native.width * 0.5f <= area.right &&
           sy * native.y - sy * native.height * 0.5f >= area.top &&
           sy * native.y + sy * native.height * 0.5f <= area.bottom;
}

UpdateInfo CoreManager::GetUpdateInfo() {
    const std::string text = Api().getUpdateInfo();
    Log(kTag, "ApkUpdate coremanager info = " + text);
    // Text made only of whitespace counts as no info and gives a default UpdateInfo instead of
    // going to the parser.
    UpdateInfo info =
        PayloadText::Trim(text).empty() ? UpdateInfo{} : RecordJson::Parse<UpdateInfo>(text, "UpdateInfo");
    Log(kTag, "ApkUpdate UpdateInfo info = " + info.server);
    return info;
}

platform::Canvas* CoreManager::FindRootCanvas(const platform::RectTransform& rect) {
    return NativeRect::FindRootCanvas(rect);
}

// Supplies the rectangle's centre, size and window size that SafeAreaCheck works with.
NativeRect CoreManager::ConvertNativeParam(const platform::RectTransform& rect) {
    return NativeRect::Convert(rect, kTag);
}

}  // namespace Zq
