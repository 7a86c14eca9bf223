// The red-envelope feature's stored state: the balance and play-time records in the key-value store, their amounts
// in whole fen, the counting day, and the node table's checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "channel/features/HongBaoTimeData.h"
#include "channel/features/HongbaoData.h"
#include "channel/features/HongbaoWin.h"
#include "channel/features/TimeData.h"
#include "platform/content/ContentLibrary.h"
#include "platform/log/Log.h"
#include "platform/reflect/ContentError.h"
#include "platform/runtime/Runtime.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using HongbaoStarter::HongbaoData;

// A run in the device's zone of Shanghai (the clock reads 2026-07-01 20:00 there), which a test can end and start
// again over the same data folder.
class RecordsTest : public platform::testing::RuntimeFixture {
protected:
    // Hands over the function itself rather than a finished value, since the settings depend on a
    // data folder path that is only known when Settings is called.
    RecordsTest() : RuntimeFixture(Settings) {}

    static platform::RuntimeSettings Settings(const std::filesystem::path& dataDir) {
        platform::RuntimeSettings settings = DefaultSettings(dataDir);
        settings.timeZone = "Asia/Shanghai";
        return settings;
    }
    void Restart() {
        // The old runtime must be gone before the new one is built, so that two runtimes never
        // hold the same data folder. The same `http` object goes into the new settings, which
        // keeps a restarted test on the fixture's own connection.
        runtime.reset();
        platform::RuntimeSettings settings = Settings(folder.Path());
        settings.http = http;
        runtime = std::make_unique<platform::Runtime>(std::move(settings));
    }

    // A member, so each test starts with its own capture and counts of log lines never include
    // those of another test.
    platform::LogCapture log;
};

// Amounts live in memory as whole fen and in the store as yuan: 938 is written as 9.38 and 50 as
// 0.5. The changed values differ from the initial ones, so a record that failed to load could not
// pass by accident.
TEST_F(RecordsTest, TheBalanceIsTheJsonOfItsFieldsCommittedAtOnceAndReadAfterARestart) {
    HongbaoData& data = HongbaoData::inst();
    EXPECT_EQ(data.hongbaoAmount, 0);
    EXPECT_FALSE(data.gotNewUserHongbao);
    EXPECT_EQ(data._USER_HONGBAO, 888);
    data.hongbaoAmount = 938;
    data.gotNewUserHongbao = true;
    data._USER_HONGBAO = 50;
    data.Save();
    // Save() has to commit by itself. Nothing here commits afterwards, so a pending change would
    // mean that a balance can be lost when the app ends.
    EXPECT_FALSE(store().HasPendingChanges());
    // The whole text is compared, which fixes the member names and their order as the stored
    // format; renaming a member would leave existing records unread.
    EXPECT_EQ(store().GetString(HongbaoData::SAVE_KEY),
              R"({"hongbaoAmount":9.38,"gotNewUserHongbao":true,"_USER_HONGBAO":0.5})");

    Restart();
    // The record is fetched anew after the restart instead of through the earlier `data`
    // reference, which belongs to the run that ended.
    const HongbaoData& again = HongbaoData::inst();
    EXPECT_EQ(again.hongbaoAmount, 938);
    EXPECT_TRUE(again.gotNewUserHongbao);
    EXPECT_EQ(again._USER_HONGBAO, 50);
}

// The product with 100 is rounded, not cut off: 24.999998 gives 2499.9998 and becomes 2500. A tie
// goes away from zero on both sides, so 0.125 (12.5 fen) becomes 13 and -0.125 becomes -13.
TEST_F(RecordsTest, StoredAmountsBecomeWholeFenRoundedHalfAwayFromZero) {
    struct Case {
        const char* stored;
        HongbaoData::Fen fen;
    } cases[] = {
        {"24.999998", 2500},  // accumulated floats of older saves
        {"8.88", 888},       {"0.125", 13}, {"-0.125", -13}, {"30", 3000}, {"0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The amount is spliced in without quotes, so it is read as a JSON number. The other
        // members are absent, which a record may be without.
        store().SetString(HongbaoData::SAVE_KEY, std::string(R"({"hongbaoAmount":)") + c.stored + "}");
        // Load() reads the store on every pass; inst() would hand back the record already held in
        // memory.
        EXPECT_EQ(HongbaoData::Load().hongbaoAmount, c.fen);
    }
}

TEST_F(RecordsTest, AnUnreadableRecordStartsAfreshWithOneWarningAndTouchesNoOtherKey) {
    // The four texts fail in different ways: no JSON at all, valid JSON that is an array or a
    // string instead of an object, and an object cut off in the middle.
    for (const char* stored : {"not json", "[1,2]", R"("text")", R"({"_timeNodes":)"}) {
        SCOPED_TRACE(stored);
        // Cleared on each pass, so the count of 2 below means one warning for each of the two
        // records and not a running total.
        log.Clear();
        store().SetInt("ChallengePoints", 7);
        store().SetString(HongbaoData::SAVE_KEY, stored);
        store().SetString(HongBaoTimeData::SAVE_KEY, stored);
        const HongbaoData data = HongbaoData::Load();
        EXPECT_EQ(data.hongbaoAmount, 0);
        EXPECT_FALSE(data.gotNewUserHongbao);
        const HongBaoTimeData time = HongBaoTimeData::Load();
        EXPECT_EQ(time._timeNodes, 0);
        EXPECT_EQ(time.StartTimeData, "000");
        EXPECT_EQ(log.CountLevel(platform::LogLevel::Warning), 2u);
        EXPECT_TRUE(log.Contains(HongbaoData::SAVE_KEY, platform::LogLevel::Warning));
        EXPECT_TRUE(log.Contains(HongBaoTimeData::SAVE_KEY, platform::LogLevel::Warning));
        EXPECT_EQ(store().GetInt("ChallengePoints"), 7);
        EXPECT_EQ(store().GetString(HongbaoData::SAVE_KEY), stored) << "read, not rewritten";
    }
    // A member of the wrong kind keeps the field's initial value; the others still read.
    store().SetString(HongbaoData::SAVE_KEY, R"({"hongbaoAmount":"lots","gotNewUserHongbao":1,"_USER_HONGBAO":0.5})");
    const HongbaoData data = HongbaoData::Load();
    EXPECT_EQ(data.hongbaoAmount, 0);
    EXPECT_FALSE(data.gotNewUserHongbao);
    // Proves that the two bad members before it did not end the reading: 0.5 yuan still arrives as
    // 50 fen.
    EXPECT_EQ(data._USER_HONGBAO, 50);
    // Three kinds of mismatch: a number that is not whole, a number written as text, and a number
    // where text is expected. None of them is converted.
    store().SetString(HongBaoTimeData::SAVE_KEY, R"({"_timeNodes":2.5,"__totleSecondTime":"61","StartTimeData":5})");
    const HongBaoTimeData time = HongBaoTimeData::Load();
    EXPECT_EQ(time._timeNodes, 0);
    EXPECT_EQ(time.__totleSecondTime, 0);
    EXPECT_EQ(time.StartTimeData, "000");
}

TEST_F(RecordsTest, TheCountingDayIsLocalMidnightWithItsOffsetAndOlderFormsStillRead) {
    constexpr const char* kToday = "2026-07-01T00:00:00+08:00";
    struct Case {
        const char* stored;
        bool newDay;
    } cases[] = {
        {"000", false},
        {kToday, false},
        {"2026-06-30T16:00:00Z", false},  // the same midnight, written in UTC
        {"2026-06-30T00:00:00+08:00", true},
        {"2026-06-30", true},
        {"7/1/2026 12:00:00 AM", false},  // culture forms of older saves
        {"6/30/2026 00:00:00", true},
        {"2026/6/30 0:00:00", true},
        {"30.06.2026 00:00:00", true},
        {"garbled", false},  // unreadable: as "000", the day starts today
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // A new object on each pass, because IsDataTimeSpine() may replace the stored day and
        // would otherwise pass its result on to the next case.
        HongBaoTimeData data;
        data.StartTimeData = c.stored;
        // True means that the stored day lies before today. A day that cannot be read, or "000",
        // takes today's date but does not count as a change of day.
        EXPECT_EQ(data.IsDataTimeSpine(), c.newDay);
        // Must come after IsDataTimeSpine(), which does the replacing. Today's midnight is written
        // for a new day, "000" and unreadable text; a form that already means today stays as it
        // was, so "7/1/2026 12:00:00 AM" is not rewritten.
        EXPECT_EQ(data.StartTimeData, c.newDay || std::string(c.stored) == "000" || std::string(c.stored) == "garbled"
                                          ? std::string(kToday)
                                          : std::string(c.stored));
        EXPECT_EQ(data.GetStartTime(), date::local_days(date::year{2026} / 7 / 1));
    }
    // The test never saves any of its local objects, so the day found in the store was put there
    // by the calls made on them.
    EXPECT_EQ(HongBaoTimeData::Load().StartTimeData, kToday) << "the new day is saved";
}

TEST_F(RecordsTest, TheNodeAmountFollowsTheBalance) {
    // The last two numbers are the smaller and the larger amount in yuan, here 10 and 50 fen.
    TimeNodesInfo node{"1分钟", 60, 0.1f, 0.5f};
    struct Case {
        HongbaoData::Fen balance;
        HongbaoData::Fen amount;
    } cases[] = {{0, 50}, {2450, 50}, {2499, 50}, {2500, 10}, {2999, 10}, {3000, 0}, {5000, 0}};
    // The steps sit at 25 and 30 yuan: 2499 still earns 50 fen, 2500 earns 10, and from 3000 on a
    // node pays nothing. The amount depends on the balance before payment, so 2499 may end at
    // 2549.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        EXPECT_EQ(HongbaoStarter::HongbaoWin::NodeAmount(node, c.balance), c.amount);
    }
}

TEST_F(RecordsTest, TheNodeTableRefusesARowThatWouldPayWrongOrNeverBeReached) {
    const std::shared_ptr<TimeData> shipped = TimeData::Shared();
    // An ASSERT, because front() and back() below must not be called on an empty table.
    ASSERT_GE(shipped->_listTimeNodes.size(), 3u);
    EXPECT_EQ(shipped->_listTimeNodes.front().second_time, 60);
    EXPECT_EQ(shipped->_listTimeNodes.back().second_time, 1800);

    struct Case {
        TimeNodesInfo bad;
        const char* problem;
    } cases[] = {
        {{"zero", 0, 0.1f, 0.5f}, "second_time 0 is below 1"},
        {{"negative", -5, 0.1f, 0.5f}, "second_time -5 is below 1"},
        {{"owes", 120, -0.1f, 0.5f}, "an amount is negative"},
        {{"owes", 120, 0.1f, -0.5f}, "an amount is negative"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        TimeData table;
        // A good row goes first, so the bad one has index 1. That shows the rows are numbered from
        // 0 in the message.
        table._listTimeNodes = {{"ok", 60, 0.1f, 0.5f}, c.bad};
        try {
            table.Check("resources/Hongbao/TimeData.json");
            // Reached when Check() returns without throwing; a refusal jumps past it to the
            // handler.
            FAIL() << "accepted";
        } catch (const platform::ContentError& error) {
            EXPECT_EQ(error.File(), "resources/Hongbao/TimeData.json");
            EXPECT_EQ(error.Where(), "_listTimeNodes row 1");
            EXPECT_EQ(error.Detail(), c.problem);
        }
    }
}

}  // namespace

namespace {

TEST_F(RecordsTest, AShippedTableWithABadRowIsRefusedWithOneMessageAndPaysNoNodes) {
    platform::testing::TemporaryFolder content;
    std::filesystem::create_directories(content.Path() / "resources/Hongbao");
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the library below opens the folder.
    std::ofstream(content.Path() / "resources/Hongbao/TimeData.json")
        << R"({"type": "TimeData", "fields": {"_listTimeNodes": [)"
        << R"({"_time_node": "1", "second_time": 60, "mini_amount": 0.1, "max_amount": 0.5},)"
        << R"({"_time_node": "0", "second_time": 0, "mini_amount": 0.1, "max_amount": 0.5}]}})";
    platform::ContentLibrary::SetShared(
        std::make_shared<platform::ContentLibrary>(platform::ContentFolder(content.Path())));
    // Two calls in a row, so the single error expected below shows that a refused table is not
    // checked and reported again on each use.
    const std::shared_ptr<TimeData> first = TimeData::Shared();
    const std::shared_ptr<TimeData> second = TimeData::Shared();
    // Takes the temporary library away again. The two tables stay valid for the checks because the
    // shared pointers hold them.
    platform::ContentLibrary::SetShared(nullptr);
    // The first row is good, yet it is dropped too: one bad row refuses the table as a whole, and
    // play goes on without nodes.
    EXPECT_TRUE(first->_listTimeNodes.empty());
    EXPECT_TRUE(second->_listTimeNodes.empty());
    EXPECT_EQ(log.CountLevel(platform::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("resources/Hongbao/TimeData.json: _listTimeNodes row 1: second_time 0 is below 1",
                             platform::LogLevel::Error));
    EXPECT_EQ(TimeData::Shared()->_listTimeNodes.size(), 6u) << "the shipped table again";
}

}  // namespace
