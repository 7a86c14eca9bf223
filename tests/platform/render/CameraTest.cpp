/*
 * Drives cameras over a small scene and reads back the records they keep: which renderers were
 * drawn, on which layer, with which materials, into which target. The fixture makes a graphics
 * device current, fills the scene and adds one camera with a layer mask. Tests then render by hand
 * with Render() or let the host step frames, which renders enabled cameras automatically. The
 * later tests cover what a renderer hands to such a record: shared and own materials, property
 * blocks and line points.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/loop/Host.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"

using namespace platform;

namespace {

// A scene of renderers on several layers, and one camera that sees layers 5 and 8.
class CameraTest : public ::testing::Test {
protected:
    // The host member already exists when this runs, so objects can be created here.
    void SetUp() override {
        GraphicsDevice::SetCurrent(&_device);
        _shared = std::make_shared<Material>("Unlit/Color", "BC1");
        Add("Ground", 0);
        Add("Runner", 5);
        Add("Coin", 8);
        // This coin and the object after it are on layers the camera sees, so they test the
        // enabled and active checks apart from the mask.
        Add("HiddenCoin", 8).SetEnabled(false);
        Add("Inactive", 5).Object().SetActive(false);
        SceneObject& cameraObject = SceneObject::Create("Preview Camera");
        _camera = &cameraObject.AddComponent<Camera>();
        // Bit n stands for layer n: 32 + 256 = 288 selects layers 5 and 8 and leaves out Ground on
        // layer 0.
        _camera->SetCullingMask((1u << 5) | (1u << 8));
    }

    // Returns the renderer so that a caller can go on to disable it, or reach its object to move,
    // reparent or destroy it.
    Renderer& Add(const std::string& name, int layer) {
        SceneObject& object = SceneObject::Create(name);
        object.SetLayer(layer);
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(_shared);
        return renderer;
    }
    static std::vector<std::string> Names(const CameraRender& render) {
        std::vector<std::string> names;
        for (const DrawnRenderer& drawn : render.drawn) names.push_back(drawn.objectName);
        return names;
    }

    // Members are destroyed in reverse order, so the host goes before the device it rendered with.
    // Keep the device declared first.
    GraphicsDevice _device;
    Host _host;
    std::shared_ptr<Material> _shared;
    Camera* _camera = nullptr;
};

TEST_F(CameraTest, ARenderListsTheEnabledRenderersOfActiveObjectsOnItsLayers) {
    _camera->Render();
    ASSERT_NE(_camera->LastRender(), nullptr);
    const CameraRender& render = *_camera->LastRender();
    EXPECT_EQ(Names(render), (std::vector<std::string>{"Runner", "Coin"}));
    EXPECT_FALSE(render.automatic);
    EXPECT_EQ(render.drawn[0].layer, 5);
    ASSERT_EQ(render.drawn[0].materials.size(), 1u);
    EXPECT_EQ(render.drawn[0].materials[0], _shared);
    EXPECT_TRUE(render.Drew("Coin"));
    EXPECT_FALSE(render.Drew("Ground"));

    // Even with every layer selected, the disabled coin and the inactive object stay out.
    _camera->SetCullingMask(Camera::kEverything);
    _camera->Render();
    EXPECT_EQ(Names(*_camera->LastRender()), (std::vector<std::string>{"Ground", "Runner", "Coin"}));
    // A mask of 0 still makes a record, with nothing in it, and still counts as the third render.
    _camera->SetCullingMask(0);
    _camera->Render();
    EXPECT_TRUE(_camera->LastRender()->drawn.empty());
    EXPECT_EQ(_camera->RenderCount(), 3);
}

// A record is filled in when it is read: still in scene order (not the order the renderers were made in), with the
// layer it was drawn on, and without a renderer destroyed in between.
TEST_F(CameraTest, ARecordReadLaterKeepsSceneOrderAndLeavesOutWhatWasDestroyed) {
    Renderer& wing = Add("Wing", 5);
    Renderer& glider = Add("Glider", 5);
    // Wing is made first but becomes Glider's child, so scene order lists Glider before Wing.
    // Creation order would list them the other way round.
    wing.Object().SetParent(&glider.Object());
    Renderer& doomed = Add("Doomed", 8);
    // Two renders with no read in between leave two unread records, and both must survive the
    // changes that follow.
    _camera->Render();
    _camera->Render();
    // Moved to a layer outside the mask after the render; the records must still list it, on layer
    // 5.
    glider.Object().SetLayer(0);
    doomed.Object().DestroyImmediate();
    ASSERT_EQ(_camera->Renders().size(), 2u);
    for (const CameraRender& render : _camera->Renders()) {
        EXPECT_EQ(Names(render), (std::vector<std::string>{"Runner", "Coin", "Glider", "Wing"}));
        // Index 2 is Glider, the object whose layer has changed since.
        EXPECT_EQ(render.drawn[2].layer, 5);
    }
}

TEST_F(CameraTest, EnabledCamerasRenderOnceAFrameAndManualRendersStillWorkWhenDisabled) {
    auto& ui = SceneObject::Create("UI Camera").AddComponent<Camera>();
    // Each enabled camera renders once a frame, so three frames give 3 for both, and the last
    // record carries frame number 3.
    _host.StepFrames(3);
    EXPECT_EQ(_camera->RenderCount(), 3);
    EXPECT_EQ(ui.RenderCount(), 3);
    EXPECT_TRUE(_camera->LastRender()->automatic);
    EXPECT_EQ(_camera->LastRender()->frame, 3);

    _camera->SetEnabled(false);
    // Only the UI camera goes on: 3 + 2 = 5. The disabled one stays at 3 until the manual render
    // makes it 4.
    _host.StepFrames(2);
    EXPECT_EQ(_camera->RenderCount(), 3);
    _camera->Render();
    EXPECT_EQ(_camera->RenderCount(), 4);
    EXPECT_EQ(ui.RenderCount(), 5);
}

TEST_F(CameraTest, CamerasRenderInDepthOrder) {
    // The render texture's last clear tells which camera drew last.
    auto shared = std::make_shared<RenderTexture>(2, 2);
    // Both cameras clear the same texture to their own colour, so the colour left at the end
    // belongs to the one that rendered last.
    auto& front = SceneObject::Create("Front").AddComponent<Camera>();
    _camera->SetTargetTexture(shared);
    front.SetTargetTexture(shared);
    _camera->SetClearFlags(CameraClearFlags::SolidColor);
    front.SetClearFlags(CameraClearFlags::SolidColor);
    _camera->SetBackgroundColor(Color::Red());
    front.SetBackgroundColor(Color::Blue());
    struct Case {
        float cameraDepth;
        float frontDepth;
        Color last;
    };
    // The higher depth renders later. At equal depth the front camera, made after the fixture's,
    // comes last, hence blue for 0 and 0.
    const Case cases[] = {{0, 1, Color::Blue()}, {2, 1, Color::Red()}, {0, 0, Color::Blue()}};
    for (const Case& c : cases) {
        _camera->SetDepth(c.cameraDepth);
        front.SetDepth(c.frontDepth);
        _host.StepFrames(1);
        EXPECT_EQ(shared->GetPixel(1, 1), c.last) << c.cameraDepth << " vs " << c.frontDepth;
    }
}

TEST_F(CameraTest, ARenderIntoATextureClearsItAndRecordsTheTargetAndSettings) {
    auto target = std::make_shared<RenderTexture>(4, 4, 24);
    // With a target set, the pixel size comes from the texture, which is why PixelWidth() is 4
    // below.
    _camera->SetTargetTexture(target);
    _camera->SetClearFlags(CameraClearFlags::SolidColor);
    _camera->SetBackgroundColor({1, 1, 1, 0});
    _camera->SetOrthographic(true);
    _camera->SetOrthographicSize(2.5f);
    _camera->GetTransform().SetPosition({250, 250, -210});
    _camera->Render();
    const CameraRender& render = *_camera->LastRender();
    EXPECT_EQ(render.target, target);
    EXPECT_TRUE(render.orthographic);
    EXPECT_FLOAT_EQ(render.orthographicSize, 2.5f);
    EXPECT_EQ(render.position, glm::vec3(250, 250, -210));
    EXPECT_EQ(target->GetPixel(3, 0), Color(1, 1, 1, 0));
    EXPECT_EQ(target->DrawCount(), 1);
    EXPECT_EQ(_camera->PixelWidth(), 4);

    // Depth-only clears leave the pixels.
    target->Clear(Color::Green());
    _camera->SetClearFlags(CameraClearFlags::Depth);
    _camera->Render();
    EXPECT_EQ(target->GetPixel(0, 0), Color::Green());
    EXPECT_EQ(target->DrawCount(), 3);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    // The fixture's camera is enabled but has no tag, so it never qualifies, neither here nor
    // after the tagged camera is disabled.
    EXPECT_EQ(Camera::Main(), nullptr);
    SceneObject& mainObject = SceneObject::Create("Main Camera");
    mainObject.SetTag("MainCamera");
    auto& main = mainObject.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &main);
    EXPECT_EQ(Camera::AllCameras().size(), 2u);
    main.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    // The point is divided by the screen size and z passes through: 540 / 1080 = 0.5 and 480 /
    // 1920 = 0.25. It works on a disabled camera too.
    EXPECT_EQ(main.ScreenToViewportPoint({540, 480, 3}), glm::vec3(0.5f, 0.25f, 3));
}

TEST_F(CameraTest, SharedMaterialsAreTheAssetAndMaterialsAreTheRenderersOwnCopies) {
    Renderer& a = Add("A", 5);
    Renderer& b = Add("B", 5);
    // A null slot is allowed and stays null when the renderer makes its own copies.
    a.SetSharedMaterials({_shared, nullptr, std::make_shared<Material>("Standard", "Body")});
    // The first request makes the copies; later calls return the same ones, as the checks on
    // Materials() show.
    std::shared_ptr<Material> own = a.GetMaterial();
    ASSERT_NE(own, _shared);
    EXPECT_EQ(own->Name(), "BC1 (Instance)");
    EXPECT_EQ(own->ShaderName(), "Unlit/Color");
    EXPECT_EQ(a.Materials()[0], own) << "a second call gives the same copies";
    EXPECT_EQ(a.Materials()[1], nullptr);
    EXPECT_EQ(a.Materials()[2]->Name(), "Body (Instance)");
    EXPECT_TRUE(a.IsOwnInstance(own.get()));

    own->SetColor("_Color", Color::Red());
    // A colour that was never set reads as Color::Clear(), so this shows the red went to the copy
    // alone.
    EXPECT_EQ(_shared->GetColor("_Color"), Color::Clear()) << "the asset is untouched";
    _shared->SetColor("_Color", Color::Green());
    // The other renderer holds the asset itself, so a change to the asset shows there at once.
    EXPECT_EQ(b.SharedMaterial()->GetColor("_Color"), Color::Green());

    // Materials read, changed and assigned back stay the renderer's own copies.
    std::vector<std::shared_ptr<Material>> materials = a.Materials();
    materials[0]->SetMainTexture(std::make_shared<RenderTexture>(1, 1));
    // The copy is recognised as the renderer's own and kept, not copied a second time.
    a.SetMaterials(materials);
    EXPECT_EQ(a.Materials()[0], own);
    // Assigning a shared material drops the old copies, and the next GetMaterial makes a new one.
    // The test still holds the old copy, so the new one cannot reuse its address and the last
    // comparison means something.
    a.SetSharedMaterial(_shared);
    EXPECT_FALSE(a.IsOwnInstance(own.get()));
    EXPECT_EQ(a.GetMaterial()->Name(), "BC1 (Instance)");
    EXPECT_NE(a.GetMaterial(), own);
}

TEST_F(CameraTest, APropertyBlockReachesTheRenderRecordWithoutTouchingTheMaterial) {
    Renderer& runner = Add("Tinted", 5);
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color::Red());
    block.SetFloat("_Intensity", 2);
    runner.SetPropertyBlock(block);
    // Emptying the caller's block must not reach the renderer, which took its own copy of the
    // values.
    block.Clear();
    _camera->Render();
    const CameraRender& render = *_camera->LastRender();
    const DrawnRenderer* tinted = nullptr;
    for (const DrawnRenderer& drawn : render.drawn)
        if (drawn.objectName == "Tinted") tinted = &drawn;
    ASSERT_NE(tinted, nullptr);
    EXPECT_EQ(tinted->propertyBlock.GetColor("_Color"), Color::Red());
    EXPECT_FLOAT_EQ(tinted->propertyBlock.GetFloat("_Intensity"), 2);
    EXPECT_FALSE(_shared->HasProperty("_Intensity"));
    MaterialPropertyBlock read;
    runner.GetPropertyBlock(read);
    EXPECT_EQ(read.Count(), 2u);
    // Setting an empty block counts as having none.
    runner.SetPropertyBlock(MaterialPropertyBlock{});
    EXPECT_FALSE(runner.HasPropertyBlock());
}

TEST_F(CameraTest, MaterialPropertiesKeepTheirKindAndReadZeroOtherwise) {
    Material material("Skybox/Gradient");
    material.SetColor("_Color2", {0.2f, 0.4f, 0.6f, 1});
    material.SetFloat("_Exponent", 1.5f);
    material.SetInt("_Mode", 3);
    material.SetVector("_Offset", {1, 2, 3, 4});
    EXPECT_EQ(material.GetColor("_Color2"), Color(0.2f, 0.4f, 0.6f, 1));
    EXPECT_FLOAT_EQ(material.GetFloat("_Exponent"), 1.5f);
    EXPECT_EQ(material.GetInt("_Mode"), 3);
    EXPECT_EQ(material.GetVector("_Offset"), glm::vec4(1, 2, 3, 4));
    EXPECT_FLOAT_EQ(material.GetFloat("_Color2"), 0) << "a colour read as a float";
    EXPECT_EQ(material.GetTexture("_MainTex"), nullptr);
    // A name holds one value of one kind, so storing a float discards the colour, and reading the
    // colour then gives the zero value.
    material.SetFloat("_Color2", 1);
    EXPECT_EQ(material.GetColor("_Color2"), Color::Clear()) << "setting replaces the kind";
    Material copy(material);
    // Copying a material copies its values, so the original keeps 1.5.
    copy.SetFloat("_Exponent", 9);
    EXPECT_FLOAT_EQ(material.GetFloat("_Exponent"), 1.5f);
}

TEST_F(CameraTest, LineRenderersAreDrawnAndKeepTheirPoints) {
    SceneObject& object = SceneObject::Create("Rope");
    object.SetLayer(8);
    auto& line = object.AddComponent<LineRenderer>();
    line.SetPositionCount(2);
    line.SetPosition(1, {0, 3, 0});
    line.Style().startWidth = 0.2f;
    // Index 5 is outside the two points, so the call changes nothing: the count stays 2 and point
    // 1 keeps its value.
    line.SetPosition(5, {1, 1, 1});
    EXPECT_EQ(line.GetPosition(1), glm::vec3(0, 3, 0));
    EXPECT_EQ(line.PositionCount(), 2);
    _camera->Render();
    // Drew takes the object itself as well as a name.
    EXPECT_TRUE(_camera->LastRender()->Drew(object));
}

}  // namespace
