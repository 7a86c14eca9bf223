/*
 * Checks how scenes are loaded, replaced, kept and unloaded, both at once and spread over frames.
 * The fixture registers three small scenes whose builders log "build <name>" and add one recording
 * behaviour, so a single list shows building, creation and destruction in their true order. Loads
 * asked for between frames run at once, while those asked for inside a frame and the asynchronous
 * ones take effect as a frame ends. The tests therefore step the host to let them happen, and
 * drain the list between phases.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/log/Log.h"
#include "platform/loop/Host.h"
#include "tests/platform/KernelSupport.h"

using namespace platform;
using kerneltest::CallList;
using kerneltest::Recorder;
using kerneltest::Take;

namespace {

// The app's build list in small: each scene holds one recording object named after it.
class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() {
        for (int index = 0; index < 3; ++index) {
            // Captured by value below, since the builder runs long after this loop iteration has
            // ended.
            const std::string name = names[index];
            scenes.AddToBuild(index, name, [this, name](Scene& scene) {
                calls.push_back("build " + name);
                // The recorder gets the bare scene name, so its calls read "splash.OnCreate"
                // although the object is called "splash object".
                scene.CreateObject(name + " object").AddComponent<Recorder>(&calls, name);
            });
        }
    }

    CallList calls;  // before the host: its teardown still records
    // The position in this array is the scene's build index.
    const char* names[3] = {"splash", "loading", "game"};
    Host host;
    // Bound to a member of the host, so it must be declared after it.
    SceneManager& scenes = host.Scenes();
};

TEST_F(SceneManagerTest, ASingleLoadReplacesEveryScenePersistentObjectsStay) {
    SceneObject& early = SceneObject::Create("early");
    // Before any load there is already an active scene to hold new objects, and it is not one from
    // the build list.
    EXPECT_EQ(scenes.ActiveScene().BuildIndex(), Scene::kNotInBuild);
    scenes.LoadScene(0);
    // The load destroyed the object, so the reference to it must not be used to reach it from here
    // on.
    EXPECT_FALSE(scenes.FindByName("early"));
    EXPECT_EQ(Take(calls), (CallList{"build splash", "splash.OnCreate", "splash.OnEnable"}));

    SceneObject& kept = SceneObject::Create("kept");
    kept.AddComponent<Recorder>(&calls, "kept");
    SceneObject& keptChild = kept.CreateChild("child");
    scenes.MakePersistent(kept);
    scenes.MakePersistent(keptChild);  // refused: only roots
    // The child went along when its root was made persistent, and the refused call neither moved
    // nor detached it.
    EXPECT_EQ(&keptChild.OwningScene(), &scenes.PersistentScene());
    EXPECT_EQ(keptChild.Parent(), &kept);
    EXPECT_EQ(kept.OwningScene().BuildIndex(), Scene::kPersistentIndex);
    Take(calls);

    scenes.LoadScene(1, LoadMode::Additive);
    EXPECT_EQ(scenes.LoadedScenes().size(), 2u);
    EXPECT_EQ(scenes.ActiveScene().Name(), "splash") << "an additive load leaves the active scene";
    // Loading by name without a mode replaces all loaded scenes, here both splash and loading.
    scenes.LoadScene("game");
    EXPECT_EQ(Take(calls),
              (CallList{"build loading", "loading.OnCreate", "loading.OnEnable", "splash.OnDisable", "splash.OnDestroy",
                        "loading.OnDisable", "loading.OnDestroy", "build game", "game.OnCreate", "game.OnEnable"}))
        << "the old scenes go one after the other, in load order, before the new one is built";
    // The persistent scene exists as well but is not counted among the loaded ones.
    ASSERT_EQ(scenes.LoadedScenes().size(), 1u);
    EXPECT_EQ(&scenes.ActiveScene(), scenes.GetSceneByName("game"));
    EXPECT_EQ(scenes.GetSceneByBuildIndex(2), &scenes.ActiveScene());
    EXPECT_EQ(scenes.GetSceneByBuildIndex(-1), &scenes.PersistentScene());
    EXPECT_EQ(scenes.FindByName("kept"), &kept);
    EXPECT_EQ(SceneObject::Create("new").OwningScene().Name(), "game");
    (void)early;
}

TEST_F(SceneManagerTest, ALoadAskedDuringAFrameRunsAtItsEnd) {
    scenes.LoadScene(0);
    auto& splash = *scenes.FindObjectOfType<Recorder>();
    host.StepFrames(1);
    Take(calls);
    // The request comes in the middle of the frame, so splash still gets its OnAfterFrame before
    // it is torn down. The frame end hook sees the new scene already in place, and that scene's
    // OnStart waits for the next frame.
    splash.inside = [&](const std::string& call) {
        if (call == "OnFrame") scenes.LoadScene(1);
    };
    host.AddFrameEndHook([&] { calls.push_back("frame end"); });
    host.StepFrames(1);
    EXPECT_EQ(Take(calls),
              (CallList{"splash.OnPhysicsStep", "splash.OnFrame", "splash.OnAfterFrame", "splash.OnDisable",
                        "splash.OnDestroy", "build loading", "loading.OnCreate", "loading.OnEnable", "frame end"}));
    host.StepFrames(1);
    EXPECT_EQ(Take(calls), (CallList{"loading.OnStart", "loading.OnPhysicsStep", "loading.OnFrame",
                                     "loading.OnAfterFrame", "frame end"}));
}

TEST_F(SceneManagerTest, AnAsynchronousLoadHeldBackActivatesWhenAllowed) {
    scenes.LoadScene(1);
    scenes.SetAsyncLoadFrames(3);
    auto operation = scenes.LoadSceneAsync(2);
    // Holds the load at the point where only the activation is left.
    operation->SetAllowSceneActivation(false);
    int completed = 0;
    operation->OnCompleted([&](SceneLoadOperation& op) {
        ++completed;
        // When the callback runs, the scene can already be found by name.
        EXPECT_EQ(op.LoadedScene(), scenes.GetSceneByName("game"));
    });
    Take(calls);

    std::vector<float> progress;
    // Three frames of loading and two of waiting. Progress climbs to 0.9 in equal parts, 0.3, 0.6,
    // 0.9, and stays there while activation is held back; the last tenth comes with the
    // activation.
    for (int frame = 0; frame < 5; ++frame) {
        host.StepFrames(1);
        progress.push_back(operation->Progress());
        EXPECT_FALSE(operation->IsDone());
    }
    EXPECT_NEAR(progress[0], 0.3f, 1e-5);
    EXPECT_NEAR(progress[1], 0.6f, 1e-5);
    EXPECT_FLOAT_EQ(progress[2], 0.9f);
    EXPECT_FLOAT_EQ(progress[4], 0.9f);
    EXPECT_EQ(scenes.GetSceneByName("game"), nullptr);
    EXPECT_EQ(completed, 0);

    operation->SetAllowSceneActivation(true);
    EXPECT_FALSE(operation->IsDone()) << "activation waits for the frame's end";
    Take(calls);
    host.StepFrames(1);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FLOAT_EQ(operation->Progress(), 1.0f);
    EXPECT_EQ(completed, 1);
    CallList expected{"loading.OnPhysicsStep", "loading.OnFrame", "loading.OnAfterFrame", "loading.OnDisable",
                      "loading.OnDestroy",     "build game",      "game.OnCreate",        "game.OnEnable"};
    EXPECT_EQ(Take(calls), expected);
    int late = 0;
    operation->OnCompleted([&](SceneLoadOperation&) { ++late; });
    EXPECT_EQ(late, 1) << "a callback added after completion runs at once";
}

TEST_F(SceneManagerTest, AnAllowedAsynchronousLoadActivatesAsSoonAsItIsReady) {
    scenes.LoadScene(0);
    scenes.SetAsyncLoadFrames(2);
    // The two loads queue up: frames 1 and 2 go to the first, frames 3 and 4 to the second. Both
    // are additive, so splash stays and three scenes are loaded at the end.
    auto first = scenes.LoadSceneAsync(1, LoadMode::Additive);
    auto second = scenes.LoadSceneAsync(2, LoadMode::Additive);
    host.StepFrames(1);
    EXPECT_FALSE(first->IsDone());
    host.StepFrames(1);
    EXPECT_TRUE(first->IsDone());
    EXPECT_FLOAT_EQ(second->Progress(), 0.0f) << "one load at a time, in order";
    host.StepFrames(2);
    EXPECT_TRUE(second->IsDone());
    EXPECT_EQ(scenes.LoadedScenes().size(), 3u);
}

TEST_F(SceneManagerTest, UnloadingRefusesThePersistentAndTheLastScene) {
    // Must exist before the refusals, as it counts the one warning that each of them logs.
    LogCapture log;
    scenes.LoadScene(0);
    EXPECT_FALSE(scenes.UnloadScene(scenes.PersistentScene()));
    EXPECT_FALSE(scenes.UnloadScene(scenes.ActiveScene()));
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 2u);
    scenes.LoadScene(1, LoadMode::Additive);
    // A Ref turns false once its scene is destroyed, so it can be tested after the unload where a
    // plain reference could not.
    Ref<Scene> splash(scenes.ActiveScene());
    Take(calls);
    // Splash is still the active scene, but now another one is loaded, so it may go and the active
    // role passes to that one.
    EXPECT_TRUE(scenes.UnloadScene(*splash));
    EXPECT_EQ(Take(calls), (CallList{"splash.OnDisable", "splash.OnDestroy"}));
    EXPECT_FALSE(splash);
    EXPECT_EQ(scenes.ActiveScene().Name(), "loading");
}

TEST_F(SceneManagerTest, MistakesAreReported) {
    LogCapture log;
    EXPECT_THROW(scenes.LoadScene(7), std::invalid_argument);
    EXPECT_THROW(scenes.LoadScene("nowhere"), std::invalid_argument);
    // An unknown index is reported by the call itself, not by the operation some frames later.
    EXPECT_THROW(scenes.LoadSceneAsync(7), std::invalid_argument);
    scenes.AddToBuild(5, "broken", [](Scene& scene) {
        scene.CreateObject("half built");
        throw std::runtime_error("bad content");
    });
    // The builder's exception does not leave LoadScene. It is logged as an error with the scene's
    // name in front, and the object made before the throw remains.
    scenes.LoadScene(5);
    EXPECT_TRUE(log.Contains("broken: bad content", LogLevel::Error));
    EXPECT_NE(scenes.FindByName("half built"), nullptr) << "what was built stays";
}

}  // namespace
