#include "channel/features/ServerManager.h"

#include <fmt/format.h>

#include <chrono>
#include <exception>
#include <memory>
#include <utility>

#include "channel/bridge/core/CoreManager.h"
#include "core/web/PendingResponse.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Md5.h"
#include "platform/device/DeviceClock.h"
#include "platform/log/Log.h"
#include "platform/loop/RunState.h"
#include "platform/net/HttpResponse.h"
#include "platform/reflect/Reflect.h"
#include "platform/text/Ascii.h"

namespace uvo {
namespace {

using Orvane::Libs::JSON::JSONNode;

std::optional<RewardServerSettings>& ServerOverride() {
    static std::optional<RewardServerSettings> held;
    return held;
}

void AppendEscaped(std::string& out, const std::string& value) {
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += fmt::format("\\u{:04x}", byte);
        } else {
            out += c;
        }
    }
}

// The reply's "error" when it is an integer; nothing otherwise (missing, a text, a fraction).
std::optional<int> IntegerError(const JSONNode& reply) {
    const JSONNode& error = reply["error"];
    if (!error.IsNumber()) return std::nullopt;
    const double value = error.AsDouble();
    if (value != static_cast<double>(static_cast<int>(value))) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

void ServerManager::JsonWriter::operator()(const char* name, const std::string& value) {
    text += '"';
    text += name;
    text += "\":\"";
    AppendEscaped(text, value);
    text += "\",";
}

void ServerManager::JsonWriter::operator()(const char* name, int value) {
    text += fmt::format("\"{}\":{},", name, value);
}

void ServerManager::Reflect(platform::TypeBuilder<ServerManager>& /*type*/) {}

void ServerManager::SetServer(std::string address, std::string signingKey) {
    if (address.empty() && signingKey.empty()) {
        ServerOverride().reset();
        return;
    }
    RewardServerSettings settings = RewardServerSettings::Shared();
    settings.ServerAddress = std::move(address);
    settings.SigningKey = std::move(signingKey);
    ServerOverride() = std::move(settings);
}

void ServerManager::SetSettings(std::optional<RewardServerSettings> settings) {
    ServerOverride() = std::move(settings);
}

RewardServerSettings ServerManager::Settings() {
    if (const auto& given = ServerOverride()) return *given;
    return RewardServerSettings::Shared();
}

void ServerManager::Init() {
    Singleton::Init();
    Zq::CoreManager& core = Zq::CoreManager::Instance();
    _uniRewardRequestType.appid = _uniCheckRequestType.appid = core.GetAppid();
    _uniRewardRequestType.pid = _uniCheckRequestType.pid = core.GetPrjid();
    _uniRewardRequestType.lsn = _uniCheckRequestType.lsn = core.GetLsn();
    _uniRewardRequestType.imei = _uniCheckRequestType.imei = core.GetImei();
}

std::string ServerManager::GetTimeStamp() {
    const platform::DeviceClock::LocalTime local = platform::DeviceClock::Current().LocalNow();
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(local.time_since_epoch()).count();
    return std::to_string(millis);
}

std::string ServerManager::Md5Sum(const std::string& value) {
    std::string hex = platform::Md5::Hex(value);
    for (char& c : hex) {
        if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    }
    return hex;
}

std::string ServerManager::Base64Encode(const std::string& str) {
    return platform::Base64::Encode(str);
}

std::string ServerManager::Sign(const std::string& appid, const std::string& pid, const std::string& lsn,
                                const std::string& imei, std::optional<int> boundsType, const std::string& timestamp,
                                const std::string& key) {
    std::string joined = appid + pid + lsn + imei;
    if (boundsType) joined += std::to_string(*boundsType);
    joined += timestamp + key;
    return platform::AsciiLower(Md5Sum(platform::AsciiLower(joined)));
}

void ServerManager::PostRewardRequest(int boundsType, RewardCallback rewardCallBack) {
    const RewardServerSettings settings = Settings();
    RewardRequestType request = _uniRewardRequestType;
    request.boundsType = boundsType;
    request.timestamp = GetTimeStamp();
    request.sign =
        Sign(request.appid, request.pid, request.lsn, request.imei, boundsType, request.timestamp, settings.SigningKey);
    Post(kRewardRoute, EncryptedInfoFlow(request),
         [rewardCallBack = std::move(rewardCallBack)](const JSONNode& reply, int error) {
             RewardRequestResponse response{error, reply["msg"].Value()};
             if (rewardCallBack) rewardCallBack(response.error == 0, response.msg);
         });
}

void ServerManager::PostCheckRequest(CheckCallback checkCallBack, LogCallback successCallBack) {
    const RewardServerSettings settings = Settings();
    CheckRequestType request = _uniCheckRequestType;
    request.timestamp = GetTimeStamp();
    request.sign = Sign(request.appid, request.pid, request.lsn, request.imei, std::nullopt, request.timestamp,
                        settings.SigningKey);
    Post(kCheckRoute, EncryptedInfoFlow(request),
         [checkCallBack = std::move(checkCallBack), successCallBack = std::move(successCallBack)](const JSONNode& reply,
                                                                                                  int error) {
             CheckRequestResponse response;
             response.error = error;
             response.msg = reply["msg"].Value();
             const JSONNode& entries = reply["data"]["boundsLog"];
             for (int i = 0; i < entries.Count(); ++i) {
                 response.data.boundsLog.push_back({entries[i]["dt"].Value(), entries[i]["desc"].Value()});
             }
             response.data.sign = reply["data"]["sign"].Value();
             if (response.error != 0) {
                 if (checkCallBack) checkCallBack(false, response.msg);
                 return;
             }
             if (checkCallBack) checkCallBack(true, "");
             if (successCallBack) successCallBack(response.data.boundsLog);
         });
}

void ServerManager::Post(const char* route, std::string body, ReplyHandler handler) {
    const RewardServerSettings settings = Settings();
    if (settings.ServerAddress.empty() || settings.SigningKey.empty()) {
        platform::Log::Warningf("ServerManager: no reward server is configured; {} is not sent", route);
        return;
    }
    platform::HttpRequest request;
    request.method = platform::HttpMethod::Post;
    request.url = settings.ServerAddress + route;
    request.bodyKind = platform::HttpBodyKind::Raw;
    // The peer expects this type, although the body is Base64 text.
    request.contentType = "application/json";
    request.body.assign(body.begin(), body.end());
    request.timeoutMs = settings.TimeoutMs > 0 ? settings.TimeoutMs : kTimeoutMs;
    StartRoutine(Exchange(route, std::move(request), std::move(handler)));
}

platform::Routine ServerManager::Exchange(std::string route, platform::HttpRequest request, ReplyHandler handler) {
    // The answer may arrive after this routine was stopped with its object; the pending response outlives it, and
    // the callbacks, which belong to the routine, never run then.
    const Orvane::Tools::Web::PendingResponse pending(std::move(request));
    const platform::WaitUntil arrived = pending.Arrived();
    co_await arrived;
    HandleReply(route, pending.Response(), handler);
}

void ServerManager::HandleReply(const std::string& route, const platform::HttpResponse& response,
                                const ReplyHandler& handler) {
    if (response.IsError()) {
        platform::Log::Warningf("ServerManager: {} failed: {}", route, response.error);
        return;
    }
    Orvane::Libs::JSON::JSONNodePtr reply;
    try {
        reply = JSONNode::Parse(response.Text());
    } catch (const std::exception&) {
        reply = nullptr;
    }
    if (!reply || !reply->IsObject()) {
        platform::Log::Warningf("ServerManager: {} failed: the reply is not a JSON object", route);
        return;
    }
    const std::optional<int> error = IntegerError(*reply);
    if (!error) {
        platform::Log::Warningf("ServerManager: {} failed: the reply has no integer \"error\"", route);
        return;
    }
    handler(*reply, *error);
}

}  // namespace uvo

SKYDASH_REGISTER_COMPONENT(uvo::ServerManager);
