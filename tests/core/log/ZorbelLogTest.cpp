/*
 * Tests the tagged console log, where a line is a bracketed tag followed by its arguments joined
 * by spaces, and a tag asset decides which lines go out. Tagged warnings and errors go out
 * whatever the switches say, while plain lines and untagged calls obey them. The asset sits in
 * static state behind the facade, so tests that log set their own first and clear it afterwards.
 * The last tests work on the asset itself and on the shipped one.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/log/ZorbelLog.h"
#include "platform/log/Log.h"

using namespace Orvane::Services::UI::Console;
using platform::LogCapture;
using platform::LogLevel;

namespace {

// Each test starts from a fresh in-memory tag asset, as a build without a shipped asset does.
class ZorbelLogTest : public testing::Test {
protected:
    void SetUp() override { ZorbelLog::SetConsoleTagEnablerObject(std::make_shared<ConsoleTagEnablerObject>()); }
    void TearDown() override { ZorbelLog::SetConsoleTagEnablerObject(nullptr); }
    LogCapture capture;
};

}  // namespace

TEST_F(ZorbelLogTest, WarningsAndErrorsAlwaysGoOutWithTheirTag) {
    ZorbelLog::LogWarning(LogSource::Shop, "x", 1, 2);
    ZorbelLog::LogError(LogSource::CrossPromotion, "broken");
    ZorbelLog::LogWarning("MyTag", "custom", 2.5);
    auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "[shop]: x 1 2");
    EXPECT_EQ(lines[0].level, LogLevel::Warning);
    EXPECT_EQ(lines[1].text, "[crosspromotion]: broken");
    EXPECT_EQ(lines[1].level, LogLevel::Error);
    EXPECT_EQ(lines[2].text, "[MyTag]: custom 2.5");
}

TEST_F(ZorbelLogTest, PlainLinesFollowTheTagSwitches) {
    // The fresh asset has this tag off, so the first line is lost and not held back for later.
    // Custom tags start on and share a single switch.
    ZorbelLog::Log(LogSource::IAP, "hidden");
    ZorbelLog::consoleTagEnablerObject().EnableTag(LogSource::IAP, true);
    ZorbelLog::Log(LogSource::IAP, "shown");
    ZorbelLog::Log("MyTag", "hello");
    ZorbelLog::consoleTagEnablerObject().CustomTagsEnabled = false;
    ZorbelLog::Log("MyTag", "silenced");
    auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "[iap]: shown");
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_EQ(lines[1].text, "[MyTag]: hello");
}

TEST_F(ZorbelLogTest, UntaggedWarningsAndErrorsArePlainLinesUnderZorbel) {
    // With neither a source nor a text tag, the call falls under the zorbel tag, which starts off,
    // so even an error is swallowed. Once the tag is on, the line goes out at Info level, with an
    // exception shown by its message.
    ZorbelLog::LogWarning(42);
    ZorbelLog::LogError(std::runtime_error("boom"));
    ZorbelLog::Log(7, "more");
    EXPECT_TRUE(capture.Lines().empty());

    ZorbelLog::consoleTagEnablerObject().EnableTag(LogSource::Zorbel, true);
    ZorbelLog::LogError(std::runtime_error("boom"));
    ZorbelLog::LogWarning(42);
    auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "[zorbel]: boom");
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_EQ(lines[1].text, "[zorbel]: 42");
}

TEST(ConsoleTagEnablerObject, ListIsFilledOnFirstUseWithEveryTagOff) {
    ConsoleTagEnablerObject asset;
    EXPECT_FALSE(asset.TagsEnabled.has_value());
    auto tags = asset.GetTags();
    EXPECT_EQ(tags.size(), 15u);
    for (auto [tag, enabled] : tags) EXPECT_FALSE(enabled) << LogSourceName(tag);
    EXPECT_TRUE(asset.AreCustomTagsEnabled());
}

TEST(ConsoleTagEnablerObject, SetTagAppendsAMissingEntryAndGetTagsKeepsTheLastOne) {
    ConsoleTagEnablerObject asset;
    // An empty list counts as already filled, so the default entries are not added and Web is
    // missing.
    asset.TagsEnabled.emplace();
    EXPECT_EQ(asset.GetTag(LogSource::Web), nullptr);
    asset.SetTag(LogSource::Web, true);
    ASSERT_NE(asset.GetTag(LogSource::Web), nullptr);
    EXPECT_TRUE(asset.GetTag(LogSource::Web)->enabled);

    // The list now holds Web twice, true and then false; building the map lets the later entry
    // overwrite the earlier.
    asset.TagsEnabled->emplace_back(LogSource::Web, false);
    EXPECT_FALSE(asset.GetTags().at(LogSource::Web));
    EXPECT_TRUE(asset.IsTagEnabled(LogSource::Web));  // the first entry answers

    // ABTesting had no entry until now, so SetAllTags also adds the ones that are missing.
    asset.SetAllTags(true);
    EXPECT_TRUE(asset.IsTagEnabled(LogSource::ABTesting));
}

TEST(ConsoleTagEnablerObject, TheShippedAssetHasEveryTagOffAndCustomTagsOn) {
    std::shared_ptr<ConsoleTagEnablerObject> shipped = ConsoleTagEnablerObject::LoadShipped();
    ASSERT_NE(shipped, nullptr);
    ASSERT_TRUE(shipped->TagsEnabled.has_value());
    ASSERT_EQ(shipped->TagsEnabled->size(), kLogSourceNames.size());
    for (size_t i = 0; i < kLogSourceNames.size(); ++i) {
        EXPECT_EQ((*shipped->TagsEnabled)[i].source, static_cast<LogSource>(i));
        EXPECT_FALSE((*shipped->TagsEnabled)[i].enabled) << kLogSourceNames[i];
    }
    EXPECT_TRUE(shipped->CustomTagsEnabled);
    EXPECT_EQ(shipped->CustomFlagKey, "CUSTOM_FLAGS_ENABLED");

    // The facade loads that same asset when none is set.
    ZorbelLog::SetConsoleTagEnablerObject(nullptr);
    // Comparing addresses shows that the facade and LoadShipped hand out one shared instance, so a
    // change made through one is seen through the other.
    EXPECT_EQ(&ZorbelLog::consoleTagEnablerObject(), shipped.get());
    ZorbelLog::SetConsoleTagEnablerObject(nullptr);
}
