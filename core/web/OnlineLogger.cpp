/*
 * Collects log entries into a session record in the data cache and uploads stored sessions to the
 * log service, cutting a request into pieces when it is refused as too large. UploadSavedLogs
 * reads the id list, wraps each stored session in a request and hands it to SendLogsRequest, which
 * calls itself from its reply handlers until the session is sent or fails. Progress is written
 * back to the cache after each accepted piece that is not the last, so a later upload goes on with
 * what remains. The cache record and the id list are separate stores, and a finished upload clears
 * both.
 */
#include "core/web/OnlineLogger.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/data/CustomUserDataStore.h"
#include "core/data/DataCache.h"
#include "core/web/OnlineLoggerSettings.h"
#include "core/web/WebRequest.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/net/HttpErrors.h"

namespace Orvane::Tools::Engine {

using Libs::JSON::JSONArray;
using Libs::JSON::JSONNode;
using Libs::JSON::JSONObject;
using Libs::JSON::JSONString;
using Services::DevTools::Cache::CustomUserDataStore;
using Services::DevTools::Cache::DataCache;
using Services::DevTools::Cache::TIME_UNIT;
using Web::WebRequest;

namespace {

// Each session has its own cache key: id 1700 gives "OnlineLogger_CachedLogs_1700". Storing,
// reading and removing must build the key here, or they would miss each other's records.
std::string SessionKey(int64_t id) {
    return std::string(OnlineLogger::cachedLogsKey) + std::to_string(id);
}

// The request's "update" -> "data" -> "logs" array, or nothing.
Libs::JSON::JSONArrayPtr LogsOf(const Libs::JSON::JSONObjectPtr& request) {
    if (!request) return nullptr;
    return (*request)["update"]["data"]["logs"].AsArray();
}

// A request without a logs array counts as zero entries, which callers must allow for when
// dividing.
int EntryCount(const Libs::JSON::JSONObjectPtr& request) {
    auto logs = LogsOf(request);
    return logs ? logs->Count() : 0;
}

// Set, not Add: the session's id and a stack trace may be empty texts.
void SetText(JSONObject& object, std::string_view key, const std::string& text) {
    object.Set(key, std::make_shared<JSONString>(text));
}

// The upload's envelope around a piece of a session's logs. A part left null is left out, as when a piece is cut
// from a request that lacks it.
Libs::JSON::JSONObjectPtr LogsRequest(const Libs::JSON::JSONNodePtr& name, const Libs::JSON::JSONNodePtr& host,
                                      const Libs::JSON::JSONNodePtr& device, const Libs::JSON::JSONNodePtr& logDate,
                                      Libs::JSON::JSONArrayPtr logs) {
    auto data = JSONObject::Make();
    data->Set("logs", std::move(logs));
    if (device) data->Set("device", device);
    if (logDate) data->Set("logDate", logDate);
    auto tags = JSONArray::Make();
    tags->Add("app");
    auto update = JSONObject::Make();
    if (name) update->Set("name", name);
    update->Set("archive", JSONNode::FromObject(true));
    update->Set("tags", tags);
    if (host) update->Set("host", host);
    update->Set("data", data);
    auto request = JSONObject::Make();
    request->Set("update", update);
    return request;
}

}  // namespace

// The array exists from the start because OnLogReceived appends to it without a null check.
OnlineLogger::OnlineLogger() : cachedLogs(JSONArray::Make()) {}

std::string OnlineLogger::serviceURL() {
    return OnlineLoggerSettings::Instance().ServiceURL;
}

std::string OnlineLogger::TypeName(LogType type) {
    switch (type) {
        case LogType::Error:
            return "ERROR";
        case LogType::Assert:
            return "ASSERT";
        case LogType::Warning:
            return "WARNING";
        case LogType::Log:
            return "LOG";
        case LogType::Exception:
            return "EXCEPTION";
    }
    // Reached only by a value outside the enum, for example one cast from a number.
    return "LOG";
}

// ---- The session ----

std::string OnlineLogger::GetCurrentLogsKey() const {
    return SessionKey(sessionTimeStamp);
}

OnlineLogger::JSONObjectPtr OnlineLogger::GetCurrentLogsObject() const {
    JSONObjectPtr session;
    TryGetSavedLogsSession(sessionTimeStamp, session);
    return session;
}

bool OnlineLogger::TryGetSavedLogsSession(int64_t timeStamp, JSONObjectPtr& savedSession) const {
    savedSession = DataCache::GetJSONObject(SessionKey(timeStamp));
    return savedSession != nullptr;
}

// Replaces the whole record under the id, so the caller must pass every entry that is to be kept.
// A null array is stored as an empty one, which keeps "logs" present for readers.
void OnlineLogger::StoreSession(int64_t id, const std::string& sessionId, const JSONArrayPtr& logs) const {
    auto session = JSONObject::Make();
    SetText(*session, "sessionId", sessionId);
    session->Set("logs", logs ? logs : JSONArray::Make());
    DataCache::CacheJSONObject(SessionKey(id), session, -1, TIME_UNIT::Milliseconds, false);
}

void OnlineLogger::OnLogReceived(const std::string& logString, const std::string& stackTrace, LogType type) {
    auto entry = JSONObject::Make();
    entry->Set("logDate", JSONNode::FromObject(static_cast<int64_t>(DataCache::GetTimeStamp())));
    SetText(*entry, "type", TypeName(type));
    SetText(*entry, "content", logString);
    SetText(*entry, "stackTrace", stackTrace);
    cachedLogs->Add(entry);
    // The full array is stored again for each line, so the cached session includes the newest
    // entry. The service id is empty because this path has not received one from the service.
    StoreSession(sessionTimeStamp, "", cachedLogs);
}

// ---- The id store ----

std::vector<int64_t> OnlineLogger::ReadIdStore() const {
    std::vector<int64_t> ids;
    // A missing store, a missing text and a text that is not an array all give an empty list, so
    // the upload loop then has nothing to do.
    CustomUserDataStore* store = CustomUserDataStore::Current();
    if (!store) return ids;
    const std::optional<std::string> text = store->GetJSONText(idStoreKey);
    if (!text) return ids;
    try {
        if (auto array = JSONNode::Parse(*text)->AsArray()) {
            for (const auto& item : array->Items()) ids.push_back(item ? item->AsLong() : 0);
        }
    } catch (const std::exception& e) {
        platform::Log::Warningf("[Online Logger] The id store cannot be read: {}", e.what());
    }
    return ids;
}

void OnlineLogger::RemoveFromIdStore(int64_t id) {
    CustomUserDataStore* store = CustomUserDataStore::Current();
    if (!store) return;
    std::vector<int64_t> ids = ReadIdStore();
    // Removes every occurrence, so a list of 5, 7, 5 without 5 becomes just 7. An id that is not
    // listed leaves the list's contents the same.
    std::erase(ids, id);
    auto array = JSONArray::Make();
    for (int64_t kept : ids) array->Add(kept);
    store->SetJSONText(idStoreKey, array->ToString());
}

// ---- Uploading ----

OnlineLogger::JSONObjectPtr OnlineLogger::FormatLogsRequest(int64_t timeStamp, const JSONArrayPtr& savedLogs) const {
    // Without a current device the default settings supply the names and the app identifier, and
    // the device id stays empty, so a request can still be built.
    const bool device = platform::Device::HasCurrent();
    const platform::DeviceSettings defaults;
    auto host = JSONObject::Make();
    SetText(*host, "id", device ? platform::Device::Current().AppIdentifier() : defaults.appIdentifier);
    SetText(*host, "name", device ? platform::Device::Current().ProductName() : defaults.productName);
    auto deviceInfo = JSONObject::Make();
    SetText(*deviceInfo, "id", device ? platform::Device::Current().DeviceId() : std::string());
    SetText(*deviceInfo, "name", device ? platform::Device::Current().DeviceModel() : defaults.deviceModel);
    auto name = std::make_shared<JSONString>(device ? platform::Device::Current().DeviceName() : defaults.deviceName);
    return LogsRequest(name, host, deviceInfo, JSONNode::FromObject(timeStamp),
                       savedLogs ? savedLogs : JSONArray::Make());
}

int OnlineLogger::PartitionLogsObject(const JSONObjectPtr& logsRequest, int divider,
                                      JSONObjectPtr& dividedRequest) const {
    const JSONArrayPtr logs = LogsOf(logsRequest);
    const int total = logs ? logs->Count() : 0;
    // The divider is held at 1 or more to avoid dividing by zero, and the result rounds down: 10
    // entries with divider 3 give 3. Fewer entries than the divider would give 0, which
    // SendLogsRequest prevents by clamping first.
    const int count = total / std::max(divider, 1);
    // The piece gets its own array, so the source request keeps all its entries until
    // CutLogsObject removes them after an accepted post.
    auto piece = JSONArray::Make();
    for (int i = 0; i < count; ++i) piece->Add(logs->GetNode(i));
    const auto& update = (*logsRequest)["update"];
    const auto& data = update["data"];
    dividedRequest = LogsRequest(update.GetNode("name"), update.GetNode("host"), data.GetNode("device"),
                                 data.GetNode("logDate"), piece);
    return count;
}

void OnlineLogger::CutLogsObject(const JSONObjectPtr& logsRequest, int len) const {
    const JSONArrayPtr logs = LogsOf(logsRequest);
    if (!logs) return;
    // Removing always at index 0 takes the oldest entries first, matching the ones
    // PartitionLogsObject copied. A len beyond the end simply empties the array.
    for (int i = 0; i < len && logs->Count() > 0; ++i) logs->Remove(0);
}

void OnlineLogger::Raise(const JSONObjectPtr& savedLogs, bool success) {
    LogsSent.Invoke("OnlineLogger", LogsSentEvent{savedLogs, success});
}

void OnlineLogger::UploadSavedLogs() {
    if (!OnlineLoggerSettings::Instance().UploadEnabled) return;
    // The ids are a separate copy, so RemoveFromIdStore can rewrite the stored list during the
    // loop without disturbing the iterators.
    const std::vector<int64_t> ids = ReadIdStore();
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
        JSONObjectPtr session;
        if (TryGetSavedLogsSession(*id, session)) {
            const std::string serviceId = (*session)["sessionId"].Value();
            // Each session starts undivided. The loop does not wait for the upload to end; the
            // outcome is reported through LogsSent. A stored service id lets a partly sent session
            // continue at the same address.
            SendLogsRequest(FormatLogsRequest(*id, (*session)["logs"].AsArray()), *id, 1,
                            serviceId.empty() ? std::nullopt : std::optional<std::string>(serviceId));
        } else {
            // An id whose session is gone from the cache can never be sent, so it is dropped from
            // the list.
            RemoveFromIdStore(*id);
        }
    }
}

void OnlineLogger::SendLogsRequest(JSONObjectPtr savedLogs, int64_t id, int divider,
                                   std::optional<std::string> serviceId) {
    // Checked here as well as in UploadSavedLogs, because this method can be called directly and
    // runs again for each piece. Switching uploads off midway stops before the next piece and
    // leaves the rest stored.
    if (!OnlineLoggerSettings::Instance().UploadEnabled) {
        platform::Log::Warningf("[Online Logger] Uploads are switched off; logs with id {} stay stored", id);
        Raise(savedLogs, false);
        return;
    }
    // Pieces never get smaller than one entry.
    const int entries = EntryCount(savedLogs);
    // With 4 entries a divider of 6 becomes 4, one entry per piece; with no entries it becomes 1.
    divider = std::clamp(divider, 1, std::max(entries, 1));
    JSONObjectPtr piece;
    const int sent = PartitionLogsObject(savedLogs, divider, piece);
    const std::string url = serviceURL() + serviceId.value_or("");
    WebRequest::PostRequest(url, piece, kPostTimeoutMs)
        .Then([this, savedLogs, id, divider, sent](const Libs::JSON::JSONNodePtr& reply) {
            // A divider above 1 means entries remain. Ten entries with divider 3 go out as 3, then
            // 3 of the remaining 7 with divider 2, then the last 4 with divider 1.
            if (divider > 1) {
                CutLogsObject(savedLogs, sent);
                const std::string nextServiceId = reply ? (*reply)["service"]["id"].Value() : std::string();
                // Stored before the next post, so if that one fails, a later upload starts after
                // the accepted entries instead of sending them twice. The service's id is kept
                // with them, as the next piece is posted to the address ending in it.
                StoreSession(id, nextServiceId, LogsOf(savedLogs));
                SendLogsRequest(savedLogs, id, divider - 1, nextServiceId);
                return;
            }
            platform::Log::Info("[Online Logger] Logs with id " + std::to_string(id) + " sent with success !");
            // The last piece has been accepted, so both the record and its id can go. The request
            // passed to listeners holds only this last piece's entries when earlier ones were cut
            // off.
            DataCache::RemoveOne(SessionKey(id));
            RemoveFromIdStore(id);
            Raise(savedLogs, true);
        })
        .Catch([this, savedLogs, id, divider, entries, serviceId](std::exception_ptr error) {
            const std::string message = platform::ErrorMessage(error);
            // The rejection carries only a text, so the status is recognised by comparing it with
            // the client's text for 413.
            if (message == platform::HttpErrors::StatusText(413)) {
                if (divider < entries) {
                    // Nothing has been cut yet, so the same entries are tried again in a smaller
                    // piece: with 10 entries, divider 1 posts 10, divider 2 posts 5 and divider 3
                    // posts 3.
                    SendLogsRequest(savedLogs, id, divider + 1, serviceId);
                    return;
                }
                // One entry alone is too large for the service: drop it, keep the rest for a later upload.
                CutLogsObject(savedLogs, 1);
                StoreSession(id, serviceId.value_or(""), LogsOf(savedLogs));
                platform::Log::Warningf("[Online Logger] A log entry of id {} is too large to send and was dropped",
                                        id);
                Raise(savedLogs, false);
                return;
            }
            // Other failures, such as a time-out, are not retried here. The session and its id
            // remain stored, without the pieces already accepted.
            platform::Log::Warning("[Online Logger] Failed to send log with id " + std::to_string(id) + " to " +
                                   serviceURL() + " : " + message);
            Raise(savedLogs, false);
        });
}

}  // namespace Orvane::Tools::Engine
