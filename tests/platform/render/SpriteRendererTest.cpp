/*
 * Checks how sprite renderers share a default material and when they stop sharing it. Renderers
 * begin with the same shared asset, and asking one for its own material gives it a private copy
 * that later calls return again. A camera render then records which materials were drawn, which
 * shows that the private copy reaches drawing. The fixture supplies the device and the host that
 * these objects need.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/loop/Host.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

using namespace platform;

namespace {

class SpriteRendererTest : public ::testing::Test {
protected:
    // The body runs after both members are built. Since members die in reverse order, the device
    // also outlives the host and its scene objects.
    SpriteRendererTest() { GraphicsDevice::SetCurrent(&_device); }

    SpriteRenderer& Add(const char* name) { return SceneObject::Create(name).AddComponent<SpriteRenderer>(); }

    GraphicsDevice _device;
    Host _host;
};

// Sprites start on one shared default material; tinting one sprite's own material leaves the others and the asset.
TEST_F(SpriteRendererTest, EachSpriteFadesItsOwnCopyOfTheSharedDefaultMaterial) {
    SpriteRenderer& faded = Add("Faded");
    SpriteRenderer& other = Add("Other");
    // Sharing has to be checked before GetMaterial is called, because that call is what separates
    // a renderer from the shared asset.
    ASSERT_EQ(faded.SharedMaterial(), SpriteRenderer::DefaultMaterial());
    EXPECT_EQ(other.SharedMaterial(), faded.SharedMaterial());
    EXPECT_EQ(faded.SharedMaterial()->Name(), SpriteRenderer::kDefaultMaterialName);
    EXPECT_EQ(faded.SharedMaterial()->GetMainColor(), Color::White());

    faded.GetMaterial()->SetMainColor({1, 1, 1, 0.5f});
    EXPECT_EQ(faded.GetMaterial(), faded.GetMaterial()) << "the same copy every time";
    EXPECT_EQ(other.GetMaterial()->GetMainColor(), Color::White());
    EXPECT_EQ(SpriteRenderer::DefaultMaterial()->GetMainColor(), Color::White());

    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.Render();
    const CameraRender& render = *camera.LastRender();
    // Stopping here when nothing was drawn matters: the loop below skips other names and would
    // otherwise pass without checking anything.
    ASSERT_TRUE(render.Drew("Faded"));
    EXPECT_TRUE(render.Drew("Other"));
    for (const DrawnRenderer& drawn : render.drawn) {
        if (drawn.objectName != "Faded") continue;
        ASSERT_EQ(drawn.materials.size(), 1u);
        EXPECT_FLOAT_EQ(drawn.materials.front()->GetMainColor().a, 0.5f) << "drawn with its own copy";
    }
}

// A later run starts from an untouched default material.
TEST_F(SpriteRendererTest, ANewRunHasAFreshDefaultMaterial) {
    // This tints the shared asset itself, not a copy, so the change would carry over if a new host
    // did not reset it.
    SpriteRenderer::DefaultMaterial()->SetMainColor(Color::Red());
    Host next;
    EXPECT_EQ(SpriteRenderer::DefaultMaterial()->GetMainColor(), Color::White());
}

}  // namespace
