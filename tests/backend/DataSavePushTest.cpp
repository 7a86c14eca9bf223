// The custom user-data store against the loopback backend: its push triggers, its pull, and a restart reading back
// what a pull brought.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "backend/DataLoader.h"
#include "backend/DataSave.h"
#include "core/data/DataCache.h"
#include "platform/json/JSON.h"
#include "platform/loop/Time.h"
#include "tests/backend/BackendRun.h"

namespace {

using backendtest::ReceivedRequest;
using backendtest::Reply;
using Orvane::Services::Backend::DataLoader;
using Orvane::Services::CustomUserData::DataSave;
using Orvane::Services::DevTools::Cache::DataCache;

// Pushes use a player route, which the offline gate refuses, so the fixture holds the gate open
// for the length of each test and has the server accept every push.
class DataSavePush : public backendtest::BackendRunFixture {
protected:
    DataSavePush() {
        DataLoader::SetPlayerRoutesOpenForTests(true);
        server.On("POST", Path(DataSave::PUSH_URL),
                  [](const ReceivedRequest&) { return Reply(200, R"({"status":1,"data":{}})"); });
    }
    // The switch is static and outlives the fixture. Closing it in the destructor also covers a
    // test that stopped at a failed assertion.
    ~DataSavePush() override { DataLoader::SetPlayerRoutesOpenForTests(false); }

    size_t Pushes() const {
        size_t count = 0;
        // Each comparison adds 0 or 1, so pulls and other requests in the server's record do not
        // count.
        for (const auto& request : server.Requests()) count += request.path == Path(DataSave::PUSH_URL);
        return count;
    }
    // Lets a push already started reach the server; frames advance no virtual time worth counting.
    void Settle(size_t expected) {
        // The first loop waits for the expected number of pushes, at most five seconds. It asserts
        // nothing, so the caller checks the count afterwards; Settle(0) skips it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (Pushes() < expected && std::chrono::steady_clock::now() < deadline) {
            host().RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Twenty more frames, at least 40 ms, let a push beyond the expected number arrive, so
        // that a later equality check can catch it.
        for (int i = 0; i < 20; ++i) {
            host().RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    void AnswerPull(std::string body) {
        // The body is captured by value because the handler runs after this function has returned.
        server.On("POST", Path(DataSave::PULL_URL), [body](const ReceivedRequest&) { return Reply(200, body); });
    }
};

TEST_F(DataSavePush, TheTenthSetOrASetThirtySecondsAfterTheLastPushSendsEveryValue) {
    // i % 3 spreads nine sets over three keys, which end as k1=7, k2=8 and k0=9. The limit counts
    // sets and not distinct keys, so the next one is the tenth.
    for (int i = 1; i <= 9; ++i) DataSave::Set<int32_t>("k" + std::to_string(i % 3), i);
    Settle(0);
    EXPECT_EQ(Pushes(), 0u) << "nine sets within thirty seconds send nothing";
    DataSave::Set<int32_t>("k9", 10);
    Settle(1);
    ASSERT_EQ(Pushes(), 1u);
    const auto sent = Orvane::Libs::JSON::JSONNode::Parse(*server.Requests().back().Field("custom_user_data"));
    // A push carries the latest value of every key, not just the one that triggered it, and each
    // value travels as text.
    EXPECT_EQ(sent->ToString(), R"({"k0":"9","k1":"7","k2":"8","k9":"10"})");

    // The count starts again from the push: nine more sets still send nothing.
    for (int i = 0; i < 9; ++i) DataSave::Set<int32_t>("k0", i);
    Settle(1);
    EXPECT_EQ(Pushes(), 1u);

    host().StepSeconds(30.5);
    DataSave::Set<int32_t>("k0", 99);
    Settle(2);
    EXPECT_EQ(Pushes(), 2u) << "one set thirty seconds after the last push sends";
}

TEST_F(DataSavePush, TriggersSwitchOffWithTheLargestIntegerAndBackOnWithAnyOtherLimit) {
    // The first use puts both limits back to their defaults, so it has to come before the two
    // calls below or it would undo them.
    DataSave::Set<int32_t>("first", 1);  // the store's first use
    DataSave::SetMaxSetPush(DataSave::kDisabled);
    DataSave::SetMaxTimePush(DataSave::kDisabled);
    EXPECT_FALSE(DataSave::SetPushEnabled());
    EXPECT_FALSE(DataSave::TimePushEnabled());
    // 31 seconds and twelve sets pass both default limits, thirty seconds and ten sets, so only
    // the disabled triggers hold the push back.
    host().StepSeconds(31);
    for (int i = 0; i < 12; ++i) DataSave::Set<int32_t>("k", i);
    Settle(0);
    EXPECT_EQ(Pushes(), 0u);

    DataSave::SetMaxSetPush(2);
    EXPECT_TRUE(DataSave::SetPushEnabled());
    EXPECT_EQ(DataSave::MAX_SET_PUSH(), 2);
    DataSave::Set<int32_t>("k", 1);  // twelve sets are already counted
    Settle(1);
    EXPECT_EQ(Pushes(), 1u);
    // The push started the count again, so it takes two sets to reach the limit of 2.
    DataSave::Set<int32_t>("k", 2);
    DataSave::Set<int32_t>("k", 3);
    Settle(2);
    EXPECT_EQ(Pushes(), 2u);
}

TEST_F(DataSavePush, ThePushIsRefusedByTheOfflineGateOfThisBuild) {
    DataLoader::SetPlayerRoutesOpenForTests(false);
    DataSave::Set<int32_t>("k", 1);
    // The refusal reaches the caller as the push's error, and the server sees no request.
    EXPECT_EQ(Await(DataSave::Push()).error, DataLoader::kOffline);
    EXPECT_EQ(Pushes(), 0u);
    EXPECT_EQ(DataSave::Get<int32_t>("k"), 1) << "the value stays on the device";
}

// After a start-up without an account a pull fills the store, and the next run reads it back from the data cache.
TEST_F(DataSavePush, APullFillsTheStoreAndARestartReadsItBack) {
    // A pull asks for the keys the store knows, so one set beforehand gives it a name to send in
    // containers_id.
    DataSave::Set<int32_t>("NbChestRoomOpened", 1);
    // The reply mixes text that holds a number, text that holds a list, and a bare boolean. "ids"
    // and "flag" were not asked for and are stored all the same.
    AnswerPull(R"({"status":1,"data":{"custom_user_data":{"NbChestRoomOpened":"4","ids":"[7,8]","flag":true}}})");
    auto pulled = Await(DataSave::Pull());
    ASSERT_TRUE(pulled.value) << pulled.error.value_or("");
    const auto asked = server.Requests().back();
    EXPECT_EQ(asked.Field("containers_id"), R"(["NbChestRoomOpened"])");
    EXPECT_EQ(DataSave::Get<int32_t>("NbChestRoomOpened"), 4);
    EXPECT_EQ(DataSave::Get<std::vector<int64_t>>("ids"), (std::vector<int64_t>{7, 8}));

    Restart();
    StartWithoutAccount();
    // The defaults 0, {} and false differ from the pulled values, so a value that was not read
    // back would show.
    EXPECT_EQ(DataSave::Get<int32_t>("NbChestRoomOpened", 0), 4);
    EXPECT_EQ(DataSave::Get<std::vector<int64_t>>("ids", {}), (std::vector<int64_t>{7, 8}));
    EXPECT_TRUE(DataSave::Get<bool>("flag", false));
    AnswerPull(R"({"status":1,"data":{"custom_user_data":{}}})");
    ASSERT_TRUE(Await(DataSave::Pull()).value);
    EXPECT_EQ(server.Requests().back().Field("containers_id"), R"(["NbChestRoomOpened","ids","flag"])")
        << "the next run still asks for every key it knows";
}

TEST_F(DataSavePush, ABadPullReplyOrAFailedPostChangesNothing) {
    DataSave::Set<int32_t>("k", 1);
    AnswerPull(R"({"status":1,"data":{"other":{}}})");
    EXPECT_TRUE(Await(DataSave::Pull()).value) << "a reply without the member is passed on";
    EXPECT_EQ(DataSave::Get<int32_t>("k"), 1);

    AnswerPull("{}");
    server.On("POST", Path(DataSave::PULL_URL), [](const ReceivedRequest&) { return Reply(500, "oops"); });
    // A 500 rejects the pull, unlike the reply above that merely lacks the member; in both cases
    // the stored value stays.
    EXPECT_TRUE(Await(DataSave::Pull()).error.has_value());
    EXPECT_EQ(DataSave::Get<int32_t>("k"), 1);
    EXPECT_EQ(DataSave::CachedKeys(), std::vector<std::string>{"k"});
}

}  // namespace
