// The follow camera of the shipped game scene, watched through whole races of `skydash play` run in process.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/RaceSession.h"
#include "game/race/director/PlayerController.h"
#include "game/race/flow/GameController.h"
#include "game/race/runners/PlayerBehaviour.h"
#include "platform/loop/Host.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/BootedRun.h"

namespace {

using platform::testing::Discard;

// How far the camera kept behind (z) and above (y) the player's runner, at its closest, over every physics step from
// the menu through the race and the glide that follows its end, to the menu again.
struct Margins {
    float behind = 1e9f;
    float above = 1e9f;
    int glideSteps = 0;  // steps after the race's end, while the runner's end routine drives the camera
};

Margins WatchOneRace(int stage, app::PlayOptions::Mode mode) {
    const app::PlayOptions options = platform::testing::RaceOptions(stage, mode);
    platform::testing::BootedRun run(options);
    platform::Host& host = run.Host();
    // The runner the camera follows is the director's player of the mode (the eagle's runner in the eagle mode).
    PlayerController* director = host.Scenes().FindObjectOfType<PlayerController>(true);
    platform::Camera* camera = host.Scenes().FindObjectOfType<platform::Camera>();
    EXPECT_TRUE(director && camera);
    Margins margins;
    if (!director || !camera) return margins;
    const platform::Ref<PlayerController> race(director);
    const platform::Ref<platform::Camera> view(camera);
    host.AddHook(
        platform::FramePhase::PhysicsEvents,
        [&] {
            const PlayerBehaviour* runner = race ? race->GetCurPlayerBehaviour() : nullptr;
            if (!runner || !runner->Object().IsActiveInHierarchy() || !view) return;
            const glm::vec3 p = runner->Object().GetTransform().Position();
            const glm::vec3 c = view->Object().GetTransform().Position();
            margins.behind = std::min(margins.behind, p.z - c.z);
            margins.above = std::min(margins.above, c.y - p.y);
            const GameController* game = GameController::Instance();
            if (game && !game->IsUpdatingCamera()) ++margins.glideSteps;
        },
        "camera watch");
    app::RaceSession session(host, options, Discard(), nullptr, &run.Errors());
    EXPECT_EQ(session.Run(std::nullopt, std::nullopt), app::RaceSession::Outcome::Done);
    return margins;
}

// The camera hangs behind and above the rig, which follows the runner's body; the end-of-race glide brings the rig
// below the runner, so a camera without its own offset would end under the floor.
TEST(FollowCamera, StaysBehindAndAboveTheRunnerThroughARaceAndItsGlide) {
    const struct {
        int stage;
        app::PlayOptions::Mode mode;
        const char* what;
    } cases[] = {{0, app::PlayOptions::Mode::Normal, "tutorial"},
                 {3, app::PlayOptions::Mode::Normal, "gaps, wall run, zipline"},
                 {12, app::PlayOptions::Mode::Normal, "mirrored"},
                 {3, app::PlayOptions::Mode::Eagle, "eagle chase"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Margins margins = WatchOneRace(c.stage, c.mode);
        EXPECT_GT(margins.behind, 5.0f);
        EXPECT_GT(margins.above, 2.0f);
        EXPECT_GT(margins.glideSteps, 10);
    }
}

}  // namespace
