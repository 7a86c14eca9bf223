#pragma once
// The channel's reward server client, as far as the game uses it: the check request, which asks the server for the
// log of rewards granted to this installation. The request carries the installation's channel identity and a
// timestamp, signed with the operator's key, and goes to the operator's server; both are settings the channel
// operator supplies (SetServer), and without them nothing is sent. A failed exchange ends silently: no callback
// runs, and the caller may ask again.

#include <functional>
#include <string>
#include <vector>

#include "channel/features/UvoSingleton.h"
#include "platform/routine/Routine.h"

namespace platform {
template <class T>
class TypeBuilder;
struct HttpResponse;
}  // namespace platform

namespace uvo {

// One entry of the reward log.
struct CheckRequestResponseBoundsLog {
    std::string dt;    // when the reward was granted, as the server writes it
    std::string desc;  // what was granted
};

class ServerManager : public Singleton<ServerManager> {
public:
    using CheckCallback = std::function<void(bool succeeded, const std::string& message)>;
    using LogCallback = std::function<void(const std::vector<CheckRequestResponseBoundsLog>& log)>;

    static constexpr const char* kCheckRoute = "/qelm/checkaward";
    static constexpr int kTimeoutMs = 10000;

    static void Reflect(platform::TypeBuilder<ServerManager>& type);

    // The reward server's address (https://host:port) and the key requests are signed with.
    static void SetServer(std::string address, std::string signingKey);

    // Reads the channel identity once.
    void Init() override;
    // Success: checkCallBack(true, "") and then successCallBack with the log; a refusal: checkCallBack(false, the
    // server's message). Either callback may be empty.
    void PostCheckRequest(CheckCallback checkCallBack, LogCallback successCallBack);

    // The device's local wall-clock time in milliseconds since 1970-01-01 00:00, as decimal text.
    static std::string GetTimeStamp();

private:
    platform::Routine CheckRoutine(std::string body, CheckCallback checkCallBack, LogCallback successCallBack);
    void HandleCheckReply(const platform::HttpResponse& response, const CheckCallback& checkCallBack,
                          const LogCallback& successCallBack);

    inline static std::string _address;
    inline static std::string _signingKey;

    std::string _appid;
    std::string _pid;
    std::string _lsn;
    std::string _imei;
};

}  // namespace uvo
