/*
 * Builds small scenes from rigidbodies and colliders, advances them by whole fixed steps and
 * checks the pose, velocity or rotation that results. State set up between calls to Steps is what
 * the next step works on, so the order of setters, pushes and steps is part of what is checked.
 * The step counts and expected values fit a fixed step of 0.02 s, 50 to the second. Loops over
 * case tables destroy their objects at the end of a round, because the next round builds at the
 * same place. The determinism check at the end leaves the fixture aside and runs a host of its own
 * twice.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/loop/Time.h"
#include "platform/scene/Orientation.h"
#include "tests/platform/physics/PhysicsSupport.h"

using namespace platform;
using physicstest::PhysicsFixture;

namespace {

class BodyTest : public PhysicsFixture {};

TEST_F(BodyTest, AFallingBodyComesToRestOnABox) {
    Floor();
    Rigidbody& ball = Ball("ball", glm::vec3(0, 3, 0), 0.5f);
    Steps(1);
    // A lower position after a single step from rest means the step applies gravity to the
    // velocity before it moves the body. Moving first would leave y at exactly 3.
    EXPECT_LT(ball.Position().y, 3.0f) << "gravity pulls from the first step";
    EXPECT_NEAR(ball.Velocity().y, -9.81f * Time::FixedDeltaTime(), 1e-4f);
    // 150 steps are 3 s. The drop of 2.5 units takes about 0.7 s, which leaves the rest for the
    // ball to settle with its centre one radius above the floor's top at y = 0.
    Steps(150);
    EXPECT_NEAR(ball.Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(glm::length(ball.Velocity()), 0.0f, 0.05f);
    EXPECT_EQ(ball.GetTransform().Position(), ball.Position()) << "the transform carries the body's pose";
}

TEST_F(BodyTest, ABodyWithoutGravityKeepsItsVelocity) {
    Rigidbody& ball = Ball("ball", glm::vec3(0, 3, 0));
    ball.SetUseGravity(false);
    ball.SetVelocity(glm::vec3(1, 0, 0));
    Steps(50);
    // 1 unit/s over 50 steps gives 1.0 only with a step of 0.02 s. It also needs a body without
    // drag by default, since a small loss per step would exceed the tolerance.
    EXPECT_NEAR(ball.Position().x, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(ball.Position().y, 3.0f);
}

// One row per force mode: a push, the mass it acts on and the change of velocity expected from a
// single such push.
struct PushCase {
    const char* name;
    ForceMode mode;
    glm::vec3 push;
    float mass;
    glm::vec3 change;  // of velocity over one step, per fixed step of 1 s for the continuous modes
    // True where the change is scaled by the step length, as for Force and Acceleration; the other
    // two modes land whole in one step.
    bool perSecond;
};

TEST_F(BodyTest, EachForceModeChangesTheVelocityByItsRule) {
    // Force and Impulse divide by the mass, 10 / 2 = 5 and 6 / 3 = 2. Acceleration and
    // VelocityChange ignore it, and their masses differ from 1 so that a stray division would
    // show.
    const PushCase cases[] = {
        {"force", ForceMode::Force, {10, 0, 0}, 2, {5, 0, 0}, true},
        {"acceleration", ForceMode::Acceleration, {10, 0, 0}, 2, {10, 0, 0}, true},
        {"impulse", ForceMode::Impulse, {0, 0, 6}, 3, {0, 0, 2}, false},
        {"velocity change", ForceMode::VelocityChange, {0, 4, 0}, 3, {0, 4, 0}, false},
    };
    const float step = static_cast<float>(Time::FixedDeltaTime());
    for (const PushCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rigidbody& ball = Ball(c.name, glm::vec3(0, 10, 0));
        ball.SetUseGravity(false);
        ball.SetMass(c.mass);
        // A velocity other than zero lets the check below tell an untouched velocity from one that
        // has been reset.
        ball.SetVelocity(glm::vec3(1, 0, 0));
        ball.AddForce(c.push, c.mode);
        ball.AddForce(c.push, c.mode);
        EXPECT_EQ(ball.Velocity(), glm::vec3(1, 0, 0)) << "pushes wait for the step";
        // Set after the pushes were queued: the result must come from the pushes alone, so the old
        // (1, 0, 0) has to vanish while the queue stays.
        ball.SetVelocity(glm::vec3(0, 0, 0));
        Steps(1);
        // Two pushes add up. For Force that is 5 * 2 * 0.02 = 0.2, for Impulse 2 * 2 = 4.
        const glm::vec3 expected = c.change * 2.0f * (c.perSecond ? step : 1.0f);
        EXPECT_NEAR(glm::length(ball.Velocity() - expected), 0.0f, 1e-4f) << "and setting the velocity keeps them";
        // A second step without new pushes must leave the velocity as it is; a queue that was not
        // emptied would double it.
        Steps(1);
        EXPECT_NEAR(glm::length(ball.Velocity() - expected), 0.0f, 1e-4f) << "they act once";
        ball.Object().DestroyImmediate();
    }
}

TEST_F(BodyTest, DragTakesItsShareOfTheVelocityEachStep) {
    Rigidbody& ball = Ball("ball", glm::vec3(0, 10, 0));
    ball.SetUseGravity(false);
    ball.SetDrag(2);
    ball.SetVelocity(glm::vec3(0, 0, 10));
    Steps(10);
    // Drag is applied as a linear factor per step, here 1 - 2 * 0.02 = 0.96, so ten steps leave
    // about 6.648 of 10. The exponential form would leave about 6.703, which the tolerance tells
    // apart.
    const double factor = 1.0 - 2.0 * Time::FixedDeltaTime();
    EXPECT_NEAR(ball.Velocity().z, 10.0 * std::pow(factor, 10), 1e-3);
}

// One row per lock, with the motion that may still happen: `turns` for the rotation about y,
// `sinks` for the way down.
struct LockCase {
    const char* name;
    RigidbodyConstraints constraints;
    bool turns;
    bool sinks;
};

TEST_F(BodyTest, LocksHoldTheirAxesAgainstTorqueGravityAndContacts) {
    // The torque acts about y alone, so freezing that one axis stops the turning just as freezing
    // all three does. Locking the height must leave the rotation free.
    const LockCase cases[] = {
        {"free", RigidbodyConstraints::None, true, true},
        {"rotation frozen", RigidbodyConstraints::FreezeRotation, false, true},
        {"y rotation only frozen", RigidbodyConstraints::FreezeRotationY, false, true},
        {"height frozen", RigidbodyConstraints::FreezePositionY, true, false},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& object = Object(c.name, glm::vec3(0, 10, 0));
        object.AddComponent<CapsuleCollider>(0.5f, 2.0f);
        auto& body = object.AddComponent<Rigidbody>();
        body.SetConstraints(c.constraints);
        // A change of 5 rad/s over ten steps (0.2 s) turns a free body by roughly 1 rad, well past
        // the bound of 0.5. The downward speed and gravity together take it from 10 to about 9.2,
        // below the bound of 9.5.
        body.AddTorque(glm::vec3(0, 5, 0), ForceMode::VelocityChange);
        body.SetVelocity(glm::vec3(0, -3, 0));
        Steps(10);
        const float turned = glm::angle(body.Rotation());
        if (c.turns) {
            EXPECT_GT(turned, 0.5f);
        } else {
            EXPECT_LT(turned, 1e-5f);
            // Compared exactly: a locked axis has its velocity removed, not merely damped.
            EXPECT_EQ(body.AngularVelocity(), glm::vec3(0.0f));
        }
        if (c.sinks) {
            EXPECT_LT(body.Position().y, 9.5f);
        } else {
            EXPECT_FLOAT_EQ(body.Position().y, 10.0f);
            // Zero although -3 was set and gravity pulled for ten steps, so the lock also clears
            // velocity that was given before the step.
            EXPECT_EQ(body.Velocity().y, 0.0f);
        }
        object.DestroyImmediate();
    }
}

TEST_F(BodyTest, AFrozenCapsuleHitOffCentreStaysUpright) {
    // The post covers x from 0.1 to 1.1 and begins at z = 2.5. A capsule of radius 0.5 at x = 0
    // therefore meets its edge on one side and stops near z = 2.
    StaticBox("post", glm::vec3(0.6f, 1, 3), glm::vec3(1, 2, 1));
    Floor();
    SceneObject& runner = Object("runner", glm::vec3(0, 1.01f, 0));
    runner.AddComponent<CapsuleCollider>(0.5f, 2.0f);
    auto& body = runner.AddComponent<Rigidbody>();
    body.SetFreezeRotation(true);
    for (int i = 0; i < 100; ++i) {
        // Renewed before each step because the contact takes the forward speed away. The y part is
        // passed through so that gravity and the floor keep acting. Unhindered, 100 steps at 4
        // units/s would cover 8 units, so the capsule goes on pressing after it arrives.
        body.SetVelocity(glm::vec3(0, body.Velocity().y, 4));
        Steps(1);
    }
    EXPECT_NEAR(body.Position().z, 2.0f, 0.05f) << "it stands against the post";
    EXPECT_EQ(body.Rotation(), glm::quat(1, 0, 0, 0)) << "which pushes on one side of it, without turning it";
}

TEST_F(BodyTest, ATeleportKeepsTheVelocityWhetherByTransformOrBody) {
    Rigidbody& ball = Ball("ball", glm::vec3(0, 50, 0));
    ball.SetUseGravity(false);
    ball.SetVelocity(glm::vec3(0, 0, 2));
    Steps(5);
    // Five steps have brought z to 0.2. The teleport puts it back to 0, so one more step at 2
    // units/s must give 0.04: the new pose replaces the old one and the velocity carries on from
    // there.
    ball.GetTransform().SetPosition(glm::vec3(10, 20, 0));
    Steps(1);
    EXPECT_NEAR(ball.Position().x, 10.0f, 1e-5f);
    EXPECT_NEAR(ball.Position().z, 2 * Time::FixedDeltaTime(), 1e-5f);
    ball.SetPosition(glm::vec3(-4, 0, 0));
    EXPECT_EQ(ball.GetTransform().Position(), glm::vec3(-4, 0, 0)) << "the object moves at once";
    Steps(1);
    EXPECT_NEAR(ball.Position().z, 2 * Time::FixedDeltaTime(), 1e-5f);
    EXPECT_EQ(ball.Velocity(), glm::vec3(0, 0, 2));
}

TEST_F(BodyTest, ATeleportMadeInsideThePhysicsStepIsTakenUpByThatStep) {
    Floor();
    Rigidbody& ball = Ball("ball", glm::vec3(0, 0.5f, 0));
    // The move happens inside the phase, not before it. The body must be at x = 5 when the single
    // step ends, so the change may not wait for the next one.
    host.AddHook(FramePhase::PhysicsStep, [&] { ball.GetTransform().SetPosition(glm::vec3(5, 0.5f, 0)); });
    Steps(1);
    EXPECT_NEAR(ball.Position().x, 5.0f, 1e-5f);
}

TEST_F(BodyTest, AKinematicBodyPushesADynamicOneAndIsNotPushedBack) {
    SceneObject& pusher = Object("pusher", glm::vec3(-3, 1, 0));
    pusher.AddComponent<BoxCollider>(glm::vec3(1, 2, 2));
    auto& kinematic = pusher.AddComponent<Rigidbody>();
    kinematic.SetKinematic(true);
    Floor();
    Rigidbody& ball = Ball("ball", glm::vec3(0, 0.5f, 0));
    // Lets the ball settle, and gives gravity ten steps in which a kinematic body must not sink.
    Steps(10);
    for (int i = 0; i < 100; ++i) {
        // Each target builds on the position reached so far, so a step that fell short would carry
        // into the sum. 100 moves of 0.05 lead from -3 to 2.
        kinematic.MovePosition(kinematic.Position() + glm::vec3(0.05f, 0, 0));
        Steps(1);
    }
    EXPECT_NEAR(kinematic.Position().x, 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(kinematic.Position().y, 1.0f) << "no gravity for a kinematic body";
    // The box is 1 wide, so its front ends at x = 2.5 and the ball's centre belongs at about 3 or
    // beyond; the bound leaves room for some overlap.
    EXPECT_GT(ball.Position().x, 2.4f) << "the ball was pushed ahead of the box";
    // Moved clear of the ball first, so that nothing but the floor stops the fall. With a height
    // of 2 the box comes to rest at y = 1.
    kinematic.SetPosition(glm::vec3(-10, 5, 0));
    kinematic.SetKinematic(false);
    Steps(100);
    EXPECT_NEAR(kinematic.Position().y, 1.0f, 0.02f) << "made dynamic, it fell to the floor";
}

TEST_F(BodyTest, AResizedColliderOfABodyReshapesIt) {
    Floor();
    Rigidbody& ball = Ball("ball", glm::vec3(0, 0.5f, 0));
    // Without rotation the collider's local up stays the world's up, which the offset centre
    // further down relies on; a ball that had rolled would carry its sphere off to the side.
    ball.SetFreezeRotation(true);
    Steps(20);
    // Doubling the radius sinks the sphere 0.5 into the floor, and the body has to be lifted from
    // 0.5 to 1.0.
    ball.Object().GetComponent<SphereCollider>()->SetRadius(1.0f);
    Steps(60);
    EXPECT_NEAR(ball.Position().y, 1.0f, 0.02f);
    // The sphere's centre must lie one radius above the floor. With the centre 1 above the body,
    // the body itself comes down to y = 0.
    ball.Object().GetComponent<SphereCollider>()->SetCenter(glm::vec3(0, 1, 0));
    Steps(60);
    EXPECT_NEAR(ball.Position().y, 0.0f, 0.02f) << "its sphere now sits a unit above it";
}

// An overlap is undone by moving the body, not by giving it speed: without gravity nothing would take that speed away
// again, and a body frozen on the floor would float off once its collider grew into the floor.
TEST_F(BodyTest, AnOverlapPushedOutLeavesNoVelocityBehind) {
    for (const bool gravity : {false, true}) {
        SCOPED_TRACE(gravity ? "with gravity" : "without gravity");
        SceneObject& floor = Floor();
        Rigidbody& ball = Ball("ball", glm::vec3(0, 0.5f, 0));
        ball.SetFreezeRotation(true);
        Steps(20);
        // Both rounds settle under gravity first and differ only from here on. With the velocity
        // cleared as well, any speed found later comes from the overlap.
        ball.SetUseGravity(gravity);
        ball.SetVelocity(glm::vec3(0.0f));
        // Growing from 0.5 to 0.6 makes an overlap of 0.1, so 0.6 is the height to reach and then
        // keep for the remaining 3 s.
        ball.Object().GetComponent<SphereCollider>()->SetRadius(0.6f);
        Steps(150);
        EXPECT_NEAR(ball.Position().y, 0.6f, 0.02f);
        EXPECT_NEAR(ball.Velocity().y, 0.0f, 0.01f);
        floor.DestroyImmediate();
        ball.Object().DestroyImmediate();
    }
}

TEST_F(BodyTest, ChildCollidersFormTheBodysShape) {
    Floor();
    SceneObject& cart = Object("cart", glm::vec3(0, 3, 0));
    // The body has no collider on its own object; the shape comes from the child added afterwards.
    // The sphere hangs 1 below it and rests at 0.5, which puts the body at 1.5.
    auto& body = cart.AddComponent<Rigidbody>();
    body.SetFreezeRotation(true);
    SceneObject& wheel = cart.CreateChild("wheel");
    wheel.GetTransform().SetLocalPosition(glm::vec3(0, -1, 0));
    wheel.AddComponent<SphereCollider>(0.5f);
    Steps(150);
    EXPECT_NEAR(body.Position().y, 1.5f, 0.02f) << "the body rests on its child's sphere";
    EXPECT_NEAR(wheel.GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_EQ(wheel.GetComponent<SphereCollider>()->AttachedRigidbody(), &body);
}

// A body that stands still leaves its compound alone; a child collider moved under it, by its own transform or by
// one between it and the body, must still be found where it now is.
TEST_F(BodyTest, AChildColliderMovedUnderAStillBodyIsFoundWhereItIs) {
    SceneObject& cart = Object("cart", glm::vec3(0, 0, 0));
    // Kinematic, so it hangs at the origin without a floor and the child transforms are the only
    // thing that changes.
    cart.AddComponent<Rigidbody>().SetKinematic(true);
    SceneObject& arm = cart.CreateChild("arm");
    SceneObject& wheel = arm.CreateChild("wheel");
    wheel.AddComponent<SphereCollider>(0.5f);
    // The changes add up in this order: the wheel stands at the origin, then at (2, 0, 0), then at
    // (2, 0, 3) once the arm has moved.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing moves", [] {}},
        {"the wheel moves", [&] { wheel.GetTransform().SetLocalPosition(glm::vec3(2, 0, 0)); }},
        {"the arm above it moves", [&] { arm.GetTransform().SetLocalPosition(glm::vec3(0, 0, 3)); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // Gives the body steps in which nothing moves, so that the change meets one that is
        // already still.
        Steps(3);
        const glm::vec3 before = wheel.GetTransform().Position();
        change();
        Steps(3);
        const glm::vec3 now = wheel.GetTransform().Position();
        // Straight down onto the wheel's present place; the top of its sphere is at y = 0.5.
        auto hit = Physics::Raycast(now + glm::vec3(0, 10, 0), glm::vec3(0, -1, 0));
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->object.Get(), &wheel);
        EXPECT_NEAR(hit->point.y, 0.5f, 1e-4f);
        // The old place must be empty too. The moves of 2 and 3 units exceed the radius of 0.5, so
        // a ray there hits nothing unless a stale shape remains. Where nothing moved, old and new
        // place are the same and the check does not apply.
        if (now != before) {
            EXPECT_FALSE(Physics::Raycast(before + glm::vec3(0, 10, 0), glm::vec3(0, -1, 0)));
        }
    }
}

TEST_F(BodyTest, ADisabledBodyLeavesItsCollidersStatic) {
    SceneObject& object = Object("crate", glm::vec3(0, 5, 0));
    auto& collider = object.AddComponent<BoxCollider>();
    auto& body = object.AddComponent<Rigidbody>();
    body.SetVelocity(glm::vec3(0, -1, 0));
    body.SetEnabled(false);
    Steps(10);
    // At 1 unit/s downward, ten steps would have taken an enabled body to 4.8 even without
    // gravity.
    EXPECT_FLOAT_EQ(object.GetTransform().Position().y, 5.0f);
    // A disabled body no longer counts as the collider's body, though both still sit on the same
    // object.
    EXPECT_EQ(collider.AttachedRigidbody(), nullptr);
    ASSERT_TRUE(Physics::Raycast(glm::vec3(0, 10, 0), glm::vec3(0, -1, 0))) << "it is still there to be hit";
    body.SetEnabled(true);
    Steps(1);
    EXPECT_LT(object.GetTransform().Position().y, 5.0f) << "with its velocity kept";
}

TEST_F(BodyTest, InactiveObjectsTakeNoPartUntilActiveAgain) {
    Floor();
    // An active shelf would hold the ball at 1.6, its top of 1.1 plus the radius, instead of 0.5.
    StaticBox("shelf", glm::vec3(0, 1, 0), glm::vec3(2, 0.2f, 2)).SetActive(false);
    Rigidbody& ball = Ball("ball", glm::vec3(0, 3, 0));
    SceneObject& parked = Ball("parked", glm::vec3(5, 2, 0)).Object();
    parked.SetActive(false);
    Steps(100);
    EXPECT_NEAR(ball.Position().y, 0.5f, 0.02f) << "the ball fell through the inactive shelf";
    EXPECT_FLOAT_EQ(parked.GetTransform().Position().y, 2.0f) << "an inactive body stands still";
    // The ray passes through the place where the parked ball stands and must go on to the floor.
    auto hit = Physics::Raycast(glm::vec3(5, 10, 0), glm::vec3(0, -1, 0));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->Name(), "floor") << "and is not hit";
    parked.SetActive(true);
    Steps(100);
    EXPECT_NEAR(parked.GetTransform().Position().y, 0.5f, 0.02f);
}

TEST_F(BodyTest, DestroyedBodiesAndCollidersLeaveTheWorldMidRun) {
    Floor();
    Rigidbody& lower = Ball("lower", glm::vec3(0, 0.5f, 0));
    Rigidbody& upper = Ball("upper", glm::vec3(0, 1.5f, 0));
    SceneObject& shelf = StaticBox("shelf", glm::vec3(5, 1, 0), glm::vec3(2, 0.2f, 2));
    Rigidbody& onShelf = Ball("on shelf", glm::vec3(5, 1.6f, 0));
    Steps(30);
    // Destroy only marks the object, so it can still be asked right afterwards; DestroyImmediate
    // below leaves nothing to ask.
    lower.Object().Destroy();
    EXPECT_TRUE(lower.Object().IsDestroyPending());
    // Removes the collider alone. The shelf object stays in the scene but no longer holds the ball
    // up.
    shelf.GetComponent<BoxCollider>()->Destroy();
    Steps(60);
    EXPECT_NEAR(upper.Position().y, 0.5f, 0.05f) << "the upper ball fell to the floor";
    EXPECT_NEAR(onShelf.Position().y, 0.5f, 0.05f) << "and so did the one on the shelf";
    upper.Object().DestroyImmediate();
    // Takes the body and leaves the ball's object and collider. The steps that follow carry no
    // expectation; they have to run through with that change made.
    onShelf.Destroy();
    Steps(10);
}

// The same scripted inputs, in a fresh host each time, give the same trajectory to the last bit.
std::vector<glm::vec3> ScriptedRun() {
    // A host local to the call, so the second run inherits no state from the first.
    Host host;
    Rigidbody* bodies[8] = {};
    SceneObject& ramp = SceneObject::Create("ramp");
    ramp.GetTransform().SetEulerAngles(glm::vec3(0, 0, 12));
    ramp.AddComponent<BoxCollider>(glm::vec3(20, 1, 6));
    SceneObject& wall = SceneObject::Create("wall");
    wall.GetTransform().SetPosition(glm::vec3(-8, 2, 0));
    wall.AddComponent<BoxCollider>(glm::vec3(1, 4, 6));
    for (int i = 0; i < 8; ++i) {
        SceneObject& object = SceneObject::Create("body " + std::to_string(i));
        // Spreads the bodies along x and varies height and depth by index: body 5 starts at (1.5,
        // 4.4, 0.4). Spheres and capsules alternate, which mixes the kinds of contact.
        object.GetTransform().SetPosition(glm::vec3(-4.0f + i * 1.1f, 3.0f + (i % 3) * 0.7f, (i % 2) * 0.4f));
        if (i % 2) {
            object.AddComponent<CapsuleCollider>(0.4f, 1.6f, CapsuleCollider::Axis::Z);
        } else {
            object.AddComponent<SphereCollider>(0.45f);
        }
        bodies[i] = &object.AddComponent<Rigidbody>();
        bodies[i]->SetMass(1.0f + i * 0.25f);
        bodies[i]->SetAngularDrag(0.1f);
    }
    bodies[3]->SetFreezeRotation(true);
    bodies[5]->SetDrag(0.5f);
    std::vector<glm::vec3> trajectory;
    int step = 0;
    // Inputs are keyed to the step count, not to a clock, so they fall on the same steps in both
    // runs. The count is raised first, so the first step is 1. The hooks refer to locals of this
    // function and are driven by the StepSeconds call below, while those still exist.
    host.AddHook(FramePhase::PhysicsStep, [&] {
        ++step;
        if (step == 20) bodies[2]->AddForce(glm::vec3(0, 6, 2), ForceMode::Impulse);
        if (step == 35) bodies[6]->AddTorque(glm::vec3(1, 2, 3), ForceMode::Impulse);
        if (step == 50) bodies[1]->GetTransform().SetPosition(glm::vec3(0, 6, 0));
        if (step % 7 == 0) bodies[4]->AddForce(glm::vec3(-20, 0, 0));
    });
    host.AddHook(FramePhase::PhysicsEvents, [&] {
        for (Rigidbody* body : bodies) {
            // Position then velocity for eight bodies makes 16 entries per call. The entry 16 from
            // the end is therefore body 0's last position, the counterpart of the first entry.
            trajectory.push_back(body->Position());
            trajectory.push_back(body->Velocity());
        }
    });
    host.StepSeconds(5);
    return trajectory;
}

TEST(PhysicsDeterminism, TheSameInputsGiveBitIdenticalTrajectories) {
    const std::vector<glm::vec3> first = ScriptedRun();
    const std::vector<glm::vec3> second = ScriptedRun();
    ASSERT_EQ(first.size(), second.size());
    ASSERT_FALSE(first.empty());
    // Compares bytes, stricter than ==, which would accept 0.0 for -0.0. The sizes must already be
    // known to match, or the read could run past the second vector.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(glm::vec3)), 0);
    // The run did something: bodies moved apart from where they began.
    EXPECT_NE(first.front(), first[first.size() - 16]);
}

}  // namespace
