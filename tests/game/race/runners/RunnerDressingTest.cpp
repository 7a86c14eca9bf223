#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/race/runners/RunnerSkin.h"
#include "platform/content/ContentLibrary.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "tests/game/race/DirectorSupport.h"
#include "tests/game/race/SkinContentSupport.h"

using namespace platform;
using namespace racetest;

// A skin figure's references, as the skin visuals give them.
class TestSkin : public Behaviour, public RunnerSkin {
public:
    static void Reflect(TypeBuilder<TestSkin>& type) {
        type.Field("_leftHand", &TestSkin::_leftHand)
            .Field("_rightHand", &TestSkin::_rightHand)
            .Field("_skinnedMeshRenderer", &TestSkin::_skinnedMeshRenderer)
            .Field("_tagIndex", &TestSkin::_tagIndex)
            .Field("_braceletScale", &TestSkin::_braceletScale)
            .Field("_customTag", &TestSkin::_customTag)
            .Field("_customTagIndex", &TestSkin::_customTagIndex);
    }

    SceneObject* GetLeftHandTransform() override { return _leftHand.Get(); }
    SceneObject* GetRightHandTransform() override { return _rightHand.Get(); }
    SkinnedMeshRenderer* GetSkinnedMeshRenderer() override { return _skinnedMeshRenderer.Get(); }
    int GetTagIndex() const override { return _tagIndex; }
    glm::vec3 GetBraceletScale() const override { return _braceletScale; }
    Renderer* GetCustomTag() override { return _customTag.Get(); }
    int GetCustomTagIndex() const override { return _customTagIndex; }
    void ActivateTrailEffect() override { trailOn = true; }

    bool trailOn = false;

private:
    Ref<SceneObject> _leftHand;
    Ref<SceneObject> _rightHand;
    Ref<SkinnedMeshRenderer> _skinnedMeshRenderer;
    int _tagIndex = -1;
    glm::vec3 _braceletScale{1.0f};
    Ref<MeshRenderer> _customTag;
    int _customTagIndex = 0;
};

SKYDASH_REGISTER_COMPONENT(TestSkin);

namespace {

// A content folder of skin figures (each with four body slots: Body, BC1, BC2, Eyes), a bracelet and their
// materials, installed as the shared libraries for the test.
class DressingTest : public SkinContentTest {
protected:
    DressingTest() {
        WriteMaterials({"Body", "BC1", "BC2", "Eyes", "Plate"});
        Figure("tag_last", -1);
        Figure("tag_0", 0);
        Figure("tag_9", 9);
        Figure("tag_custom", -2, true, 0);
        Figure("tag_custom_9", -2, true, 9);
        Figure("tag_none", -2);
        Write("templates/trails/bracelet.json", R"({"name": "Bracelet"})");
        Install();
        gold->SetName("Gold");
        silver->SetName("Silver");
    }

    void Figure(const std::string& name, int tagIndex, bool customTag = false, int customIndex = 0) {
        Write(
            "templates/skins/" + name + ".json", R"({"name": ")" + name + R"(",
          "components": [ {"type": "Animator"},
            {"type": "TestSkin", "fields": {"_leftHand": "Arm/LeftHand", "_rightHand": "Arm/RightHand",
              "_skinnedMeshRenderer": "Body", "_tagIndex": )" +
                                                     std::to_string(tagIndex) + R"(, "_braceletScale": [0.5, 0.5, 0.5],
              "_customTag": )" + (customTag ? R"("Plate")" : "null") +
                                                     R"(, "_customTagIndex": )" + std::to_string(customIndex) + R"(}} ],
          "children": [
            {"name": "Body", "components": [{"type": "SkinnedMeshRenderer",
                                             "fields": {"materials": ["Body", "BC1", "BC2", "Eyes"]}}]},
            {"name": "Plate", "components": [{"type": "MeshRenderer", "fields": {"materials": ["Plate"]}}]},
            {"name": "Arm", "children": [{"name": "LeftHand"}, {"name": "RightHand"}]} ]})");
    }

    std::shared_ptr<Material> gold = std::make_shared<Material>();
    std::shared_ptr<Material> silver = std::make_shared<Material>();
};

// Dressing: the figure under the visual; with a trail a bracelet of the figure's scale on each hand, without one
// the two materials on the bracelet slots; the tag on the slot the figure names, and nowhere when that slot does
// not exist.
TEST_F(DressingTest, EquipSkinPutsTheFigureTrailMaterialsAndTagInPlace) {
    struct Case {
        const char* skin;
        bool trail;
        std::vector<std::string> tagged;
    };
    const Case cases[] = {
        {"tag_last", false, {"Eyes (Instance)"}},    {"tag_0", true, {"Body (Instance)"}}, {"tag_9", false, {}},
        {"tag_custom", false, {"Plate (Instance)"}}, {"tag_custom_9", false, {}},          {"tag_none", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin);
        RaceScene race;
        PlayerBehaviour& runner = *race.player;
        runner.EquipSkin(TemplateRef(std::string("skins/") + c.skin),
                         c.trail ? TemplateRef("trails/bracelet") : TemplateRef(), tag, gold, silver);
        SceneObject* figure = runner.CurrentSkin();
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->Parent(), runner.PlayerVisual());
        EXPECT_EQ(Tagged(*figure), c.tagged);

        const auto& body = figure->FindChild("Body")->GetComponent<Renderer>()->SharedMaterials();
        ASSERT_EQ(body.size(), 4u);
        EXPECT_EQ(body[1] == gold, !c.trail);
        EXPECT_EQ(body[2] == silver, !c.trail);
        for (const char* hand : {"Arm/LeftHand", "Arm/RightHand"}) {
            SceneObject* worn = figure->FindChild(std::string(hand) + "/Bracelet");
            EXPECT_EQ(worn != nullptr, c.trail) << hand;
            if (worn) {
                EXPECT_EQ(worn->GetTransform().LocalScale(), glm::vec3(0.5f));
            }
        }
        // The library's assets stay as they are: the tag is this figure's own.
        EXPECT_EQ(_materials->Load("Eyes")->MainTexture(), nullptr);
        EXPECT_EQ(RunnerField<Ref<Animator>>(runner, "_animator").Get(), figure->GetComponent<Animator>());
    }
    // The template the bracelets come from keeps its own scale.
    RaceWorld world;
    EXPECT_EQ(Templates::Instantiate("trails/bracelet").GetTransform().LocalScale(), glm::vec3(1.0f));
}

TEST_F(DressingTest, ANewSkinReplacesTheOldAndARaceStartsItsTrailEffect) {
    RaceScene race;
    PlayerBehaviour& runner = *race.player;
    runner.EquipSkin(TemplateRef("skins/tag_last"), TemplateRef(), tag, gold, silver);
    SceneObject* first = runner.CurrentSkin();
    runner.EquipSkin(TemplateRef("skins/tag_0"), TemplateRef(), tag, gold, silver);
    EXPECT_TRUE(first->IsDestroyPending());
    race.world.host.RunFrame();
    ASSERT_EQ(runner.PlayerVisual()->ChildCount(), 3u);  // crown, arrow and the figure
    EXPECT_EQ(runner.CurrentSkin()->Name(), "tag_0");
    runner.Init(glm::vec3(0, 0.5f, 0), true);
    runner.Play();
    EXPECT_TRUE(runner.CurrentSkin()->GetComponent<TestSkin>()->trailOn);
}

// The bots' outfits: below four runners everybody wears the default outfit; otherwise every bot wears a skin that
// is not a redeem-code item and no trail, and a middle band of draws wears the default.
TEST_F(DressingTest, BotsWearShopSkinsWithoutTrailsAndTheDefaultBelowFourRunners) {
    struct Case {
        int stage;
        int bots;
        size_t atLeastDefault;
    };
    // With 11 runners at stage 12 the band is draws a to a + 2, of which at least two exist (a is 3 to 9 of 10).
    for (const Case& c : {Case{5, 2, 2}, Case{12, 10, 2}}) {
        SCOPED_TRACE(c.bots);
        RaceScene race({.stage = c.stage, .raceBots = c.bots, .chasers = 0});
        auto& shop = SceneObject::Create("Shop").AddComponent<ShopProbe>();
        const auto skin = [](const char* figure, bool native = false) {
            ShopLook look;
            look.figure = TemplateRef(figure);
            look.native = native;
            return look;
        };
        const auto picture = [](std::shared_ptr<Sprite> sprite) {
            ShopLook look;
            look.preview = std::move(sprite);
            return look;
        };
        shop.skins = {skin("skins/tag_last"), skin("skins/tag_0"), skin("skins/tag_none", true)};
        shop.tags = {picture(tag), picture(Sprite::Create(std::make_shared<Texture2D>(2, 2), Rect(0, 0, 2, 2)))};
        race.director->Init(race.track->pieces);
        size_t defaults = 0;
        for (BotProbe* bot : race.bots) {
            SceneObject* figure = bot->CurrentSkin();
            ASSERT_NE(figure, nullptr);
            EXPECT_NE(figure->Name(), "tag_none");
            EXPECT_EQ(figure->FindChild("Arm/LeftHand/Bracelet"), nullptr);
            if (figure->Name() == "tag_last" && Tagged(*figure) == std::vector<std::string>{"Eyes (Instance)"}) {
                ++defaults;
            }
        }
        EXPECT_GE(defaults, c.atLeastDefault);
    }
}

}  // namespace
