// Chaos races one after another in one run of the shipped game, on a stage whose track has no pieces of its own (the
// menu of such a stage offers no chaos mode, so the races are started as the random match starts them): each race
// starts its chicks and eagle from their spawns, so none ends within the eagle's three-second head start, as one
// would whose chicks still stood at the last race's finish.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "game/race/flow/GameController.h"
#include "game/screens/flow/UiController.h"
#include "platform/loop/Host.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "tests/support/BootedRun.h"

namespace {

// Steps frames until `done` holds, at most `seconds` of virtual time; false when it never did.
template <class F>
bool StepUntil(platform::Host& host, double seconds, F&& done) {
    const double until = host.UnscaledTime() + seconds;
    while (!done()) {
        if (host.UnscaledTime() > until) return false;
        host.RunFrame();
    }
    return true;
}

TEST(ChaosRepeat, RacesInARowOnATrackWithoutPiecesEachStartFromTheSpawns) {
    for (const PlayMode mode : {PlayMode::chaos_Eagle, PlayMode::chaos_Chick}) {
        SCOPED_TRACE(mode == PlayMode::chaos_Eagle ? "eagle" : "chick");
        const app::PlayOptions options = platform::testing::RaceOptions(0, app::PlayOptions::Mode::Normal);
        platform::testing::BootedRun run(options);
        platform::Host& host = run.Host();
        GameController* game = GameController::Instance();
        const UiController* screens = host.Scenes().FindObjectOfType<UiController>(true);
        ASSERT_TRUE(game && screens);
        for (int race = 1; race <= 2; ++race) {
            SCOPED_TRACE("race " + std::to_string(race));
            ASSERT_TRUE(StepUntil(host, 10, [&] { return screens->IsMenuActive() && game->CanLaunch(); }));
            game->LeaveDailyView();
            game->PlayChaosMode(mode);
            game->LaunchGame();
            ASSERT_TRUE(StepUntil(host, 2, [&] { return game->IsInGame(); }));
            const double started = host.UnscaledTime();
            ASSERT_TRUE(StepUntil(host, 120, [&] { return !game->IsInGame(); }));
            EXPECT_GT(host.UnscaledTime() - started, 3.0);
            ASSERT_TRUE(StepUntil(host, 10, [&] { return screens->IsChaosEndGamePanelActive(); }));
            ASSERT_TRUE(StepUntil(host, 10, [&] {
                platform::SceneObject* reward = host.Scenes().FindByPath("UI/ChaosEndGame/Reward", true);
                return reward && platform::EventSystem::Click(*reward);
            }));
        }
        EXPECT_TRUE(run.Errors().First() == std::nullopt) << *run.Errors().First();
    }
}

}  // namespace
