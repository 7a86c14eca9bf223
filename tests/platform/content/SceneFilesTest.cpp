/*
 * Writes scene, template and build list files as JSON into the fixture's folder, loads them
 * through the content library and the host's scene manager, and checks the live objects that come
 * out. The files go to disk before the build list is added, because scene names are read from them
 * at that point. References are written as object paths and compared as pointers after loading.
 * The test components record their callbacks in the list behind Calls(), which shows the order of
 * creation and the field values seen at that moment.
 */
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "tests/platform/content/ContentTestSupport.h"

using namespace platform;
using contenttest::Calls;
using contenttest::ContentTest;
using contenttest::Marker;
using contenttest::Mover;
using contenttest::PathOf;

namespace {

class SceneFilesTest : public ContentTest {
protected:
    // The list puts Splash at build index 0 and Game at 1. The game file is left to the tests,
    // which write it before they load.
    SceneFilesTest() {
        Write("scenes.json", R"({"scenes": ["scenes/splash.json", "scenes/game.json"]})");
        Write("scenes/splash.json", R"({"name": "Splash", "objects": []})");
    }

    // The build list goes in first, because it links the name "Game" to scenes/game.json.
    Scene& LoadGame() {
        library.AddBuildList(host.Scenes());
        host.Scenes().LoadScene("Game");
        return host.Scenes().ActiveScene();
    }
};

TEST_F(SceneFilesTest, ObjectsComponentsAndReferencesForwardAndBackward) {
    // Runner's references point forward to an object later in the file, and Finish points back to
    // Runner. Types are given both by short name ("Mover") and with their namespace
    // ("contenttest.Marker").
    Write("scenes/game.json", R"({
      "name": "Game",
      "objects": [
        { "name": "Runner", "tag": "Player", "layer": 8, "position": [1, 2, 3], "rotation": [0, 90, 0],
          "scale": [-1, 1, 2],
          "components": [
            { "type": "Mover", "fields": { "speed": 7, "target": "Track/Finish", "buddy": "Track/Finish",
                                            "waypoints": ["Track", "Track/Finish", "/Runner"] } },
            { "type": "contenttest.Marker", "fields": { "label": "runner" } } ] },
        { "name": "Track", "active": false,
          "children": [
            { "name": "Finish", "components": [ { "type": "Mover", "enabled": false,
                                                   "fields": { "speed": 2, "target": "Runner", "buddy": "Runner" } } ] } ] },
        { "name": "Untouched", "tag": "" }
      ] })");
    Scene& scene = LoadGame();
    EXPECT_EQ(scene.Name(), "Game");
    EXPECT_EQ(scene.BuildIndex(), 1);
    ASSERT_EQ(scene.RootObjects().size(), 3u);

    SceneObject& runner = *scene.RootObjects()[0];
    EXPECT_EQ(runner.Tag(), "Player");
    EXPECT_EQ(runner.Layer(), 8);
    EXPECT_EQ(runner.GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_NEAR(runner.GetTransform().LocalEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(runner.GetTransform().LocalScale(), glm::vec3(-1, 1, 2));
    EXPECT_EQ(runner.GetComponent<Marker>()->label, "runner");
    // An empty tag in the file reads as "Untagged", not as an empty string.
    EXPECT_EQ(scene.RootObjects()[2]->Tag(), "Untagged");

    // Finish sits below the inactive Track, so the search is asked with true and must still reach
    // it.
    SceneObject* finish = host.Scenes().FindByPath("Track/Finish", true);
    ASSERT_NE(finish, nullptr);
    EXPECT_FALSE(finish->IsActiveInHierarchy());
    auto* runnerMover = runner.GetComponent<Mover>();
    auto* finishMover = finish->GetComponent<Mover>();
    EXPECT_EQ(runnerMover->target.Get(), finish);      // forward, and into an inactive object
    EXPECT_EQ(runnerMover->buddy.Get(), finishMover);  // the component of the reference's type
    EXPECT_EQ(finishMover->target.Get(), &runner);     // backward
    EXPECT_EQ(finishMover->buddy.Get(), runnerMover);
    ASSERT_EQ(runnerMover->waypoints.size(), 3u);
    // "Track" is the root above Finish; "/Runner" with its leading slash still names the root
    // object Runner.
    EXPECT_EQ(runnerMover->waypoints[0].Get(), &finish->Root());
    EXPECT_EQ(runnerMover->waypoints[2].Get(), &runner);
    EXPECT_FALSE(finishMover->IsEnabled());

    // OnCreate came once every field and reference was set; the inactive object's mover is not created yet.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Runner.OnCreate speed=7 target=Track/Finish buddy=Track/Finish",
                                                 "Runner.OnEnable"}));
    // Emptied so that the next comparison sees just the calls that the activation causes.
    Calls().clear();
    finish->Root().SetActive(true);
    // The file disables this mover, so activation brings OnCreate but no OnEnable.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Track/Finish.OnCreate speed=2 target=Runner buddy=Runner"}));
}

TEST_F(SceneFilesTest, TemplatePlacementsOverrideTheRootAndSceneReferencesReachInside) {
    // Inside a template "." stands for the template's root, whichever object holds the field:
    // Body's target "." is Bot, not Body.
    Write("templates/runners/bot.json", R"({
      "name": "Bot", "position": [0, 0, 5],
      "components": [ { "type": "Mover", "fields": { "target": "Body", "buddy": "." } } ],
      "children": [ { "name": "Body", "components": [ { "type": "Mover", "fields": { "target": "." } } ] } ] })");
    // Camera comes before Bot1 and reaches an object that only the template provides, by the name
    // the placement gives its root.
    Write("scenes/game.json", R"({
      "name": "Game",
      "objects": [
        { "name": "Camera", "components": [ { "type": "Mover", "fields": { "target": "Bot1/Body" } } ] },
        { "template": "runners/bot", "name": "Bot1", "position": [2, 0, 0],
          "children": [ { "name": "Hat" } ] },
        { "template": "runners/bot" }
      ] })");
    Scene& scene = LoadGame();
    ASSERT_EQ(scene.RootObjects().size(), 3u);
    SceneObject& bot1 = *scene.RootObjects()[1];
    SceneObject& bot = *scene.RootObjects()[2];
    EXPECT_EQ(bot1.Name(), "Bot1");
    EXPECT_EQ(bot.Name(), "Bot");
    // The placement's position replaces the template's as a whole; a sum would have given (2, 0,
    // 5).
    EXPECT_EQ(bot1.GetTransform().LocalPosition(), glm::vec3(2, 0, 0));
    EXPECT_EQ(bot.GetTransform().LocalPosition(), glm::vec3(0, 0, 5));
    // The template's children come first and the placement's are appended: Body is 0, Hat is 1.
    ASSERT_EQ(bot1.ChildCount(), 2u);
    EXPECT_EQ(bot1.Child(1).Name(), "Hat");

    // Template paths are relative to each instance's own root.
    EXPECT_EQ(bot1.GetComponent<Mover>()->target.Get(), &bot1.Child(0));
    EXPECT_EQ(bot1.GetComponent<Mover>()->buddy.Get(), bot1.GetComponent<Mover>());
    EXPECT_EQ(bot1.Child(0).GetComponent<Mover>()->target.Get(), &bot1);
    // The second placement must find its own Body, although both instances come from the same
    // template.
    EXPECT_EQ(bot.GetComponent<Mover>()->target.Get(), &bot.Child(0));
    EXPECT_EQ(scene.RootObjects()[0]->GetComponent<Mover>()->target.Get(), &bot1.Child(0));
}

TEST_F(SceneFilesTest, TheBuildListNamesScenesFromTheirFiles) {
    // Replaces the list the fixture wrote. A scene without a "name" is known by its file name, and
    // a missing file still keeps its index, so the entries around it do not shift.
    Write("scenes.json", R"({"scenes": ["scenes/splash.json", "scenes/game.json", "scenes/nameless.json",
                                        "scenes/missing.json"]})");
    Write("scenes/game.json", R"({"name": "Game"})");
    Write("scenes/nameless.json", R"({"objects": [{"name": "A"}]})");
    // The capture has to exist before the build list is added, since the first error is logged
    // there.
    LogCapture capture;
    library.AddBuildList(host.Scenes());
    EXPECT_EQ(host.Scenes().BuildIndexOf("Splash"), 0);
    EXPECT_EQ(host.Scenes().BuildIndexOf("Game"), 1);
    EXPECT_EQ(host.Scenes().BuildIndexOf("nameless"), 2);
    EXPECT_EQ(host.Scenes().BuildIndexOf("missing"), 3);
    EXPECT_TRUE(capture.Contains("scenes/missing.json: the file does not exist", LogLevel::Error));

    host.Scenes().LoadScene(2);
    EXPECT_EQ(host.Scenes().ActiveScene().RootObjects().size(), 1u);
    // Without this the error from adding the build list would still be in the capture when the
    // load is checked.
    capture.Clear();
    host.Scenes().LoadScene(3);
    EXPECT_TRUE(capture.Contains("missing: scenes/missing.json: the file does not exist", LogLevel::Error));
    // The failed load leaves an empty active scene: object A of the scene loaded before is no
    // longer in it.
    EXPECT_TRUE(host.Scenes().ActiveScene().RootObjects().empty());
}

TEST_F(SceneFilesTest, SavedFieldsLoadBackToTheSameValues) {
    Write("templates/prize.json", R"({"name": "Prize"})");
    Write("scenes/game.json", R"({
      "name": "Game",
      "objects": [
        { "name": "A", "components": [ { "type": "Mover", "fields": {
            "speed": 2.5, "count": 200, "target": "B/C", "buddy": "B/C", "waypoints": ["A", "B"],
            "spawn": "prize" } } ] },
        { "name": "B", "children": [ { "name": "C", "components": [ { "type": "Mover" } ] } ] } ] })");
    Scene& scene = LoadGame();
    const TypeInfo& type = TypeOf<Mover>();
    auto* original = scene.RootObjects()[0]->GetComponent<Mover>();
    auto saved = type.SaveFields(type.Cast(*original));
    // The object reference and the component reference both save as the path "B/C"; the field's
    // type decides on loading which of the two it becomes.
    EXPECT_EQ(saved->ToString(),
              R"({"speed":2.5,"count":200,"target":"B/C","buddy":"B/C","waypoints":["A","B"],"spawn":"prize"})");

    // Into a fresh mover elsewhere in the same scene, resolving against the scene as the inspector would.
    SceneObject& copy = scene.CreateObject("Copy");
    auto& fresh = copy.AddComponent<Mover>();
    LoadContext context("inspector");
    // Paths are looked up from the scene's roots, not from Copy, so "B/C" means the same object as
    // in the file.
    context.SetResolver([&](std::string_view path) { return host.Scenes().FindByPath(path, true); });
    type.LoadFields(type.Cast(fresh), *saved, context);
    // References are filled in by this separate step, so the comparisons below have to follow it.
    context.ResolveReferences();
    EXPECT_EQ(type.SaveFields(type.Cast(fresh))->ToString(), saved->ToString());
    // Equal saved text proves equal paths; this checks that the live pointer is the same component
    // too.
    EXPECT_EQ(fresh.buddy.Get(), original->buddy.Get());

    // An empty reference saves as null and reads back empty.
    fresh.target.Reset();
    EXPECT_TRUE(type.FindField("target")->Get(type.Cast(fresh))->IsNull());
}

}  // namespace
