// The daily-reward service over the real data cache, the shop's grants and the profile's wallets: the streak day by
// day, the restore and reset branches, and the grant rule (a failed grant keeps every token and state, in memory
// and in the store, through a restart).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/DataCache.h"
#include "metagame/shop/ShopController.h"
#include "platform/log/Log.h"
#include "tests/metagame/rewards/DailyRewardSupport.h"

namespace {

using Orvane::Services::Backend::Account;
using Orvane::Services::Backend::DataLoader;
using Orvane::Services::DevTools::Cache::DataCache;
using Orvane::Services::MetaGame::DailyRewards::DailyRewardController;
using Orvane::Services::MetaGame::Money::MoneyController;
using Orvane::Services::MetaGame::Shop::CURRENCY;
using Orvane::Services::MetaGame::Shop::ShopController;

// Runs the service without any scene and reads the outcome as one letter per day, profile dates,
// balances and stored text. A test moves the clock with OnDay and then calls Open or ClaimDay,
// both of which go through Get and so check the held day in. GetList is used where the list should
// be read without a check-in. The cached day list, the check-in record and the profile's dates
// together hold the series, and they outlive a restart, so a test that needs a fresh series within
// one run has to clear all three.
class DailyRewards : public dailytest::DailyRewardRun {
protected:
    // More than a read: the first call after the clock moves can hand out a token and change the
    // profile's dates.
    std::string Open() { return States(Value(DailyRewardController::Get())); }
    // Claims the day at the index through the calendar's own call.
    void ClaimDay(size_t index) {
        // The list is fetched anew so that Claim gets the day as it stands now, with today's
        // check-in already done.
        const auto days = Value(DailyRewardController::Get());
        ASSERT_LT(index, days.size());
        Value(DailyRewardController::Claim(days[index]));
    }
    std::string StoredList() {
        // Returns the cached list as text, so that a change to any stored token or state shows in
        // a plain comparison. A list that was never stored gives an empty text.
        const auto stored = DataCache::GetJSONArray(DailyRewardController::CACHE_KEY);
        return stored ? stored->ToString() : "";
    }
};

TEST_F(DailyRewards, TheWorkedExampleDayByDay) {
    struct Row {
        int day;
        const char* opened;   // the calendar as it opens that day
        bool shouldClaim;     // after opening
        const char* claimed;  // after claiming the day's reward
        int start, last;
    };
    // Day 6 is the last of the series: opening it raises the claim flag while its token waits, and
    // the claim lowers the flag again. Day 7 starts the next series, so the start moves from 0 to
    // 7 and the calendar is back to a single open day.
    const std::vector<Row> rows{
        {0, "AUUUUUU", false, "CUUUUUU", 0, 0}, {1, "CAUUUUU", false, "CCUUUUU", 0, 1},
        {2, "CCAUUUU", false, "CCCUUUU", 0, 2}, {3, "CCCAUUU", false, "CCCCUUU", 0, 3},
        {4, "CCCCAUU", false, "CCCCCUU", 0, 4}, {5, "CCCCCAU", false, "CCCCCCU", 0, 5},
        {6, "CCCCCCA", true, "CCCCCCC", 0, 6},  {7, "AUUUUUU", false, "CUUUUUU", 7, 7},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("day " + std::to_string(row.day));
        OnDay(row.day);
        EXPECT_EQ(Open(), row.opened);
        EXPECT_EQ(Open(), row.opened) << "a second opening the same day checks in nothing";
        EXPECT_EQ(DailyRewardController::ShouldClaim(), row.shouldClaim);
        EXPECT_EQ(DailyRewardController::GetCurrentIndex(), row.day % 7);
        ClaimDay(static_cast<size_t>(row.day % 7));
        EXPECT_FALSE(DailyRewardController::ShouldClaim());
        EXPECT_EQ(States(Value(DailyRewardController::GetList())), row.claimed);
        EXPECT_EQ(StartDay(), row.start);
        EXPECT_EQ(LastDay(), row.last);
        // The day now has the state claimed, so a second claim on a freshly read entry is refused
        // with an error and does not pass silently.
        EXPECT_EQ(Error(DailyRewardController::Claim(Value(DailyRewardController::Get())[row.day % 7])),
                  DailyRewardController::kNotClaimable)
            << "a claimed day grants nothing twice";
    }
    // The first series gives 1 and 3 magnets, and day 7 repeats the first day's 1. The comet comes
    // once, as its day has not come round again.
    EXPECT_EQ(Owned("boosts", "magnet"), 1 + 3 + 1);
    EXPECT_EQ(Owned("boards", "comet"), 1);
    // The series start and the last check-in are both day 7 by now, so the eight visits in a row
    // count as 0.
    EXPECT_EQ(DailyRewardController::GetUserNbConsecutiveDays(), 0);
}

TEST_F(DailyRewards, AMissedDayWaitsForARestoreThatPaysOnlyAnActiveOfferedPrice) {
    for (int day : {0, 1}) {
        OnDay(day);
        ClaimDay(static_cast<size_t>(day));
    }
    // The clock is still on day 1 with nothing missed, so restore and reset are both refused, each
    // with its own message.
    EXPECT_EQ(Error(DailyRewardController::Restore(CURRENCY::COINS)), DailyRewardController::kShouldNotRestore);
    EXPECT_EQ(Error(DailyRewardController::Reset()), DailyRewardController::kShouldNotReset);

    OnDay(4);  // days 2 and 3 missed
    // Two days were missed but only one letter is M: the mark goes on the first day not checked
    // in, and the later ones stay unavailable.
    EXPECT_EQ(Open(), "CCMUUUU");
    EXPECT_TRUE(DailyRewardController::ShouldRestore());
    EXPECT_EQ(Open(), "CCMUUUU") << "waiting, the check-in moves nothing";
    EXPECT_EQ(LastDay(), 1);

    // 150 coins cover the price of 100. The two refusals below have different causes: soft
    // currency has an inactive price, while premium has an active one and an empty wallet.
    MoneyController::SetWalletBalance(CURRENCY::COINS, 150);
    EXPECT_EQ(Error(DailyRewardController::Restore(CURRENCY::SOFT)), "Restore price is not active for SOFT");
    EXPECT_EQ(Error(DailyRewardController::Restore(CURRENCY::PREMIUM)), "You don't have enough PREMIUM");
    EXPECT_TRUE(DailyRewardController::ShouldRestore()) << "a refused restore changes nothing";
    EXPECT_EQ(Balance(CURRENCY::COINS), 150);

    Value(DailyRewardController::Restore(CURRENCY::COINS));
    EXPECT_EQ(Balance(CURRENCY::COINS), 50);
    EXPECT_FALSE(DailyRewardController::ShouldRestore());
    // Days 2 and 3 were missed, so the start moves from 0 to 2. Today's index is then 4 - 2 = 2,
    // the third letter, and the two claimed days before it stay claimed.
    EXPECT_EQ(StartDay(), 2) << "the series start moves by exactly the missed days";
    EXPECT_EQ(LastDay(), 4);
    EXPECT_EQ(Open(), "CCAUUUU") << "today gives the day after the last checked-in one";
}

TEST_F(DailyRewards, ResetGrantsEveryPendingTokenInOneShopCallAndStartsANewSeriesToday) {
    DataLoader::SetPlayerRoutesOpenForTests(true);
    // The reply lists no products, so the quantities checked further down cannot have come from
    // it.
    AnswerShop(ShopController::UNLOCK_MULTIPLE_ROUTE, R"({"status":1,"data":{"products":[]}})");
    for (int day : {0, 1}) {
        OnDay(day);
        Open();  // checked in, never claimed
    }
    OnDay(3);
    // Two tokens are pending when day 2 turns out to be missed. The reset has to pay both out
    // before it drops the old series.
    EXPECT_EQ(Open(), "AAMUUUU");
    ASSERT_TRUE(DailyRewardController::ShouldRestore());
    Value(DailyRewardController::Reset());
    // The request needs frames to reach the server before it can be counted.
    Settle();
    EXPECT_EQ(ShopRequestsTo(ShopController::UNLOCK_MULTIPLE_ROUTE), 1u);
    EXPECT_EQ(ShopRequestsTo(ShopController::UNLOCK_ROUTE), 0u);
    EXPECT_NE(SentTo(ShopController::UNLOCK_MULTIPLE_ROUTE).body.find("pine"), std::string::npos);
    EXPECT_EQ(Owned("boosts", "magnet"), 1);
    EXPECT_EQ(Owned("boards", "pine"), 1);
    EXPECT_FALSE(DailyRewardController::ShouldRestore());
    EXPECT_EQ(StartDay(), 3);
    EXPECT_EQ(LastDay(), 3);
    // The new series has its own first token, still unclaimed, which is why the magnet count above
    // is 1 and not 2.
    EXPECT_EQ(Open(), "AUUUUUU");
}

TEST_F(DailyRewards, ASeriesCollectedPastItsEndBeginsTheNextThroughClaimAll) {
    for (int day = 0; day < 7; ++day) {
        OnDay(day);
        Open();
    }
    // Day 7 is skipped, yet nothing counts as missed, because all seven days were already checked
    // in. The waiting tokens lead to the claim path and not to a restore.
    OnDay(8);
    EXPECT_EQ(Open(), "AAAAAAA");
    EXPECT_TRUE(DailyRewardController::ShouldClaim());
    EXPECT_TRUE(Value(DailyRewardController::NeedToClaim()));
    const auto granted = Value(DailyRewardController::ClaimAll(false));
    EXPECT_EQ(granted.size(), 7u);
    EXPECT_EQ(Owned("boosts", "magnet"), 4);
    // The new series starts on the day of the claim, 8, and not on day 7, where the old one ran
    // out.
    EXPECT_EQ(StartDay(), 8) << "a new series begins today";
    EXPECT_EQ(Open(), "AUUUUUU");
}

TEST_F(DailyRewards, AFailedGrantKeepsItsTokenAndStateThroughARestart) {
    struct Case {
        const char* name;
        const char* firstDay;
    };
    const Case cases[] = {
        {"unknown product", R"({"category_id":"boards","product_id":"nowhere","quantity":1})"},
        {"quantity below 1", R"({"category_id":"boards","product_id":"pine","quantity":0})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases run over one data folder. The list, the check-in record and the profile's
        // dates are cleared, or the second case would open on the token left by the first.
        DataCache::RemoveOne(DailyRewardController::CACHE_KEY);
        DataCache::RemoveOne(DailyRewardController::CHECK_IN_CACHE_KEY);
        auto profile = Account::GetMyLocalProfile();
        profile->SetDailyRewardStrikeStart(Orvane::Services::Backend::SelfUser::kMinDate);
        profile->SetLastCheckIn(Orvane::Services::Backend::SelfUser::kMinDate);
        // Saved before the restart below, so that the cleared dates are the ones read back.
        profile->Save();
        // Only the first day is bad. The second is a valid product that stays unavailable, so the
        // list opens as AU.
        WriteDays(std::string("[") + c.firstDay + R"(,{"category_id":"boards","product_id":"oak","quantity":1}])");
        RestartOnDay(0);

        const auto days = Value(DailyRewardController::Get());
        ASSERT_EQ(States(days), "AU");
        const std::string token = days[0]->ActionToken->ToString();
        // Token and list are noted before the failing calls, since both must come back unchanged.
        const std::string before = StoredList();
        EXPECT_NE(Error(DailyRewardController::Claim(days[0])), "");
        EXPECT_EQ(StoredList(), before) << "nothing was stored";
        EXPECT_NE(Error(DailyRewardController::ClaimAll(true)), "") << "refused whole";
        EXPECT_EQ(StoredList(), before);
        EXPECT_EQ(States(Value(DailyRewardController::GetList())), "AU") << "the day in memory is still claimable";
        // Frames run before the restart, so that a write put off to a later frame would still land
        // in the store and be caught.
        for (int i = 0; i < 3; ++i) host().RunFrame();

        RestartOnDay(0);
        const auto reread = Value(DailyRewardController::Get());
        ASSERT_EQ(States(reread), "AU");
        ASSERT_NE(reread[0]->ActionToken, nullptr);
        EXPECT_EQ(reread[0]->ActionToken->ToString(), token);
        // The token is held twice, in the day and in the check-in record, and the two must still
        // agree after the restart.
        ASSERT_NE(DailyRewardController::GetCheckinResponse()->ActionToken, nullptr);
        EXPECT_EQ(DailyRewardController::GetCheckinResponse()->ActionToken->ToString(), token);
    }
}

TEST_F(DailyRewards, ADayIsTheDatePartOfTheDevicesLocalTime) {
    runtime->Clock().SetTimeZone("Asia/Shanghai");
    // The held clock counts from noon UTC, so 3 and 5 hours mean 15:00 and 17:00 UTC. Eight hours
    // further east these fall on either side of midnight, and two hours apart count as two days.
    HoldClockAt(std::chrono::hours(3));  // 23:00 on 1 July there
    EXPECT_EQ(Open(), "AUUUUUU");
    HoldClockAt(std::chrono::hours(5));  // 01:00 on 2 July there, the same UTC day
    EXPECT_EQ(Open(), "AAUUUUU");
    EXPECT_EQ(Account::GetMyLocalProfile()->ToJSON()->GetNode("last_checkin")->Value(), "2026-07-02T00:00:00+08:00");
}

TEST_F(DailyRewards, AnEmptySeriesRecordsNothingAndHasNoActiveDay) {
    WriteDays("[]");
    EXPECT_TRUE(Value(DailyRewardController::Get()).empty());
    EXPECT_TRUE(Value(DailyRewardController::GetList()).empty());
    // An empty series has no length to take a remainder by, so the index is plain 0. That is also
    // the first day's index; the error from GetActive is what tells the two apart.
    EXPECT_EQ(DailyRewardController::GetCurrentIndex(), 0);
    EXPECT_EQ(DailyRewardController::GetCurrentIndexNoCheckIn(), 0);
    EXPECT_EQ(Error(DailyRewardController::GetActive()), DailyRewardController::kNoDailyReward);
    EXPECT_EQ(StartDay(), -1);
    EXPECT_EQ(LastDay(), -1);
    EXPECT_FALSE(DataCache::HasDataKey(DailyRewardController::CHECK_IN_CACHE_KEY));
    // Claiming with nothing to claim succeeds with an empty result and is not an error.
    EXPECT_TRUE(Value(DailyRewardController::ClaimAll(false)).empty());
}

TEST_F(DailyRewards, BadInputIsRefusedAndCostsNothing) {
    backendtest::AllLogTags tags;
    platform::LogCapture log;
    // Before any check-in nothing was missed.
    EXPECT_EQ(States(Value(DailyRewardController::GetList())), "CUUUUUU");
    EXPECT_EQ(Error(DailyRewardController::Claim(std::shared_ptr<Orvane::Services::Backend::ActionToken>())),
              DailyRewardController::kUnknownToken);
    EXPECT_TRUE(log.Contains(DailyRewardController::kUnknownToken));

    EXPECT_EQ(Open(), "AUUUUUU");
    OnDay(-2);  // the device clock set back before the last check-in
    EXPECT_EQ(Open(), "AUUUUUU");
    EXPECT_EQ(LastDay(), 0) << "nothing is checked in";
    // Two days before the start is offset -2. The C++ remainder would stay negative, so the index
    // has to wrap: -2 + 7 = 5.
    EXPECT_EQ(DailyRewardController::GetCurrentIndex(), 5) << "a day before the series start still lands inside it";
    EXPECT_NE(Value(DailyRewardController::GetActive()), nullptr);
    EXPECT_FALSE(DailyRewardController::ShouldRestore());

    // The first text is an object where a list is expected, the second a list whose entry has no
    // product id.
    for (const char* text : {R"({"category_id":"boards"})", R"([{"category_id":"boards","quantity":1}])"}) {
        SCOPED_TRACE(text);
        // The cached list from the opening above has to go first, or the new text would not be
        // what is read.
        DataCache::RemoveOne(DailyRewardController::CACHE_KEY);
        WriteDays(text);
        EXPECT_NE(Error(DailyRewardController::GetList()), "");
        EXPECT_FALSE(DataCache::HasDataKey(DailyRewardController::CACHE_KEY)) << "nothing is stored";
    }
}

}  // namespace
