/*
 * Checks which background a race scene shows after an instant change, a skip or a timed
 * transition, by reading back the fog settings, materials and scene objects the controller wrote
 * to. The fixture builds the scene by hand and fills the controller's fields by name before a test
 * calls Init. Its palettes carry their index in their numbers, so the two Expect helpers can tell
 * from the written values which palette arrived. Index 0 is the classic background and the towns
 * start at 1. A world or race scene is created before the fixture, because the fixture's scene
 * objects are made in it and the fixture must be destroyed first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/race/view/BackgroundController.h"
#include "platform/anim/AnimatorController.h"
#include "platform/json/JSON.h"
#include "platform/log/Log.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/ui/Button.h"
#include "tests/game/race/DirectorSupport.h"

using namespace platform;
using namespace racetest;

namespace {

// No transition here uses the Close trigger, so it stays set after the controller fires it and a
// test can still read it with IsTriggerSet.
constexpr const char* kClosing = R"({
  "parameters": [ {"name": "Close", "type": "trigger"} ],
  "clips": [ {"name": "Open", "length": 1.0, "loop": true} ],
  "layers": [ {"name": "Base Layer", "defaultState": "Open",
               "states": [ {"name": "Open", "clip": "Open"} ], "anyState": [] } ] })";

// A palette whose colours all carry its index in their red, so that what was applied can be told apart.
std::shared_ptr<ColorPalette> Palette(int index) {
    auto palette = std::make_shared<ColorPalette>();
    // Index 3 gives red 0.3, intensity 1.3 and exponent 2.3. The greens differ by field instead,
    // from 0.1 to 0.5, so two colours of the same palette can be told apart as well.
    const float r = static_cast<float>(index) / 10;
    palette->TownName = "Town" + std::to_string(index);
    palette->FogColor = Color(r, 0.1f, 0, 1);
    palette->VerticalFogColor = Color(r, 0.2f, 0, 1);
    palette->SkyboxTopColor = Color(r, 0.3f, 0, 1);
    palette->SkyboxBotColor = Color(r, 0.4f, 0, 1);
    palette->BuildingColor = Color(r, 0.5f, 0, 1);
    palette->SkyboxIntensity = 1 + r;
    palette->SkyboxExponent = 2 + r;
    return palette;
}

// The town backgrounds of a race scene: `towns` daily towns besides the classic background, each with its
// palette, background and front objects and their animators; the two track holders with theirs; the daily-race
// button; the materials the palettes are written to.
class Backgrounds {
public:
    explicit Backgrounds(int towns) {
        GraphicsDevice::SetCurrent(&device);
        // Has to exist before the loop below, since Animated hands this one controller to every
        // animator it adds.
        controller = std::shared_ptr<AnimatorController>(
            AnimatorController::FromJSON("Closing", *Orvane::Libs::JSON::JSONNode::Parse(kClosing)));
        SceneObject& object = SceneObject::Create("Background");
        background = &object.AddComponent<BackgroundController>();
        std::vector<std::shared_ptr<ColorPalette>> palettes;
        std::vector<Ref<SceneObject>> backs;
        std::vector<Ref<SceneObject>> fronts;
        std::vector<Ref<Animator>> backAnimators;
        std::vector<Ref<Animator>> frontAnimators;
        // The bound is inclusive: 3 towns make four palettes, 0 to 3. Back and front are created
        // in turn, so pair i sits at children 2i and 2i + 1; Back, Front and ExpectShown count on
        // that order and on the object having no other children.
        for (int i = 0; i <= towns; ++i) {
            palettes.push_back(Palette(i));
            SceneObject& back = object.CreateChild(fmt::format("Back{}", i));
            SceneObject& front = object.CreateChild(fmt::format("Front{}", i));
            // As authored: the classic background shows, the towns wait hidden.
            back.SetActive(i == 0);
            front.SetActive(i == 0);
            backs.emplace_back(back);
            fronts.emplace_back(front);
            backAnimators.emplace_back(&Animated(back));
            frontAnimators.emplace_back(&Animated(front));
        }
        normalTrack = &SceneObject::Create("NormalTrack");
        dailyTrack = &SceneObject::Create("DailyTrack");
        // The scene starts on the normal track, so a test that finds the daily track active knows
        // that a transition switched it on.
        dailyTrack->SetActive(false);
        verticalFog = &SceneObject::Create("VerticalFog").AddComponent<MeshRenderer>();
        // Shared rather than copied, so a test can check that the palette was written into this
        // very material and that the renderer still holds it.
        verticalFog->SetSharedMaterial(fogMaterial);
        button = &SceneObject::Create("DailyButton").AddComponent<Button>();

        Set<std::vector<std::shared_ptr<ColorPalette>>>("_colorPalettes", palettes);
        Set<std::vector<Ref<SceneObject>>>("_backgroundActors", backs);
        Set<std::vector<Ref<SceneObject>>>("_frontBGActors", fronts);
        Set<std::vector<Ref<Animator>>>("_bgAnimators", backAnimators);
        Set<std::vector<Ref<Animator>>>("_bgFrontAnimators", frontAnimators);
        Set<Ref<SceneObject>>("_normalParent", normalTrack);
        Set<Ref<SceneObject>>("_dailyParent", dailyTrack);
        Set<Ref<Animator>>("_normalAnimator", &Animated(*normalTrack));
        Set<Ref<Animator>>("_dailyAnimator", &Animated(*dailyTrack));
        Set<Ref<Renderer>>("_verticalFogRenderer", verticalFog);
        Set<std::shared_ptr<Material>>("_skyboxMaterial", skybox);
        Set<std::shared_ptr<Material>>("_buildingMaterial", buildings);
        Set<Ref<Button>>("_dailyRaceButton", button);
    }
    // The device is a member and dies with the fixture, so the global pointer to it is cleared
    // first.
    ~Backgrounds() { GraphicsDevice::SetCurrent(nullptr); }

    // V is spelled out at the calls because deduction would take the argument's type: normalTrack
    // would give SceneObject*, where the field is asked for as Ref<SceneObject>.
    template <class V>
    void Set(std::string_view name, V value) {
        FieldOf<BackgroundController, V>(*background, name) = std::move(value);
    }
    // Back(2) is child 4 and Front(2) is child 5.
    SceneObject& Back(int index) { return background->Object().Child(static_cast<size_t>(2 * index)); }
    SceneObject& Front(int index) { return background->Object().Child(static_cast<size_t>(2 * index + 1)); }
    Animator& TrackAnimator(SceneObject& track) { return *track.GetComponent<Animator>(); }

    // The red of every colour the palettes reach, and the two floats, each from where it was written.
    void ExpectApplied(int index) {
        const float r = static_cast<float>(index) / 10;
        EXPECT_FLOAT_EQ(device.Settings().fogColor.r, r);
        EXPECT_FLOAT_EQ(verticalFog->SharedMaterial()->GetColor("_Color").r, r);
        EXPECT_FLOAT_EQ(skybox->GetColor("_Color2").r, r);
        // Top and bottom sky colours share their red, so green is compared here: 0.4 is the bottom
        // colour's, 0.3 would be the top's. It is the same in every palette and says nothing about
        // the index.
        EXPECT_FLOAT_EQ(skybox->GetColor("_Color1").g, 0.4f);
        EXPECT_FLOAT_EQ(skybox->GetFloat("_Intensity"), 1 + r);
        EXPECT_FLOAT_EQ(skybox->GetFloat("_Exponent"), 2 + r);
        EXPECT_FLOAT_EQ(buildings->GetColor("_EmissionColor").r, r);
    }
    // Only this index's background and front objects show.
    void ExpectShown(int index) {
        // Two children per background: 3 towns give 8 children and 4 pairs. The hidden ones are
        // checked too, so a background left on by the previous change fails.
        for (size_t i = 0; i < background->Object().ChildCount() / 2; ++i) {
            const bool shown = static_cast<int>(i) == index;
            EXPECT_EQ(Back(static_cast<int>(i)).IsActiveSelf(), shown) << "background " << i;
            EXPECT_EQ(Front(static_cast<int>(i)).IsActiveSelf(), shown) << "front " << i;
        }
    }

    // Declared first and so destroyed last, after the materials below. The raw pointers further
    // down are not owned by the fixture.
    GraphicsDevice device;
    std::shared_ptr<Material> fogMaterial = std::make_shared<Material>("Fog", "VerticalFog");
    std::shared_ptr<Material> skybox = std::make_shared<Material>("Skybox", "Sky");
    std::shared_ptr<Material> buildings = std::make_shared<Material>("Standard", "Buildings");
    std::shared_ptr<AnimatorController> controller;
    BackgroundController* background = nullptr;
    SceneObject* normalTrack = nullptr;
    SceneObject* dailyTrack = nullptr;
    MeshRenderer* verticalFog = nullptr;
    Button* button = nullptr;

private:
    Animator& Animated(SceneObject& object) {
        auto& animator = object.AddComponent<Animator>();
        animator.SetRuntimeController(controller);
        return animator;
    }
};

TEST(BackgroundIndex, ATransitionCyclesThroughTheTownsAndZeroIsTheClassicBackground) {
    struct Case {
        int index;
        int count;
        int expected;
    };
    // The count includes the classic background, so the cycle is count - 1 long. The results for
    // positive indices with a town to go to fit (index - 1) % (count - 1) + 1: 7 of 6 is 6 % 5 + 1
    // = 2, and 11 of 6 is 10 % 5 + 1 = 1. With a count of 1 that remainder would divide by zero.
    const Case cases[] = {
        {0, 6, 0}, {1, 6, 1},  {5, 6, 5},  {6, 6, 1},
        {7, 6, 2}, {11, 6, 1}, {-3, 6, 0},  // below 0: the classic background
        {0, 2, 0}, {1, 2, 1},  {2, 2, 1},   // one town
        {3, 1, 0}, {3, 0, 0},  {0, 0, 0},   // no town to go to, and no remainder to take
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BackgroundController::TransitionIndex(c.index, c.count), c.expected)
            << "index " << c.index << " of " << c.count;
    }
}

TEST(Backgrounds, SetBackgroundAppliesAPaletteAndItsObjectsAtOnce) {
    RaceWorld world;
    Backgrounds towns(3);
    towns.background->Init();
    towns.ExpectApplied(0);
    towns.ExpectShown(0);
    EXPECT_EQ(towns.background->GetCurrentBackground()->TownName, "Town0");

    towns.background->SetBackground(2);
    towns.ExpectApplied(2);
    towns.ExpectShown(2);
    EXPECT_EQ(towns.verticalFog->SharedMaterial(), towns.fogMaterial);
    EXPECT_EQ(towns.background->GetCurrentBackground()->TownName, "Town2");
    EXPECT_EQ(towns.background->GetCurrentIndex(), 0) << "only a transition or a skip moves the index";

    LogCapture log;
    // Three towns make 3 the last valid index, so 4 is the first one past the end. It must be
    // logged and leave town 2 fully in place.
    towns.background->SetBackground(4);
    EXPECT_TRUE(log.Contains("there is no background palette 4"));
    towns.ExpectApplied(2);
    towns.ExpectShown(2);

    // The call acts as a switch in spite of its name: the fog is expected on after the first call
    // and off after the second, so the order of these checks matters.
    towns.background->DisableFog();
    EXPECT_TRUE(towns.device.Settings().fog);
    towns.background->DisableFog();
    EXPECT_FALSE(towns.device.Settings().fog);
}

TEST(Backgrounds, SkipsCycleThroughTheTowns) {
    RaceWorld world;
    Backgrounds towns(3);
    towns.background->Init();
    std::vector<int> visited;
    for (int i = 0; i < 4; ++i) {
        towns.background->SkipBackground();
        visited.push_back(towns.background->GetCurrentIndex());
    }
    // The fourth skip goes from the last town to 1, not to 0: skipping does not return to the
    // classic background.
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 1}));
    towns.ExpectApplied(1);
    towns.ExpectShown(1);

    // Only the classic background: nowhere to skip to.
    RaceWorld lone;
    // Makes its own device the current one in place of that of towns, which is not used again
    // below.
    Backgrounds single(0);
    single.background->Init();
    single.background->SkipBackground();
    EXPECT_EQ(single.background->GetCurrentIndex(), 0);
    single.ExpectShown(0);
}

// Into a daily town and back: the current background closes, the chasing bots go with the track being left and
// then to the one being entered, on the daily piece's spawn points; the new town is applied for two seconds, during
// which the daily-race button cannot be pressed.
TEST(Backgrounds, ATransitionCarriesTheChasingBotsAndLocksTheDailyButton) {
    RaceScene race({.stage = 3, .raceBots = 2, .chasers = 1});
    Backgrounds towns(5);
    // The fixture leaves this field unset; a transition needs it here to reach the chasing bots.
    towns.Set<Ref<PlayerController>>("_playerController", race.director);
    race.director->Init(race.track->pieces);
    PatternBehaviour& daily = race.Piece(500, 2);
    race.director->SetDailyPattern(&daily);
    towns.background->Init();

    race.world.host.RunFrame();
    // The checks up to the next RunFrame see what the routine does as it starts, before any
    // further frame: the old background is hidden, the bots' holder hangs on the track being left
    // and the new palette is already written.
    towns.background->StartRoutine(towns.background->ChangeOnBackGroundIndex(8));  // 5 towns: 8 is town 3
    EXPECT_FALSE(towns.button->Interactable());
    EXPECT_FALSE(towns.Back(0).IsActiveSelf());
    EXPECT_TRUE(towns.TrackAnimator(*towns.normalTrack).IsTriggerSet("Close"));
    EXPECT_TRUE(towns.Back(0).GetComponent<Animator>()->IsTriggerSet("Close"));
    EXPECT_EQ(race.chaseHolder->Parent(), towns.normalTrack);
    towns.ExpectApplied(3);

    race.world.host.RunFrame();
    // The town's objects and the track change one frame after the palette.
    towns.ExpectShown(3);
    EXPECT_EQ(race.chaseHolder->Parent(), towns.dailyTrack);
    EXPECT_EQ(race.chaseHolder->GetTransform().Position(), glm::vec3(0.0f));
    EXPECT_TRUE(towns.dailyTrack->IsActiveSelf());
    EXPECT_FALSE(towns.normalTrack->IsActiveSelf());
    EXPECT_NEAR(race.chasers[0]->GetZPosition(), 520, 0.01f) << "on the daily piece";
    // Asked through the hierarchy because the daily track began inactive, and whatever hangs under
    // an inactive parent counts as inactive too.
    EXPECT_TRUE(race.chasers[0]->Object().IsActiveInHierarchy());
    // The index still names the old background here; it is 3 once the transition has ended.
    EXPECT_EQ(towns.background->GetCurrentIndex(), 0);

    // 1.9 and then 0.2 more seconds put the two checks on either side of the two-second lock.
    race.world.host.StepSeconds(1.9);
    EXPECT_FALSE(towns.button->Interactable());
    race.world.host.StepSeconds(0.2);
    EXPECT_TRUE(towns.button->Interactable());
    EXPECT_EQ(towns.background->GetCurrentIndex(), 3);
    EXPECT_EQ(towns.background->GetCurrentBackground()->TownName, "Town3");

    // And back to the classic race: 0 always returns there.
    towns.background->StartRoutine(towns.background->ChangeOnBackGroundIndex(0));
    // The closing now falls to the daily track and town 3, the ones being left.
    EXPECT_TRUE(towns.TrackAnimator(*towns.dailyTrack).IsTriggerSet("Close"));
    EXPECT_TRUE(towns.Back(3).GetComponent<Animator>()->IsTriggerSet("Close"));
    race.world.host.StepSeconds(2.1);
    towns.ExpectShown(0);
    towns.ExpectApplied(0);
    EXPECT_EQ(race.chaseHolder->Parent(), towns.normalTrack);
    EXPECT_TRUE(towns.normalTrack->IsActiveSelf());
    EXPECT_FALSE(towns.dailyTrack->IsActiveSelf());
    // Well away from the 520 of the daily piece, so a bot that stayed behind there would fail.
    EXPECT_LT(race.chasers[0]->GetZPosition(), 100) << "back on the track's first pieces";
    EXPECT_EQ(towns.background->GetCurrentIndex(), 0);
}

// With only the classic background a transition has nowhere else to go.
TEST(Backgrounds, WithoutTownsATransitionStaysOnTheClassicBackground) {
    RaceScene race({.stage = 3});
    Backgrounds towns(0);
    towns.background->Init();
    // No player controller is set in this test, so the transition also has to run without one.
    // Index 2 with a single palette comes out as 0.
    towns.background->StartRoutine(towns.background->ChangeOnBackGroundIndex(2));
    race.world.host.StepSeconds(2.1);
    EXPECT_EQ(towns.background->GetCurrentIndex(), 0);
    towns.ExpectShown(0);
    // The lock must end even when the background does not change.
    EXPECT_TRUE(towns.button->Interactable());
}

}  // namespace
