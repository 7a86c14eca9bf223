#pragma once
// The channel's reward server client: the reward request, which asks the server to grant a reward of a kind, and
// the check request, which asks for the log of rewards granted to this installation. Each carries the
// installation's channel identity and a timestamp, signed with the operator's key, as Base64 of a flat JSON record.
// The address and the keys are settings the channel operator supplies (RewardServerSettings); without them nothing
// is sent. Posts go out over verified TLS and are polled once a frame. Only a reply whose "error" is the integer 0
// is a success; a failed exchange, a reply that is not a JSON object and one without an integer "error" end with
// one warning, no callback and no retry, and the caller may ask again.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "channel/features/RewardServerSettings.h"
#include "channel/features/UvoSingleton.h"
#include "platform/json/JSON.h"
#include "platform/net/HttpRequest.h"
#include "platform/routine/Routine.h"

namespace platform {
template <class T>
class TypeBuilder;
struct HttpResponse;
}  // namespace platform

namespace uvo {

// Request records: the field order is the wire order.
struct RewardRequestType {
    std::string appid;
    std::string pid;
    std::string lsn;
    std::string imei;
    int boundsType = 0;
    std::string timestamp;
    std::string sign;

    template <class V>
    void Fields(V& v) const {
        v("appid", appid);
        v("pid", pid);
        v("lsn", lsn);
        v("imei", imei);
        v("boundsType", boundsType);
        v("timestamp", timestamp);
        v("sign", sign);
    }
};

struct CheckRequestType {
    std::string appid;
    std::string pid;
    std::string lsn;
    std::string imei;
    std::string timestamp;
    std::string sign;

    template <class V>
    void Fields(V& v) const {
        v("appid", appid);
        v("pid", pid);
        v("lsn", lsn);
        v("imei", imei);
        v("timestamp", timestamp);
        v("sign", sign);
    }
};

// Reply records, read by field name; a missing field keeps its default.
struct RewardRequestResponse {
    int error = 0;
    std::string msg;
};

// One entry of the reward log.
struct CheckRequestResponseBoundsLog {
    std::string dt;    // when the reward was granted, as the server writes it
    std::string desc;  // what was granted
};

struct CheckRequestResponseData {
    std::vector<CheckRequestResponseBoundsLog> boundsLog;
    std::string sign;  // not verified: the reply scheme is the server's
};

struct CheckRequestResponse {
    int error = 0;
    std::string msg;
    CheckRequestResponseData data;
};

class ServerManager : public Singleton<ServerManager> {
public:
    using RewardCallback = std::function<void(bool succeeded, const std::string& message)>;
    using CheckCallback = std::function<void(bool succeeded, const std::string& message)>;
    using LogCallback = std::function<void(const std::vector<CheckRequestResponseBoundsLog>& log)>;

    static constexpr const char* kRewardRoute = "/qelm/getaward";
    static constexpr const char* kCheckRoute = "/qelm/checkaward";
    static constexpr int kTimeoutMs = 10000;

    static void Reflect(platform::TypeBuilder<ServerManager>& type);

    // Replaces the settings asset's address and signing key for this process (a test's own server); empty texts go
    // back to the asset.
    static void SetServer(std::string address, std::string signingKey);
    // Replaces the whole settings asset for this process; nothing goes back to it.
    static void SetSettings(std::optional<RewardServerSettings> settings);
    // The settings in force: the asset's, or those SetServer gave.
    static RewardServerSettings Settings();

    // Reads the channel identity into both templates, once.
    void Init() override;
    // Success: rewardCallBack(true, the server's message); a refusal: rewardCallBack(false, its message).
    void PostRewardRequest(int boundsType, RewardCallback rewardCallBack);
    // Success: checkCallBack(true, "") and then successCallBack with the log; a refusal: checkCallBack(false, the
    // server's message). Either callback may be empty.
    void PostCheckRequest(CheckCallback checkCallBack, LogCallback successCallBack);

    // The device's local wall-clock time in milliseconds since 1970-01-01 00:00, as decimal text (the server reads
    // it so, although it is not UTC).
    static std::string GetTimeStamp();
    // 32 upper-case hexadecimal digits of the MD5 of the text's bytes.
    static std::string Md5Sum(const std::string& value);
    // The record as flat JSON in field order, without white space: strings quoted with only '"', '\' and control
    // characters escaped, integers bare.
    template <class R>
    static std::string MergeJson(const R& record);
    template <class R>
    static std::string EncryptedInfoFlow(const R& record) {
        return Base64Encode(MergeJson(record));
    }
    static std::string Base64Encode(const std::string& str);

    // The signature of the joined identity, kind (when given) and timestamp with the key: lower-case MD5 of the
    // lower-cased text. The joined text holds the key and goes nowhere else.
    static std::string Sign(const std::string& appid, const std::string& pid, const std::string& lsn,
                            const std::string& imei, std::optional<int> boundsType, const std::string& timestamp,
                            const std::string& key);

    const RewardRequestType& RewardTemplate() const { return _uniRewardRequestType; }
    const CheckRequestType& CheckTemplate() const { return _uniCheckRequestType; }

private:
    struct JsonWriter;
    using ReplyHandler = std::function<void(const Orvane::Libs::JSON::JSONNode& reply, int error)>;

    void Post(const char* route, std::string body, ReplyHandler handler);
    platform::Routine Exchange(std::string route, platform::HttpRequest request, ReplyHandler handler);
    static void HandleReply(const std::string& route, const platform::HttpResponse& response,
                            const ReplyHandler& handler);

    RewardRequestType _uniRewardRequestType;
    CheckRequestType _uniCheckRequestType;
};

struct ServerManager::JsonWriter {
    std::string text = "{";
    void operator()(const char* name, const std::string& value);
    void operator()(const char* name, int value);
};

template <class R>
std::string ServerManager::MergeJson(const R& record) {
    JsonWriter writer;
    record.Fields(writer);
    if (writer.text.back() == ',') writer.text.pop_back();
    return writer.text + "}";
}

}  // namespace uvo
