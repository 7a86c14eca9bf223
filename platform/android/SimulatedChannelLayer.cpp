/*
 * Turns bridge calls into records, answers and later messages. A call is recorded before it is
 * checked, so one that ends in an exception is recorded too. Channel and activity methods must
 * then fit the ChannelMethods tables before the profile answers them, while popup calls go to
 * _popups. Messages go through Send into _queue, and the frame hook runs DeliverDue, which hands
 * the due ones to MessageDispatcher. Only the queue and its order counter are guarded by
 * _queueMutex; the call and delivery records and the thread depth have no lock.
 */
#include "platform/android/SimulatedChannelLayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/android/ChannelMethods.h"
#include "platform/device/Device.h"
#include "platform/json/JSON.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

// A text argument, or "" for anything else.
std::string TextArg(const JavaArgs& args, size_t index) {
    return index < args.size() ? args[index].Text() : std::string();
}

// A missing key and a key with an empty value both give "", so a caller cannot tell them apart.
std::string Lookup(const OrderedMap<std::string, std::string>& map, const std::string& key) {
    auto found = map.find(key);
    return found == map.end() ? std::string() : found->second;
}

JavaValue DefaultOf(JavaType type) {
    switch (type) {
        case JavaType::Bool:
            return JavaValue::Bool(false);
        case JavaType::Int:
            return JavaValue::Int(0);
        // Text, Object and Void all fall back to Java null.
        default:
            return JavaValue::Null();
    }
}

// "{0}", "{1}"... replaced by the call's arguments; any other brace stays as it is, so JSON payloads need no escapes.
std::string FillPlaceholders(const std::string& payload, const JavaArgs& args) {
    std::string out;
    out.reserve(payload.size());
    for (size_t i = 0; i < payload.size(); ++i) {
        if (payload[i] == '{') {
            size_t close = payload.find('}', i);
            // "{}" is left out here because all_of is true for an empty range, and stoul would
            // then throw on the empty text. In {"id":"{0}"} the first brace pairs with the first
            // closing one, the text between is not a number, and the brace is copied; the inner
            // {0} is then found on its own, giving {"id":"7"} for the argument "7".
            if (close != std::string::npos && close > i + 1) {
                std::string_view digits(payload.data() + i + 1, close - i - 1);
                bool numeric = std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
                // At most three digits keep the index within 999, so stoul cannot overflow. A
                // longer number, or an index past the last argument, leaves the placeholder as it
                // stands.
                if (numeric && digits.size() < 4) {
                    size_t index = std::stoul(std::string(digits));
                    if (index < args.size()) {
                        out += args[index].PlainText();
                        // Jumps to the closing brace, and the loop's increment steps past it. The
                        // inserted argument is not scanned again, so braces inside it stay as they
                        // are.
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += payload[i];
    }
    return out;
}

// The end-of-advert description the managers read (ADParam's fields).
std::string AdvertEnd(const std::string& placement, int result) {
    auto param = Orvane::Libs::JSON::JSONObject::Make();
    param->Set("palatformName", Orvane::Libs::JSON::JSONNode::FromObject("simulated"));
    param->Set("adName", Orvane::Libs::JSON::JSONNode::FromObject(placement));
    param->Set("adResult", Orvane::Libs::JSON::JSONNode::FromObject(result));
    param->Set("code", Orvane::Libs::JSON::JSONNode::FromObject(result));
    param->Set("openType", Orvane::Libs::JSON::JSONNode::FromObject("video"));
    return param->ToString();
}

}  // namespace

SimulatedChannelLayer::SimulatedChannelLayer(Host& host, DeviceProfile profile)
    : _host(host), _profile(std::move(profile)) {
    // The device's timeout is set once, here; a later change to the profile's advertEndTimeout
    // does not reach the device.
    if (Device::HasCurrent()) Device::Current().SetAdvertEndTimeout(_profile.advertEndTimeout);
    // Added in the body, when all members are built, since the hook captures this and uses the
    // queue.
    _hook = _host.AddHook(
        FramePhase::Frame, [this] { DeliverDue(); }, "simulated channel layer");
}

SimulatedChannelLayer::~SimulatedChannelLayer() {
    // The hook captures this, so it has to go before the members do. The current bridge is cleared
    // only if it is still this layer, which leaves one installed since then in place.
    _host.RemoveHook(_hook);
    if (JavaBridge::Current() == this) JavaBridge::SetCurrent(nullptr);
}

JavaValue SimulatedChannelLayer::CallStatic(std::string_view className, std::string_view method, const JavaArgs& args,
                                            JavaType result) {
    Record({std::string(className), std::string(method), args, Now()});
    if (_popups.IsBridgeClass(className)) {
        // The depth tells the popup bridge whether the call came from inside RunOnUiThread. A
        // popup call returns Java null whatever result was asked for; its answer, if there is one,
        // comes later as a message.
        if (auto answer = _popups.Call(method, args, result, _uiThreadDepth > 0)) {
            Send(std::move(answer->message.objectName), std::move(answer->message.method),
                 std::move(answer->message.payload), answer->delay);
        }
        return JavaValue::Null();
    }
    if (className != kClassName) {
        throw JavaException(fmt::format("java.lang.ClassNotFoundException: {}", className));
    }
    const ChannelMethod* known = ChannelMethods::Find(method);
    if (!known || !known->Accepts(args)) {
        throw JavaException(fmt::format("java.lang.NoSuchMethodError: no static method {}.{} taking ({})", className,
                                        method, JavaArgsText(args)));
    }
    // A wrong result type counts as a missing method, as in Java, where the return type is part of
    // the signature a native caller looks up.
    if (known->result != result) {
        throw JavaException(fmt::format("java.lang.NoSuchMethodError: {}.{} returns {}, not {}", className, method,
                                        JavaTypeName(known->result), JavaTypeName(result)));
    }
    // The return value is settled before Act and the replies run. Act goes first, so its messages
    // come ahead of profile replies that fall due at the same time.
    JavaValue answer = Answer(method, args, result);
    Act(method, args);
    SendReplies(method, args);
    return answer;
}

JavaValue SimulatedChannelLayer::CallActivity(std::string_view method, const JavaArgs& args, JavaType result) {
    Record({std::string(kActivity), std::string(method), args, Now()});
    // The activity is checked before the method name, so without one even an unknown method gives
    // the NullPointerException.
    if (!_profile.activity) {
        throw JavaException(fmt::format("java.lang.NullPointerException: {} called on a null activity", method));
    }
    const ChannelMethod* known = ChannelMethods::FindActivity(method);
    if (!known || !known->Accepts(args) || known->result != result) {
        throw JavaException(
            fmt::format("java.lang.NoSuchMethodError: no activity method {} taking ({}) and returning {}", method,
                        JavaArgsText(args), JavaTypeName(result)));
    }
    JavaValue answer = Answer(method, args, result);
    SendReplies(method, args);
    return answer;
}

// The methods named here take their values from their own profile fields, so an entry for them in
// answers has no effect. For other methods such an entry is returned as it stands, without a check
// against the type, and the type's default is used only when there is none.
JavaValue SimulatedChannelLayer::Answer(std::string_view method, const JavaArgs& args, JavaType type) {
    if (method == "getChannel") return JavaValue(_profile.channel);
    if (method == "getCountry") return JavaValue(_profile.country);
    if (method == "getLanguage") return JavaValue(_profile.language);
    if (method == "getConfigValue") return JavaValue(Lookup(_profile.configValues, TextArg(args, 0)));
    if (method == "getConfigMiraboValue") return JavaValue(Lookup(_profile.miraboValues, TextArg(args, 0)));
    if (method == "getCustomSwitch") return JavaValue(Lookup(_profile.customSwitches, TextArg(args, 0)));
    if (method == "getAssetsFileData") return JavaValue(Lookup(_profile.assets, TextArg(args, 0)));
    if (method == "isAdReady") return JavaValue::Bool(_profile.Advert(TextArg(args, 0)).ready);
    auto answer = _profile.answers.find(std::string(method));
    if (answer != _profile.answers.end()) return answer->second;
    return DefaultOf(type);
}

void SimulatedChannelLayer::Act(std::string_view method, const JavaArgs& args) {
    if (method == "d") {
        Log::Debug(TextArg(args, 0) + ": " + TextArg(args, 1));
    } else if (method == "showToast") {
        Log::Info("toast: " + TextArg(args, 0));
    } else if (method == "applicationExit") {
        _host.Quit();
    } else if (method == "openAd") {
        const std::string placement = TextArg(args, 0);
        const AdvertPlacement& advert = _profile.Advert(placement);
        // Without an end the advert sends neither its start nor its end message; the profile's
        // replies to openAd still go out, since SendReplies runs separately.
        if (!advert.end) return;
        // For a ready placement "bonus" the payload is "true#bonus". The start is sent before the
        // end, so it arrives first even when the advert's delay is 0.
        Send("ADManager", "AdStart", (advert.ready ? "true#" : "false#") + placement, 0);
        // A placement that is not ready reports 2 whatever its own result says, after the same
        // delay.
        Send("ADManager", "VideoCallBack", AdvertEnd(placement, advert.ready ? advert.result : 2), advert.delay);
    } else if (method == "showMsgAD") {
        const std::string placement = TextArg(args, 0);
        const AdvertPlacement& advert = _profile.Advert(placement);
        if (!advert.end) return;
        Send("ADManager", "MsgCallBack", AdvertEnd(placement, advert.ready ? advert.result : 2), advert.delay);
    }
}

void SimulatedChannelLayer::SendReplies(std::string_view method, const JavaArgs& args) {
    auto replies = _profile.replies.find(std::string(method));
    if (replies == _profile.replies.end()) return;
    for (const ChannelReply& reply : replies->second) {
        Send(reply.to, reply.message, FillPlaceholders(reply.payload, args), reply.delay);
    }
}

void SimulatedChannelLayer::Send(std::string objectName, std::string method, std::string payload, double delaySeconds) {
    std::lock_guard lock(_queueMutex);
    // A negative delay counts as 0. The order number is taken under the lock, so no two messages
    // share one and ties in due time can be settled.
    _queue.push_back({{std::move(objectName), std::move(method), std::move(payload)},
                      Now() + std::max(0.0, delaySeconds),
                      _nextOrder++});
}

size_t SimulatedChannelLayer::PendingMessages() const {
    std::lock_guard lock(_queueMutex);
    return _queue.size();
}

void SimulatedChannelLayer::DeliverDue() {
    std::vector<Queued> due;
    {
        // The lock covers only the move out of the queue. A handler run below may call Send, which
        // takes the same mutex, so holding it during delivery would deadlock.
        std::lock_guard lock(_queueMutex);
        const double now = Now();
        auto split =
            std::stable_partition(_queue.begin(), _queue.end(), [now](const Queued& q) { return q.due > now; });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(_queue.end()));
        _queue.erase(split, _queue.end());
    }
    // Due time comes before sending order: a message sent at 10.0 with delay 0.5 and one sent at
    // 10.2 with delay 0 are both due in a frame at 10.6, and the second goes first.
    std::sort(due.begin(), due.end(),
              [](const Queued& a, const Queued& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    // Messages sent while these run wait for the next frame, so a reply loop cannot hold the frame.
    for (Queued& queued : due) {
        auto outcome = MessageDispatcher::Deliver(_host.Scenes(), queued.message);
        // The message is moved into the record only after Deliver has read it. Dropped and failed
        // messages are recorded as well, with their outcome.
        _deliveries.push_back({std::move(queued.message), outcome});
        if (_deliveries.size() > kMaxRecords) _deliveries.pop_front();
    }
}

// The work runs at once on the calling thread and is finished when this returns; only the depth
// marks it as user-interface work. This call itself is recorded before the depth rises, so an
// outermost one shows uiThread as false.
void SimulatedChannelLayer::RunOnUiThread(const std::function<void()>& work) {
    Record({std::string(kActivity), "runOnUiThread", {}, Now()});
    if (!_profile.activity) {
        throw JavaException("java.lang.NullPointerException: runOnUiThread called on a null activity");
    }
    // A count rather than a flag, so that when a nested call ends, the rest of the outer work
    // still counts as on the thread.
    ++_uiThreadDepth;
    try {
        work();
    } catch (...) {
        // The depth must also fall when the work throws, or later calls would be recorded as made
        // on that thread.
        --_uiThreadDepth;
        throw;
    }
    --_uiThreadDepth;
}

void SimulatedChannelLayer::Record(Call call) {
    // Set here for every record, so callers leave the field out.
    call.uiThread = _uiThreadDepth > 0;
    _calls.push_back(std::move(call));
    if (_calls.size() > kMaxRecords) _calls.pop_front();
}

// Goes by the method name alone, so calls of that name on different classes come back together,
// oldest first, as copies.
std::vector<SimulatedChannelLayer::Call> SimulatedChannelLayer::CallsTo(std::string_view method) const {
    std::vector<Call> found;
    for (const Call& call : _calls) {
        if (call.method == method) found.push_back(call);
    }
    return found;
}

std::optional<SimulatedChannelLayer::Call> SimulatedChannelLayer::LastCall(std::string_view method) const {
    for (auto it = _calls.rbegin(); it != _calls.rend(); ++it) {
        if (it->method == method) return *it;
    }
    return std::nullopt;
}

}  // namespace platform
