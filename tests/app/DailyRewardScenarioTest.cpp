// The daily-reward calendar played end to end: `skydash play --scene DailyRewards` on seven successive device days
// over one data folder, each day's claim clicked twice, then a run after a missed day that restores the series with
// the restore popup's coin button. After each run the store holds the day list, the check-in record, the streak
// dates and the granted products; the second click of a day grants nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "metagame/shop/MoneyController.h"
#include "platform/json/JSON.h"
#include "platform/store/KeyValueStore.h"
#include "tests/support/RunProgram.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using Orvane::Libs::JSON::JSONNode;
using Orvane::Libs::JSON::JSONNodePtr;
using platform::testing::ProgramResult;
using platform::testing::RunProgram;
using platform::testing::SkydashBinary;

class DailyRewardScenario : public platform::testing::RuntimeFixture {
protected:
    // The first element of what the data cache stored under the key.
    JSONNodePtr Stored(const std::string& key) {
        platform::KeyValueStore store(folder / "store.db");
        const std::string entry = store.GetString(key);
        if (entry.empty()) return nullptr;
        return JSONNode::Parse(entry)->AsObject()->GetNode("data");
    }
    int Owned(const std::string& category, const std::string& product) {
        auto catalogue = Stored("SHOP_CATALOGUE");
        if (!catalogue) return 0;
        for (const auto& node : (*catalogue)[0][category]["products"].AsArray()->Children())
            if ((*node)["product_id"].Value() == product) return (*node)["quantity"].AsInt();
        return -1;
    }
    ProgramResult Play(int day, const std::string& clicks) {
        const std::filesystem::path script = folder / "input.json";
        std::ofstream(script) << clicks;
        const std::string time =
            "2026-07-" + std::string(day + 1 < 10 ? "0" : "") + std::to_string(day + 1) + "T12:00:00+00:00";
        return RunProgram(SkydashBinary(), {"play", "--data-dir", folder.Path().string(), "--scene", "DailyRewards",
                                            "--device-time", time, "--input", script.string(), "--seconds", "3"});
    }
};

TEST_F(DailyRewardScenario, SevenDaysOfClaimsThenAMissedDayRestoredWithCoins) {
    // The wallet is funded through the money service before the first run; the run's store is then closed.
    Orvane::Services::MetaGame::Money::MoneyController::SetWalletBalance(
        Orvane::Services::MetaGame::Shop::CURRENCY::COINS, 250);
    host().RunFrame();
    runtime.reset();

    struct Day {
        const char* category;
        const char* product;
        int owned;  // after its claim
    };
    const std::vector<Day> days{{"boosts", "magnet", 1}, {"boards", "pine", 1},   {"boosts", "shield", 1},
                                {"trails", "spark", 1},  {"helmets", "visor", 1}, {"boosts", "magnet", 4},
                                {"boards", "comet", 1}};
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        const std::string button = "Canvas/Calendar/Days/Day" + std::to_string(day + 1) + "/ClaimButton";
        const ProgramResult run = Play(day, R"([{"t": 1, "type": "click", "path": ")" + button +
                                                R"("}, {"t": 1.5, "type": "click", "path": ")" + button + R"("}])");
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_EQ(run.err.find("error"), std::string::npos) << run.err;

        auto list = Stored("DAILY_REWARD");
        ASSERT_TRUE(list);
        ASSERT_EQ(list->Count(), 7);
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ((*list)[i]["state"].Value(), i <= day ? "claimed" : "unavailable") << "day " << i;
            EXPECT_FALSE((*list)[i].Has("action_token")) << "day " << i;
        }
        auto record = Stored("DAILY_REWARD_CHECK_IN");
        ASSERT_TRUE(record);
        EXPECT_FALSE((*record)[0]["should_claim"].AsBool());
        EXPECT_FALSE((*record)[0]["should_restore"].AsBool());
        auto profile = Stored("UserAccount_LOCAL");
        ASSERT_TRUE(profile);
        EXPECT_EQ((*profile)[0]["daily_reward_strike_start"].Value(), "2026-07-01T00:00:00+00:00");
        EXPECT_EQ((*profile)[0]["last_checkin"].Value(), "2026-07-0" + std::to_string(day + 1) + "T00:00:00+00:00");
        EXPECT_EQ(Owned(days[day].category, days[day].product), days[day].owned) << "the second click granted nothing";
    }

    // Day 8 skipped: the chooser shows, restore is chosen and paid in coins.
    const ProgramResult run = Play(8, R"([{"t": 1, "type": "click", "path": "Canvas/ResetOrRestore/RestoreButton"},
                   {"t": 1.5, "type": "click", "path": "Canvas/ResetOrRestore/RestorePopup/Coins"}])");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    auto profile = Stored("UserAccount_LOCAL");
    ASSERT_TRUE(profile);
    EXPECT_EQ((*profile)[0]["coins"].AsInt(), 150) << "the price shown on the coin button";
    EXPECT_EQ((*profile)[0]["last_checkin"].Value(), "2026-07-09T00:00:00+00:00");
    EXPECT_EQ((*profile)[0]["daily_reward_strike_start"].Value(), "2026-07-09T00:00:00+00:00")
        << "restored after a whole series, today begins the next";
    auto record = Stored("DAILY_REWARD_CHECK_IN");
    ASSERT_TRUE(record);
    EXPECT_FALSE((*record)[0]["should_restore"].AsBool());
    auto list = Stored("DAILY_REWARD");
    ASSERT_TRUE(list);
    EXPECT_TRUE((*list)[0].Has("action_token")) << "today's day holds its token";
}

}  // namespace
