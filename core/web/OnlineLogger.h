#pragma once
// A collector of the engine's log lines that keeps them per session in the data cache and uploads them, in pieces,
// to the online log service as JSON form posts. Present and never started: nothing creates it at start, feeds it log
// lines or asks it to upload, and its uploads stay off unless OnlineLoggerSettings switches them on.
//
// A piece that the service refuses as too large ("413 Payload Too Large") is sent again in smaller pieces, down to
// one entry per piece; an entry too large on its own is dropped from the session and the upload reports failure.
// A session that fails stays stored for a later upload. The id store (the list of session ids to upload) is kept in
// the custom user-data store; without one registered there is nothing to upload.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/class/Singleton.h"
#include "platform/json/JSON.h"
#include "platform/ui/Signal.h"

namespace Orvane::Tools::Engine {

// What an upload ended with: the request it sent and whether every piece went through.
struct LogsSentEvent {
    Libs::JSON::JSONObjectPtr savedLogs;
    bool success = false;
};

class OnlineLogger : public Class::Singleton<OnlineLogger> {
public:
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;
    using JSONArrayPtr = Libs::JSON::JSONArrayPtr;

    // The engine's kinds of log line.
    enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

    static constexpr const char* idStoreKey = "OnlineLogger_IdStore";
    static constexpr const char* cachedLogsKey = "OnlineLogger_CachedLogs_";
    static constexpr int kPostTimeoutMs = 5000;

    // Start and stop hooks of the game; empty, so nothing ever starts the logger.
    static void InstantiateOnGameStart() {}
    static void DestroyInstance() {}

    // The service's base address, from the settings.
    static std::string serviceURL();

    // The session's id; its logs live under cachedLogsKey + this number.
    int64_t sessionTimeStamp = 0;
    // The session's log entries in arrival order.
    JSONArrayPtr cachedLogs;
    // Raised when an upload ends.
    platform::Signal<const LogsSentEvent&> LogsSent;

    std::string GetCurrentLogsKey() const;
    // The stored session of sessionTimeStamp, or nothing.
    JSONObjectPtr GetCurrentLogsObject() const;
    bool TryGetSavedLogsSession(int64_t timeStamp, JSONObjectPtr& savedSession) const;

    // Appends one entry {"logDate", "type", "content", "stackTrace"} and stores the session.
    void OnLogReceived(const std::string& logString, const std::string& stackTrace, LogType type);

    // Uploads every stored session of the id store, newest id first; ids without a session leave the store.
    void UploadSavedLogs();
    // Posts the first 1/divider of the request's entries to serviceURL + serviceId; see the class comment.
    void SendLogsRequest(JSONObjectPtr savedLogs, int64_t id, int divider,
                         std::optional<std::string> serviceId = std::nullopt);
    void RemoveFromIdStore(int64_t id);
    // The upload request of the session's entries, with the device and app values of the moment.
    JSONObjectPtr FormatLogsRequest(int64_t timeStamp, const JSONArrayPtr& savedLogs) const;
    // A new request with the first (entries / divider) entries; returns that count.
    int PartitionLogsObject(const JSONObjectPtr& logsRequest, int divider, JSONObjectPtr& dividedRequest) const;
    // Removes the first len entries of the request, in place.
    void CutLogsObject(const JSONObjectPtr& logsRequest, int len) const;

    // The engine's name of a log type ("ERROR", "ASSERT", "WARNING", "LOG", "EXCEPTION").
    static std::string TypeName(LogType type);

private:
    friend class Class::Singleton<OnlineLogger>;
    OnlineLogger();

    std::vector<int64_t> ReadIdStore() const;
    void StoreSession(int64_t id, const std::string& sessionId, const JSONArrayPtr& logs) const;
    void Raise(const JSONObjectPtr& savedLogs, bool success);
};

}  // namespace Orvane::Tools::Engine
