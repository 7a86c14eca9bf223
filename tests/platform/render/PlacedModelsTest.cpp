/*
 * Writes asset files and a template into a temporary folder, instantiates the template and checks
 * that its components received their fields, with asset names turned into the assets themselves.
 * Names are resolved through the current library of each kind, which the fixture sets to its own
 * before a test runs. One test follows the names in and, for some fields, back out through
 * SaveFields; the other feeds in broken components and expects an error that names the fault.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerLibrary.h"
#include "platform/audio/AudioLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ContentLibrary.h"
#include "platform/loop/Host.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteLibrary.h"
#include "tests/support/TemporaryFolder.h"

using namespace platform;
using platform::testing::TemporaryFolder;

namespace {

// Templates place the animation, render and audio components with their fields; assets are named by their
// libraries' names.
class PlacedModelsTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the libraries receive the folder while it is
    // still empty. The tests rely on the files being read later, when an asset is asked for.
    PlacedModelsTest() {
        Write("animators/runner.json", R"({"layers": [{"name": "Base Layer", "states": [{"name": "Idle"}]}]})");
        Write("materials/BC1.json",
              R"({"shader": "Unlit/Color", "colors": {"_Color": [1, 0, 0]}, "floats": {"_Cutoff": 0.5}})");
        Write("audio/jump.json", R"({"length": 0.4})");
        Write("audio/mixers/main.json", R"({"groups": ["Master", "FX"]})");
        Write("templates/runner.json", R"({
          "name": "Runner", "layer": 9,
          "components": [
            {"type": "Animator", "fields": {"controller": "runner", "speed": 1.5, "updateMode": "UnscaledTime"}},
            {"type": "SkinnedMeshRenderer", "fields": {"materials": ["BC1", null], "shadowCasting": "Off"}},
            {"type": "AudioSource", "fields": {"clip": "jump", "output": "main/FX", "volume": 4, "playOnAwake": false}},
            {"type": "ParticleSystem", "fields": {"main": {"loop": false, "duration": 2}, "emission": {"rateOverTime": 3}}},
            {"type": "LineRenderer", "fields": {"positions": [[0, 0, 0], [0, 2, 0]], "style": {"endWidth": 0.1}}}
          ],
          "children": [{"name": "Preview Camera", "components": [
            {"type": "Camera", "fields": {"clearFlags": "SolidColor", "backgroundColor": [1, 1, 1, 0],
                                          "cullingMask": 512, "orthographic": true}},
            {"type": "AudioListener"}, {"type": "Light", "fields": {"shadows": "Hard", "intensity": 1.2}}]}]})");
        // Templates hold plain names such as "runner", so a library must be current for each kind
        // of asset before anything is instantiated.
        AnimatorControllerLibrary::SetCurrent(&_controllers);
        MaterialLibrary::SetCurrent(&_materials);
        AudioLibrary::SetCurrent(&_audio);
        SpriteLibrary::SetCurrent(&_sprites);
    }
    void Write(const std::filesystem::path& relative, const std::string& text) {
        // Names such as "audio/mixers/main.json" need nested folders, which an output stream does
        // not create.
        std::filesystem::create_directories((_folder / relative).parent_path());
        // The stream is a temporary and closes at the end of the statement, so the text is on disk
        // before anything loads it.
        std::ofstream(_folder / relative) << text;
    }

    // The order matters: the content folder needs the path, and the libraries need the content
    // folder. Destruction runs backwards, so the host goes first and the folder last.
    TemporaryFolder _folder;
    ContentFolder _content{_folder.Path()};
    ContentLibrary _library{_content};
    AnimatorControllerLibrary _controllers{_content};
    MaterialLibrary _materials{_content};
    AudioLibrary _audio{_content};
    SpriteLibrary _sprites{_content};
    Host _host;
};

TEST_F(PlacedModelsTest, ATemplateSetsEveryFieldFromNamesOfAssets) {
    SceneObject& runner = _library.Instantiate("runner");
    auto* animator = runner.GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    // Compares pointers: the field must hold the very controller the library gives out for that
    // name, not an equal one.
    EXPECT_EQ(animator->RuntimeController(), _controllers.Load("runner"));
    EXPECT_FLOAT_EQ(animator->Speed(), 1.5f);
    EXPECT_EQ(animator->UpdateMode(), AnimatorUpdateMode::UnscaledTime);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");

    auto* skin = runner.GetComponent<SkinnedMeshRenderer>();
    ASSERT_EQ(skin->SharedMaterials().size(), 2u);
    EXPECT_EQ(skin->SharedMaterials()[0], _materials.Load("BC1"));
    // The file gives three numbers, so alpha is filled in as 1.
    EXPECT_EQ(skin->SharedMaterials()[0]->GetColor("_Color"), Color(1, 0, 0, 1));
    // A null in the list keeps its slot, so the second material stays at index 1.
    EXPECT_EQ(skin->SharedMaterials()[1], nullptr);
    EXPECT_EQ(skin->ShadowCasting(), ShadowCastingMode::Off);

    auto* source = runner.GetComponent<AudioSource>();
    EXPECT_EQ(source->Clip()->Name(), "jump");
    EXPECT_EQ(source->OutputGroup()->Name(), "FX");
    // The template asks for 4. Loading goes through SetVolume's limit, not straight into the
    // member, so 1 arrives.
    EXPECT_FLOAT_EQ(source->Volume(), 1) << "through the clamping setter";
    EXPECT_FALSE(source->IsPlaying());

    auto* effect = runner.GetComponent<ParticleSystem>();
    EXPECT_FALSE(effect->Main().loop);
    EXPECT_FLOAT_EQ(effect->Main().duration, 2);
    // Nested settings are merged: "main" names only loop and duration, and the rest keep their
    // defaults.
    EXPECT_FLOAT_EQ(effect->Main().startSize, 1) << "left out: the default";
    EXPECT_FLOAT_EQ(effect->Emission().rateOverTime, 3);
    EXPECT_EQ(runner.GetComponent<LineRenderer>()->PositionCount(), 2);
    EXPECT_FLOAT_EQ(runner.GetComponent<LineRenderer>()->Style().endWidth, 0.1f);

    auto* camera = runner.FindChild("Preview Camera")->GetComponent<Camera>();
    EXPECT_EQ(camera->ClearFlags(), CameraClearFlags::SolidColor);
    // 512 is 1 << 9, the layer the template gives the runner. That is why the render below draws
    // it.
    EXPECT_EQ(camera->CullingMask(), 512u);
    camera->Render();
    EXPECT_TRUE(camera->LastRender()->Drew(runner));
    // Asked of a component, GetComponent looks on the object that component belongs to, here the
    // preview camera's.
    auto* sun = camera->GetComponent<Light>();
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->Shadows(), LightShadows::Hard);
    EXPECT_FLOAT_EQ(sun->Intensity(), 1.2f);

    // Saving writes the names back.
    auto saved = TypeOf<Animator>().SaveFields(animator);
    EXPECT_EQ((*saved)["controller"].AsString(), "runner");
    EXPECT_EQ((*saved)["updateMode"].AsString(), "UnscaledTime");
    // The group's own name is just "FX"; the saved form puts the mixer in front, as the template
    // wrote it, so that it can be loaded again.
    EXPECT_EQ((*TypeOf<AudioSource>().SaveFields(source))["output"].AsString(), "main/FX");
}

TEST_F(PlacedModelsTest, AnAssetNameWithoutAssetFailsTheLoadNamingIt) {
    struct Case {
        const char* component;
        const char* fault;
    };
    // Each fault is a fragment looked for inside the message, so the wording around it may change.
    // The cases cover missing assets, a value of the wrong type and an unknown enum name.
    const Case cases[] = {
        {R"({"type": "MeshRenderer", "fields": {"materials": ["Nope"]}})", "there is no material 'Nope'"},
        {R"({"type": "Animator", "fields": {"controller": "ghost"}})", "there is no animator controller 'ghost'"},
        {R"({"type": "AudioSource", "fields": {"output": "main/Voices"}})", "there is no audio mixer group"},
        {R"({"type": "AudioSource", "fields": {"clip": 3}})", "the name of the audio clip or null"},
        {R"({"type": "Camera", "fields": {"clearFlags": "Sky"}})", "clearFlags"},
    };
    for (const Case& c : cases) {
        // Every case overwrites the same template file, with the component's text placed inside a
        // minimal object.
        Write("templates/broken.json", std::string(R"({"name": "Broken", "components": [)") + c.component + "]}");
        // A new library for each case, so that a template read in an earlier case cannot be handed
        // out again.
        ContentLibrary fresh(_content);
        try {
            fresh.Instantiate("broken");
            // Reached only if the broken template loads; without it such a case would pass
            // unnoticed.
            ADD_FAILURE() << c.component;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
}

}  // namespace
