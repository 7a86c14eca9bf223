// Each service test scene played by `skydash play --scene` with its buttons clicked by an input script: the lines
// the scene logs are the test's outcome.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/RunProgram.h"
#include "tests/support/TemporaryFolder.h"

using platform::testing::ProgramResult;
using platform::testing::RunProgram;
using platform::testing::SkydashBinary;
using platform::testing::TemporaryFolder;

namespace {

// One row of the table below: a scene, the clicks it gets and what its standard output must and
// must not hold. A row whose script is "[]" clicks nothing and checks what the scene logs by
// itself.
struct SceneCase {
    // Serves twice, as the value of --scene and as the test's name, so it has to be unique and
    // made of letters, digits or underscores.
    const char* scene;
    const char* input;  // the clicks, as an input script
    // Each entry is a substring that may stand anywhere in the output. Order and number of
    // occurrences are not checked, so "False" is met by any line containing it.
    std::vector<std::string> shown;
    // Substrings that must be absent from the whole output; an empty list checks nothing.
    std::vector<std::string> notShown;
};

// Holds no state: each case makes its own data folder and starts its own process in the test body,
// so cases can run alone or in any order.
class ServiceScenesScenario : public ::testing::TestWithParam<SceneCase> {};

TEST_P(ServiceScenesScenario, TheSceneLogsWhatItsButtonsDo) {
    const SceneCase& c = GetParam();
    TemporaryFolder data;
    const std::filesystem::path script = data / "input.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // script before the program is started to read it.
    std::ofstream(script) << c.input;
    // The run length has to outlast the script: the latest click in the table is at 1.5, which
    // leaves half of the 3 seconds for its log lines.
    const ProgramResult run = RunProgram(SkydashBinary(), {"play", "--data-dir", data.Path().string(), "--scene",
                                                           c.scene, "--input", script.string(), "--seconds", "3"});
    // Stops the case on a failed run. Otherwise a program that died early could satisfy the absent
    // lines merely by having printed little.
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // EXPECT rather than ASSERT, so one run reports every missing line, each with the full output
    // beside it.
    for (const std::string& line : c.shown) EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
    for (const std::string& line : c.notShown) EXPECT_EQ(run.out.find(line), std::string::npos) << line;
}

// The closing lambda names each case after its scene, giving for example
// Scenes/ServiceScenesScenario.TheSceneLogsWhatItsButtonsDo/EventTest. Click times carry an order
// within a row: in ShopWrapperTest, Canvas/Status is clicked at 1 and an item of the Dropdown List
// beneath it at 1.1.
INSTANTIATE_TEST_SUITE_P(
    Scenes, ServiceScenesScenario,
    ::testing::Values(SceneCase{"EventTest",
                                R"([{"t": 1, "type": "click", "path": "Canvas/TriggerAndShouldShow"},
                      {"t": 1.5, "type": "click", "path": "Canvas/TriggerAndShouldNotShow"}])",
                                {"the message should be shown"},
                                {"the message should not be shown"}},
                      SceneCase{"SharedDataTest",
                                R"([{"t": 1, "type": "click", "path": "Canvas/IncrementSharedValue"}])",
                                {"SharedData: 1", "SharedData: Fetched 0"},
                                {}},
                      SceneCase{"MonetizationTest",
                                R"([{"t": 1, "type": "click", "path": "Canvas/DisplayRewarded"},
                      {"t": 1.2, "type": "click", "path": "Canvas/DisplayInterstitial"},
                      {"t": 1.4, "type": "click", "path": "Canvas/DisplayBanner"}])",
                                {"Result rewarded : False", "Result interstitial : False", "Result banner : False"},
                                {"Rewarded rewarded!"}},
                      SceneCase{"SequenceTest",
                                "[]",
                                {"False", "first action True", "RGBA(1.000, 1.000, 1.000, 0.900)", "i →9"},
                                {"second action", "error:"}},
                      // The push is refused by this build's offline gate, so the reads after it never come.
                      SceneCase{"DataCacheTest",
                                "[]",
                                {R"(PRE PULL TEST_KEY DATA → {"test":"Tessssst","boolTest":true})",
                                 "EXIST FROM CACHE →  but it's not", "TEST NULL →True", "error: OFFLINE SELECTED"},
                                {"PUSH → ok"}},
                      SceneCase{"VideoPlayerTest",
                                R"([{"t": 0.5, "type": "click", "path": "Canvas/Menu/GetInterstitial"},
                      {"t": 0.7, "type": "click", "path": "Canvas/Menu/GetSquare"},
                      {"t": 0.9, "type": "click", "path": "Canvas/CrossPromoSquare/HideCrossPromoSquare"},
                      {"t": 1.1, "type": "click", "path": "Canvas/Menu/GetCrossPromoInterstitial"}])",
                                {"Inter Done : False", "error: CrossPromo is not ready"},
                                {"no such object", "refused"}},
                      // The wrapper reports through its widgets: here every click lands and nothing fails.
                      SceneCase{"ShopWrapperTest",
                                R"([{"t": 1, "type": "click", "path": "Canvas/Status"},
                      {"t": 1.1, "type": "click", "path": "Canvas/Status/Dropdown List/Item 2"},
                      {"t": 1.2, "type": "click", "path": "Canvas/Render"},
                      {"t": 1.4, "type": "click", "path": "Canvas/StopRendering"}])",
                                {"click Canvas/Status/Dropdown List/Item 2", "click Canvas/StopRendering"},
                                {"no such object", "refused", "error:", "warning:"}},
                      // Its success shows in its text; the log says only what the providers of this run refused.
                      SceneCase{"AnalyticsTest", "[]", {"scene: AnalyticsTest"}, {"error:"}}),
    [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
