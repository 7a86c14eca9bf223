// The data-store test scene against the loopback backend on the virtual clock: its reads around a push and a pull,
// its null, and the two push triggers it exercises, without waiting the minute it takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "backend/DataLoader.h"
#include "backend/DataSave.h"
#include "devtools/scenes/services/MyClass.h"
#include "platform/json/JSON.h"
#include "platform/log/Log.h"
#include "tests/backend/BackendRun.h"
#include "tests/devtools/scenes/services/SceneSupport.h"

namespace {

using backendtest::ReceivedRequest;
using backendtest::Reply;
using Orvane::Services::Backend::DataLoader;
using Orvane::Services::CustomUserData::DataSave;
using Orvane::Services::GameTools::MyClass;

class DataCacheScene : public backendtest::BackendRunFixture {
protected:
    DataCacheScene() {
        DataLoader::SetPlayerRoutesOpenForTests(true);
        server.On("POST", Path(DataSave::PUSH_URL),
                  [](const ReceivedRequest&) { return Reply(200, R"({"status":1,"data":{}})"); });
        server.On("POST", Path(DataSave::PULL_URL), [](const ReceivedRequest&) {
            return Reply(200, R"({"status":1,"data":{"custom_user_data":{)"
                              R"("key_test":"{\"test\":\"from the server\",\"boolTest\":false}"}}})");
        });
    }
    ~DataCacheScene() override { DataLoader::SetPlayerRoutesOpenForTests(false); }

    std::vector<std::string> Pushed() const {
        std::vector<std::string> bodies;
        for (const auto& request : server.Requests()) {
            if (request.path == Path(DataSave::PUSH_URL)) bodies.push_back(*request.Field("custom_user_data"));
        }
        return bodies;
    }
    // Lets the requests already started reach the server and their replies come back. Each frame moves the virtual
    // clock, so frames are spaced out to keep the scene's thirty seconds well ahead.
    void Settle(const std::string& line) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!log.Contains(line) && std::chrono::steady_clock::now() < deadline) {
            host().RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_TRUE(log.Contains(line)) << line;
    }
    // Until no push has reached the server for a tenth of a second: pushes already started have all arrived.
    void SettlePushes() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        size_t seen = Pushed().size();
        auto quietSince = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() < deadline &&
               std::chrono::steady_clock::now() - quietSince < std::chrono::milliseconds(100)) {
            host().RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (Pushed().size() != seen) {
                seen = Pushed().size();
                quietSince = std::chrono::steady_clock::now();
            }
        }
    }
    // Real time without frames, so the virtual clock stays where it is: a push started would reach the server.
    static void Idle() { std::this_thread::sleep_for(std::chrono::milliseconds(100)); }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& line : log.Lines()) lines.push_back(line.text);
        return lines;
    }

    platform::LogCapture log;
};

TEST_F(DataCacheScene, ReadsAroundThePushAndThePullAndExercisesBothPushTriggers) {
    servicescenes::Load(host(), "DataCacheTest");
    // The scene's timeline counts from its start; settling the requests moves the virtual clock too.
    const double start = host().ScaledTime();
    const auto stepTo = [&](double seconds) { host().StepSeconds(start + seconds - host().ScaledTime()); };
    const std::string stored = R"({"test":"Tessssst","boolTest":true})";
    EXPECT_EQ(log.Count("PRE PULL TEST_KEY DATA → " + stored), 3u);
    EXPECT_TRUE(log.Contains("EXIST FROM CACHE →  but it's not")) << "nothing stored it before";
    // A stored null counts as cached, and reads as no record: one error line, the scene goes on.
    EXPECT_TRUE(log.Contains("TEST NULL →True"));
    EXPECT_TRUE(log.Contains("TEST NULL DATA →"));

    Settle("POST PULL TEST_KEY DATA → {\"test\":\"from the server\",\"boolTest\":false}");
    const std::vector<std::string> lines = Lines();
    const auto at = [&](const std::string& text) {
        return std::find(lines.begin(), lines.end(), text) - lines.begin();
    };
    EXPECT_LT(at("PUSH → ok"), at("TEST_KEY EXIST → False")) << "the cache was cleared after the push";
    EXPECT_LT(at("TEST_KEY DATA → "), at("PULL → ok"));
    EXPECT_LT(at("PULL → ok"), at("POST PULL TEST_KEY EXIST → True"));
    EXPECT_EQ(log.Count("POST PULL TEST_KEY DATA → "), 3u) << "one line per key, empty for those the server lacks";

    // The scene's own push carried what was in memory then, the private flag left out; the clears' pushes that
    // follow it carry nothing, and they may reach the server in any order.
    const std::vector<std::string> pushed = Pushed();
    EXPECT_TRUE(std::any_of(pushed.begin(), pushed.end(), [](const std::string& body) {
        return (*Orvane::Libs::JSON::JSONNode::Parse(body))["SHOULD_BE_HERE"].Value() ==
               R"({"test":"SHOULD BE PRIVATE","boolTest":false})";
    }));

    SettlePushes();
    const size_t before = Pushed().size();
    ASSERT_LT(host().ScaledTime() - start, 29) << "the requests took too long to settle";
    stepTo(29.5);
    Idle();
    EXPECT_EQ(Pushed().size(), before) << "nothing is set in the first thirty seconds";
    stepTo(31);
    SettlePushes();
    EXPECT_GT(Pushed().size(), before) << "the ten sets after thirty seconds push";

    const size_t afterTen = Pushed().size();
    stepTo(60.5);
    Idle();
    ASSERT_EQ(Pushed().size(), afterTen) << "the last set waits thirty-one seconds";
    stepTo(62);
    SettlePushes();
    ASSERT_EQ(Pushed().size(), afterTen + 1) << "a set thirty seconds after the last push pushes";
    EXPECT_NE(Pushed().back().find(R"("test_push":"10")"), std::string::npos) << Pushed().back();
    EXPECT_NE(Pushed().back().find(R"("test_push_date_time":"2")"), std::string::npos) << Pushed().back();
    EXPECT_EQ(DataSave::Get<int64_t>("test_push_date_time"), 2);
}

TEST(MyClassTest, TheStoreKeepsThePublicFieldsOnly) {
    const MyClass record(true, "text");
    EXPECT_TRUE(record.PrivateFlag());
    EXPECT_EQ(record.ToString(), R"({"test":"text","boolTest":true})");
}

}  // namespace
