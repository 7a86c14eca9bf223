// The toolbox's test scenes run end to end with `skydash play --scene` on a fresh data folder, their buttons clicked
// by path from an input file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/store/KeyValueStore.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TemporaryFolder.h"

namespace devtoolstest {
namespace {

using platform::testing::ProgramResult;
using platform::testing::RunProgram;
using platform::testing::SkydashBinary;
using platform::testing::TemporaryFolder;

// An input file that clicks the named objects of the scene's canvas at the given times.
std::string Clicks(const TemporaryFolder& folder, const std::vector<std::pair<double, std::string>>& clicks) {
    // The file lies beside the run's data folder, not in it, and lasts only as long as the
    // caller's TemporaryFolder, which must stay alive until the run is over.
    const std::string file = (folder / "input.json").string();
    std::ofstream out(file);
    out << "[";
    for (size_t i = 0; i < clicks.size(); ++i) {
        // The names go into the JSON unescaped, so they must hold no quotes or backslashes.
        out << (i ? ",\n" : "") << R"({"t": )" << clicks[i].first << R"(, "type": "click", "path": "Canvas/)"
            << clicks[i].second << R"("})";
    }
    out << "]";
    return file;
}

// The data directory is "data" inside the given folder. Two calls with the same folder therefore
// share what was stored, and a new folder starts from nothing.
ProgramResult PlayScene(const TemporaryFolder& data, const std::string& scene, const std::string& seconds,
                        const std::string& input = {}, const std::string& seed = "1") {
    std::vector<std::string> args = {
        "play", "--data-dir", (data / "data").string(), "--seed", seed, "--scene", scene, "--seconds", seconds};
    if (!input.empty()) args.insert(args.end(), {"--input", input});
    return RunProgram(SkydashBinary(), args);
}

size_t Count(const std::string& out, const std::string& text) {
    size_t count = 0;
    for (size_t at = out.find(text); at != std::string::npos; at = out.find(text, at + 1)) ++count;
    return count;
}

// The virtual time of the first line that holds the text; -1 without one.
double TimeOf(const std::string& out, const std::string& text) {
    // Takes the number at the start of the line that holds the match. On the very first line rfind
    // finds no line break, and npos + 1 wraps to 0, the start of the output. A line that does not
    // begin with a number makes stod throw.
    const size_t at = out.find(text);
    if (at == std::string::npos) return -1;
    return std::stod(out.substr(out.rfind('\n', at) + 1));
}

TEST(SceneRun, TheSoundTestSceneReportsPlaysEndsMuteStatesAndTheSnapshot) {
    TemporaryFolder folder;
    // The second PlayFx falls between MuteFx and UnMuteAll, so one drum is played while effects
    // are muted. Stop comes at 3.2 s, which leaves 0.8 s of the 4-second run for the music's end
    // to be reported.
    const std::string input = Clicks(folder, {{0.5, "PlayMusic"},
                                              {1.0, "PlayFx"},
                                              {2.0, "MuteFx"},
                                              {2.2, "PlayFx"},
                                              {2.4, "UnMuteAll"},
                                              {2.6, "MuteAll"},
                                              {3.0, "ChangeSnapshotToTest"},
                                              {3.2, "Stop"}});
    ProgramResult run = PlayScene(folder, "SoundTest", "4", input);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string& out = run.out;
    EXPECT_EQ(Count(out, "PLAYED SOUND Music →{ID: OrvaneAudioSource_Music"), 1u) << out;
    // The drum started under mute still counts as played.
    EXPECT_EQ(Count(out, "PLAYED SOUND →{ID: OrvaneAudioSource_FxDrum"), 2u) << out;
    // The drum of 0.5 s played at 1.0 s ends by itself, noticed within the check interval.
    const double ended = TimeOf(out, "ONEND FX");
    // 1.0 s plus 0.5 s makes 1.5 s the earliest end, and the latest accepted is 1.86 s. If the
    // line is missing, TimeOf gives -1 and this check fails.
    EXPECT_GE(ended, 1.5);
    EXPECT_LE(ended, 1.5 + 0.34 + 0.02);
    // Muting does not swallow the end callback: the muted drum reports its end as well.
    EXPECT_EQ(Count(out, "ONEND FX"), 2u);
    EXPECT_NE(out.find("MUTE STATES FX: True, Music: False"), std::string::npos);
    EXPECT_NE(out.find("MUTE STATES FX: False, Music: False"), std::string::npos);
    EXPECT_NE(out.find("MUTE STATES FX: True, Music: True"), std::string::npos);
    EXPECT_NE(out.find("ACTIVE SNAPSHOT →TEST"), std::string::npos);
    // The music is not expected to end before Stop is clicked at 3.2 s.
    EXPECT_GE(TimeOf(out, "ONEND Music"), 3.2);
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
}

// The names have to match the scene's objects letter for letter, as clicks find them by path. The
// last click, at 1.6 s, fits in the 2-second runs below.
const std::vector<std::pair<double, std::string>> kHapticButtons = {
    {0.2, "FeedbackLight"},  {0.4, "FeedbackMedium"},  {0.6, "FeedbackHard"},    {0.8, "FeedbackSelectionChange"},
    {1.0, "FeedbackSucess"}, {1.2, "FeedbackFailure"}, {1.4, "FeedbackWarning"}, {1.6, "FeedbackNone"}};

TEST(SceneRun, EachHapticButtonsVibrationReachesTheRunsLog) {
    TemporaryFolder folder;
    ProgramResult run = PlayScene(folder, "HapticTest", "2", Clicks(folder, kHapticButtons));
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The log is read from the data folder after the program has ended, so it covers the whole
    // run.
    std::ifstream logFile(folder / "data" / "skydash.log");
    const std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    EXPECT_EQ(Count(log, "vibrator: vibrate 300 ms"), 1u) << log;
    EXPECT_EQ(Count(log, "vibrator: vibrate 500 ms"), 1u);
    EXPECT_EQ(Count(log, "vibrator: vibrate 1000 ms"), 1u);
    // SelectionChange and Success share this pattern, and Failure and Warning share the next one.
    EXPECT_EQ(Count(log, "vibrator: vibrate pattern 0, 70, 50, 70 repeat -1"), 2u);
    EXPECT_EQ(Count(log, "vibrator: vibrate pattern 0, 75, 50, 75, 50, 75 repeat -1"), 2u);
    // Three single vibrations and two patterns twice each make 7. The eighth button, FeedbackNone,
    // adds nothing.
    EXPECT_EQ(Count(run.out, "vibrator: vibrate"), 7u);
}

TEST(SceneRun, AStoredHapticPreferenceOffVibratesNothing) {
    TemporaryFolder folder;
    // The program has not run in this folder yet, so the directory for its store has to be made
    // first.
    std::filesystem::create_directories(folder / "data");
    {
        // The store lives in a block of its own, so it is closed before the program opens the same
        // file.
        platform::KeyValueStore store(folder / "data" / "store.db");
        // The preference is written in the cache's wrapped form, where the value itself sits at
        // data[0].value. The quoted text must keep that shape to be read as false.
        store.SetString("HapticEnabled", R"({"data":[{"value":false}],"lifetime":-1,"date":1782907200000})");
        ASSERT_TRUE(store.Commit());
    }
    ProgramResult run = PlayScene(folder, "HapticTest", "2", Clicks(folder, kHapticButtons));
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // All eight clicks arrived, so the silence checked next comes from the preference and not from
    // buttons that were missed.
    EXPECT_EQ(Count(run.out, "click Canvas/Feedback"), 8u) << run.out;
    EXPECT_EQ(Count(run.out, "vibrator:"), 0u) << run.out;
}

// The "spawned" lines of a run, in order.
std::string Spawned(const std::string& out) {
    std::string lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        // Each line is cut down to what follows from "spawned " on, which drops the time and
        // whatever else stands before it, so two runs compare by their pieces alone.
        if (line.find("spawned ") != std::string::npos) lines += line.substr(line.find("spawned ")) + "\n";
    }
    return lines;
}

TEST(SceneRun, TheStageSampleRunAgainOnItsFolderSpawnsTheSavedPieces) {
    TemporaryFolder folder;
    TemporaryFolder fresh;
    const std::string input = Clicks(folder, {{0.2, "GenerateLevel"}});
    // The second run changes only the seed and the third changes the folder too. A match between
    // the first two then points to the saved choices, and the third shows what seed 2 draws
    // without them.
    ProgramResult first = PlayScene(folder, "LevelGeneratorStage", "1", input, "1");
    ProgramResult second = PlayScene(folder, "LevelGeneratorStage", "1", input, "2");
    ProgramResult otherSeed = PlayScene(fresh, "LevelGeneratorStage", "1", input, "2");
    ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
    ASSERT_EQ(second.exitCode, 0) << second.out << second.err;
    // Four pieces also rules out two empty lists comparing equal below.
    EXPECT_EQ(Count(first.out, "spawned "), 4u) << first.out;
    EXPECT_EQ(Spawned(second.out), Spawned(first.out));
    // Without the saved choices the other seed draws another level: the second run did not repeat by chance.
    EXPECT_NE(Spawned(otherSeed.out), Spawned(first.out));
}

TEST(SceneRun, AnUnknownSceneExitsTwoAndListsTheScenes) {
    TemporaryFolder folder;
    ProgramResult run = PlayScene(folder, "NoSuchScene", "1");
    // The refusal shows in the exit code, and the list of scenes goes to the error output rather
    // than the normal one.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("NoSuchScene"), std::string::npos);
    EXPECT_NE(run.err.find("Game, SoundTest, HapticTest"), std::string::npos) << run.err;

    // A scene has no end of its own: the run needs a limit.
    run = RunProgram(SkydashBinary(), {"play", "--data-dir", (folder / "data").string(), "--scene", "SoundTest"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("--seconds or --frames"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace devtoolstest
