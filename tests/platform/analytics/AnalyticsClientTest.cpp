// The stand-in for the game-analytics service's client: one initialisation, then one JSON line per event in the
// data folder, empty fields included; events before the initialisation are refused.
#include "platform/analytics/AnalyticsClient.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using platform::AnalyticsClient;

class AnalyticsClientTest : public platform::testing::RuntimeFixture {
protected:
    // Reads the file afresh on each call. A file that does not exist gives an empty list, not an
    // error.
    std::vector<std::string> FileLines() const {
        std::ifstream file(folder.Path() / AnalyticsClient::kFileName);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }
};

// Two events are refused but only one warning is expected, so a game that sends events too early
// does not flood the log.
TEST_F(AnalyticsClientTest, EventsBeforeTheInitialisationAreRefusedOnceWithAWarning) {
    platform::LogCapture log;
    AnalyticsClient::NewDesignEvent("early", 1);
    AnalyticsClient::NewDesignEvent("early", 2);
    EXPECT_TRUE(AnalyticsClient::Lines().empty());
    EXPECT_EQ(log.CountLevel(platform::LogLevel::Warning), 1u);
    EXPECT_FALSE(AnalyticsClient::IsInitialized());
}

TEST_F(AnalyticsClientTest, EachCallIsOneLineInTheDataFolder) {
    AnalyticsClient::Initialize();
    // The second call must have no effect: the expected lines hold a single init entry.
    AnalyticsClient::Initialize();
    AnalyticsClient::NewDesignEvent("open menu", 1.5f);
    AnalyticsClient::NewBusinessEvent("USD", 29, "IAP", "coins_1", "", "receipt", "");
    // The business entry is two adjacent raw strings that the compiler joins into one line, so the
    // list has three elements. 1.5 is exact in binary, which keeps its text stable.
    const std::vector<std::string> expected = {
        R"({"kind":"init"})",
        R"({"kind":"design","id":"open menu","value":1.5})",
        R"({"kind":"business","currency":"USD","amount":29,"itemType":"IAP","itemId":"coins_1","cartType":"",)"
        R"("receipt":"receipt","signature":""})",
    };
    EXPECT_EQ(AnalyticsClient::Lines(), expected);
    EXPECT_EQ(FileLines(), expected);
}

TEST_F(AnalyticsClientTest, ANewRunStartsUninitialisedAndAppendsToTheFile) {
    AnalyticsClient::Initialize();
    // The old runtime is destroyed before the new one is built over the same folder, so the two
    // never share the file.
    runtime.reset();
    auto settings = DefaultSettings(folder.Path());
    settings.http = http;
    runtime = std::make_unique<platform::Runtime>(std::move(settings));
    EXPECT_FALSE(AnalyticsClient::IsInitialized());
    EXPECT_TRUE(AnalyticsClient::Lines().empty());
    AnalyticsClient::Initialize();
    // One init line from each run. The list in memory starts empty again, while the file keeps the
    // earlier run's line.
    EXPECT_EQ(FileLines().size(), 2u);
}

}  // namespace
