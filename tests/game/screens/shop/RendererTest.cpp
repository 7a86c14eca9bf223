// The off-screen item renderer: square power-of-two textures from the pool, records by id with their displays, the
// place of each new object, and which records the shop's pass draws into which texture (read from the renderer
// camera's recorded renders).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/screens/shop/Renderer3DController.h"
#include "game/screens/shop/ShopRendererController.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/RuntimeFixture.h"

using Orvane::Tools::UI::CameraSettings;
using Orvane::Tools::UI::Renderer3DController;
using Orvane::Vorp::Shop::ShopItemStatus;

namespace {

// Two blueprints, for tests whose records must stand on different objects.
const platform::TemplateRef kSkin("shop/skins/skin_red");
const platform::TemplateRef kOtherSkin("shop/skins/skin_gold");

class RendererTest : public platform::testing::RuntimeFixture {
protected:
    RendererTest() {
        platform::GraphicsDevice::SetCurrent(&device);
        host().Scenes().CreateScene("Shop");
        host().StepFrames(1);
    }
    // The destructor's body runs before the device member is destroyed, so the current-device
    // pointer is cleared while it is still valid and the base fixture's teardown cannot reach a
    // dead device.
    ~RendererTest() override { platform::GraphicsDevice::SetCurrent(nullptr); }

    // The default side of 300 is no power of two, so a texture's side (512) cannot be mistaken for
    // the display's.
    platform::RawImage& Image(const std::string& name, float size = 300) {
        platform::SceneObject& object = platform::SceneObject::Create(name);
        platform::RectTransform::Of(object).SetSizeDelta({size, size});
        return object.AddComponent<platform::RawImage>();
    }
    // Looked up by name, so repeated calls give the same controller, and records made through
    // Record land in the one a test already holds.
    ShopRendererController& Shop() {
        return ShopRendererController::GetOrCreateRenderer("ShopRenderer", true, false, true);
    }
    // The renders the pass asked for (not the camera's own end-of-frame one), into that texture.
    int DrawsInto(const std::shared_ptr<platform::RenderTexture>& texture, Renderer3DController& renderer) {
        int count = 0;
        // The null check on the texture matters: a render to the screen has a null target, which
        // would otherwise match a record that has no texture.
        for (const platform::CameraRender& render : renderer.renderCamera().Renders())
            count += !render.automatic && texture && render.target == texture ? 1 : 0;
        return count;
    }
    ShopRendererController::ShopRecordPtr Record(const std::string& id,
                                                 const platform::TemplateRef& blueprint = kSkin) {
        // The false lets an existing record under this id be returned; passing true there forces a
        // new one.
        auto record = Shop().GetOrCreateRendererFor(id, blueprint, {}, {300, 300}, false, nullptr);
        // The figure gets something to draw.
        record->object3D->AddComponent<platform::MeshRenderer>();
        return record;
    }

    platform::GraphicsDevice device;
};

TEST_F(RendererTest, TexturesAreSquarePowersOfTwoThatOnlyGrowAndMoveTheirImagesAlong) {
    struct Case {
        float width, height;
        int side;
    };
    // The side is the smallest power of two that covers the longer edge: 300 x 180 gives 512, 256
    // x 100 stays at exactly 256, and an empty size still gives 1.
    for (const Case& c : {Case{300, 180, 512}, Case{256, 100, 256}, Case{0, 0, 1}, Case{1, 1, 1}}) {
        Orvane::Tools::UI::RenderObjectData record;
        record.id = "r";
        record.CreateRenderTextureIfNeeded(c.width, c.height);
        EXPECT_EQ(record.renderTexture->Width(), c.side) << c.width << " x " << c.height;
        EXPECT_EQ(record.renderTexture->Height(), c.side);
        EXPECT_EQ(record.renderTexture->DepthBits(), 24);
        // This record belongs to no renderer, so the test gives its texture back itself. Otherwise
        // it would still count in the pool's live total checked at the end.
        record.ReleaseRenderTexture();
    }
    auto record = Record("skin_red_Selected");
    platform::RawImage& image = Image("cell");
    Shop().StartRendering(record, &image);
    const auto small = record->renderTexture;
    EXPECT_EQ(small->Width(), 512);
    // A side of 128 would be enough for 100 x 100, but the texture never shrinks.
    record->CreateRenderTextureIfNeeded(100, 100);
    EXPECT_EQ(record->renderTexture, small) << "a smaller display keeps the texture";
    // One unit past 512 doubles the side to 1024; the short edge of 10 has no say. The image that
    // shows the record must be handed the new texture, or it would keep one the pool may give to
    // someone else.
    record->CreateRenderTextureIfNeeded(513, 10);
    EXPECT_EQ(record->renderTexture->Width(), 1024);
    EXPECT_EQ(image.GetTexture(), record->renderTexture);
    EXPECT_EQ(device.TexturePool().LiveCount(), 1u) << "the old texture went back to the pool";
}

TEST_F(RendererTest, EachNewObjectLandsRightOfTheLastOneInItsRenderersRow) {
    ShopRendererController& shop = Shop();
    auto first = Record("a_Unlocked");
    auto second = Record("b_Unlocked", kOtherSkin);
    // The row depends on the renderer's index, which is read rather than assumed: index 0 gives y
    // = 200, index 1 gives y = 250.
    const float row = 200.0f + 50.0f * static_cast<float>(shop.rendererIndex);
    EXPECT_EQ(first->object3D->GetTransform().Position(), glm::vec3(250, row, -210)) << "no main camera: z = -210";
    // Objects are 50 apart along x, so the second stands at 300 after the first at 250. The
    // spacing keeps neighbours from sharing a place in front of the camera.
    EXPECT_EQ(second->object3D->GetTransform().Position(), glm::vec3(300, row, -210));
    Renderer3DController& other = Renderer3DController::GetOrCreate3DRenderer("ShopPreview", true, false, false);
    auto preview = other.GetOrCreateRendererFor("preview", kSkin, {100, 100}, false, nullptr);
    // Taking the difference of two rows cancels the base of 200, leaving 50 for each step between
    // the two indices.
    EXPECT_FLOAT_EQ(preview->object3D->GetTransform().Position().y - row,
                    50.0f * static_cast<float>(other.rendererIndex - shop.rendererIndex));
    EXPECT_EQ(preview->object3D->Layer(), Renderer3DController::kRendererLayer);
    // The name alone decides which renderer comes back. The different flags passed here do not
    // reconfigure it, as the next line checks.
    EXPECT_EQ(&Renderer3DController::GetOrCreate3DRenderer("ShopPreview", false, true, true), &other);
    EXPECT_FALSE(other.ReuseExistingObjects);
}

TEST_F(RendererTest, TheShopPassDrawsOnlyLiveSelectedRecordsIntoTheirOwnTextures) {
    ShopRendererController& shop = Shop();
    platform::RawImage& selectedImage = Image("selected");
    platform::RawImage& unlockedImage = Image("unlocked");
    // The shop's pass goes by the state in the id's ending: "_Selected" is drawn live and
    // "_Unlocked" is not, even though both records have a display.
    auto selected = Record("skin_red_Selected");
    auto unlocked = Record("skin_gold_Unlocked", kOtherSkin);
    shop.StartRendering(selected, &selectedImage);
    shop.StartRendering(unlocked, &unlockedImage);
    host().StepFrames(3);
    // One draw per frame, over the three frames stepped.
    EXPECT_EQ(DrawsInto(selected->renderTexture, shop), 3);
    EXPECT_EQ(DrawsInto(unlocked->renderTexture, shop), 0) << "only selected items are drawn live";
    // The pointer refers into the camera's list of renders, so it is used before another frame is
    // stepped and the list can change.
    const platform::CameraRender* last = nullptr;
    for (const auto& render : shop.renderCamera().Renders())
        if (!render.automatic) last = &render;
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->Drew(*selected->object3D));
    // The camera is moved for each record to 5 units below its z, so a record at z = -210 is drawn
    // from -215.
    EXPECT_EQ(last->position, selected->GetPosition() + glm::vec3(0, 0, -5));
    EXPECT_EQ(shop.renderCamera().TargetTexture(), shop.defaultTexture()) << "between passes: the 1 x 1 texture";

    // Its last display gone for a frame, the record is switched off but stays: it is never drawn to the screen.
    shop.StopRendering(selected, &selectedImage);
    // Losing the last display takes effect in the next pass, not inside StopRendering, hence the
    // frame before the checks. The texture is released then, while the record stays in the map.
    host().StepFrames(1);
    EXPECT_FALSE(selected->enabled);
    EXPECT_FALSE(selected->renderTexture);
    ASSERT_TRUE(shop.GetRenderer("skin_red_Selected"));
    // Taken after the record was switched off, so the difference covers just the two frames that
    // follow: one automatic render each at most, and no room for a draw by the pass.
    const int64_t before = shop.renderCamera().RenderCount();
    host().StepFrames(2);
    for (const auto& render : shop.renderCamera().Renders())
        EXPECT_TRUE(render.automatic || render.target) << "a pass drew to the screen";
    EXPECT_LE(shop.renderCamera().RenderCount() - before, 2) << "only the end-of-frame renders";

    // A selected record whose object was destroyed is not drawn either.
    auto gone = Record("skin_blue_Selected");
    platform::RawImage& goneImage = Image("gone");
    shop.StartRendering(gone, &goneImage);
    // A copy is kept because the record may let go of its texture, and DrawsInto counts nothing
    // for a null one.
    const auto texture = gone->renderTexture;
    // Destroyed before any frame has run, so no earlier draw can be in the list and the expected
    // count is exactly 0.
    gone->object3D->Destroy();
    host().StepFrames(2);
    EXPECT_EQ(DrawsInto(texture, shop), 0);
}

TEST_F(RendererTest, AnObjectLivesWhileAnyRecordSharingItHasADisplay) {
    ShopRendererController& shop = Shop();
    platform::RawImage& image = Image("cell");
    auto record = Record("skin_red_Selected");
    record->AddRenderDisplay(&image.GetRectTransform());
    // Listing the same image twice would need two removals to switch the record off, and one
    // forgotten entry would keep it drawing.
    record->AddRenderDisplay(&image.GetRectTransform());
    EXPECT_EQ(record->DisplayCount(), 1u) << "the same image is listed once";
    // Removed and added again within the frame: still on.
    record->RemoveRenderDisplay(&image.GetRectTransform());
    // Switching off waits for the pass, which sees only the state at that moment; a display that
    // leaves and returns in between causes no flicker.
    record->AddRenderDisplay(&image.GetRectTransform());
    host().StepFrames(2);
    EXPECT_TRUE(record->enabled);
    EXPECT_TRUE(record->object3D->IsActiveSelf());

    // A second record on the same object keeps it on while it still has a display.
    auto twin = std::make_shared<ShopSpecificRenderItem>();
    // The twin is built by hand so that it shares the first record's object and camera settings
    // under an id of its own.
    twin->id = "skin_red_Unlocked";
    twin->object3D = record->object3D;
    twin->cameraSettings = record->cameraSettings;
    shop.AddRenderer(twin);
    platform::RawImage& other = Image("other");
    twin->AddRenderDisplay(&other.GetRectTransform());
    // Now the first record has no display and the twin has one. Switching the object off here
    // would blank the twin's image, so both stay on until the twin's display goes too.
    record->RemoveRenderDisplay(&image.GetRectTransform());
    host().StepFrames(2);
    EXPECT_TRUE(record->enabled);
    twin->RemoveRenderDisplay(&other.GetRectTransform());
    host().StepFrames(2);
    EXPECT_FALSE(twin->enabled);
    EXPECT_FALSE(twin->object3D->IsActiveSelf());
}

TEST_F(RendererTest, ReplacedAndUnrenderedRecordsTakeTheirObjectsWithThem) {
    ShopRendererController& shop = Shop();
    auto first = Record("skin_red_Selected");
    // This reference does not keep the object alive; it reads as empty once the object is
    // destroyed, which happens by the end of the next frame.
    platform::Ref<platform::SceneObject> firstObject = first->object3D;
    // Forced anew under the same id: the old object goes.
    auto second = shop.GetOrCreateRendererFor("skin_red_Selected", kSkin, {}, {64, 64}, true, nullptr);
    host().StepFrames(1);
    EXPECT_NE(first, second);
    EXPECT_FALSE(firstObject) << "the replaced record's object was orphaned";
    EXPECT_EQ(shop.GetRenderer("skin_red_Selected"), second);

    // Destroying the unrendered: every record that shares the object leaves the map with it.
    shop.DestroyNonrenderedObjects = true;
    // The twin never gets a display, so it goes along with the record whose object it shares. Left
    // in the map, it would point to a destroyed object.
    auto twin = std::make_shared<ShopSpecificRenderItem>();
    twin->id = "skin_red_Unlocked";
    twin->object3D = second->object3D;
    shop.AddRenderer(twin);
    platform::RawImage& image = Image("cell");
    second->AddRenderDisplay(&image.GetRectTransform());
    // By the next pass the record has no display again, which now means destruction instead of
    // being switched off.
    second->RemoveRenderDisplay(&image.GetRectTransform());
    host().StepFrames(2);
    EXPECT_FALSE(shop.GetRenderer("skin_red_Selected"));
    EXPECT_FALSE(shop.GetRenderer("skin_red_Unlocked"));

    // Template-only records get ids no other record holds.
    auto a = shop.GetOrCreateRendererFor(kSkin, {}, {64, 64}, true, nullptr);
    // Both calls force a new record from the same template. With equal ids the second would take
    // the first one's place in the map.
    auto b = shop.GetOrCreateRendererFor(kSkin, {}, {64, 64}, true, nullptr);
    EXPECT_NE(a->id, b->id);
    // Without forcing, the camera settings passed in pick out the first record from two that share
    // a template.
    EXPECT_EQ(shop.GetOrCreateRendererFor(kSkin, {}, {64, 64}, false, a->cameraSettings), a);
    shop.ClearAll();
    host().StepFrames(1);
    EXPECT_TRUE(shop.GetAllRenderers().empty());
    // The test still holds the record, so it outlives ClearAll; its empty object reference shows
    // that the scene object itself was destroyed.
    EXPECT_FALSE(a->object3D);
}

}  // namespace
