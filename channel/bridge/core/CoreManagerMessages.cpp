// CoreManager's side of the channel layer's answers: each message parsed into its record and handed to the
// callback its operation left.
#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "channel/bridge/PayloadText.h"
#include "channel/bridge/RecordJson.h"
#include "channel/bridge/core/CoreManager.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"

namespace Zq {
namespace {

// The parts a message needs, or an error naming the message (never its payload).
std::vector<std::string> Parts(const std::string& payload, size_t count, const char* message) {
    std::vector<std::string> parts = PayloadText::Split(payload, '#', count);
    // Callers index the result up to count - 1 without checking again, so this check is what makes
    // those reads valid. Because it throws before a caller touches its callback slot, a short
    // message leaves the callback waiting.
    if (parts.size() < count) {
        throw std::invalid_argument(fmt::format("{} needs {} '#'-joined parts, got {}", message, count, parts.size()));
    }
    return parts;
}

// Runs a callback that may have been left empty.
template <class F, class... Args>
void Invoke(const F& callback, Args&&... args) {
    // TakeOldest returns an empty callback when nothing waits under an action, and a cleared slot
    // is empty too; this test turns such an answer into a no-op.
    if (callback) callback(std::forward<Args>(args)...);
}

// Translates the six short codes through the table and parses the result as a number: "1" becomes
// "200" and so state 200. A code outside the table is parsed as it stands, so "406" stays 406. The
// cast has no range check, so the state can hold a number that has no enumerator.
CDKeyState MapCDKeyCode(const std::string& code) {
    static const std::pair<const char*, const char*> kCodes[] = {
        {"-1", "406"}, {"0", "408"}, {"1", "200"}, {"2", "407"}, {"3", "401"}, {"4", "404"},
    };
    std::string mapped = code;
    for (const auto& [from, to] : kCodes) {
        // Compares against the received code, not the mapped one, so a value that has been
        // translated is not translated a second time.
        if (code == from) mapped = to;
    }
    return static_cast<CDKeyState>(PayloadText::RequireInt(mapped, "CDKeyCallBack's code"));
}

// Accepts an event either by its exact, case-sensitive name or by its number. "BoxShow" is found
// in the table; "3" falls through to the numeric branch and is cast; "8" or an unknown word gives
// nullopt. The range is checked before the cast so that no other number becomes an event.
std::optional<BoxEventType> BoxEventOf(const std::string& text) {
    static const std::pair<const char*, BoxEventType> kNames[] = {
        {"BoxClick", BoxEventType::BoxClick},       {"BoxShow", BoxEventType::BoxShow},
        {"BoxClose", BoxEventType::BoxClose},       {"BoxReward", BoxEventType::BoxReward},
        {"BoxProgress", BoxEventType::BoxProgress}, {"BoxProgressFinish", BoxEventType::BoxProgressFinish},
        {"BoxAdShow", BoxEventType::BoxAdShow},
    };
    for (const auto& [name, value] : kNames) {
        if (text == name) return value;
    }
    std::optional<int32_t> number = PayloadText::ParseInt(text);
    if (number && *number >= 1 && *number <= 7) return static_cast<BoxEventType>(*number);
    return std::nullopt;
}

// The rule of the question and survey answers ("<action>#<info>"): a closing succeeds unless its info is "0", the
// other actions when their info holds more than one character.
bool AnswerSucceeded(const std::vector<std::string>& parts) {
    // With "close" and "1" the answer is a success, with "close" and "0" a failure. For another
    // action an info of "[]" has two characters and succeeds, while "1" or an empty info fails.
    // Both parts must exist, which the callers ensure through Parts.
    return parts[0] == "close" ? parts[1] != "0" : parts[1].size() > 1;
}

}  // namespace

template <class F>
F CoreManager::TakeOldest(Queues<F>& queues, const std::string& action) {
    auto queue = queues.find(action);
    // An emptied queue stays in the map under its action, so finding the key does not yet mean
    // that a callback waits; front() on an empty deque would be undefined.
    if (queue == queues.end() || queue->second.empty()) return nullptr;
    F oldest = std::move(queue->second.front());
    // The callback leaves the queue before its caller runs it, so it can queue a new request for
    // the same action without being mistaken for that request's answer.
    queue->second.pop_front();
    return oldest;
}

void CoreManager::GetGameConfigCallBack(const std::string& payload) {
    // The list is swapped for an empty one before the loop. A callback that asks for the
    // configuration again is added to the new list and waits for the next answer, instead of
    // growing the vector being walked.
    const std::vector<GameConfigCallback> callbacks = std::exchange(getGameConfigCallFun, {});
    for (const GameConfigCallback& callback : callbacks) {
        // Each caller gets its answer, whatever another one does with its own.
        try {
            // Only the exact text "0" means success; an empty payload counts as failure.
            callback(payload == "0");
        } catch (const std::exception& error) {
            platform::Log::Errorf("CoreManager GetGameConfigCallBack: {}", error.what());
        }
    }
}

void CoreManager::CDKeyCallBack(const std::string& payload) {
    // A redeem code is worth its reward to whoever holds it: the log shows only its end.
    const size_t keyEnd = std::min(payload.find('#'), payload.size());
    // Without a '#', find gives npos and the minimum clamps it to the payload's size, so the whole
    // text is masked as a key and the tail is empty. For "ABCDEF#1#x" keyEnd is 6: "ABCDEF" goes
    // through Mask and "#1#x" is logged as received.
    Log(kTag,
        fmt::format("CoreManager CDKey param = {}{}", PayloadText::Mask(std::string_view(payload).substr(0, keyEnd)),
                    std::string_view(payload).substr(keyEnd)));
    // With nobody waiting the message is dropped before it is parsed, so a malformed one raises no
    // error here.
    if (!cdKeyCallFun) return;
    std::vector<std::string> parts = Parts(payload, 3, "CDKeyCallBack");
    Log(kTag, "CoreManager CDKey before code = " + parts[1]);
    // Mapped while the callback is still in its slot: a code that is not a number fails here and
    // the caller keeps waiting.
    const CDKeyState state = MapCDKeyCode(parts[1]);
    Log(kTag, fmt::format("CoreManager CDKey after code = {}", static_cast<int>(state)));
    CDKeyCallback callback = std::move(cdKeyCallFun);
    // A moved-from std::function has no specified state, so the slot is emptied explicitly. This
    // comes before the call so that a callback which redeems another code can store its successor
    // without having it wiped. The other single slots in this file follow the same order.
    cdKeyCallFun = nullptr;
    callback(state, parts[0], parts[2]);
}

// Routes an answer of the form "<type>#<info>" by its number. Report, points and notice answers
// each go to their own single slot; other numbers go to the queues in dicFunc. For the three slot
// types an empty info is ignored and the callback keeps waiting, whereas a queued callback also
// receives an empty info.
void CoreManager::GetIntegralDataCallBack(const std::string& payload) {
    std::vector<std::string> parts = Parts(payload, 2, "GetIntegralDataCallBack");
    const std::string& callType = parts[0];
    const std::string& info = parts[1];
    Log(kTag, "Integral callType = " + callType);
    Log(kTag, "Integral info = " + info);
    std::optional<int32_t> type = PayloadText::ParseInt(callType);
    if (!type) return;
    if (*type == static_cast<int>(CallBackType::Report)) {
        if (info.empty() || !getIntegralReportCallFun) return;
        // Parsed before the slot is emptied, so unreadable JSON leaves the report callback
        // pending.
        const ReportInfo report = RecordJson::Parse<ReportInfo>(info, "ReportInfo");
        IntegralReportCallback callback = std::move(getIntegralReportCallFun);
        getIntegralReportCallFun = nullptr;
        // A report without a numeric result is a failure to its caller, not silence.
        const int ret = PayloadText::ParseInt(report.ret).value_or(-1);
        callback(ret, report.msg, _order ? _order->ordertList : std::vector<OrdertListItem>{});
    } else if (*type == static_cast<int>(CallBackType::Points)) {
        if (info.empty() || !getMobliePointsCallFun) return;
        // Replaces the stored order list, which later report answers hand to their callback and
        // ReportIntegralAll works from. It is updated only while a points callback is waiting;
        // otherwise the previous list stays.
        _order = RecordJson::Parse<Order>(info, "Order");
        MobliePointsCallback callback = std::move(getMobliePointsCallFun);
        getMobliePointsCallFun = nullptr;
        callback(_order->ordertList);
    } else if (*type == static_cast<int>(CallBackType::Notice)) {
        if (info.empty() || !getIntegralCallFun) return;
        IntegralCallback callback = std::move(getIntegralCallFun);
        getIntegralCallFun = nullptr;
        callback(info);
    } else {
        // The key is rebuilt from the parsed number, so type 4 looks up "4", the form under which
        // the queues by call type are kept.
        Invoke(TakeOldest(dicFunc, std::to_string(*type)), info);
    }
}

void CoreManager::IntegralOutOrderIdCallBack(const std::string& payload) {
    // The slot is not cleared, since one callback serves the whole series of order ids.
    if (!payload.empty()) Invoke(integralOutOrderIdCallFun, payload);
}

void CoreManager::GetQuestionDataCallBack(const std::string& payload) {
    Log(kTag, "Question = " + payload);
    std::vector<std::string> parts = Parts(payload, 2, "GetQuestionDataCallBack");
    // The action selects the queue and the callback receives the verdict with the raw info, so
    // "close#0" reaches the oldest "close" callback as false and "0".
    Invoke(TakeOldest(dicQuestionFunc, parts[0]), AnswerSucceeded(parts), parts[1]);
}

void CoreManager::GetSurveyDataCallBack(const std::string& payload) {
    Log(kTag, "Survey = " + payload);
    std::vector<std::string> parts = Parts(payload, 2, "GetSurveyDataCallBack");
    Invoke(TakeOldest(dicSurveyFunc, parts[0]), AnswerSucceeded(parts), parts[1]);
}

void CoreManager::ApkUpdateCallBack(const std::string& payload) {
    Log(kTag, "CoreManager ApkUpdateCallBack info = " + payload);
    // A blank payload still answers the caller, with a default-constructed record. Parsing comes
    // before the slot is emptied, so a malformed record leaves the callback in place.
    const UpdateInfo info =
        PayloadText::Trim(payload).empty() ? UpdateInfo{} : RecordJson::Parse<UpdateInfo>(payload, "UpdateInfo");
    ApkUpdateCallback callback = std::move(apkUpdateCallback);
    apkUpdateCallback = nullptr;
    Invoke(callback, info);
}

void CoreManager::ReportUserDataCallBack(const std::string& payload) {
    // The JSON part can be login data or, for "aes", a key: only the action and the flag are logged.
    std::vector<std::string> parts = PayloadText::Split(payload, '#', 3);
    const std::string& action = parts[0];
    const std::string flag = parts.size() > 1 ? parts[1] : "";
    Log(kTag, "CoreManager GameParam ReportUserDataCallBack action = " + action + " flag = " + flag);
    if (parts.size() < 2) throw std::invalid_argument("ReportUserDataCallBack needs an action and a flag");
    const std::string json = parts.size() > 2 ? parts[2] : "";
    // Text that is not a JSON object is only noted in the log; it is still delivered below, so
    // callbacks must be ready for an empty or non-JSON string.
    if (!RecordJson::IsObject(json)) {
        platform::Log::Info("CoreManager GameParam ReportUserDataCallBack 返回的数据非json格式");
    }
    // Anything but the exact text "false" counts as success, an empty flag included.
    // "login#true#{}" hands true and "{}" to the oldest "login" callback.
    Invoke(TakeOldest(reportUserDataCallback, action), flag != "false", json);
}

void CoreManager::DataCallBack(const std::string& payload) {
    TextCallback callback = std::move(dataCallFun);
    dataCallFun = nullptr;
    Invoke(callback, payload);
}

void CoreManager::OnOpenWebGLGameCallBack(const std::string& payload) {
    Log(kTag, "CoreManager OnOpenWebGLGameCallBack info = " + payload);
    std::vector<std::string> parts = Parts(payload, 2, "OnOpenWebGLGameCallBack");
    const auto state = static_cast<OpenState>(PayloadText::RequireInt(parts[0], "OnOpenWebGLGameCallBack's state"));
    // The callback stays in its slot, so one opened game can report several states in turn.
    Invoke(openWebGLGameCallback, state, parts[1]);
}

void CoreManager::RequestPermissionsCallBack(const std::string& payload) {
    Log(kTag, "RequestPermissionsCallBack ret: " + payload);
    // An empty answer is ignored and the permission callback goes on waiting.
    if (payload.empty()) return;
    const Permission permission = RecordJson::Parse<Permission>(payload, "Permission");
    PermissionCallback callback = std::move(requestPermissionCallBack);
    requestPermissionCallBack = nullptr;
    // Status 0 is passed on as true, any other status as false; the full record goes along for the
    // details.
    Invoke(callback, permission.status == 0, permission);
}

void CoreManager::QuestionnaireCallBack(const std::string& payload) {
    Log(kTag, "QuestionnaireCallBack info = " + payload);
    BoolCallback callback = std::move(_surveyCallback);
    _surveyCallback = nullptr;
    Invoke(callback, payload == "true");
}

// Serves both the level and the info request, told apart by the payload's form: text with both
// braces is parsed and goes to the info callback, other text such as "3" goes to the level
// callback unchanged, and an empty payload reports failure to both.
void CoreManager::AccountLevelCallBack(const std::string& payload) {
    AccountLevelCallback level = std::move(_accountLevelCallBack);
    AccountInfoCallback info = std::move(_accountInfoCallBack);
    _accountLevelCallBack = nullptr;
    _accountInfoCallBack = nullptr;
    if (payload.empty()) {
        Invoke(level, false, std::string("-1"));
        // On failure the info callback receives a null node, so it must look at the flag before
        // using the document.
        Invoke(info, false, Orvane::Libs::JSON::JSONNodePtr());
    } else if (payload.find('{') != std::string::npos && payload.find('}') != std::string::npos) {
        Orvane::Libs::JSON::JSONNodePtr document;
        try {
            document = Orvane::Libs::JSON::JSONNode::Parse(payload);
        } catch (const Orvane::Libs::JSON::JSONParseError& error) {
            // Account details stay out of the log; the callbacks wait for a readable answer.
            _accountLevelCallBack = std::move(level);
            _accountInfoCallBack = std::move(info);
            throw std::invalid_argument(
                fmt::format("AccountLevelCallBack: not valid JSON (fault at byte {})", error.Offset()));
        }
        Invoke(info, true, document);
    } else {
        Invoke(level, true, payload);
    }
}

void CoreManager::PushCallBack(const std::string& payload) {
    platform::Log::Info("PushCallBack info = " + payload);
    std::vector<std::string> parts = Parts(payload, 3, "PushCallBack");
    // Required before the lookup, so a bad code fails while the callbacks are still registered.
    const int code = PayloadText::RequireInt(parts[1], "PushCallBack's code");
    auto waiting = _pushCallBack.find(parts[0]);
    if (waiting == _pushCallBack.end()) return;
    // The callbacks are moved out before erase, which invalidates the iterator, and the entry is
    // gone before any of them runs. A callback can therefore subscribe again under the same kind
    // without disturbing the loop.
    std::vector<PushCallback> callbacks = std::move(waiting->second);
    _pushCallBack.erase(waiting);
    for (const PushCallback& callback : callbacks) Invoke(callback, code, parts[2]);
}

void CoreManager::AbConfigCallBack(const std::string& payload) {
    platform::Log::Info("AbConfigCallBack abResult: " + payload);
    if (!_ulviraCallback) {
        platform::Log::Info("AbConfigCallBack _ulviraCallback == null 直接返回~");
        return;
    }
    // Called in place and not cleared, so later configuration answers reach the same callback.
    _ulviraCallback(payload);
}

void CoreManager::UlviraInitCallBack(const std::string& payload) {
    // The parts are device, install, session and user ids: the log says only how many came.
    std::vector<std::string> parts = PayloadText::Split(payload, '#');
    platform::Log::Info(fmt::format("UlviraInitCallBack ret: {} parts", parts.size()));
    if (!_initCallback) {
        platform::Log::Info("UlviraInitCallBack _initCallback == null 直接返回~");
        return;
    }
    UlviraInitCallBackInterface callback = std::move(_initCallback);
    _initCallback = nullptr;
    // Gives nullopt for a position that did not arrive instead of reading past the end. With two
    // parts the failure call gets the first two values and nullopt for the rest.
    auto part = [&parts](size_t i) { return i < parts.size() ? std::optional<std::string>(parts[i]) : std::nullopt; };
    // Parts beyond the fourth are ignored and the answer still counts as success.
    if (parts.size() >= 4) {
        platform::Log::Info("UlviraInitCallBack _initCallback 初始化成功");
        callback(true, part(0), part(1), part(2), part(3));
    } else {
        // One, two or three parts: a failure, with what came; the caller is answered either way.
        platform::Log::Info("UlviraInitCallBack _initCallback 初始化失败");
        callback(false, part(0), part(1), part(2), std::nullopt);
    }
}

void CoreManager::UploadFileCallBack(const std::string& payload) {
    platform::Log::Info("CoreManager UploadFileCallBack info = " + payload);
    std::vector<std::string> parts = Parts(payload, 2, "UploadFileCallBack");
    // The flag comes first and the path second, so the lookup uses parts[1]. The path must equal
    // the one given to UpLoadFile character for character; an upload started without a callback
    // finds no entry and ends here.
    auto waiting = _upLoadFileCallback.find(parts[1]);
    if (waiting == _upLoadFileCallback.end()) return;
    std::vector<UpLoadFileCallback> callbacks = std::move(waiting->second);
    _upLoadFileCallback.erase(waiting);
    for (const UpLoadFileCallback& callback : callbacks) Invoke(callback, parts[0] != "false", parts[1]);
}

void CoreManager::BoxRewardCallBack(const std::string& payload) {
    platform::Log::Info("CoreManager BoxRewardCallBack info = " + payload);
    std::vector<std::string> parts = Parts(payload, 2, "BoxRewardCallBack");
    std::optional<BoxEventType> event = BoxEventOf(parts[0]);
    // An unknown event is logged and dropped, and the held callback remains for the next one.
    if (!event) {
        platform::Log::Error("Invalid BoxEventType: " + parts[0]);
        return;
    }
    Invoke(_boxCallBack, *event, parts[1]);
}

// Here the channel layer asks and the game answers: the payload is ignored, and the active scene's
// name is read at this moment and sent back through setSceneName.
void CoreManager::GetSceneNameCallBack(const std::string&) {
    const std::string name = platform::SceneManager::Current().ActiveScene().Name();
    setSceneName(name);
    Log(kTag, "scene name = " + name);
}

}  // namespace Zq
