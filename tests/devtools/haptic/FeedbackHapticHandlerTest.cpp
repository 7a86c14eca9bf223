#include "devtools/haptic/FeedbackHapticHandler.h"

#include <gtest/gtest.h>

#include "core/data/DataCache.h"
#include "platform/json/JSON.h"
#include "tests/devtools/DevtoolsFixture.h"

namespace devtoolstest {
namespace {

using Orvane::Services::GameTools::FeedbackHaptic::FeedbackHapticHandler;
using Orvane::Services::GameTools::FeedbackHaptic::FeedbackHapticType;

class FeedbackHapticHandlerTest : public DevtoolsTest {
protected:
    // Gives the arguments of each recorded vibrate call as text, in call order. The text shows the
    // Java form too, so a single duration (300L) and a pattern with its repeat index (long[]{...},
    // -1) cannot be mistaken for each other.
    std::vector<std::string> Vibrations() const {
        std::vector<std::string> out;
        for (const auto& call : layer.CallsTo("vibrate")) out.push_back(call.ArgsText());
        return out;
    }
};

TEST_F(FeedbackHapticHandlerTest, EachTypeVibratesAsItsTableSays) {
    struct Case {
        FeedbackHapticType type;
        const char* vibration;  // empty: none
    };
    // A pattern starts with a wait and then alternates on and off: 0, 70, 50, 70 buzzes at once
    // for 70 ms, rests 50 ms and buzzes 70 ms more. The -1 is Android's repeat index for playing
    // it once.
    const Case cases[] = {
        {FeedbackHapticType::SelectionChange, "long[]{0, 70, 50, 70}, -1"},
        {FeedbackHapticType::ImpactLight, "300L"},
        {FeedbackHapticType::ImpactMedium, "500L"},
        {FeedbackHapticType::ImpactHeavy, "1000L"},
        {FeedbackHapticType::Success, "long[]{0, 70, 50, 70}, -1"},
        {FeedbackHapticType::Warning, "long[]{0, 75, 50, 75, 50, 75}, -1"},
        {FeedbackHapticType::Failure, "long[]{0, 75, 50, 75, 50, 75}, -1"},
        {FeedbackHapticType::None, ""},
    };
    for (const Case& c : cases) {
        // The layer keeps its calls from row to row, so they are cleared to leave only this type's
        // vibration to compare.
        layer.ClearCalls();
        FeedbackHapticHandler::Trigger(c.type);
        std::vector<std::string> expected;
        // For None the expected list stays empty, so a call with empty arguments would fail just
        // as a real vibration would.
        if (*c.vibration) expected.push_back(c.vibration);
        EXPECT_EQ(Vibrations(), expected) << static_cast<int>(c.type);
    }
    // Each vibration reached the run's log as the device felt it.
    EXPECT_TRUE(log.Contains("vibrator: vibrate 1000 ms"));
    EXPECT_TRUE(log.Contains("vibrator: vibrate pattern 0, 75, 50, 75, 50, 75 repeat -1"));
}

TEST_F(FeedbackHapticHandlerTest, FirstTriggerInstantiatesTheFiveGeneratorsThenOnlyTriggers) {
    // None comes first to show that the generators are made on first use even when the type
    // vibrates nothing.
    FeedbackHapticHandler::Trigger(FeedbackHapticType::None);
    FeedbackHapticHandler::Trigger(FeedbackHapticType::ImpactLight);
    std::vector<std::string> lines;
    for (const auto& line : log.Lines()) {
        // ImpactLight also logs its vibration; the filter keeps only the generator lines.
        if (line.text.find("iOS feedback generator") != std::string::npos) lines.push_back(line.text);
    }
    const std::vector<std::string> expected = {
        "[zorbel]: Instantiate iOS feedback generator SelectionChange",
        "[zorbel]: Instantiate iOS feedback generator ImpactLight",
        "[zorbel]: Instantiate iOS feedback generator ImpactMedium",
        "[zorbel]: Instantiate iOS feedback generator ImpactHeavy",
        "[zorbel]: Instantiate iOS feedback generator Success",
        "[zorbel]: Trigger iOS feedback generator None, advanced mode: False",
        "[zorbel]: Trigger iOS feedback generator ImpactLight, advanced mode: False",
    };
    // The whole list is compared in order, so a second round of Instantiate lines before the
    // ImpactLight trigger would fail here.
    EXPECT_EQ(lines, expected);
}

TEST_F(FeedbackHapticHandlerTest, SwitchOffNeitherLogsNorVibrates) {
    FeedbackHapticHandler::SetCanHaptic(false);
    FeedbackHapticHandler::Trigger(FeedbackHapticType::ImpactHeavy);
    // The Android path is also called directly, because the switch has to hold there and not just
    // in Trigger.
    FeedbackHapticHandler::HandleAndroidVibration(FeedbackHapticType::ImpactHeavy);
    EXPECT_EQ(CallCount("vibrate"), 0u);
    EXPECT_FALSE(log.Contains("iOS feedback generator"));

    FeedbackHapticHandler::SetCanHaptic(true);
    FeedbackHapticHandler::Trigger(FeedbackHapticType::ImpactHeavy);
    // Exactly one call: the two requests made while the switch was off were dropped, not kept for
    // later.
    EXPECT_EQ(CallCount("vibrate"), 1u);
    // The switch is for the run: nothing was stored for the next one.
    EXPECT_FALSE(Orvane::Services::DevTools::Cache::DataCache::HasDataKey(
        std::string(FeedbackHapticHandler::kHapticEnabledKey)));
}

TEST_F(FeedbackHapticHandlerTest, StoredPreferenceOffSetsTheSwitchAtTheRunsFirstUse) {
    using Orvane::Services::DevTools::Cache::DataCache;
    // The value has to be stored before the first Trigger, since that is when the preference is
    // read into the switch.
    DataCache::CacheValue(std::string(FeedbackHapticHandler::kHapticEnabledKey),
                          Orvane::Libs::JSON::JSONNode::FromObject(false));
    FeedbackHapticHandler::Trigger(FeedbackHapticType::ImpactLight);
    EXPECT_FALSE(FeedbackHapticHandler::canHaptic);
    EXPECT_EQ(CallCount("vibrate"), 0u);
}

TEST_F(FeedbackHapticHandlerTest, WithoutVibratorNothingVibratesOneWarningAndTheLookUpIsTriedAgain) {
    layer.Profile().vibrator = false;
    FeedbackHapticHandler::Trigger(FeedbackHapticType::ImpactLight);
    FeedbackHapticHandler::Trigger(FeedbackHapticType::Warning);
    EXPECT_EQ(CallCount("vibrate"), 0u);
    EXPECT_EQ(log.Count("haptic feedback vibrates nothing: no vibrator", platform::LogLevel::Warning), 1u);
    // Two triggers make two look-ups, so a failed search for the vibrator is not remembered,
    // although its warning is logged just once.
    EXPECT_EQ(CallCount("getSystemService"), 2u);
    // The activity was found once and kept.
    EXPECT_EQ(CallCount("currentActivity"), 1u);

    // The vibrator appears in mid-run and the next trigger uses it, which works only because the
    // failed look-up was not kept.
    layer.Profile().vibrator = true;
    FeedbackHapticHandler::Trigger(FeedbackHapticType::ImpactLight);
    EXPECT_EQ(CallCount("vibrate"), 1u);
}

TEST_F(FeedbackHapticHandlerTest, WithoutBridgeATriggerWarnsOnceAndGoesOn) {
    platform::JavaBridge::SetCurrent(nullptr);
    FeedbackHapticHandler::Trigger(FeedbackHapticType::ImpactLight);
    FeedbackHapticHandler::Trigger(FeedbackHapticType::ImpactLight);
    EXPECT_EQ(log.Count("haptic feedback vibrates nothing", platform::LogLevel::Warning), 1u);
    EXPECT_EQ(log.CountLevel(platform::LogLevel::Error), 0u);
    // The checks above are EXPECTs, which do not leave the test on failure, so this line is
    // reached and the layer is the current bridge again for whatever follows.
    platform::JavaBridge::SetCurrent(&layer);
}

}  // namespace
}  // namespace devtoolstest
