/*
 * Checks how ParseCommandLine turns a list of arguments, starting at the command and without the
 * program's name, into a command and its play options. The first tests read single fields back
 * from accepted lists, including the values left when an option is absent. The table tests run
 * many lists through one loop, the last of them expecting a CommandLineError whose text holds the
 * given reason. The tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

#include <chrono>
#include <optional>

using namespace app;

// Mixes both ways of giving a value, the next argument and the '=' form, in one list, with a flag
// that takes none at the end.
TEST(CommandLine, PlayOptions) {
    auto line = ParseCommandLine(
        {"play", "--frames", "30", "--seconds=2.5", "--data-dir", "/tmp/x", "--seed", "7", "--realtime"});
    // The play fields are worth reading only when the command is play, so a mismatch stops the
    // test here.
    ASSERT_EQ(line.command, CommandLine::Command::Play);
    EXPECT_EQ(line.play.frames, 30);
    EXPECT_DOUBLE_EQ(*line.play.seconds, 2.5);
    EXPECT_EQ(line.play.dataDir, "/tmp/x");
    EXPECT_EQ(line.play.seed, 7u);
    EXPECT_TRUE(line.play.realtime);
}

TEST(CommandLine, RaceOptions) {
    auto line =
        ParseCommandLine({"play", "--races", "3", "--stage=12", "--mode", "chick", "--max-seconds", "90", "--trace"});
    EXPECT_EQ(line.play.races, 3);
    EXPECT_EQ(line.play.stage, 12);
    EXPECT_EQ(line.play.mode, PlayOptions::Mode::Chick);
    EXPECT_DOUBLE_EQ(line.play.maxSeconds, 90);
    // A script goes with the normal mode; the refusal table below shows that eagle and chick do
    // not.
    EXPECT_EQ(ParseCommandLine({"play", "--input", "taps.json", "--mode", "normal"}).play.input, "taps.json");
    EXPECT_TRUE(line.play.trace);
    EXPECT_FALSE(line.play.keepProgress);
    EXPECT_EQ(ParseCommandLine({"play", "--mode", "eagle"}).play.mode, PlayOptions::Mode::Eagle);
    EXPECT_TRUE(ParseCommandLine({"play", "--stage", "3", "--keep-progress"}).play.keepProgress);
    EXPECT_FALSE(line.play.prizeEdition);
    EXPECT_TRUE(ParseCommandLine({"play", "--prize-edition", "--input", "taps.json"}).play.prizeEdition);
    // Given with '=', a value may start like an option.
    EXPECT_EQ(ParseCommandLine({"play", "--data-dir=--odd"}).play.dataDir, "--odd");
}

// Frames, seed and stage stay empty when not given, which keeps "not given" apart from a real
// value such as stage 0, while races and mode fall back to plain defaults.
TEST(CommandLine, DefaultsAndHelp) {
    auto line = ParseCommandLine({"play"});
    EXPECT_FALSE(line.play.frames.has_value());
    EXPECT_FALSE(line.play.seed.has_value());
    EXPECT_EQ(line.play.races, 1);
    EXPECT_FALSE(line.play.stage.has_value());
    EXPECT_EQ(line.play.mode, PlayOptions::Mode::Normal);
    EXPECT_TRUE(line.play.input.empty());
    EXPECT_FALSE(line.play.trace);
    EXPECT_EQ(ParseCommandLine({"--help"}).command, CommandLine::Command::Help);
    // Help wins even after a valid command.
    EXPECT_EQ(ParseCommandLine({"play", "--help"}).command, CommandLine::Command::Help);
}

TEST(CommandLine, TheClockOptionsMakeARunOnAnyDateReproducible) {
    using platform::DeviceClock;
    const DeviceClock::Instant july1{std::chrono::seconds(1782907200)};  // 2026-07-01T12:00:00Z
    struct Case {
        std::vector<std::string> args;
        // An empty header differs from none: "--clock-header=" must give "", and leaving the
        // option out must give nullopt.
        std::optional<std::string> clockHeader;
        std::optional<DeviceClock::Instant> deviceTime;
    };
    // The device times name one moment in different offsets: 14:00 at +02:00 is 12:00 UTC, and
    // 04:00:00.5 at -08:00 is 12:00:00.5 UTC, hence the 500 ms added in the last row. That row
    // also shows that a space may replace the 'T' and that the two clock options are kept apart,
    // as its header names another time.
    const Case cases[] = {
        {{"play"}, std::nullopt, std::nullopt},
        {{"play", "--clock-header", "Wed, 01 Jul 2026 12:00:00 GMT"}, "Wed, 01 Jul 2026 12:00:00 GMT", std::nullopt},
        {{"play", "--clock-header="}, "", std::nullopt},
        {{"play", "--device-time", "2026-07-01T12:00:00Z"}, std::nullopt, july1},
        {{"play", "--device-time=2026-07-01T14:00:00+02:00"}, std::nullopt, july1},
        {{"play", "--device-time", "2026-07-01 04:00:00.5-08:00", "--clock-header", "Thu, 02 Jul 2026 00:00:00 GMT"},
         "Thu, 02 Jul 2026 00:00:00 GMT",
         july1 + std::chrono::milliseconds(500)},
    };
    for (const auto& c : cases) {
        const auto line = ParseCommandLine(c.args);
        // All rows share these two lines, so the printed arguments tell which one failed.
        EXPECT_EQ(line.play.clockHeader, c.clockHeader) << testing::PrintToString(c.args);
        EXPECT_EQ(line.play.deviceTime, c.deviceTime) << testing::PrintToString(c.args);
    }
}

TEST(CommandLine, BadArgumentsAreRefusedWithTheReason) {
    struct Case {
        std::vector<std::string> args;
        // A part of the message is enough, so a row may quote only the words that matter to it.
        std::string reason;
    };
    // Text that is no number and a number out of range get different reasons: "5x" fails as text
    // because of its tail, while 99999999999999999999 is all digits and gets the range. 2147483648
    // is one above the highest stage. Dates must exist as well as have the right form: 30 February
    // is refused, and so is a header calling 1 July 2026 a Thursday, since it is a Wednesday.
    const Case cases[] = {
        {{}, "a command is needed"},
        {{"race"}, "unknown command 'race'"},
        {{"play", "--fast"}, "unknown option '--fast'"},
        {{"play", "--frames"}, "--frames needs a value"},
        {{"play", "--frames", "ten"}, "--frames takes a number"},
        {{"play", "--frames", "0"}, "--frames takes 1 to 9223372036854775807, not '0'"},
        {{"play", "--frames", "99999999999999999999"}, "--frames takes 1 to 9223372036854775807"},
        {{"play", "--frames", "5x"}, "--frames takes a number"},
        {{"play", "--seconds", "nan"}, "--seconds takes"},
        {{"play", "--seconds", "-1"}, "at least"},
        {{"play", "--realtime=yes"}, "takes no value"},
        {{"play", "--seed", "-3"}, "--seed takes 0 to 18446744073709551615, not '-3'"},
        {{"play", "--seed", "3.5"}, "--seed takes a number"},
        {{"play", "--data-dir", ""}, "--data-dir takes a folder"},
        {{"play", "--device", ""}, "--device takes a file"},
        {{"play", "--device-time", "tomorrow"}, "--device-time takes an ISO 8601 date-time with its offset"},
        {{"play", "--device-time", "2026-07-01T12:00:00"}, "with its offset"},
        {{"play", "--device-time", "07/01/2026 12:00:00"}, "with its offset"},
        {{"play", "--device-time", "2026-02-30T12:00:00Z"}, "with its offset"},
        {{"play", "--clock-header"}, "--clock-header needs a value"},
        {{"play", "--races", "0"}, "--races takes 1 to 2147483647, not '0'"},
        {{"play", "--stage", "-1"}, "--stage takes 0 to 2147483647, not '-1'"},
        {{"play", "--stage", "99999999999"}, "--stage takes 0 to 2147483647, not '99999999999'"},
        {{"play", "--stage", "four"}, "--stage takes a number, not 'four'"},
        {{"play", "--stage", "2147483648"}, "--stage takes 0 to 2147483647, not '2147483648'"},
        {{"play", "--mode", "bird"}, "--mode takes normal, eagle, chick or daily, not 'bird'"},
        {{"play", "--mode", "eagle", "--input", "taps.json"}, "--mode eagle cannot be used with --input"},
        {{"play", "--input=taps.json", "--mode=chick"}, "--mode chick cannot be used with --input"},
        {{"play", "--max-seconds", "0"}, "--max-seconds must be more than 0"},
        {{"play", "--max-seconds", "-1"}, "--max-seconds must be more than 0"},
        // A forgotten value does not swallow the next option.
        {{"play", "--data-dir", "--trace"}, "--data-dir needs a value, and '--trace' is an option"},
        {{"play", "--input", "--races", "3"}, "--input needs a value, and '--races' is an option"},
        {{"play", "--clock-header", "whenever"}, "--clock-header takes an HTTP date"},
        {{"play", "--clock-header", "Thu, 01 Jul 2026 12:00:00 GMT"}, "--clock-header takes an HTTP date"},
        {{"play", "--device", "/"}, "--device takes a file, and / is a folder"},
        {{"play", "--input", "/"}, "--input takes a file, and / is a folder"},
        {{"play", "--input", ""}, "--input takes a file"},
        {{"play", "--trace=1"}, "takes no value"},
        {{"play", "--prize-edition=1"}, "takes no value"},
    };
    // Every row runs even after one fails, because the checks inside record a failure without
    // ending the test.
    for (const auto& c : cases) {
        try {
            ParseCommandLine(c.args);
            // Reached only when the parser threw nothing; without it a wrongly accepted list would
            // pass unnoticed.
            ADD_FAILURE() << "accepted: " << testing::PrintToString(c.args);
        } catch (const CommandLineError& e) {
            // Only CommandLineError is caught, so an exception of an unrelated type leaves the
            // loop and fails the test.
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}
