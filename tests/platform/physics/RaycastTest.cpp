/*
 * Casts rays into a fixed scene of colliders and compares what comes back with distances and
 * normals worked out by hand. The fixture's constructor builds the scene anew for each test; one
 * table-driven test covers shapes, masks, triggers and odd origins, and the others change objects
 * and cast again. Those look at when a change becomes visible: some casts follow the change
 * directly, others come after SyncTransforms or Steps. The layers given in the constructor matter
 * to the masks, and moving an object there shifts the expected numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/platform/physics/PhysicsSupport.h"

using namespace platform;
using physicstest::PhysicsFixture;

namespace {

constexpr float kTurn = 30.0f;  // the plate's turn about y, in degrees

// A scene of static colliders around the origin, most of them at head height (y = 1).
class RaycastTest : public PhysicsFixture {
protected:
    // Along +z from (0, 1, 0) the faces come at z = 2.9 (glass), 4.5 (near wall) and 9.5 (far
    // wall), and the tests count on this order. Glass and the two walls have layers of their own,
    // so a mask can pick one out.
    RaycastTest() {
        Floor();
        StaticBox("near wall", glm::vec3(0, 1, 5), glm::vec3(4, 2, 1), 1);
        StaticBox("far wall", glm::vec3(0, 1, 10), glm::vec3(4, 2, 1), 2);
        Trigger("glass", glm::vec3(0, 1, 3), glm::vec3(4, 2, 0.2f), 18);
        Object("ball", glm::vec3(6, 1, 0), 3).AddComponent<SphereCollider>(1.0f);
        // The height of 4 includes the round ends: centred at y = 2, the pole reaches y = 4, so a
        // ray down from y = 10 travels 6.
        Object("pole", glm::vec3(-6, 2, 0)).AddComponent<CapsuleCollider>(0.5f, 4.0f);
        SceneObject& tilted = StaticBox("tilted", glm::vec3(0, 1, -6), glm::vec3(1, 2, 1));
        // Turned by 45 degrees, the unit-wide box points an edge at the origin, sqrt(0.5) = 0.707
        // in front of its centre.
        tilted.GetTransform().SetEulerAngles(glm::vec3(0, 45, 0));
        // A mirrored piece: its children must collide as plain shapes at the mirrored places.
        SceneObject& mirror = Object("mirror", glm::vec3(0, 0, 20));
        // A negative scale on one axis turns handedness around, which no rotation can reproduce;
        // the children's places and turns have to be mirrored instead.
        mirror.GetTransform().SetLocalScale(glm::vec3(-1, 1, 1));
        SceneObject& block = mirror.CreateChild("mirrored block");
        block.GetTransform().SetLocalPosition(glm::vec3(3, 1, 0));
        // The second argument is the collider's centre. Local x is 3 + 1 = 4, mirrored to -4, so
        // the block spans x -4.5 to -3.5 and a ray from x = 0 meets it after 3.5.
        block.AddComponent<BoxCollider>(glm::vec3(1), glm::vec3(1, 0, 0));
        SceneObject& plate = mirror.CreateChild("mirrored plate");
        plate.GetTransform().SetLocalPosition(glm::vec3(0, 1, 4));
        plate.GetTransform().SetLocalEulerAngles(glm::vec3(0, kTurn, 0));
        plate.AddComponent<BoxCollider>(glm::vec3(4, 1, 0.2f));
    }
};

// One cast and its expected answer. The distance and normal are compared only when hits names an
// object.
struct RayCase {
    const char* name;
    glm::vec3 origin;
    glm::vec3 direction;
    float maxDistance;
    uint32_t mask;
    QueryTriggers triggers;
    const char* hits;  // nullptr: nothing
    float distance;
    glm::vec3 normal;
};

// The scene stays as the constructor left it through the whole table, so the rows don't depend on
// each other.
TEST_F(RaycastTest, TheClosestHitFollowsTheMaskTheTriggerChoiceAndTheOrigin) {
    const float inf = Physics::kInfinity;
    const uint32_t all = LayerMask::kAll;
    const float c = std::cos(glm::radians(kTurn));
    const float s = std::sin(glm::radians(kTurn));
    // The mirrored plate's front face: the plain one turns +30 degrees, the mirrored one -30.
    const glm::vec3 plateNormal(-s, 0, c);
    // The ray runs along -z at x = 1.5 from z = 30, and the plate's centre is at z = 24. Points on
    // the front face satisfy -s * x + c * dz = 0.1, half the thickness, so dz = (0.1 + 0.5 * 1.5)
    // / 0.866 = 0.981 and the distance is about 5.019. Unmirrored, the sign of s would flip and
    // the distance would be about 6.751.
    const float plateDistance = 30.0f - (24.0f + (0.1f + s * 1.5f) / c);
    // A collider that holds the origin is passed over, which is why the ray starting at y = -0.5
    // inside the floor finds nothing, while an origin on the sphere's surface facing inward counts
    // as a hit at 0. The tilted box is met at x = 0.1 and not at 0, where two faces share an edge
    // and the normal would be ambiguous; its face there is 0.707 - 0.1 = 0.607 in front of the
    // centre.
    const RayCase cases[] = {
        {"a trigger is hit by default", {0, 1, 0}, {0, 0, 1}, inf, all, QueryTriggers::Hit, "glass", 2.9f, {0, 0, -1}},
        {"rays can pass through triggers",
         {0, 1, 0},
         {0, 0, 1},
         inf,
         all,
         QueryTriggers::Ignore,
         "near wall",
         4.5f,
         {0, 0, -1}},
        {"the mask passes over the nearer walls",
         {0, 1, 0},
         {0, 0, 1},
         inf,
         LayerMask::Of(2),
         QueryTriggers::Hit,
         "far wall",
         9.5f,
         {0, 0, -1}},
        {"a mask of nothing hits nothing", {0, 1, 0}, {0, 0, 1}, inf, 0, QueryTriggers::Hit, nullptr, 0, {}},
        {"too short", {0, 1, 0}, {0, 0, 1}, 2.85f, all, QueryTriggers::Hit, nullptr, 0, {}},
        {"just long enough", {0, 1, 0}, {0, 0, 1}, 2.95f, all, QueryTriggers::Hit, "glass", 2.9f, {0, 0, -1}},
        {"the direction is normalised", {0, 1, 0}, {0, 0, 7}, inf, all, QueryTriggers::Hit, "glass", 2.9f, {0, 0, -1}},
        {"a zero direction hits nothing", {0, 1, 0}, {0, 0, 0}, inf, all, QueryTriggers::Hit, nullptr, 0, {}},
        {"a negative length hits nothing", {0, 1, 0}, {0, 0, 1}, -1, all, QueryTriggers::Hit, nullptr, 0, {}},
        {"from inside a wall it is passed over",
         {0, 1, 5},
         {0, 0, 1},
         inf,
         all,
         QueryTriggers::Hit,
         "far wall",
         4.5f,
         {0, 0, -1}},
        {"from inside, looking back", {0, 1, 5}, {0, 0, -1}, inf, all, QueryTriggers::Hit, "glass", 1.9f, {0, 0, 1}},
        {"a sphere", {0, 1, 0}, {1, 0, 0}, inf, all, QueryTriggers::Hit, "ball", 5, {-1, 0, 0}},
        {"from a sphere's surface outward", {7, 1, 0}, {1, 0, 0}, inf, all, QueryTriggers::Hit, nullptr, 0, {}},
        {"from a sphere's surface inward", {5, 1, 0}, {1, 0, 0}, inf, all, QueryTriggers::Hit, "ball", 0, {-1, 0, 0}},
        {"a capsule's side", {0, 1, 0}, {-1, 0, 0}, inf, all, QueryTriggers::Hit, "pole", 5.5f, {1, 0, 0}},
        {"a capsule's end", {-6, 10, 0}, {0, -1, 0}, inf, all, QueryTriggers::Hit, "pole", 6, {0, 1, 0}},
        {"the floor from above", {10, 5, 10}, {0, -1, 0}, inf, all, QueryTriggers::Hit, "floor", 5, {0, 1, 0}},
        {"the floor from below is inside it",
         {10, -0.5f, 10},
         {0, -1, 0},
         inf,
         all,
         QueryTriggers::Hit,
         nullptr,
         0,
         {}},
        {"a turned box",
         {0.1f, 1, 0},
         {0, 0, -1},
         inf,
         all,
         QueryTriggers::Hit,
         "tilted",
         6.0f - (std::sqrt(0.5f) - 0.1f),
         glm::normalize(glm::vec3(1, 0, 1))},
        {"a mirrored box", {0, 1, 20}, {-1, 0, 0}, inf, all, QueryTriggers::Hit, "mirrored block", 3.5f, {1, 0, 0}},
        {"nothing where the plain box would be", {0, 1, 20}, {1, 0, 0}, 10, all, QueryTriggers::Hit, nullptr, 0, {}},
        {"a turned plate under a mirror",
         {1.5f, 1, 30},
         {0, 0, -1},
         inf,
         all,
         QueryTriggers::Hit,
         "mirrored plate",
         plateDistance,
         plateNormal},
    };
    // Inside the loop c is the case and hides the cosine of the same name.
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hit = Physics::Raycast(c.origin, c.direction, c.maxDistance, c.mask, c.triggers);
        if (!c.hits) {
            // The streamed text is evaluated only if the expectation fails, that is when there is
            // a hit to dereference.
            EXPECT_FALSE(hit) << "hit " << hit->object->Name();
            continue;
        }
        // Leaves the test on a miss, since the lines below dereference the hit.
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->object->Name(), c.hits);
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
        EXPECT_NEAR(glm::length(hit->normal - c.normal), 0.0f, 1e-4f);
        // The distance is in world units along the unit direction, so the row with direction (0,
        // 0, 7) still expects 2.9. The zero direction can't be normalised, but its row expects no
        // hit and has left the loop body by now.
        EXPECT_NEAR(glm::length(hit->point - (c.origin + glm::normalize(c.direction) * hit->distance)), 0.0f, 1e-5f);
        EXPECT_EQ(hit->layer, hit->object->Layer());
        EXPECT_EQ(hit->collider.Get(), hit->object->GetComponent<Collider>());
        EXPECT_FALSE(hit->rigidbody);
    }
}

TEST_F(RaycastTest, RaycastAllListsEveryColliderNearestFirst) {
    const Ray ray{glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)};
    std::vector<std::string> names;
    // A length of 15 takes in the faces at 2.9, 4.5 and 9.5 and stops short of the mirrored plate
    // near z = 24. The floor's top is at y = 0, below the ray.
    for (const RaycastHit& hit : Physics::RaycastAll(ray, 15)) names.push_back(hit.object->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"glass", "near wall", "far wall"}));
    names.clear();
    // Two filters at once: 8 is too short for the far wall at 9.5, and Ignore drops the glass.
    for (const RaycastHit& hit : Physics::RaycastAll(ray, 8, LayerMask::kAll, QueryTriggers::Ignore)) {
        names.push_back(hit.object->Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"near wall"}));
}

TEST_F(RaycastTest, OnlyCollidersThatTakePartAreHit) {
    const Ray ray{glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)};
    SceneObject& glass = *host.Scenes().FindByName("glass");
    SceneObject& wall = *host.Scenes().FindByName("near wall");
    // Dereferences without a check, so something must stay in the ray's way; the far wall is left
    // alone throughout for this.
    auto first = [&] { return Physics::Raycast(ray, 100)->object->Name(); };

    // From here to the call of Steps no frame runs, so each cast has to see the change made just
    // before it.
    glass.GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(first(), "near wall") << "a disabled collider";
    glass.GetComponent<Collider>()->SetEnabled(true);
    EXPECT_EQ(first(), "glass") << "enabled again";
    glass.SetActive(false);
    EXPECT_EQ(first(), "near wall") << "an inactive object";
    wall.SetLayer(7);
    // The mask is everything but layer 7. The glass is still inactive, so with the near wall
    // masked out the far wall is next.
    EXPECT_EQ(Physics::Raycast(ray, 100, ~LayerMask::Of(7))->object->Name(), "far wall") << "a layer change counts";
    wall.Destroy();
    EXPECT_EQ(first(), "far wall") << "an object waiting for its destruction";
    // Runs frames past the Destroy call; the answer must stay the same. The wall reference isn't
    // used after this.
    Steps(1);
    EXPECT_EQ(first(), "far wall");
    glass.SetActive(true);
    EXPECT_EQ(first(), "glass");
}

TEST_F(RaycastTest, ABodysChildColliderReportsItsOwnObjectLayerAndBody) {
    SceneObject& runner = Object("runner", glm::vec3(0, 5, -20));
    auto& body = runner.AddComponent<Rigidbody>();
    // Without gravity the body stays at its height, so the head stays at y = 6 and the ray goes
    // through its centre. Off centre, the z - 0.5 below wouldn't hold.
    body.SetUseGravity(false);
    SceneObject& head = runner.CreateChild("head");
    head.SetLayer(9);
    head.GetTransform().SetLocalPosition(glm::vec3(0, 1, 0));
    head.AddComponent<SphereCollider>(0.5f);
    body.SetVelocity(glm::vec3(0, 0, 5));
    Steps(10);
    // Read from the transform after the steps, so the expectation doesn't depend on how long a
    // step is.
    const float z = runner.GetTransform().Position().z;
    // Layer 9 belongs to the head alone; the runner with the body is on layer 0. The hit must
    // therefore carry the child's layer and still name the parent's body.
    const auto hit = Physics::Raycast(glm::vec3(0, 6, -30), glm::vec3(0, 0, 1), 100, LayerMask::Of(9));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object.Get(), &head);
    EXPECT_EQ(hit->layer, 9);
    EXPECT_EQ(hit->rigidbody.Get(), &body);
    EXPECT_NEAR(hit->point.z, z - 0.5f, 1e-4f) << "where the body is after its last step";
}

TEST_F(RaycastTest, ResizedAndMovedCollidersAnswerFromTheirNewShape) {
    SceneObject& target = Object("target", glm::vec3(0, 1, -40));
    auto& sphere = target.AddComponent<SphereCollider>(1.0f);
    const Ray ray{glm::vec3(0, 1, -30), glm::vec3(0, 0, -1)};
    // The centre is 10 away, so the radius of 1 leaves 9, and 2.5 further down leaves 7.5.
    EXPECT_NEAR(Physics::Raycast(ray)->distance, 9.0f, 1e-4f);
    sphere.SetRadius(2.5f);
    EXPECT_NEAR(Physics::Raycast(ray)->distance, 7.5f, 1e-4f) << "a resize counts at once";
    // A sphere stays round under uneven scale and takes the largest factor: 2.5 * 2 = 5. At z =
    // -45 that gives 15 - 5 = 10, and at z = -50 it gives 20 - 5 = 15.
    target.GetTransform().SetLocalScale(glm::vec3(1, 2, 1));
    target.GetTransform().SetPosition(glm::vec3(0, 1, -45));
    // Changes made through the transform are handed to the queries here, or by a step as below;
    // the test doesn't cast between the move and either of them.
    Physics::SyncTransforms();
    EXPECT_NEAR(Physics::Raycast(ray)->distance, 10.0f, 1e-4f) << "moved and scaled, once synced";
    target.GetTransform().SetPosition(glm::vec3(0, 1, -50));
    Steps(1);
    EXPECT_NEAR(Physics::Raycast(ray)->distance, 15.0f, 1e-4f) << "or after the next step";
}

// Ray casts walk a copy of the broadphase's trees kept between casts: a collider that has stood long enough to be
// among the standing proxies must still be found where it goes and on the layer it takes, with no step between.
TEST_F(RaycastTest, AColliderThatStoodStillIsFoundWhereItMovesAndOnTheLayerItTakes) {
    constexpr int kFirst = 25;
    constexpr int kSecond = 26;
    SceneObject& target = Object("target", glm::vec3(0, 1, -40), kFirst);
    target.AddComponent<SphereCollider>(1.0f);
    SceneObject& behind = Object("behind", glm::vec3(0, 1, -60), kFirst);
    behind.AddComponent<SphereCollider>(1.0f);
    const Ray ray{glm::vec3(0, 1, -30), glm::vec3(0, 0, -1)};
    const uint32_t both = LayerMask::Of(kFirst) | LayerMask::Of(kSecond);
    // Gives both spheres time to count as standing before they are moved.
    Steps(10);
    ASSERT_TRUE(Physics::Raycast(ray, Physics::kInfinity, both));
    EXPECT_NEAR(Physics::Raycast(ray, Physics::kInfinity, both)->distance, 9.0f, 1e-4f);
    // Both leave the standing tree, so the place of the first in it is given back for good.
    target.GetTransform().SetPosition(glm::vec3(0, 1, -45));
    behind.GetTransform().SetPosition(glm::vec3(0, 1, -65));
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast(ray, Physics::kInfinity, both)) << "moved, with no step since";
    EXPECT_NEAR(Physics::Raycast(ray, Physics::kInfinity, both)->distance, 14.0f, 1e-4f);
    // The ray ends at z = -42, beyond the old place (-39 to -41) and short of the new front at
    // -44, so a hit could come only from a stale entry.
    EXPECT_FALSE(Physics::Raycast(ray, 12.0f, both)) << "nothing left where it stood";
    Steps(10);
    target.SetLayer(kSecond);
    // The target is still the nearer of the two, so the cast reaches the sphere behind it only if
    // the new layer is already in use.
    const auto first = Physics::Raycast(ray, Physics::kInfinity, LayerMask::Of(kFirst));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->object.Get(), &behind) << "off its first layer at once";
    const auto found = Physics::Raycast(ray, Physics::kInfinity, LayerMask::Of(kSecond));
    ASSERT_TRUE(found) << "and on its second";
    EXPECT_EQ(found->object.Get(), &target);
}

// Casts skip what holds none of their layers; they must still see a collider whose object changes layer, and one
// that joins or leaves, at once.
TEST_F(RaycastTest, AMaskSeesTheLayersObjectsHaveNowWhateverTheyHadWhenTheyJoined) {
    constexpr int kSpare = 27;  // no collider of the scene is on it
    const Ray down{glm::vec3(0, 5, 0), glm::vec3(0, -1, 0)};
    // The floor lies under this ray on layer 0, so it is the mask that makes the cast come back
    // empty.
    EXPECT_FALSE(Physics::Raycast(down, Physics::kInfinity, LayerMask::Of(kSpare)));
    SceneObject& pad = StaticBox("pad", glm::vec3(0, 0.5f, 0), glm::vec3(1, 1, 1));
    EXPECT_FALSE(Physics::Raycast(down, Physics::kInfinity, LayerMask::Of(kSpare))) << "the pad is on layer 0";
    // The pad joined on layer 0 and changes afterwards with no step in between, so a record of
    // layers made at joining would miss it.
    pad.SetLayer(kSpare);
    const auto moved = Physics::Raycast(down, Physics::kInfinity, LayerMask::Of(kSpare));
    ASSERT_TRUE(moved) << "the pad moved onto the spare layer";
    EXPECT_EQ(moved->object.Get(), &pad);
    // The same cast again after the pad has stood for some steps, in case standing colliders are
    // kept apart from fresh ones.
    Steps(3);
    EXPECT_TRUE(Physics::Raycast(down, Physics::kInfinity, LayerMask::Of(kSpare))) << "and stays found as it stands";
    pad.SetActive(false);
    EXPECT_FALSE(Physics::Raycast(down, Physics::kInfinity, LayerMask::Of(kSpare))) << "gone with its collider";
}

}  // namespace
