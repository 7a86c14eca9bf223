/*
 * Builds small skin figures as JSON templates, instantiates them, dresses them and checks the
 * result on the objects themselves. The fixture writes the materials and templates and then
 * installs them, so each test only names a figure and creates its own RaceWorld. Two tests drive
 * SkinReferences directly, looking at material names and at the children of the hands. The last
 * one goes through the player and the rival and reads what the camera recorded, so a frame has to
 * run between a change and the check of its effect.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/race/runners/EnemyBehaviour.h"
#include "game/race/runners/SkinReferences.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/Templates.h"
#include "platform/render/Camera.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TrailRenderer.h"
#include "tests/game/race/DirectorSupport.h"
#include "tests/game/race/SkinContentSupport.h"

using namespace platform;
using namespace racetest;

namespace {

// Skin figures as the art comes: a body of four slots (Body, BC1, BC2, Eyes), a separate tag plate, hands under an
// armature that the figure's references find by their bone names, a hat the chest room hides and a trail effect
// that waits for the race; and a bracelet trail item.
class SkinVisualsTest : public SkinContentTest {
protected:
    SkinVisualsTest() {
        WriteMaterials({"Body", "BC1", "BC2", "Eyes", "Plate", "Band"});
        // The number picks the body slot for the tag: -1 lands on the last of the four, 0 on the
        // first, 9 is past the end and -2 leaves the body alone. With the plate switched on, the
        // last argument is the slot on the plate, which has just one, so 0 fits and 4 does not.
        Figure("last", -1);
        Figure("first", 0);
        Figure("missing_slot", 9);
        Figure("plate", -2, true, 0);
        Figure("missing_plate_slot", -2, true, 4);
        Figure("none", -2);
        Write("templates/trails/bracelet.json",
              R"({"name": "Bracelet", "components": [{"type": "MeshRenderer", "fields": {"materials": ["Band"]}}]})");
        Install();
    }

    // The JSON is pasted together from strings, so the name must need no escaping. Every figure
    // gets the Plate child; without the plate flag only the _customTag reference is null, so the
    // plate is still drawn but takes no tag.
    void Figure(const std::string& name, int tagIndex, bool plate = false, int plateIndex = 0) {
        Write("templates/skins/" + name + ".json", R"({"name": ")" + name + R"(",
          "components": [ {"type": "Animator"},
            {"type": "SkinReferences", "fields": {"_tagIndex": )" +
                                                       std::to_string(tagIndex) + R"(,
              "_braceletScale": [0.5, 0.5, 0.5], "_tempGoToDesactivate": ["Hat"], "_trailEffect": "Trail",
              "_customTag": )" + (plate ? R"("Plate")" : "null") +
                                                       R"(, "_customTagIndex": )" + std::to_string(plateIndex) +
                                                       R"(}} ],
          "children": [
            {"name": "Body", "components": [{"type": "SkinnedMeshRenderer",
                                             "fields": {"materials": ["Body", "BC1", "BC2", "Eyes"]}}]},
            {"name": "Plate", "components": [{"type": "MeshRenderer", "fields": {"materials": ["Plate"]}}]},
            {"name": "Hat", "components": [{"type": "MeshRenderer", "fields": {"materials": ["Body"]}}]},
            {"name": "Trail", "components": [{"type": "TrailRenderer", "fields": {"enabled": false}}]},
            {"name": "Armature", "children": [{"name": "Spine", "children": [
                {"name": "mixamorig:LeftHand"}, {"name": "mixamorig:RightHand"}]}]} ]})");
    }
    // Both the lookup and the dereference are unchecked, so the template must exist and carry
    // SkinReferences on its root object, as all those written by Figure do.
    static SkinReferences& Make(const std::string& figure) {
        return *Templates::Instantiate("skins/" + figure).GetComponent<SkinReferences>();
    }
    // Collects what hangs under the two hand bones, left hand first, so with one bracelet a hand
    // entry 0 is the left one and entry 1 the right. Children already marked for destruction are
    // skipped, since they can still be attached.
    static std::vector<SceneObject*> Bracelets(SceneObject& figure) {
        std::vector<SceneObject*> worn;
        for (const char* hand : {"mixamorig:LeftHand", "mixamorig:RightHand"}) {
            SceneObject& bone = *figure.FindChild(std::string("Armature/Spine/") + hand);
            for (size_t i = 0; i < bone.ChildCount(); ++i) {
                if (!bone.Child(i).IsDestroyPending()) worn.push_back(&bone.Child(i));
            }
        }
        return worn;
    }
};

TEST_F(SkinVisualsTest, TheTagGoesOnTheSlotTheFigureNamesAndNowhereElse) {
    struct Case {
        const char* figure;
        std::vector<std::string> tagged;
    };
    // The "(Instance)" suffix marks a material belonging to the one renderer: the tag's picture
    // goes on that copy, not on the asset other figures load.
    const Case cases[] = {
        {"last", {"Eyes (Instance)"}},
        {"first", {"Body (Instance)"}},
        {"missing_slot", {}},  // slot 9 of four: no tag, and nothing else changes
        {"plate", {"Plate (Instance)"}},
        {"missing_plate_slot", {}},
        {"none", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.figure);
        RaceWorld world;
        SkinReferences& skin = Make(c.figure);
        skin.EquipTag(tag);
        EXPECT_EQ(Tagged(skin.Object()), c.tagged);
        // Four slots before and after: tagging swaps a material in place and neither adds nor
        // drops one, even for slot 9.
        EXPECT_EQ(skin.Object().FindChild("Body")->GetComponent<Renderer>()->SharedMaterials().size(), 4u);
        EXPECT_EQ(_materials->Load("Eyes")->MainTexture(), nullptr) << "the shared asset stays as it is";
        skin.EquipTag(nullptr);
        EXPECT_EQ(Tagged(skin.Object()), c.tagged) << "no picture changes nothing";
    }
}

// The hands are found by their bone names; each trail put on replaces the bracelets worn, one a hand.
TEST_F(SkinVisualsTest, ASecondTrailLeavesExactlyTwoBracelets) {
    RaceWorld world;
    SkinReferences& skin = Make("last");
    ASSERT_NE(skin.GetLeftHandTransform(), nullptr);
    EXPECT_EQ(skin.GetLeftHandTransform()->Name(), "mixamorig:LeftHand");
    EXPECT_EQ(skin.GetSkinnedMeshRenderer(), skin.Object().FindChild("Body")->GetComponent<SkinnedMeshRenderer>());
    skin.EquipTrail(TemplateRef("trails/bracelet"));
    // Kept only to compare addresses after the second trail is put on; it is not dereferenced,
    // because the bracelet it points to has been replaced by then.
    SceneObject* left = skin.GetCurrentLeftBracelet();
    skin.EquipTrail(TemplateRef("trails/bracelet"));
    world.host.RunFrame();
    const std::vector<SceneObject*> worn = Bracelets(skin.Object());
    ASSERT_EQ(worn.size(), 2u);
    EXPECT_EQ(worn[0], skin.GetCurrentLeftBracelet());
    EXPECT_EQ(worn[1], skin.GetCurrentRightBracelet());
    EXPECT_NE(skin.GetCurrentLeftBracelet(), left);
    // The 0.5 comes from _braceletScale in the figure's template, not from the bracelet template.
    for (SceneObject* bracelet : worn) EXPECT_EQ(bracelet->GetTransform().LocalScale(), glm::vec3(0.5f));
    // An empty reference takes the bracelets off and puts nothing in their place.
    skin.EquipTrail(TemplateRef());
    world.host.RunFrame();
    EXPECT_TRUE(Bracelets(skin.Object()).empty());
}

// What the camera records of a dressed race: the player's and a rival's figures with their bodies (the tag on the
// slot it belongs to), the player's bracelets, and each figure's trail effect once the race has started; the chest
// room's hidden parts drop out of the picture.
TEST_F(SkinVisualsTest, TheCameraRecordsTheDressedRunnersAndTheirTrailEffects) {
    RaceWorld world;
    Camera& camera = SceneObject::Create("Main Camera").AddComponent<Camera>();
    PlayerBehaviour& player = RaceScene::Runner<PlayerBehaviour>(nullptr, "Player");
    EnemyBehaviour& rival = RaceScene::Runner<EnemyBehaviour>(nullptr, "Bot1");
    auto gold = std::make_shared<Material>("Standard", "Gold");
    auto silver = std::make_shared<Material>("Standard", "Silver");
    // The player has a trail item, so gold and silver stay unused on this figure; the rival below
    // has an empty trail reference and gets them on body slots 1 and 2.
    player.EquipSkin(TemplateRef("skins/last"), TemplateRef("trails/bracelet"), tag, gold, silver);
    rival.EquipSkin(TemplateRef("skins/plate"), TemplateRef(), tag, gold, silver);
    player.Init(glm::vec3(0, 0.5f, 0), false);
    rival.Init(glm::vec3(2, 0.5f, 0), true);

    // Reads the latest record at each call, so calling it again after a frame gives the new
    // picture. It dereferences LastRender() unchecked, which is why the null assertion comes
    // before its first use.
    auto drawn = [&](const std::string& name) {
        std::vector<const DrawnRenderer*> found;
        for (const DrawnRenderer& one : camera.LastRender()->drawn) {
            if (one.objectName == name) found.push_back(&one);
        }
        return found;
    };
    world.host.RunFrame();
    ASSERT_NE(camera.LastRender(), nullptr);
    EXPECT_EQ(drawn("Body").size(), 2u);
    EXPECT_EQ(drawn("Bracelet").size(), 2u) << "the player's trail item; the rival wears none";
    EXPECT_TRUE(drawn("Trail").empty()) << "the trail effects wait for the race";
    int tagged = 0;
    int plainBracelets = 0;
    // Slot 3 is Eyes, where index -1 puts the player's tag; the rival's Eyes has no tag picture.
    // Each comparison adds 0 or 1, so both sums should come to 1 over the two bodies.
    for (const DrawnRenderer* body : drawn("Body")) {
        ASSERT_EQ(body->materials.size(), 4u);
        tagged += body->materials[3]->MainTexture() == tag->GetTexture();
        // Without a trail item the bracelet slots take the two materials.
        plainBracelets += body->materials[1] == gold && body->materials[2] == silver;
    }
    EXPECT_EQ(tagged, 1) << "the player's figure shows it on its last slot, the rival's on its plate";
    EXPECT_EQ(plainBracelets, 1);
    // Two plates, although only the rival's is tagged: the player's figure has the same child
    // without a reference to it.
    ASSERT_EQ(drawn("Plate").size(), 2u);

    player.Play();
    rival.Play();
    world.host.RunFrame();
    EXPECT_EQ(drawn("Trail").size(), 2u);
    // The braces need one pointer type, hence the cast of the rival to its base class.
    for (PlayerBehaviour* runner : {&player, static_cast<PlayerBehaviour*>(&rival)}) {
        EXPECT_TRUE(runner->CurrentSkin()->FindChild("Trail")->GetComponent<TrailRenderer>()->IsEnabled());
    }

    SkinReferences& worn = *player.CurrentSkin()->GetComponent<SkinReferences>();
    // Only the player's figure is switched, so of the two hats the rival's remains in the picture;
    // passing true brings the other back.
    worn.TempChestRoom(false);
    world.host.RunFrame();
    EXPECT_EQ(drawn("Hat").size(), 1u);
    worn.TempChestRoom(true);
    world.host.RunFrame();
    EXPECT_EQ(drawn("Hat").size(), 2u);
}

}  // namespace
