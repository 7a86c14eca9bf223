#include <gtest/gtest.h>

#include "app/CommandLine.h"

using namespace app;

TEST(CommandLine, PlayOptions) {
    auto line = ParseCommandLine(
        {"play", "--frames", "30", "--seconds=2.5", "--data-dir", "/tmp/x", "--seed", "7", "--realtime"});
    ASSERT_EQ(line.command, CommandLine::Command::Play);
    EXPECT_EQ(line.play.frames, 30);
    EXPECT_DOUBLE_EQ(*line.play.seconds, 2.5);
    EXPECT_EQ(line.play.dataDir, "/tmp/x");
    EXPECT_EQ(line.play.seed, 7u);
    EXPECT_TRUE(line.play.realtime);
}

TEST(CommandLine, DefaultsAndHelp) {
    auto line = ParseCommandLine({"play"});
    EXPECT_FALSE(line.play.frames.has_value());
    EXPECT_FALSE(line.play.seed.has_value());
    EXPECT_EQ(ParseCommandLine({"--help"}).command, CommandLine::Command::Help);
    EXPECT_EQ(ParseCommandLine({"play", "--help"}).command, CommandLine::Command::Help);
}

TEST(CommandLine, BadArgumentsAreRefusedWithTheReason) {
    struct Case {
        std::vector<std::string> args;
        std::string reason;
    };
    const Case cases[] = {
        {{}, "a command is needed"},
        {{"race"}, "unknown command 'race'"},
        {{"play", "--fast"}, "unknown option '--fast'"},
        {{"play", "--frames"}, "--frames needs a value"},
        {{"play", "--frames", "ten"}, "--frames takes a number"},
        {{"play", "--frames", "0"}, "at least 1"},
        {{"play", "--frames", "5x"}, "--frames takes a number"},
        {{"play", "--seconds", "nan"}, "--seconds takes"},
        {{"play", "--seconds", "-1"}, "at least"},
        {{"play", "--realtime=yes"}, "takes no value"},
        {{"play", "--seed", "-3"}, "--seed takes a number"},
        {{"play", "--data-dir", ""}, "--data-dir takes a folder"},
        {{"play", "--device", ""}, "--device takes a file"},
    };
    for (const auto& c : cases) {
        try {
            ParseCommandLine(c.args);
            ADD_FAILURE() << "accepted: " << testing::PrintToString(c.args);
        } catch (const CommandLineError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}
