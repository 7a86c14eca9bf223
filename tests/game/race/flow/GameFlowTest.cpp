// The game flow from the scene's entry to the start of a race: the creation and initialisation order, the launch by
// a tap and its double, play in each kind of race, the chaos start from the daily view, and the frame counter.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "channel/features/RandomMatchPanelController.h"
#include "core/data/DataCache.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/race/FlowSupport.h"

namespace {

using flowtest::Calls;
using flowtest::FlowOptions;
using flowtest::FlowTest;
using flowtest::Text;

// A full-screen image, as a menu panel over the scene would be.
platform::SceneObject& FullScreenImage() {
    // Returns the panel and not the canvas; the canvas stays in the scene as its parent.
    platform::SceneObject& canvas = platform::SceneObject::Create("Canvas");
    canvas.AddComponent<platform::Canvas>();
    platform::SceneObject& panel = canvas.CreateChild("Panel");
    auto& rect = platform::RectTransform::Of(panel);
    // Anchors at opposite corners with a zero size delta stretch the panel over the whole canvas,
    // so a tap at any point of the screen lands on the image.
    rect.SetAnchorMin(glm::vec2(0.0f));
    rect.SetAnchorMax(glm::vec2(1.0f));
    rect.SetSizeDelta(glm::vec2(0.0f));
    panel.AddComponent<platform::Image>();
    return panel;
}

TEST_F(FlowTest, TheCreationStepAndTheInitialisationRunInTheirOrder) {
    Build({.stage = 3, .coins = 0});
    ASSERT_FALSE(layer.Calls().empty());
    const auto& first = layer.CallsTo("TJCustomEvent");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front().ArgsText(), "\"app_home_show\"");
    EXPECT_EQ(GameController::Instance(), game);
    EXPECT_EQ(platform::Time::TargetFrameRate(), 60);

    // Checks relative order, with the stage number passed to both the screens and the track.
    Calls().ExpectInOrder({"screens.Init 3", "track.Init 3", "camera.Init", "chestRoom.Init", "daily.Init"});
    EXPECT_EQ(game->GetCurrentStage(), 3);
    EXPECT_TRUE(game->IsUpdatingCamera());
    EXPECT_GT(camera->steps, 0) << "the camera is stepped in the menu";
    EXPECT_FLOAT_EQ(pushItem->GetTransform().LocalScale().x, 1.6f);
    // The race director started on the track that was built for the stage.
    EXPECT_EQ(director->GetAllPlayers().size(), 4u);

    game->TriggerEggHandler().Invoke("egg");
    // One invocation counts one egg and also makes the egg visible.
    EXPECT_EQ(game->EggCounts, 1);
    EXPECT_TRUE(Calls().Has("SetGameEggVisible true"));
}

TEST_F(FlowTest, TheRedEnvelopeCheckIsScheduledOnlyWhenTheChannelAsksForIt) {
    for (bool asked : {false, true}) {
        SCOPED_TRACE(asked);
        layer.Profile().miraboValues.clear();
        // The profile is filled before the controller is created, so the value is there whenever
        // the controller looks for it.
        if (asked) layer.Profile().miraboValues.insert_or_assign("Hongbao", "1");
        layer.ClearCalls();
        platform::SceneObject::Create("GameController").AddComponent<GameController>();
        // The two steps bracket the delay: 0.25 s is still before 0.3 s, and the further 0.1 s
        // brings the total to 0.35 s.
        host().StepSeconds(0.25);
        EXPECT_EQ(layer.CallsTo("initGameConfig").size(), 0u) << "not before 0.3 s";
        host().StepSeconds(0.1);
        EXPECT_EQ(layer.CallsTo("initGameConfig").size(), asked ? 1u : 0u);
    }
}

// The stage counts from 0, so stage 2 is the third one and stage 3 the fourth, where a tap no
// longer launches.
struct TapCase {
    const char* what;
    int stage;
    bool daily;
    bool shopOpen;
    bool overImage;
    bool launches;
};

class TapLaunchTest : public FlowTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapLaunchTest, BelowTheFourthStageATapOutsideTheUiLaunchesTheRace) {
    const TapCase& c = GetParam();
    Build({.stage = c.stage});
    if (c.daily) game->SetDailyMode(true);
    // The view, the shop and the image are in place before the tap, since they decide whether it
    // counts.
    shop->canvasOpen = c.shopOpen;
    if (c.overImage) FullScreenImage();
    runtime->Input().Tap(glm::vec2(500, 900));
    host().StepFrames(3);
    EXPECT_EQ(Calls().Count("ClickOnPlay"), c.launches ? 1u : 0u);
    EXPECT_EQ(game->IsLaunching(), c.launches);
}

// The last three rows use stage 2, which launches in the second row, and add one obstacle each, so
// a failure points to that obstacle. The text in "what" becomes the test's name and must be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(Taps, TapLaunchTest,
                         ::testing::Values(TapCase{"stage1", 0, false, false, false, true},
                                           TapCase{"stage3", 2, false, false, false, true},
                                           TapCase{"stage4", 3, false, false, false, false},
                                           TapCase{"dailyView", 2, true, false, false, false},
                                           TapCase{"shopOpen", 2, false, true, false, false},
                                           TapCase{"overAnImage", 2, false, false, true, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(FlowTest, ALaunchHoldsUntilTheMenuShowsAgainSoTapsAndSecondEventsStartNothing) {
    Build({.stage = 1});
    runtime->Input().Tap(glm::vec2(500, 900));
    host().StepFrames(3);
    ASSERT_TRUE(game->IsLaunching());
    runtime->Input().Tap(glm::vec2(500, 900));
    host().StepFrames(3);
    // A refused launch is reported by the return value, and the play click is not recorded a
    // second time.
    EXPECT_FALSE(game->LaunchGame()) << "a mode button during the launch";
    EXPECT_EQ(Calls().Count("ClickOnPlay"), 1u);

    // The closing animation may raise its event twice: play starts once.
    events->LaunchGame();
    events->LaunchGame();
    host().StepSeconds(0.3);
    EXPECT_EQ(layer.CallsTo("startLevel").size(), 1u);
    EXPECT_EQ(Calls().Count("GamePanel 0"), 1u);
    ASSERT_TRUE(game->IsInGame());

    // The end of the race clears the in-game state but not the launch hold, so the tap on the end
    // screen is ignored. CloseEndScreen is what releases the hold.
    Finish(0);
    EXPECT_FALSE(game->IsInGame());
    runtime->Input().Tap(glm::vec2(500, 900));
    host().StepFrames(3);
    EXPECT_EQ(Calls().Count("ClickOnPlay"), 1u) << "a tap on the end screen does not launch";

    CloseEndScreen();
    EXPECT_FALSE(game->IsLaunching());
    runtime->Input().Tap(glm::vec2(500, 900));
    host().StepFrames(3);
    EXPECT_EQ(Calls().Count("ClickOnPlay"), 2u) << "the menu takes taps again";
}

// An empty levelStarts means that no startLevel call is expected, and a null analyticsMode that no
// "start game" event is.
struct PlayCase {
    const char* what;
    int stage;
    bool daily;
    PlayMode mode;
    std::vector<std::string> levelStarts;
    const char* analyticsMode;  // of "start game", or none
    bool botsShown;
};

class PlayTest : public FlowTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(PlayTest, PlayStartsEachKindOfRaceWithItsStatistics) {
    const PlayCase& c = GetParam();
    Build({.stage = c.stage});
    // The daily row also goes through PlayClassicMode below. The daily view switched on here is
    // what turns it into a daily race.
    if (c.daily) game->SetDailyMode(true);
    if (c.mode != PlayMode::normal) {
        game->PlayChaosMode(c.mode);
    } else {
        game->PlayClassicMode();
    }
    LaunchAndPlay();
    host().StepSeconds(0.3);
    EXPECT_EQ(ArgsOf("startLevel"), c.levelStarts);
    const auto* start = analytics->Last("start game");
    // Has to be an assertion that stops the test: past it, an existing event implies a non-null
    // analyticsMode, which the comparison below relies on.
    ASSERT_EQ(start != nullptr, c.analyticsMode != nullptr);
    if (start) {
        EXPECT_EQ(Text(start->parameters.at("mode")), c.analyticsMode);
        // With the same stored stage 3, the daily race reports level 4 and the classic race level
        // 3, while the classic startLevel call says L_4.
        EXPECT_EQ(Text(start->parameters.at("level")), c.daily ? "4" : "3");
        EXPECT_EQ(Text(start->parameters.at("skin name")), "skin_ninja");
    }
    EXPECT_EQ(enemies->IsActiveSelf(), c.botsShown);
    EXPECT_TRUE(game->IsInGame());
    EXPECT_TRUE(Calls().Has("camera.Play"));
    if (c.daily) {
        EXPECT_GE(daily->startTimer, 0);
    }
}

// The first stage sends its level start but no "start game" event, and shows no bots. The daily
// race sends the event without a level start, and the chaos race sends neither.
INSTANTIATE_TEST_SUITE_P(
    Races, PlayTest,
    ::testing::Values(PlayCase{"firstStage", 0, false, PlayMode::normal, {"\"L_1\""}, nullptr, false},
                      PlayCase{"classic", 3, false, PlayMode::normal, {"\"L_4\""}, "classic", true},
                      PlayCase{"daily", 3, true, PlayMode::normal, {}, "dailyrace", true},
                      PlayCase{"chaos", 3, false, PlayMode::chaos_Chick, {}, nullptr, true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(FlowTest, AClassicRaceWaitsForTheSkillOrSkinOffer) {
    Build({.stage = 3});
    // The offer is held back and its continuation kept in heldGift, so the test decides when the
    // player is done with it.
    screens->holdGift = true;
    game->PlayClassicMode();
    LaunchAndPlay();
    EXPECT_FALSE(game->IsInGame());
    EXPECT_TRUE(layer.CallsTo("startLevel").empty());
    // Play begins inside this call: no frame is stepped before the checks that follow.
    screens->heldGift();
    EXPECT_TRUE(game->IsInGame());
    EXPECT_EQ(ArgsOf("startLevel"), std::vector<std::string>{"\"L_4\""});
}

// A chaos start from the daily view leaves the view (whose background transition later re-places the chasing bots)
// while the chaos track replaces the old pieces: the bots go onto the pieces of the new track.
TEST_F(FlowTest, AChaosStartFromTheDailyViewPlacesTheChasersOnTheNewTrack) {
    Build({.stage = 3});
    auto& panel = platform::SceneObject::Create("RandomMatch").AddComponent<RandomMatchPanelController>();
    auto& start = panel.Object().CreateChild("Start").AddComponent<platform::Button>();
    // The panel's own field has to refer to this button, so that the click passed to OnBtnClick is
    // recognised as the start.
    racetest::FieldOf<RandomMatchPanelController, platform::Ref<platform::Button>>(panel, "_btnStart") = &start;
    game->SetDailyMode(true);
    store().SetInt(RandomMatchPanelController::kShownKey, 1);
    panel.Show();
    // Taken before the click, this count is also the index of the build the click causes, as
    // builds are numbered from 0. BuildZ uses it below to find where the new track lies.
    const int buildsBefore = track->builds;

    panel.OnBtnClick(start);
    EXPECT_FALSE(game->IsDailyModeActive());
    // Which creature is on offer is the panel's decision, so the expected mode and stage follow
    // OffersEagle instead of being fixed.
    EXPECT_EQ(game->GetPlayMode(), panel.OffersEagle() ? PlayMode::chaos_Eagle : PlayMode::chaos_Chick);
    EXPECT_TRUE(Calls().Has(panel.OffersEagle() ? "SpawnStage 10000" : "SpawnStage 9999"));
    ASSERT_EQ(track->builds, buildsBefore + 1);
    host().StepFrames(2);  // the old pieces are gone
    // Places the chasers again once the old pieces are gone; a reference to an old piece would put
    // them away from the new track or log an error.
    director->ReplacePlayer(false);

    const float newTrack = flowtest::TrackProbe::BuildZ(buildsBefore);
    EXPECT_NEAR(chasers[0]->GetZPosition(), newTrack + 20, 0.01f);
    EXPECT_NEAR(track->endZ, newTrack + 80 + 40, 0.01f) << "the finish of the new track's third piece";
    EXPECT_EQ(log.CountLevel(platform::LogLevel::Error), 0u);
}

// A controller that has not run a frame since its last reading (disabled from its start here) has counted no
// frame time: the reading keeps its last value instead of dividing by zero.
TEST_F(FlowTest, TheFrameCounterKeepsItsLastReadingWhenNoFrameTimeWasCounted) {
    auto& counter = platform::SceneObject::Create("GameController").AddComponent<GameController>();
    counter.SetEnabled(false);
    host().StepSeconds(2);
    counter.SetEnabled(true);
    // One frame after 2 s without counting makes a new reading due with no frame time behind it,
    // the case that would otherwise divide by zero.
    host().StepFrames(1);
    EXPECT_TRUE(std::isfinite(counter.GetFps()));
    EXPECT_FLOAT_EQ(counter.GetFps(), 60) << "the value it was made with";
    host().StepSeconds(1.1);
    // The tolerance of 1 allows for the reading being cut to a whole number, where 59.9 would show
    // as 59.
    EXPECT_NEAR(counter.GetFps(), 60, 1) << "the whole part of 60 frames a second";
}

}  // namespace

// The stored stage counter is outside data: a negative one reads as the first stage.
TEST_F(FlowTest, AStoredStageBelowZeroReadsAsTheFirstStage) {
    struct Case {
        int64_t stored;
        int read;
    };
    // The limit applies at the lower end: -3 becomes 0, while 0 and 7 are returned unchanged.
    for (const Case c : {Case{-3, 0}, Case{0, 0}, Case{7, 7}}) {
        // Stored through the cache under the controller's own key and read back by a static
        // method, so the test needs no built scene.
        Orvane::Services::DevTools::Cache::DataCache::CacheValue(
            GameController::kSaveCurrentStage, std::make_shared<Orvane::Libs::JSON::JSONNumber>(c.stored), -1);
        EXPECT_EQ(GameController::ReadCachedStage(), c.read) << c.stored;
    }
}
