#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include <fmt/format.h>

#include "game/race/runners/RunnerSkills.h"
#include "game/race/runners/TyrolienneBehaviour.h"
#include "game/race/view/CameraController.h"
#include "platform/content/Templates.h"
#include "platform/loop/Time.h"
#include "platform/scene/Orientation.h"
#include "tests/game/race/DirectorSupport.h"

using namespace platform;
using namespace racetest;

namespace {

// The skill manager as far as the camera asks: the transform widens the view by two degrees.
class SkillsProbe : public Behaviour, public RunnerSkills {
public:
    float MoveSpeed(float speed) override { return speed; }
    void SizeIncrease(Transform&) override {}
    float CameraDistance(float startDistance) override { return startDistance + 2; }
};

// Calls the follow law each physics step, as the game flow does from the menu until a race ends.
class CameraDriver : public Behaviour {
public:
    CameraController* camera = nullptr;
    bool following = true;

protected:
    void OnPhysicsStep() override {
        if (following && camera) camera->CameraFixedUpdate();
    }
};

// A camera rig (the camera a child of it) at the origin, a sun, the game flow's frame rate, and a body for the
// camera to follow that moves only by the velocity a test gives it.
class CameraTest : public ::testing::Test {
protected:
    CameraTest() {
        host.AddHook(
            FramePhase::Simulate, [this] { ++steps; }, "step counter");
        flow = &SceneObject::Create("GameController").AddComponent<FlowProbe>();
        sun = &SceneObject::Create("Sun").AddComponent<Light>();
        SceneObject& runner = SceneObject::Create("Player");
        runner.AddComponent<SphereCollider>(0.5f);
        body = &runner.AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        SceneObject& rig = SceneObject::Create("CameraRig");
        lens = &rig.CreateChild("Main Camera").AddComponent<Camera>();
        camera = &rig.AddComponent<CameraController>();
        FieldOf<CameraController, Ref<Rigidbody>>(*camera, "_targetRigidBody") = body;
        FieldOf<CameraController, Ref<Light>>(*camera, "_directionalLight") = sun;
        driver = &SceneObject::Create("Driver").AddComponent<CameraDriver>();
        driver->camera = camera;
    }

    SceneObject& Box(const char* name, const glm::vec3& center, const glm::vec3& size, int layer) {
        SceneObject& box = SceneObject::Create(name);
        box.GetTransform().SetPosition(center);
        box.SetLayer(layer);
        box.AddComponent<BoxCollider>(size);
        return box;
    }
    Transform& Rig() { return camera->Object().GetTransform(); }
    void Put(const glm::vec3& position, const glm::vec3& velocity = glm::vec3(0.0f)) {
        body->SetPosition(position);
        body->SetVelocity(velocity);
    }
    // Runs frames until `count` physics steps have run.
    void Steps(int count) {
        const int64_t target = steps + count;
        while (steps < target) host.RunFrame();
    }

    Host host;
    PhysicsWorld& world = PhysicsWorld::Current();
    int64_t steps = 0;
    FlowProbe* flow = nullptr;
    Light* sun = nullptr;
    Rigidbody* body = nullptr;
    Camera* lens = nullptr;
    CameraController* camera = nullptr;
    CameraDriver* driver = nullptr;
};

// The lateral dead zone: a runner inside it does not move the rig sideways; outside it the rig heads for the zone's
// edge (the runner's x less or more the half-width), a tenth of the way each step at the default rate. Height and
// distance follow the runner at once.
TEST_F(CameraTest, TheRigFollowsTheEdgeOfTheDeadZone) {
    struct Case {
        const char* name;
        bool race;  // the race's dead zone of 5, else the menu's of 0.1
        float runnerX;
        float rigX;  // after one step
    };
    const Case cases[] = {
        {"inside the zone", true, 3, 0},
        {"at the zone's edge", true, 5, 0},
        {"beyond it on the right", true, 8, 0.3f},
        {"beyond it on the left", true, -8, -0.3f},
        {"the menu's narrow zone", false, 3, 0.29f},
    };
    camera->Init();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.race) {
            camera->Play();
        } else {
            camera->Reset();
        }
        Rig().SetPosition(glm::vec3(0.0f));
        Put(glm::vec3(c.runnerX, 2, 10));
        Steps(1);
        EXPECT_NEAR(Rig().Position().x, c.rigX, 1e-4f);
        EXPECT_NEAR(Rig().Position().y, 0.2f, 1e-4f);
        EXPECT_NEAR(Rig().Position().z, 1.0f, 1e-4f);
    }
    camera->Play();
    Put(glm::vec3(8, 0, 0));
    Steps(200);
    EXPECT_NEAR(Rig().Position().x, 3, 1e-3f) << "the edge, not the runner";
}

// The view widens by a degree for each unit of forward speed above 10, up to 90 degrees.
TEST_F(CameraTest, TheViewWidensWithForwardSpeed) {
    struct Case {
        float speed;
        float fov;
    };
    camera->Init();
    camera->Play();
    for (const Case c : {Case{0, 60}, Case{10, 60}, Case{25, 75}, Case{40, 90}, Case{100, 90}, Case{-20, 60}}) {
        SCOPED_TRACE(fmt::format("speed {}", c.speed));
        Put(glm::vec3(0.0f), glm::vec3(0, 0, c.speed));
        const float before = lens->FieldOfView();
        Steps(1);
        EXPECT_NEAR(lens->FieldOfView(), before + 0.02f * (c.fov - before), 1e-3f) << "a fiftieth of the way a step";
        Steps(800);
        EXPECT_NEAR(lens->FieldOfView(), c.fov, 0.01f);
    }
}

// On a zipline the rig turns toward the line's end, the view closes to 50 degrees whatever the speed, and the rig
// keeps a unit lower; off it the rig turns back.
TEST_F(CameraTest, OnAZiplineTheRigLooksAtItsEnd) {
    camera->Init();
    camera->Play();
    SceneObject& end = SceneObject::Create("ZiplineEnd");
    end.GetTransform().SetPosition(glm::vec3(0, 10, 0));
    Put(glm::vec3(0, 3, 0), glm::vec3(0, 0, 40));
    camera->SetTyrolienneToLookAt(end);
    camera->SetOnTyrolienne(true);
    driver->following = false;
    Steps(1);
    body->SetPosition(glm::vec3(0, 3, 0));
    driver->following = true;
    Steps(600);
    EXPECT_NEAR(lens->FieldOfView(), 50, 0.01f);
    const glm::quat up = Orientation::LookRotation(glm::vec3(0, 1, 0));
    EXPECT_NEAR(std::abs(glm::dot(Rig().Rotation(), up)), 1, 1e-4f) << "turned toward the end, which was straight up";
    body->SetVelocity(glm::vec3(0.0f));
    body->SetPosition(glm::vec3(0, 3, 0));
    Steps(300);
    EXPECT_NEAR(Rig().Position().y, 2, 0.05f);

    camera->SetOnTyrolienne(false);
    Steps(300);
    EXPECT_NEAR(std::abs(glm::dot(Rig().Rotation(), glm::quat(1, 0, 0, 0))), 1, 1e-4f);
    EXPECT_NEAR(Rig().Position().y, 3, 0.05f);
    EXPECT_NEAR(lens->FieldOfView(), 60, 0.05f);
}

// The player's runner tells the camera of its zipline: the flag is up for the ride and down after it.
TEST_F(CameraTest, TheRunnersZiplineRideReachesTheCamera) {
    Box("floor", {0, -0.5f, 40}, {20, 1, 100}, kGround);
    SceneObject& line = Box("zipline", {0, 1, 10}, {12, 2, 1}, kZipline);
    line.GetComponent<BoxCollider>()->SetTrigger(true);
    SceneObject& from = line.CreateChild("start");
    from.GetTransform().SetPosition({0, 3, 11});
    SceneObject& to = line.CreateChild("end");
    to.GetTransform().SetPosition({0, 3, 35});
    line.AddComponent<TyrolienneBehaviour>().SetTransfs({from, to});
    SceneObject& object = Templates::Instantiate("runners/runner");
    auto& runner = *object.GetComponent<PlayerBehaviour>();
    RunnerField<bool>(runner, "_isPlayer") = true;
    runner.Init(glm::vec3(0, 0.5f, 0), false);
    runner.Play();
    auto& runners = SceneObject::Create("RunnerDriver").AddComponent<RaceDriver>();
    runners.runners.push_back(&runner);
    camera->Init();
    camera->Play();

    auto until = [&](const std::function<bool()>& condition) {
        for (int frame = 0; frame < 60 * 20; ++frame) {
            if (condition()) return true;
            host.RunFrame();
        }
        return false;
    };
    ASSERT_TRUE(until([&] { return camera->IsOnTyrolienne(); }));
    EXPECT_LT(runner.GetZPosition(), 11);
    ASSERT_TRUE(until([&] { return !camera->IsOnTyrolienne(); }));
    EXPECT_GT(runner.GetZPosition(), 30);
}

// The follow law runs from the start; a physics step before the first frame's end must not close the view toward
// 0 while the skills have not yet given the race's field of view.
TEST_F(CameraTest, TheViewHoldsBeforeTheSkillsHaveTheirSay) {
    auto& skills = SceneObject::Create("Skills").AddComponent<SkillsProbe>();
    (void)skills;
    host.SetFixedDeltaTime(Host::kHeadlessFrameTime);  // a physics step in the very first frame
    camera->Init();
    EXPECT_EQ(camera->GetAddtionInitFOV(), 60);
    Steps(1);
    EXPECT_EQ(steps, 1);
    EXPECT_NEAR(lens->FieldOfView(), 60, 1e-4f);
    EXPECT_EQ(camera->GetAddtionInitFOV(), 62) << "the skills' view, at the frame's end";
    camera->Reset();
    EXPECT_EQ(lens->FieldOfView(), 62);
    EXPECT_EQ(camera->GetCurrentXToStartMoving(), CameraController::kMenuDeadZone);
}

// The glide's pace follows the unscaled time since the game started, on the platform's clock: gentle in the first
// seconds, at its aim within a step or two after ten minutes.
TEST_F(CameraTest, TheGlideIsTimedByTheClockSinceStartUp) {
    auto glide = [this] {
        std::vector<glm::vec3> positions;
        camera->Reset();
        Rig().SetPosition(glm::vec3(0.0f));
        Put(glm::vec3(0, 2, 30));
        camera->CameraWin();
        for (int frame = 0; frame < 3; ++frame) {
            host.RunFrame();
            camera->CameraWinFixedUpdate();
            positions.push_back(Rig().Position());
        }
        return positions;
    };
    const glm::vec3 aim(-0.4f, -1, 30);
    camera->Init();
    driver->following = false;
    host.StepSeconds(1);
    const auto early = glide();
    EXPECT_LT(glm::length(early.front()), 0.1f * glm::length(aim)) << "it starts gently";
    host.StepSeconds(600);
    const auto late = glide();
    EXPECT_NEAR(glm::distance(late.back(), aim), 0, 1e-3f) << "after ten minutes it is there at once";

    // Long enough, the glide reaches its aim.
    auto reach = [&](bool win, const glm::vec3& aim) {
        camera->Reset();
        Put(glm::vec3(0, 2, 30));
        SceneObject& catcher = SceneObject::Create("Catcher");
        catcher.GetTransform().SetPosition(glm::vec3(4, 0, 20));
        camera->CameraWin();
        for (int frame = 0; frame < 60 * 240; ++frame) {
            host.RunFrame();
            if (win) {
                camera->CameraWinFixedUpdate();
            } else {
                camera->CameraWinFixedUpdate(catcher);
            }
        }
        EXPECT_NEAR(glm::distance(Rig().Position(), aim), 0, 1e-3f);
        EXPECT_NEAR(lens->FieldOfView(), 35, 1e-3f);
    };
    reach(true, glm::vec3(-0.4f, -1, 30));
    reach(false, glm::vec3(4, 1.5f, 20.4f));
}

// Shadows need a measured frame rate above 25 whole frames a second.
TEST_F(CameraTest, TheSunCastsShadowsAboveTwentyFiveFramesASecond) {
    struct Case {
        float fps;
        bool shadows;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Case c : {Case{25, false}, Case{25.9f, false}, Case{26, true}, Case{60, true}, Case{0, false},
                         Case{inf, false}, Case{nan, false}}) {
        SCOPED_TRACE(fmt::format("{} fps", c.fps));
        flow->fps = c.fps;
        camera->EnableShadow();
        EXPECT_EQ(sun->Shadows(), c.shadows ? LightShadows::Hard : LightShadows::None);
    }
    // The shop's camera switches them off; closing the extra cameras gives them back half a second later.
    flow->fps = 60;
    camera->EnableShopCamera();
    EXPECT_EQ(sun->Shadows(), LightShadows::None);
    camera->CloseAllCamera();
    host.StepSeconds(0.4);
    EXPECT_EQ(sun->Shadows(), LightShadows::None);
    host.StepSeconds(0.2);
    EXPECT_EQ(sun->Shadows(), LightShadows::Hard);
}

TEST_F(CameraTest, TheEndOfRaceShotAndTheFarPlane) {
    auto& animator = camera->Object().AddComponent<Animator>();
    FieldOf<CameraController, Ref<Animator>>(*camera, "_animator") = &animator;
    camera->Init();
    camera->Reset();
    EXPECT_FALSE(animator.IsEnabled());
    camera->CameraWin();
    EXPECT_TRUE(animator.IsEnabled());
    camera->Reset();
    EXPECT_FALSE(animator.IsEnabled());
    camera->EnableCamera(false);
    EXPECT_EQ(lens->FarClipPlane(), 5);
    camera->EnableCamera(true);
    EXPECT_EQ(lens->FarClipPlane(), 560);
    EXPECT_EQ(CameraController::Instance(), camera);
}

}  // namespace
