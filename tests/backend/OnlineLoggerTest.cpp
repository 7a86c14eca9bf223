// The core library's online logger with the backend's custom user-data store as its id store, uploading to a
// loopback log service.
#include "core/web/OnlineLogger.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "backend/DataSave.h"
#include "core/data/DataCache.h"
#include "core/web/OnlineLoggerSettings.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "tests/support/LoopbackRun.h"
#include "tests/support/LoopbackServer.h"

namespace {

using Orvane::Libs::JSON::JSONArray;
using Orvane::Libs::JSON::JSONNode;
using Orvane::Libs::JSON::JSONObject;
using Orvane::Services::CustomUserData::DataSave;
using Orvane::Services::DevTools::Cache::DataCache;
using Orvane::Tools::Engine::LogsSentEvent;
using Orvane::Tools::Engine::OnlineLogger;
using Orvane::Tools::Engine::OnlineLoggerSettings;
using platform::testing::LoopbackReply;
using platform::testing::LoopbackServer;
using platform::testing::ReceivedRequest;
using IdList = std::vector<int64_t>;

// A fixed session stamp makes the storage key, the id list and the warning text predictable to the
// character.
constexpr int64_t kSession = 1782907200123;

LoopbackReply Reply(int status, std::string body) {
    LoopbackReply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

// The entries of the piece a request carried, from its single form field "update".
std::vector<std::string> Contents(const ReceivedRequest& request) {
    // A request without the field is read as an empty object. That leaves the result empty, where
    // parsing an absent value would not be possible.
    std::vector<std::string> contents;
    auto update = JSONNode::Parse(request.Field("update").value_or("{}"));
    for (const auto& entry : (*update)["data"]["logs"].Children()) contents.push_back((*entry)["content"].Value());
    return contents;
}

class OnlineLoggerTest : public webtest::LoopbackRunFixture {
protected:
    // The logger is one instance shared by all tests, so its pending entries and session stamp are
    // reset here. The service address ends in "/" because the id given by the service is appended
    // to it, as in "/services/svc7".
    OnlineLoggerTest() : logger(OnlineLogger::Instance()) {
        auto settings = std::make_shared<OnlineLoggerSettings>();
        settings->UploadEnabled = true;
        settings->ServiceURL = server.Url("/services/");
        OnlineLoggerSettings::SetInstance(settings);
        logger.cachedLogs = JSONArray::Make();
        logger.sessionTimeStamp = kSession;
        logger.LogsSent.AddListener([this](const LogsSentEvent& event) { sent.push_back(event.success); });
    }
    ~OnlineLoggerTest() override {
        // The listener holds a pointer to this fixture, while the logger outlives it. It has to go
        // before the fixture does, or a later report would write into a destroyed vector.
        logger.LogsSent.RemoveAllListeners();
        OnlineLoggerSettings::SetInstance(nullptr);
    }

    // A stored session of `count` entries "log 0", "log 1", ... listed in the id store.
    void StoreSession(int count) {
        // Entries go in through the logger's own entry point, so the stored session has the form
        // the upload expects.
        for (int i = 0; i < count; ++i) {
            logger.OnLogReceived("log " + std::to_string(i), "", OnlineLogger::LogType::Warning);
        }
        // The list is set outright, so it names this session alone whatever it held before.
        DataSave::Set<IdList>(OnlineLogger::idStoreKey, {kSession});
    }
    // Frames until an upload reports its end.
    void AwaitSent(size_t reports = 1) {
        // The promise is resolved by a listener of its own. If enough reports have already come
        // in, nothing is awaited, since no further report need follow. The listener is removed
        // again because the logger is shared.
        platform::Promise<bool> done;
        auto id =
            logger.LogsSent.AddListener([done](const LogsSentEvent& event) mutable { done.Resolve(event.success); });
        if (sent.size() < reports) Await(done);
        logger.LogsSent.RemoveListener(id);
    }
    // Contents are gathered in order of arrival, and an entry that was sent twice appears twice.
    std::vector<std::string> AllContents() const {
        std::vector<std::string> all;
        for (const auto& request : server.Requests()) {
            for (auto& content : Contents(request)) all.push_back(content);
        }
        return all;
    }

    LoopbackServer server;
    OnlineLogger& logger;
    // Holds one value for each reported upload end, true for success, in the order they came.
    std::vector<bool> sent;
};

TEST_F(OnlineLoggerTest, ALogLineJoinsTheStoredSession) {
    logger.OnLogReceived("disk full", "at Save()", OnlineLogger::LogType::Error);
    logger.OnLogReceived("retry", "", OnlineLogger::LogType::Log);

    EXPECT_EQ(logger.GetCurrentLogsKey(), "OnlineLogger_CachedLogs_1782907200123");
    auto session = logger.GetCurrentLogsObject();
    ASSERT_TRUE(session);
    EXPECT_EQ((*session)["sessionId"].Value(), "");
    // Together with the check above, this asks for the key to be present with an empty text, as no
    // service id has been given yet.
    EXPECT_TRUE(session->Has("sessionId"));
    const auto& logs = (*session)["logs"];
    ASSERT_EQ(logs.Count(), 2);
    EXPECT_EQ(logs[0]["type"].Value(), "ERROR");
    EXPECT_EQ(logs[0]["content"].Value(), "disk full");
    EXPECT_EQ(logs[0]["stackTrace"].Value(), "at Save()");
    EXPECT_EQ(logs[0]["logDate"].AsLong(), static_cast<int64_t>(DataCache::GetTimeStamp()));
    EXPECT_EQ(logs[1]["type"].Value(), "LOG");
    // An entry logged with an empty stack trace still carries the key.
    EXPECT_TRUE(logs[1].Has("stackTrace"));
}

TEST_F(OnlineLoggerTest, AnUploadIsOneFormFieldDescribingTheDeviceAndTheApp) {
    // The answer names a service id, which the logger uses for any further piece of the same
    // session.
    server.On("POST", "/services/", [](const ReceivedRequest&) { return Reply(200, R"({"service":{"id":"s1"}})"); });
    StoreSession(2);
    logger.UploadSavedLogs();
    AwaitSent();

    ASSERT_EQ(sent, (std::vector<bool>{true}));
    const auto request = server.Requests().at(0);
    ASSERT_EQ(request.fields.size(), 1u);
    auto update = JSONNode::Parse(*request.Field("update"));
    platform::Device& device = platform::Device::Current();
    EXPECT_EQ((*update)["name"].Value(), device.DeviceName());
    EXPECT_TRUE((*update)["archive"].AsBool());
    EXPECT_EQ((*update)["tags"].ToString(), R"(["app"])");
    EXPECT_EQ((*update)["host"]["id"].Value(), device.AppIdentifier());
    EXPECT_EQ((*update)["host"]["name"].Value(), device.ProductName());
    EXPECT_EQ((*update)["data"]["device"]["id"].Value(), device.DeviceId());
    EXPECT_EQ((*update)["data"]["device"]["name"].Value(), device.DeviceModel());
    // The date beside the logs is the stamp of the session, not the time of an entry or of the
    // upload.
    EXPECT_EQ((*update)["data"]["logDate"].AsLong(), kSession);
    EXPECT_EQ(Contents(request), (std::vector<std::string>{"log 0", "log 1"}));

    // Sent: the session and its id are gone.
    EXPECT_FALSE(logger.GetCurrentLogsObject());
    EXPECT_EQ(DataSave::Get<IdList>(OnlineLogger::idStoreKey), IdList{});
}

TEST_F(OnlineLoggerTest, APieceTooLargeIsSentAgainInSmallerPiecesUnderTheServicesId) {
    // The service takes at most two entries at a time.
    auto handler = [](const ReceivedRequest& request) {
        return Contents(request).size() > 2 ? Reply(413, "") : Reply(200, R"({"service":{"id":"svc7"}})");
    };
    // Both routes are needed: the first piece goes to the bare address, and once an answer has
    // brought the id "svc7", the rest go to the address ending in it.
    server.On("POST", "/services/", handler);
    server.On("POST", "/services/svc7", handler);
    StoreSession(5);
    logger.UploadSavedLogs();
    AwaitSent();

    EXPECT_EQ(sent, (std::vector<bool>{true}));
    std::vector<std::string> delivered;
    std::vector<std::string> paths;
    for (const auto& request : server.Requests()) {
        paths.push_back(request.path);
        // Refused requests carry entries as well, so only pieces of at most two, which the service
        // took, are counted. The list below then shows that nothing was lost, doubled or
        // reordered.
        if (Contents(request).size() <= 2) {
            for (auto& content : Contents(request)) delivered.push_back(content);
        }
    }
    EXPECT_EQ(delivered, (std::vector<std::string>{"log 0", "log 1", "log 2", "log 3", "log 4"}));
    // Just the two ends are checked, because the number of requests between them depends on how
    // the pieces are cut.
    EXPECT_EQ(paths.front(), "/services/");
    EXPECT_EQ(paths.back(), "/services/svc7");
    EXPECT_EQ(DataSave::Get<IdList>(OnlineLogger::idStoreKey), IdList{});
}

TEST_F(OnlineLoggerTest, AnEntryTooLargeOnItsOwnIsDroppedAndTheUploadEnds) {
    server.On("POST", "/services/", [](const ReceivedRequest&) { return Reply(413, ""); });
    StoreSession(2);
    logger.UploadSavedLogs();
    AwaitSent();

    // Pieces of two entries, then one: no smaller piece exists, so the first entry goes.
    EXPECT_EQ(sent, (std::vector<bool>{false}));
    // The two requests carried 2 entries and then 1. The upload stops there and does not go on to
    // "log 1", which remains stored under the same session.
    EXPECT_EQ(server.RequestCount(), 2u);
    auto session = logger.GetCurrentLogsObject();
    ASSERT_TRUE(session);
    ASSERT_EQ((*session)["logs"].Count(), 1);
    EXPECT_EQ((*session)["logs"][0]["content"].Value(), "log 1");
    EXPECT_EQ(DataSave::Get<IdList>(OnlineLogger::idStoreKey), IdList{kSession}) << "kept for a later upload";
}

TEST_F(OnlineLoggerTest, AnyOtherFailureIsLoggedAndKeepsTheSession) {
    server.On("POST", "/services/", [](const ReceivedRequest&) { return Reply(500, ""); });
    StoreSession(1);
    // The capture has to exist before the upload starts so that the warning falls within it.
    platform::LogCapture capture;
    logger.UploadSavedLogs();
    AwaitSent();

    EXPECT_EQ(sent, (std::vector<bool>{false}));
    EXPECT_TRUE(capture.Contains("[Online Logger] Failed to send log with id 1782907200123 to " +
                                     server.Url("/services/") + " : 500 Internal Server Error",
                                 platform::LogLevel::Warning));
    EXPECT_TRUE(logger.GetCurrentLogsObject());
    // A single "log 0" means the entry was sent once; a 500 leads neither to a smaller piece nor
    // to another try within this upload.
    EXPECT_EQ(AllContents(), (std::vector<std::string>{"log 0"}));
}

TEST_F(OnlineLoggerTest, NothingIsUploadedUnlessTheSettingSwitchesItOnAndStaleIdsLeaveTheStore) {
    OnlineLoggerSettings::Instance().UploadEnabled = false;
    StoreSession(1);
    logger.UploadSavedLogs();
    // With the upload switched off there is no end to wait for, so a few frames are stepped to
    // give a stray request time to show.
    host().StepFrames(5);
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_TRUE(logger.GetCurrentLogsObject());

    OnlineLoggerSettings::Instance().UploadEnabled = true;
    // Neither id has a session behind it: 99 never had one, and the one of kSession is removed on
    // the next line. The upload has to clear the list without sending anything.
    DataSave::Set<IdList>(OnlineLogger::idStoreKey, {99, kSession});
    DataCache::RemoveOne(logger.GetCurrentLogsKey());
    logger.UploadSavedLogs();
    host().StepFrames(5);
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_EQ(DataSave::Get<IdList>(OnlineLogger::idStoreKey), IdList{}) << "ids without a stored session go";
}

}  // namespace
