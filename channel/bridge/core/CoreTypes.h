/*
 * Fixes the numbers and function signatures through which answers get back to callers. Several
 * callback names are aliases of the same std::function type, such as SurveyCallback and
 * QuestionCallback, so the compiler accepts one in place of the other and only the name tells them
 * apart. Texts, lists and records arrive by const reference; a handler that needs them after it
 * returns should copy them.
 */
#pragma once
// The enumerations and callback kinds of CoreManager's operations and messages.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "channel/bridge/core/CoreRecords.h"
#include "platform/json/JSON.h"

namespace Zq {

// Redeem-code results. A code the channel layer adds later passes through as its number.
enum class CDKeyState {
    // The numbers resemble HTTP statuses but follow their own list: 404 is NetError, while UnExist
    // is 408. Because unlisted codes can arrive, for example 409, a switch over this type needs a
    // default branch.
    Success = 200,
    ParamError = 401,
    UnOperate = 402,
    Invalid = 403,
    NetError = 404,
    Used = 405,
    UnUse = 406,
    Repeat = 407,
    UnExist = 408,
    Busy = 505,
};

// The points call types.
enum class CallBackType {
    Notice = 0,
    Points = 1,
    Report = 2,
    ProductData = 3,
    OrderData = 4,
    LostOrderData = 5,
    UpdateOrderState = 6
};
enum class SurveyResState { UnLoad = 0, Loading = 1, Loaded = 2, LoadFail = 3 };
// Close is 0, so a value-initialised OpenState reads as Close and not as a failure.
enum class OpenState { Close = 0, Success = 1, Fail = 2 };
// Numbering starts at 1, so a value-initialised 0 matches none of these events.
enum class BoxEventType {
    BoxClick = 1,
    BoxShow = 2,
    BoxClose = 3,
    BoxReward = 4,
    BoxProgress = 5,
    BoxProgressFinish = 6,
    BoxAdShow = 7
};
// Account kinds of the account operations, passed as their number.
enum class AccountType { Travel = 0, WeChat = 1, QQ = 2, Email = 3, Phone = 4, Mini = 5 };

using GameConfigCallback = std::function<void(bool result)>;
using IntegralReportCallback =
    std::function<void(int code, const std::string& msg, const std::vector<OrdertListItem>& ordertList)>;
using MobliePointsCallback = std::function<void(const std::vector<OrdertListItem>& ordertList)>;
using IntegralCallback = std::function<void(const std::string& result)>;
using IntegralV2Callback = IntegralCallback;
using IntegralOutOrderIdCallback = IntegralCallback;
using QuestionCallback = std::function<void(bool isSuc, const std::string& info)>;
using SurveyCallback = QuestionCallback;
using ApkUpdateCallback = std::function<void(const UpdateInfo& updateInfo)>;
using ReportUserDataCallback = std::function<void(bool ret, const std::string& result)>;
using UpLoadFileCallback = ReportUserDataCallback;
using OpenWebGLGameCallback = std::function<void(OpenState state, const std::string& info)>;
// Ids missing from the answer come as nothing.
using UlviraInitCallBackInterface = std::function<void(
    bool ret, const std::optional<std::string>& deviceID, const std::optional<std::string>& installID,
    const std::optional<std::string>& ssID, const std::optional<std::string>& uuID)>;
using BoxCallBack = std::function<void(BoxEventType boxEvent, const std::string& info)>;
using CDKeyCallback = std::function<void(CDKeyState state, const std::string& key, const std::string& msg)>;
using PermissionCallback = std::function<void(bool ok, const Permission& permission)>;
using AccountLevelCallback = std::function<void(bool ok, const std::string& level)>;
using AccountInfoCallback = std::function<void(bool ok, const Orvane::Libs::JSON::JSONNodePtr& info)>;
using PushCallback = std::function<void(int code, const std::string& msg)>;
using TextCallback = std::function<void(const std::string& text)>;
using BoolCallback = std::function<void(bool value)>;

}  // namespace Zq
