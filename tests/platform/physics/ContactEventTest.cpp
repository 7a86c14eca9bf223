/*
 * Runs scenes step by step and compares the trigger and collision events they raise with exact
 * lists. Listeners attached through Log append lines such as "gate trigger ball" (who heard it,
 * what kind, the other side) to one list shared by the whole test, and keep the details of
 * collisions for themselves. Take hands over what has gathered and leaves the list empty, so a
 * check covers the steps since the one before. An object without a listener leaves no line. The
 * order in which colliders are created decides the order of lines within a step, so moving a setup
 * line can change an expected list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "platform/log/Log.h"
#include "tests/platform/physics/PhysicsSupport.h"

using namespace platform;
using physicstest::EventLog;
using physicstest::Events;
using physicstest::PhysicsFixture;
using physicstest::Take;

namespace {

class ContactEventTest : public PhysicsFixture {
protected:
    // Returns the listener so that a test can read its collisions, set a handler or disable it. A
    // label, when given, stands in the lines for the listening side. Listeners share `events`,
    // which makes the order between them visible.
    EventLog& Log(SceneObject& object, std::string label = {}) {
        return object.AddComponent<EventLog>(&events, std::move(label));
    }
};

TEST_F(ContactEventTest, AFallThroughATriggerEntersItOnceOnBothSides) {
    SceneObject& gate = Trigger("gate", glm::vec3(0, 5, 0), glm::vec3(4, 1, 4));
    Log(gate);
    Rigidbody& ball = Ball("ball", glm::vec3(0, 8, 0));
    Log(ball.Object());
    Steps(150);
    // The gate was created first, so its line comes first. The ball overlaps it for many steps and
    // then leaves, and neither staying nor leaving adds a line.
    EXPECT_EQ(Take(events), (Events{"gate trigger ball", "ball trigger gate"}));
    EXPECT_LT(ball.Position().y, 0.0f) << "a trigger stops nothing";
}

TEST_F(ContactEventTest, ALandingEntersACollisionOnceAndRestingDoesNotRepeatIt) {
    SceneObject& floor = Floor();
    Log(floor);
    Rigidbody& ball = Ball("ball", glm::vec3(0, 2, 0));
    auto& ballLog = Log(ball.Object());
    Steps(250);
    EXPECT_EQ(Take(events), (Events{"floor collision ball", "ball collision floor"}));
    // Stops here if the count is off, because the next line takes a reference to element 0.
    ASSERT_EQ(ballLog.collisions.size(), 1u);
    const Collision& landing = ballLog.collisions[0];
    EXPECT_EQ(landing.object.Get(), &floor);
    EXPECT_FALSE(landing.rigidbody) << "the floor is static";
    EXPECT_EQ(landing.thisCollider.Get(), ball.Object().GetComponent<Collider>());
    ASSERT_FALSE(landing.contacts.empty());
    EXPECT_NEAR(landing.contacts[0].normal.y, 1.0f, 1e-3f) << "from the floor toward the ball";
    EXPECT_NEAR(landing.contacts[0].point.y, 0.0f, 0.1f) << "where the ball met the floor";
    // The velocity is the other side's minus the listener's own, taken as they met: 0 - (-5.4) for
    // a drop of 1.5 units. Read after the contact was solved it would be close to zero.
    EXPECT_GT(landing.relativeVelocity.y, 4.0f) << "the floor rises toward the falling ball";
}

TEST_F(ContactEventTest, TwoBodiesEachSeeTheOtherAsTheOtherSide) {
    Rigidbody& left = Ball("left", glm::vec3(-2, 10, 0));
    Rigidbody& right = Ball("right", glm::vec3(2, 10, 0));
    left.SetUseGravity(false);
    right.SetUseGravity(false);
    left.SetVelocity(glm::vec3(3, 0, 0));
    auto& leftLog = Log(left.Object());
    auto& rightLog = Log(right.Object());
    // The surfaces are 3 units apart and close at 3 units/s, so they meet after about 50 of the 60
    // steps.
    Steps(60);
    ASSERT_EQ(leftLog.collisions.size(), 1u);
    ASSERT_EQ(rightLog.collisions.size(), 1u);
    EXPECT_EQ(leftLog.collisions[0].rigidbody.Get(), &right);
    EXPECT_EQ(rightLog.collisions[0].rigidbody.Get(), &left);
    // The same rule seen from both sides: for the left ball 0 - 3 = -3, for the right one 3 - 0 =
    // 3. The normals flip likewise, each pointing from the other ball toward the listener.
    EXPECT_NEAR(leftLog.collisions[0].relativeVelocity.x, -3.0f, 1e-3f);
    EXPECT_NEAR(rightLog.collisions[0].relativeVelocity.x, 3.0f, 1e-3f);
    EXPECT_NEAR(leftLog.collisions[0].contacts[0].normal.x, -1.0f, 1e-3f);
    EXPECT_NEAR(rightLog.collisions[0].contacts[0].normal.x, 1.0f, 1e-3f);
    EXPECT_GT(right.Velocity().x, 1.0f) << "the hit moved it";
}

TEST_F(ContactEventTest, ATeleportIntoATriggerEntersItAtTheNextStepAndOnlyOnce) {
    SceneObject& pad = Trigger("pad", glm::vec3(20, 0.5f, 0), glm::vec3(2, 1, 2));
    Log(pad);
    Floor();
    Rigidbody& runner = Ball("runner", glm::vec3(0, 0.5f, 0));
    Steps(20);
    // Drops whatever the settling produced, so that the next list holds the teleport's events
    // alone.
    Take(events);
    runner.GetTransform().SetPosition(glm::vec3(20, 0.5f, 0));
    Steps(1);
    EXPECT_EQ(Take(events), (Events{"pad trigger runner"}));
    Steps(20);
    EXPECT_TRUE(events.empty()) << "standing in it enters nothing more";
    runner.SetPosition(glm::vec3(0, 0.5f, 0));
    // The step in between lets the world find the runner outside the pad. Entering again depends
    // on the overlap having ended in some step.
    Steps(1);
    runner.SetPosition(glm::vec3(20, 0.5f, 0));
    Steps(1);
    EXPECT_EQ(Take(events), (Events{"pad trigger runner"})) << "out and back in enters again";
}

TEST_F(ContactEventTest, WhoGetsTriggerEventsDependsOnTheBodies) {
    // A static trigger around a static box: no body, no event.
    SceneObject& zone = Trigger("zone", glm::vec3(0, 1, 0), glm::vec3(6, 2, 6));
    Log(zone);
    Log(StaticBox("crate", glm::vec3(0, 1, 0), glm::vec3(1)));
    // A kinematic body moved into it: an event, though nothing moves it.
    SceneObject& lift = Object("lift", glm::vec3(10, 1, 0));
    lift.AddComponent<BoxCollider>(glm::vec3(1));
    lift.AddComponent<Rigidbody>().SetKinematic(true);
    Log(lift);
    // The crate overlaps the zone all this time, but neither has a body. The lift at x = 10 is
    // still outside the zone, which ends at x = 3.
    Steps(5);
    EXPECT_TRUE(Take(events).empty());
    // At x = 2 the lift is inside the zone and clear of the crate, which ends at x = 0.5, so the
    // zone is the only thing it meets.
    lift.GetTransform().SetPosition(glm::vec3(2, 1, 0));
    Steps(2);
    EXPECT_EQ(Take(events), (Events{"zone trigger lift", "lift trigger zone"}));
}

TEST_F(ContactEventTest, AChildCollidersEventsReachItsObjectAndItsBodysObject) {
    Trigger("finish", glm::vec3(0, 1, 10), glm::vec3(10, 2, 1));
    auto& floorLog = Log(Floor());
    SceneObject& runner = Object("runner", glm::vec3(0, 0.5f, 0));
    auto& body = runner.AddComponent<Rigidbody>();
    body.SetFreezeRotation(true);
    Log(runner, "root");
    SceneObject& feet = runner.CreateChild("feet");
    feet.AddComponent<SphereCollider>(0.5f);
    Log(feet, "feet");
    // Renews the forward speed in every step against friction with the floor, and passes y through
    // so that the runner stays down.
    host.AddHook(FramePhase::PhysicsStep, [&body] { body.SetVelocity(glm::vec3(0, body.Velocity().y, 6)); });
    Steps(3);
    // The runner's side hears the contact twice, first on the collider's object and then on the
    // body's. The floor hears it once.
    EXPECT_EQ(Take(events), (Events{"floor collision feet", "feet collision floor", "root collision floor"}));
    ASSERT_EQ(floorLog.collisions.size(), 1u);
    EXPECT_EQ(floorLog.collisions[0].object.Get(), &runner) << "the other side is named by its body's object";
    EXPECT_EQ(floorLog.collisions[0].collider.Get(), feet.GetComponent<Collider>());
    // The runner covers 0.12 units a step and its sphere reaches the finish at z = 9.5 after about
    // 75 steps. The finish has no listener, so the two lines come from the runner's side.
    Steps(120);
    EXPECT_EQ(Take(events), (Events{"feet trigger finish", "root trigger finish"})) << "sliding keeps the contact";
}

TEST_F(ContactEventTest, ATriggerOnABodyTravelsWithItThroughSolids) {
    Log(StaticBox("wall", glm::vec3(0, 5, 6), glm::vec3(4, 4, 1)));
    SceneObject& probe = Object("probe", glm::vec3(0, 5, 0));
    auto& body = probe.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetVelocity(glm::vec3(0, 0, 5));
    Log(probe);
    SceneObject& sensor = probe.CreateChild("sensor");
    sensor.GetTransform().SetLocalPosition(glm::vec3(0, 0, 1));
    // The sensor is the body's only collider and a trigger. Its front runs 1.5 units ahead of the
    // probe and the wall begins at z = 5.5, so they meet when the probe is at z = 4, around step
    // 40: after the first 30 steps and before the next 20 are over.
    sensor.AddComponent<SphereCollider>(0.5f).SetTrigger(true);
    Steps(30);
    EXPECT_EQ(Take(events), (Events{}));
    Steps(20);
    EXPECT_EQ(Take(events), (Events{"wall trigger sensor", "probe trigger wall"}));
    Steps(30);
    EXPECT_GT(probe.GetTransform().Position().z, 7.0f) << "nothing stopped it";
    EXPECT_TRUE(events.empty());
}

TEST_F(ContactEventTest, EventsOfOneStepComeInTheOrderTheCollidersJoined) {
    Floor();
    Rigidbody& first = Ball("first", glm::vec3(0, 3, 0));
    // Both zones fill the same space, so the ball enters them in one step. Zone b is created first
    // but its listener is added last, so the expected order can come neither from the names nor
    // from the listeners.
    SceneObject& zoneB = Trigger("zone b", glm::vec3(0, 2, 0), glm::vec3(3, 0.2f, 3));
    SceneObject& zoneA = Trigger("zone a", glm::vec3(0, 2, 0), glm::vec3(3, 0.2f, 3));
    Log(first.Object());
    Log(zoneA);
    Log(zoneB);
    Steps(100);
    EXPECT_EQ(Take(events), (Events{"first trigger zone b", "zone b trigger first", "first trigger zone a",
                                    "zone a trigger first", "first collision floor"}));
}

// One row per mix of matrix setting, trigger and place of the sphere, with the event and the fall
// that must follow.
struct LayerCase {
    const char* name;
    bool ignored;
    bool trigger;
    bool childCollider;    // the ball's sphere sits on a child object (the layer is the child's)
    const char* expected;  // the ball's first event; nullptr: none
    bool fallsThrough;
};

TEST_F(ContactEventTest, IgnoredLayerPairsMakeNoContactsAndNoTriggerEvents) {
    const LayerCase cases[] = {
        {"solid, layers collide", false, false, false, "collision", false},
        {"solid, layers ignored", true, false, false, nullptr, true},
        {"trigger, layers collide", false, true, false, "trigger", true},
        {"trigger, layers ignored", true, true, false, nullptr, true},
        {"a body's child, layers collide", false, false, true, "collision", false},
        {"a body's child, layers ignored", true, false, true, nullptr, true},
        {"a body's child and a trigger, layers ignored", true, true, true, nullptr, true},
    };
    for (const LayerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set in each round, to false as well, so no row inherits the setting of the one before.
        // Reading it back with the layers swapped checks that a pair has no order.
        world.IgnoreLayerCollision(4, 6, c.ignored);
        EXPECT_EQ(world.GetIgnoreLayerCollision(6, 4), c.ignored);
        SceneObject& ledge = StaticBox("ledge", glm::vec3(0, 0, 0), glm::vec3(4, 1, 4), 6);
        ledge.GetComponent<BoxCollider>()->SetTrigger(c.trigger);
        // With a child collider the body's object stays on layer 0, which is not ignored. A pair
        // that is still skipped shows that the layer of the collider's own object decides.
        SceneObject& holder = Object("ball", glm::vec3(0, 3, 0), c.childCollider ? 0 : 4);
        Rigidbody& ball = holder.AddComponent<Rigidbody>();
        SceneObject& shape = c.childCollider ? holder.CreateChild("sphere") : holder;
        shape.SetLayer(4);
        shape.AddComponent<SphereCollider>(0.5f);
        Log(holder, "ball");
        // 80 steps are 1.6 s: enough to fall over 12 units if nothing is in the way, while a ball
        // that is stopped rests at y = 1. The bound of -1 separates the two clearly.
        Steps(80);
        const Events got = Take(events);
        if (c.expected) {
            ASSERT_EQ(got.size(), 1u);
            EXPECT_EQ(got[0], std::string("ball ") + c.expected + " ledge");
        } else {
            EXPECT_TRUE(got.empty());
        }
        EXPECT_EQ(ball.Position().y < -1.0f, c.fallsThrough);
        ledge.DestroyImmediate();
        ball.Object().DestroyImmediate();
    }
}

TEST_F(ContactEventTest, ChangingTheMatrixAppliesToPairsAlreadyTouching) {
    Floor(6);
    Rigidbody& ball = Ball("ball", glm::vec3(0, 0.5f, 0), 0.5f, 4);
    // The contact has to exist before the matrix changes; a ball still in the air would only show
    // that new pairs are filtered.
    Steps(20);
    EXPECT_NEAR(ball.Position().y, 0.5f, 0.02f);
    Physics::IgnoreLayerCollision(4, 6);
    // 0.4 s of free fall is about 0.8 units, enough to bring the centre from 0.5 below zero.
    Steps(20);
    EXPECT_LT(ball.Position().y, 0.0f) << "the floor let go of the ball";
}

TEST_F(ContactEventTest, InactiveAndDisabledCollidersGetNoEvents) {
    SceneObject& off = Trigger("off", glm::vec3(0, 5, 0), glm::vec3(4, 1, 4));
    off.SetActive(false);
    SceneObject& disabled = Trigger("disabled", glm::vec3(0, 3, 0), glm::vec3(4, 1, 4));
    disabled.GetComponent<Collider>()->SetEnabled(false);
    Log(off);
    Log(disabled);
    Rigidbody& ball = Ball("ball", glm::vec3(0, 8, 0));
    Log(ball.Object());
    // In 2 s the ball falls through both places, so silence means that the two triggers were left
    // out, not that they were missed.
    Steps(100);
    EXPECT_TRUE(Take(events).empty());
    // A disabled listener hears nothing either.
    SceneObject& gate = Trigger("gate", glm::vec3(0, 0, 20), glm::vec3(4, 1, 4));
    Log(gate).SetEnabled(false);
    // The ball still falls at about 20 units/s, some 0.4 a step, so after one step it is still
    // within the gate.
    ball.SetPosition(glm::vec3(0, 0, 20));
    Steps(1);
    EXPECT_EQ(Take(events), (Events{"ball trigger gate"}));
}

TEST_F(ContactEventTest, AnObjectDestroyedByAnEventTakesNoPartInTheRestOfTheStep) {
    // Two colliders of one runner reach the egg in the same step; the egg goes at the first.
    SceneObject& egg = Trigger("egg", glm::vec3(0, 1, 0), glm::vec3(1));
    auto& eggLog = Log(egg);
    // Destroy marks the egg in the middle of the event round. The mark must be enough to keep the
    // second collider's event from it, or the list would hold "egg trigger runner" twice.
    eggLog.onTrigger = [&egg](Collider&) { egg.Destroy(); };
    SceneObject& runner = Object("runner", glm::vec3(0, 1, -10));
    runner.AddComponent<BoxCollider>(glm::vec3(0.8f));
    runner.AddComponent<SphereCollider>(0.45f);
    runner.AddComponent<Rigidbody>().SetUseGravity(false);
    // Brings both of the runner's colliders into the world far away, so that the teleport makes
    // them reach the egg in the same step.
    Steps(1);
    runner.GetTransform().SetPosition(glm::vec3(0, 1, 0));
    Steps(1);
    EXPECT_EQ(Take(events), (Events{"egg trigger runner"}));
    Steps(5);
    EXPECT_TRUE(events.empty());
    // Looked up by name, because the references to the egg and its listener may no longer be used
    // once it is gone.
    EXPECT_EQ(host.Scenes().FindByName("egg"), nullptr);
}

TEST_F(ContactEventTest, AHandlerThatDestroysAtOnceOrThrowsLeavesTheStepGoingOn) {
    LogCapture log;
    Floor();
    Rigidbody& thrower = Ball("thrower", glm::vec3(-3, 1, 0));
    // The thrower is created before the band, so its handler runs first in that pair; the
    // exception must not keep the band from its own turn.
    Log(thrower.Object()).onTrigger = [](Collider&) { throw std::runtime_error("handler failed"); };
    SceneObject& band = Trigger("band", glm::vec3(0, 0.6f, 0), glm::vec3(10, 0.2f, 2));
    Log(band).onTrigger = [](Collider& other) {
        if (other.Name() == "doomed") other.Object().DestroyImmediate();
    };
    // Created after the band, so the band hears the pair first and destroys this ball before the
    // ball's own turn. The reference must not be used after the steps.
    Rigidbody& doomed = Ball("doomed", glm::vec3(3, 1, 0));
    Log(doomed.Object());
    Steps(40);
    const Events got = Take(events);
    // Counts single lines instead of comparing the list, since the thrower's landing on the floor
    // adds a line of its own.
    EXPECT_EQ(std::count(got.begin(), got.end(), "thrower trigger band"), 1);
    EXPECT_EQ(std::count(got.begin(), got.end(), "band trigger thrower"), 1) << "the other side still hears it";
    EXPECT_EQ(std::count(got.begin(), got.end(), "band trigger doomed"), 1);
    EXPECT_EQ(std::count(got.begin(), got.end(), "doomed trigger band"), 0) << "gone before its side's turn";
    // The exception's text reaches the log as an error, preceded by the name of the object whose
    // handler threw.
    EXPECT_TRUE(log.Contains("thrower: handler failed", LogLevel::Error));
    EXPECT_NEAR(thrower.Position().y, 0.5f, 0.02f);
}

}  // namespace
