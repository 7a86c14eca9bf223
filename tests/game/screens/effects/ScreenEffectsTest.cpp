// The full-screen effects on a camera: the material each makes from its shader carries the effect's values under
// the shader's property names from the next frame on, and the blur scales with the screen's density.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/screens/effects/Deform.h"
#include "game/screens/effects/DirectionalBlur.h"
#include "game/screens/effects/Dissolve.h"
#include "game/screens/effects/ShockWave.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/Transform.h"
#include "tests/game/screens/ScreensSupport.h"

using screenstest::GameWorld;

namespace {

// An effect on a camera object, created with its fields set.
template <class Effect, class Setup>
Effect& AddEffect(Setup&& setup) {
    platform::SceneObject& camera = platform::SceneObject::Create("Camera");
    // The object stays inactive until its fields are set, so the effect comes up with its final
    // shader name and values rather than with its defaults.
    camera.SetActive(false);
    camera.AddComponent<platform::Camera>();
    auto& effect = camera.AddComponent<Effect>();
    effect.shader = "Hidden/Effect";
    // This runs after the shader name is assigned, so a test can still replace it, as the blur
    // test does by clearing it.
    setup(effect);
    camera.SetActive(true);
    return effect;
}

}  // namespace

// Three effects, each on its own camera object, share one world and one mask, so a single frame
// step fills all three materials before any is read.
TEST(ScreenEffects, EachEffectSetsItsShadersPropertiesEveryFrame) {
    GameWorld world;
    auto mask = std::make_shared<platform::Texture2D>(4, 4);
    Dissolve& dissolve = AddEffect<Dissolve>([&](Dissolve& e) {
        e.Progress = 0.3f;
        e.Gradient = 2;
        e.Scale = {3, 4};
        e.PerspectiveFactor = 0.5f;
        e.DissolveMask = mask;
        e.DissolveColor = platform::Color(1, 0, 0, 1);
        // With a PerspectiveFactor of 0.5, the position's 2 and 6 give the expected offset of 1
        // and 3. The depth of -10 must leave no trace in the vector.
        e.GetTransform().SetPosition({2, 6, -10});
    });
    Deform& deform = AddEffect<Deform>([&](Deform& e) {
        e.Progress = 0.6f;
        e.Force = 5;
        e.Offset = {1, 2};
        e.Mask = mask;
    });
    ShockWave& wave = AddEffect<ShockWave>([](ShockWave& e) {
        e.Progress = 0.25f;
        e.Origin = {0.5f, 0.4f};
    });
    world.host().StepFrames(1);

    const platform::Material& d = *dissolve.EffectMaterial();
    EXPECT_EQ(d.ShaderName(), "Hidden/Effect");
    EXPECT_FLOAT_EQ(d.GetFloat("_Progress"), 0.3f);
    EXPECT_FLOAT_EQ(d.GetFloat("_Gradient"), 2);
    // The offset follows the camera across and up, by the perspective factor.
    EXPECT_EQ(d.GetVector("_Offset"), glm::vec4(1, 3, 0, 0));
    EXPECT_EQ(d.GetVector("_Scale"), glm::vec4(3, 4, 0, 0));
    EXPECT_EQ(d.GetTexture("_Mask"), mask);
    EXPECT_EQ(d.GetColor("_DissolveColor"), platform::Color(1, 0, 0, 1));

    const platform::Material& f = *deform.EffectMaterial();
    EXPECT_FLOAT_EQ(f.GetFloat("_Progress"), 0.6f);
    EXPECT_FLOAT_EQ(f.GetFloat("_Force"), 5);
    // The setup leaves Gradient and Scale alone, so this and the _Scale check below pin the
    // defaults that Deform sends.
    EXPECT_FLOAT_EQ(f.GetFloat("_Gradient"), 1);
    EXPECT_EQ(f.GetVector("_Offset"), glm::vec4(1, 2, 0, 0));
    EXPECT_EQ(f.GetVector("_Scale"), glm::vec4(1, 1, 0, 0));
    EXPECT_EQ(f.GetTexture("_DeformTexture"), mask);

    // The reference is kept across the next frame step, so the later _Progress check also needs
    // the effect to go on updating this same material instead of replacing it.
    const platform::Material& w = *wave.EffectMaterial();
    EXPECT_FLOAT_EQ(w.GetFloat("_Progress"), 0.25f);
    // Width and Force are not set above either; both 0.1 values are the defaults of ShockWave.
    EXPECT_FLOAT_EQ(w.GetFloat("_Width"), 0.1f);
    EXPECT_FLOAT_EQ(w.GetFloat("_Force"), 0.1f);
    EXPECT_EQ(w.GetVector("_Origin"), glm::vec4(0.5f, 0.4f, 0, 0));

    // An animation that moves a value is seen at the next frame.
    wave.Progress = 0.75f;
    world.host().StepFrames(1);
    EXPECT_FLOAT_EQ(w.GetFloat("_Progress"), 0.75f);

    // The copy through the material keeps the image.
    auto source = std::make_shared<platform::Texture2D>(2, 2);
    // One green pixel off the origin marks the image, so a copy that leaves the target blank fails
    // the check.
    source->SetPixel(1, 1, platform::Color(0, 1, 0, 1));
    auto target = std::make_shared<platform::RenderTexture>(2, 2);
    wave.RenderImage(*source, target);
    EXPECT_EQ(target->GetPixel(1, 1), platform::Color(0, 1, 0, 1));
}

TEST(ScreenEffects, TheBlurScalesWithTheDensityAndA0DpiDeviceCountsAs458) {
    // A positive density is used as it is, while zero and a negative one both fall back to
    // DefaultDpi.
    for (const float dpi : {440.0f, 0.0f, -1.0f}) {
        SCOPED_TRACE(dpi);
        GameWorld world;
        // The density is set before the effect is created, and each case has a new world, so no
        // case sees the density of the one before.
        world.runtime->GetDevice().SetDpi(dpi);
        const float density = dpi > 0 ? dpi : DirectionalBlur::DefaultDpi;
        DirectionalBlur& blur = AddEffect<DirectionalBlur>([](DirectionalBlur& e) {
            e.Progress = 0.5f;
            e.blurStrength = 0.01f;
            e.ScreenSpaceCenter = {0.5f, 0.5f};
        });
        world.host().StepFrames(1);
        const platform::Material& m = *blur.EffectMaterial();
        EXPECT_FLOAT_EQ(m.GetFloat("_ScreenDensity"), density);
        // The blur length is progress times strength times density: at 440 dpi, 0.5 * 0.01 * 440 =
        // 2.2.
        EXPECT_FLOAT_EQ(m.GetFloat("_Progress"), 0.5f * 0.01f * density);
        EXPECT_EQ(m.GetVector("_Center"), glm::vec4(0.5f, 0.5f, 0, 0));
    }
    GameWorld world;
    // The capture must exist before the effect is added, because the error is logged while
    // AddEffect activates the camera.
    platform::LogCapture capture;
    DirectionalBlur& unsupported = AddEffect<DirectionalBlur>([](DirectionalBlur& e) { e.shader.clear(); });
    // An effect without a usable shader switches itself off, even though its camera object is
    // active.
    EXPECT_FALSE(unsupported.IsEnabled());
    EXPECT_TRUE(capture.Contains("Shader not supported", platform::LogLevel::Error));
}
