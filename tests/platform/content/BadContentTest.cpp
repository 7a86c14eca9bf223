/*
 * Drives the content loader with faulty JSON and checks how each fault is reported. Scene faults
 * are tabled in kBadScenes: one loop writes each row to scenes/bad.json, loads it through a build
 * list, then inspects the log, the active scene and the shared call record. Such faults end in one
 * logged error, while a faulty build list throws ContentError, and a build list entry that leaves
 * the folder is logged and skipped. The fixture writes its files before a library reads them, and
 * that order matters wherever a test replaces one.
 */
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "tests/platform/content/ContentTestSupport.h"

using namespace platform;
using contenttest::Calls;
using contenttest::ContentTest;

namespace {

// One scene file per case, in a fresh content folder; the load must log the error and leave the scene empty.
struct BadScene {
    // Goes to SCOPED_TRACE, so a failed check in the shared loop names its row.
    const char* what;
    const char* scene;  // the "objects" array of scenes/bad.json, or a whole file when it starts with '!'
    // Matched as a part of the line, so a row may leave out text it does not care about, as the
    // NeedsArgs row does with the file and object.
    const char* error;  // the logged line holds this
};

// Comes first in the objects array of every row without '!', so the loader has already met a good
// object when it reaches the fault. That makes the check for an empty scene mean something: a
// loader that stopped without undoing its work would leave "Fine" behind.
const char* kHealthy = R"({ "name": "Fine", "components": [ { "type": "Mover" } ] })";

// Positions in the first row mix two bases. Its first line is 15 characters plus a newline, 16
// bytes, and the stray '}' is the 25th character of the second line: column 25 counted from one,
// byte 16 + 24 = 40 counted from zero. Object paths join names with '/', a nameless object shows
// as '?', and a component whose type cannot be used shows as its index, '#0'.
const BadScene kBadScenes[] = {
    {"malformed JSON", "!{\"name\": \"Bad\",\n \"objects\": [ { \"name\": } ] }",
     "scenes/bad.json: JSON parse error at byte 40 (line 2, column 25)"},
    {"not an object", "![]", "scenes/bad.json: a scene must be a JSON object, found an array of 0"},
    {"unknown scene key", "!{\"objets\": []}", "scenes/bad.json: unknown key 'objets' in a scene"},
    {"unknown component type", R"([ { "name": "A", "components": [ { "type": "Nope" } ] } ])",
     "scenes/bad.json: object 'A', component '#0': unknown component type 'Nope'"},
    {"unknown field", R"([ { "name": "A", "components": [ { "type": "Mover", "fields": { "sped": 1 } } ] } ])",
     "scenes/bad.json: object 'A', component 'Mover', field 'sped': Mover has no field of this name"},
    {"unknown field of a child", R"([ { "name": "A", "children": [ { "name": "B", "components": [
        { "type": "Mover", "fields": { "speed": 1, "waypoints": [ "A", 3 ] } } ] } ] } ])",
     "scenes/bad.json: object 'A/B', component 'Mover', field 'waypoints[1]': expected a path string or null, found "
     "the number 3"},
    {"reference to nothing",
     R"([ { "name": "A", "components": [ { "type": "Mover", "fields": { "target": "A/Nowhere" } } ] } ])",
     "scenes/bad.json: object 'A', component 'Mover', field 'target': the reference 'A/Nowhere' resolves to nothing"},
    {"reference without the component",
     R"([ { "name": "A", "components": [ { "type": "Mover", "fields": { "buddy": "B" } } ] },
                                            { "name": "B" } ])",
     "scenes/bad.json: object 'A', component 'Mover', field 'buddy': the object 'B' has no Mover component"},
    {"number out of range", R"([ { "name": "A", "components": [ { "type": "Mover", "fields": { "count": 300 } } ] } ])",
     "scenes/bad.json: object 'A', component 'Mover', field 'count': 300 is out of range for uint8 (0 to 255)"},
    {"misspelt object key", R"([ { "name": "A", "positon": [0, 0, 0] } ])",
     "scenes/bad.json: object 'A': unknown key 'positon' in an object"},
    {"object without a name", R"([ { "components": [] } ])", "scenes/bad.json: object '?': an object needs a \"name\""},
    {"bad transform", R"([ { "name": "A", "scale": [1, 1] } ])",
     "scenes/bad.json: object 'A', field 'scale': expected an array of 3 numbers, found an array of 2"},
    {"layer out of range", R"([ { "name": "A", "layer": 32 } ])",
     "scenes/bad.json: object 'A', field 'layer': 32 is not a layer 0-31"},
    {"missing template", R"([ { "template": "runners/none", "name": "Bot" } ])",
     "scenes/bad.json: object 'Bot', field 'template': the template 'runners/none' resolves to nothing (no "
     "templates/runners/none.json)"},
    {"template outside its folder", R"([ { "template": "../scenes/bad" } ])",
     "scenes/bad.json: object '?', field 'template': the template name '../scenes/bad' is refused"},
    {"template that contains itself", R"([ { "template": "loop" } ])",
     "templates/loop.json: object 'Loop/?', field 'template': the template 'loop' contains itself"},
    {"error inside a template", R"([ { "template": "broken", "name": "X" } ])",
     "templates/broken.json: object 'Broken/Inner', component 'Mover', field 'speed': expected a number, found the "
     "string \"fast\""},
    {"template field naming no template",
     R"([ { "name": "A", "components": [ { "type": "Mover", "fields": { "spawn": "none" } } ] } ])",
     "scenes/bad.json: object 'A', component 'Mover', field 'spawn': the template 'none' resolves to nothing"},
    {"a settings asset as a component", R"([ { "name": "A", "components": [ { "type": "Tuning" } ] } ])",
     "scenes/bad.json: object 'A', component '#0': 'Tuning' is a settings asset, not a component"},
    {"a component files cannot make", R"([ { "name": "A", "components": [ { "type": "NeedsArgs" } ] } ])",
     "NeedsArgs cannot be made from a file (abstract, or no default constructor)"},
    {"disabling a plain component", R"([ { "name": "A", "components": [ { "type": "Marker", "enabled": false } ] } ])",
     "scenes/bad.json: object 'A', component 'Marker', field 'enabled': Marker is not a behaviour"},
    {"components not a list", R"([ { "name": "A", "components": { "type": "Mover" } } ])",
     "scenes/bad.json: object 'A': expected \"components\" as an array, found an object"},
};

// The base class has already made the folder when this constructor runs, so Write works here. Both
// templates stay valid JSON and are harmless until a scene names them. Their errors are expected
// under the template's own file and object names, 'Broken/Inner' for instance, not under the name
// 'X' the scene gives the instance.
class BadContentTest : public ContentTest {
protected:
    BadContentTest() {
        // A single entry, so the scene under test has build index 0.
        Write("scenes.json", R"({"scenes": ["scenes/bad.json"]})");
        // The child has no name of its own, which is why the expected path is 'Loop/?'.
        Write("templates/loop.json", R"({ "name": "Loop", "children": [ { "template": "loop" } ] })");
        Write(
            "templates/broken.json",
            R"({ "name": "Broken", "children": [ { "name": "Inner", "components": [ { "type": "Mover", "fields": { "speed": "fast" } } ] } ] })");
    }
};

// Rows share the folder but nothing else: library, host and log capture are made anew in each
// pass, and the call record is emptied. A new row therefore needs no cleanup, and its position in
// the table does not matter.
TEST_F(BadContentTest, EachBadSceneLogsWhereAndWhyAndLeavesNoObjects) {
    for (const BadScene& bad : kBadScenes) {
        SCOPED_TRACE(bad.what);
        // A fresh library per case: the files are parsed once per library.
        ContentLibrary fresh{ContentFolder(folder.Path())};
        // A row with '!' is written as it stands, minus that mark. Any other row loses its '['
        // because the prefix already opened the array: "[ X ]" becomes {"name": "Bad", "objects":
        // [healthy,  X ]}, where the row's own ']' closes the array. A row that starts with
        // neither character would lose its first one and yield different JSON.
        const std::string scene = bad.scene[0] == '!' ? std::string(bad.scene + 1)
                                                      : std::string(R"({"name": "Bad", "objects": [)") + kHealthy +
                                                            ", " + std::string(bad.scene).substr(1) + "}";
        Write("scenes/bad.json", scene);
        // Declared after the library, so it is destroyed before it.
        Host caseHost;
        fresh.AddBuildList(caseHost.Scenes());
        Calls().clear();
        // Opened after AddBuildList, so the error counted below has to come from LoadScene.
        LogCapture capture;
        caseHost.Scenes().LoadScene(0);
        // Exactly one: a fault logged again while the load unwinds would fail here, even with the
        // right text.
        EXPECT_EQ(capture.CountLevel(LogLevel::Error), 1u);
        EXPECT_TRUE(capture.Contains(bad.error, LogLevel::Error))
            << (capture.Lines().empty() ? "no line" : capture.Lines().back().text);
        // The healthy object built before the fault is gone, and no behaviour was created.
        EXPECT_TRUE(caseHost.Scenes().ActiveScene().RootObjects().empty());
        EXPECT_TRUE(Calls().empty());
        // Runs a frame after the failed load, so leftovers that only act during a frame get the
        // chance to show up.
        caseHost.StepFrames(1);
    }
}

// The target file really exists beside the content folder, so the entry is turned down for its
// path and not because nothing is there. The missing build index then shows that the refused scene
// was not registered.
TEST_F(BadContentTest, BuildListEntriesStayInsideTheContentFolder) {
    Write("scenes.json", R"({"scenes": ["../outside.json"]})");
    std::ofstream(folder.Path().parent_path() / "outside.json") << R"({"name": "Outside"})";
    LogCapture capture;
    library.AddBuildList(host.Scenes());
    EXPECT_TRUE(capture.Contains("../outside.json: refused path", LogLevel::Error));
    EXPECT_EQ(host.Scenes().BuildIndexOf("Outside"), std::nullopt);
    // Lies outside the temporary folder, so the test removes it itself. The checks above are
    // EXPECTs, which do not return early and skip this line.
    std::filesystem::remove(folder.Path().parent_path() / "outside.json");
}

// Unlike a bad scene, a bad build list must reach the caller as an exception.
TEST_F(BadContentTest, AMissingOrMalformedBuildListThrows) {
    struct Case {
        const char* text;  // null: no file
        const char* error;
    };
    const Case cases[] = {
        {nullptr, "scenes.json: the file does not exist"},
        {"{\"scenes\": [1]}", "scenes.json: field 'scenes[0]': expected a string, found the number 1"},
        {"{\"scenes\": \"a.json\"}", "scenes.json: field 'scenes': expected an array"},
        {"{\"scenes\": [}", "scenes.json: JSON parse error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // Needed by the null row, since the fixture's constructor has already written a good
        // scenes.json. For the other rows Write would replace the file anyway.
        std::filesystem::remove(folder / "scenes.json");
        if (c.text) Write("scenes.json", c.text);
        ContentLibrary fresh{ContentFolder(folder.Path())};
        try {
            fresh.AddBuildList(host.Scenes());
            // Reached only when nothing was thrown; an exception of another type escapes the catch
            // and fails the test through the framework.
            ADD_FAILURE() << "no error";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

}  // namespace
