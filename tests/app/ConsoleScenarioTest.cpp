// The developer console and the debug buttons end to end: one console script played by `skydash` (a store install
// with no staff player, where every action is refused and nothing changes) and by `skydash-dev` (a developer
// install, where the commands run), and the developer program's debug buttons clicked by an input script.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/reflect/TypeRegistry.h"
#include "platform/store/KeyValueStore.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TemporaryFolder.h"

using platform::testing::ProgramResult;
using platform::testing::RunProgram;
using platform::testing::SkydashBinary;
using platform::testing::TemporaryFolder;

namespace {

// The developer program is built next to skydash.
std::string DeveloperBinary() {
    return SkydashBinary() + "-dev";
}

// The number the data cache stored under the key, or "" when nothing is stored.
std::string StoredNumber(const TemporaryFolder& data, const std::string& key) {
    platform::KeyValueStore store(data / "store.db");
    const std::string entry = store.GetString(key);
    const std::string label = "\"value\":";
    const size_t at = entry.find(label);
    return at == std::string::npos ? "" : entry.substr(at + label.size(), entry.find('}', at) - at - label.size());
}

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// After the menu shows (7.9 s): coins, every item unlocked, the inspector on the wallet with its fields unfolded.
constexpr const char* kScript = R"(# the console, as a tester drives it
9 open
9 var Coins/Get Coins.coinsToAdd = 500
9 run Coins/Get Coins
9.1 open
9.1 run Shop/Unlock All
9.2 open
9.2 inspect CoinsController
9.2 press CoinsController
9.2 press CoinsController/CoinsController Variables
9.3 run No/Such Command
)";

ProgramResult PlayScript(const std::string& program, const TemporaryFolder& data) {
    const std::filesystem::path script = data / "console.txt";
    std::ofstream(script) << kScript;
    return RunProgram(program, {"play", "--data-dir", data.Path().string(), "--seed", "1", "--console", script.string(),
                                "--seconds", "9.5"});
}

}  // namespace

TEST(ConsoleScenario, AStoreInstallRefusesEveryActionAndChangesNothing) {
    TemporaryFolder data;
    const ProgramResult run = PlayScript(SkydashBinary(), data);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // Six gated actions (three opens, two commands, a setting), refused; the inspection and presses find the console
    // closed; the unknown command is an error line.
    EXPECT_EQ(Count(run.out, "console refused"), 5u) << run.out;
    EXPECT_EQ(Count(run.out, "console error: refused"), 1u) << run.out;
    EXPECT_EQ(Count(run.out, "console error: no command 'No/Such Command'"), 1u) << run.out;
    EXPECT_EQ(Count(run.err, "refused"), 6u) << run.err;
    EXPECT_EQ(run.out.find("console ok"), std::string::npos) << run.out;
    EXPECT_EQ(StoredNumber(data, "SaveCurrentCoins"), "") << "no coins saved";
    EXPECT_EQ(StoredNumber(data, "OrvaneShopItemUnlocked-skin_gold"), "");
}

TEST(ConsoleScenario, TheDeveloperProgramRunsTheCommandsAndPrintsTheInspector) {
    TemporaryFolder data;
    const ProgramResult run = PlayScript(DeveloperBinary(), data);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("console refused"), std::string::npos) << run.out;
    EXPECT_EQ(StoredNumber(data, "SaveCurrentCoins"), "500");
    EXPECT_NE(run.out.find("9.00  console   Get Coins.coinsToAdd: [500]"), std::string::npos)
        << "the open menu shows the setting's new value\n"
        << run.out;
    for (const char* item : {"skin_gold", "skin_panda", "trail_dragon", "tag_moon", "eagleskin", "chick"}) {
        EXPECT_EQ(StoredNumber(data, std::string("OrvaneShopItemUnlocked-") + item), "true") << item;
    }
    EXPECT_NE(run.out.find("console == CoinsController =="), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("console     _dailyTryPrice: [500]"), std::string::npos) << run.out;
    EXPECT_EQ(Count(run.out, "console error: no command 'No/Such Command'"), 1u) << "the script goes on";
}

// Three runs on one data folder: 2000 coins, then none, then a race won at once.
TEST(ConsoleScenario, TheDeveloperProgramsDebugButtonsAddCoinsEmptyTheWalletAndWinARace) {
    TemporaryFolder data;
    const auto play = [&](const std::string& events, const std::vector<std::string>& more) {
        const std::filesystem::path script = data / "input.json";
        std::ofstream(script) << events;
        std::vector<std::string> args{"play", "--data-dir", data.Path().string(), "--seed",
                                      "1",    "--input",    script.string()};
        args.insert(args.end(), more.begin(), more.end());
        return RunProgram(DeveloperBinary(), args);
    };
    ProgramResult run = play(R"([{"t": 9, "type": "click", "path": "DebugCanvas/AddCoins"}])", {"--seconds", "9.5"});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(StoredNumber(data, "SaveCurrentCoins"), "2000");

    run = play(R"([{"t": 9, "type": "click", "path": "DebugCanvas/ResetCoins"}])", {"--seconds", "9.5"});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(StoredNumber(data, "SaveCurrentCoins"), "0");

    run = play(R"([{"t": 10, "type": "tap", "x": 0.5, "y": 0.5},
                  {"t": 13, "type": "click", "path": "DebugCanvas/PlayerWin"}])",
               {"--stage", "1", "--seconds", "14"});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("13.00  finish: Player"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("place: 1"), std::string::npos) << run.out;
}

// The player's program has no debug buttons: its registry does not know them, and its game scene has no canvas.
TEST(ConsoleScenario, SkydashHasNoDebugButtons) {
    EXPECT_EQ(platform::TypeRegistry::Get().Find("Orvane.DevTools.Debug.DebugMode"), nullptr);
    EXPECT_NE(platform::TypeRegistry::Get().Find("Orvane.DevTools.Console.ConsoleDisplayer"), nullptr);
    TemporaryFolder data;
    const std::filesystem::path script = data / "input.json";
    std::ofstream(script) << R"([{"t": 9, "type": "click", "path": "DebugCanvas/AddCoins"}])";
    const ProgramResult run = RunProgram(SkydashBinary(), {"play", "--data-dir", data.Path().string(), "--seed", "1",
                                                           "--input", script.string(), "--seconds", "9.5"});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.err.find("no object at 'DebugCanvas/AddCoins'"), std::string::npos) << run.err;
}
