#include "channel/features/ServerManager.h"

#include <fmt/format.h>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "channel/bridge/core/CoreManager.h"
#include "core/web/PendingResponse.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Md5.h"
#include "platform/device/DeviceClock.h"
#include "platform/json/JSON.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/text/Ascii.h"

namespace uvo {
namespace {

using Orvane::Libs::JSON::JSONNode;
using Orvane::Libs::JSON::JSONString;

// A JSON string with its quotes; identity values come from outside and must not end the string early.
std::string Quoted(const std::string& value) {
    return JSONString(value).ToString();
}

}  // namespace

void ServerManager::Reflect(platform::TypeBuilder<ServerManager>& /*type*/) {}

void ServerManager::SetServer(std::string address, std::string signingKey) {
    _address = std::move(address);
    _signingKey = std::move(signingKey);
}

void ServerManager::Init() {
    Zq::CoreManager& core = Zq::CoreManager::Instance();
    _appid = core.GetAppid();
    _pid = core.GetPrjid();
    _lsn = core.GetLsn();
    _imei = core.GetImei();
}

std::string ServerManager::GetTimeStamp() {
    const platform::DeviceClock::LocalTime local = platform::DeviceClock::Current().LocalNow();
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(local.time_since_epoch()).count();
    return std::to_string(millis);
}

void ServerManager::PostCheckRequest(CheckCallback checkCallBack, LogCallback successCallBack) {
    if (_address.empty() || _signingKey.empty()) {
        platform::Log::Warning("ServerManager: no reward server is configured; the check request is not sent");
        return;
    }
    const std::string timestamp = GetTimeStamp();
    // The joined text holds the key: it is never logged. The digest's hex is lower-case already.
    const std::string sign =
        platform::Md5::Hex(platform::AsciiLower(_appid + _pid + _lsn + _imei + timestamp + _signingKey));
    const std::string json =
        fmt::format(R"({{"appid":{},"pid":{},"lsn":{},"imei":{},"timestamp":{},"sign":{}}})", Quoted(_appid),
                    Quoted(_pid), Quoted(_lsn), Quoted(_imei), Quoted(timestamp), Quoted(sign));
    StartRoutine(CheckRoutine(platform::Base64::Encode(json), std::move(checkCallBack), std::move(successCallBack)));
}

platform::Routine ServerManager::CheckRoutine(std::string body, CheckCallback checkCallBack,
                                              LogCallback successCallBack) {
    platform::HttpRequest request;
    request.method = platform::HttpMethod::Post;
    request.url = _address + kCheckRoute;
    request.bodyKind = platform::HttpBodyKind::Raw;
    request.contentType = "application/json";
    request.body.assign(body.begin(), body.end());
    request.timeoutMs = kTimeoutMs;
    // The answer may arrive after this routine was stopped with its manager; the pending response outlives it.
    const Orvane::Tools::Web::PendingResponse pending(std::move(request));
    const platform::WaitUntil arrived = pending.Arrived();
    co_await arrived;
    HandleCheckReply(pending.Response(), checkCallBack, successCallBack);
}

void ServerManager::HandleCheckReply(const platform::HttpResponse& response, const CheckCallback& checkCallBack,
                                     const LogCallback& successCallBack) {
    if (response.IsError()) {
        platform::Log::Warning("ServerManager: the check request failed: " + response.error);
        return;
    }
    Orvane::Libs::JSON::JSONNodePtr reply;
    try {
        reply = JSONNode::Parse(response.Text());
    } catch (const std::exception& error) {
        platform::Log::Warning(std::string("ServerManager: the check reply is not JSON: ") + error.what());
        return;
    }
    if (!reply || !reply->IsObject()) {
        platform::Log::Warning("ServerManager: the check reply is not a JSON object");
        return;
    }
    if ((*reply)["error"].AsInt() != 0) {
        if (checkCallBack) checkCallBack(false, (*reply)["msg"].Value());
        return;
    }
    std::vector<CheckRequestResponseBoundsLog> log;
    const JSONNode& entries = (*reply)["data"]["boundsLog"];
    for (int i = 0; i < entries.Count(); ++i) log.push_back({entries[i]["dt"].Value(), entries[i]["desc"].Value()});
    if (checkCallBack) checkCallBack(true, "");
    if (successCallBack) successCallBack(log);
}

}  // namespace uvo

SKYDASH_REGISTER_COMPONENT(uvo::ServerManager);
