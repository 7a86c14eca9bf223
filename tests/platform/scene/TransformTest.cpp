/*
 * Checks the rotation conventions and how positions, rotations and scales combine along a chain of
 * parents. The helpers compare vectors within a tolerance and rotations by their effect on the
 * axes, and report the values on failure. The first tests cover the angle conversions alone; the
 * later ones build small hierarchies, set local or world values and read back the other kind.
 * World rotation is a product of rotations only, so a mirrored parent changes positions and scale
 * but never the direction an object faces.
 */
#include <gtest/gtest.h>

#include <vector>

#include <utility>

#include <functional>

#include <glm/gtc/epsilon.hpp>

#include "platform/loop/Host.h"
#include "platform/scene/Orientation.h"
#include "platform/scene/SceneObject.h"

using namespace platform;

namespace {

// An absolute limit for each coordinate, wide enough for float rounding at the small numbers used
// here.
constexpr float kTolerance = 1e-4f;

::testing::AssertionResult Near(const glm::vec3& actual, const glm::vec3& expected) {
    // Every coordinate has to be close by itself. Returning an assertion result instead of a bool
    // lets EXPECT_TRUE print both vectors.
    if (glm::all(glm::epsilonEqual(actual, expected, kTolerance))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") instead of ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Two rotations are the same when they turn every axis alike (q and -q included).
::testing::AssertionResult SameRotation(const glm::quat& actual, const glm::quat& expected) {
    // Comparing quaternion components would reject q against -q, although both turn everything
    // alike.
    for (const glm::vec3& axis : {Orientation::kRight, Orientation::kUp, Orientation::kForward}) {
        auto result = Near(actual * axis, expected * axis);
        if (!result) return result;
    }
    return ::testing::AssertionSuccess();
}

TEST(Orientation, FollowsTheLeftHandedYUpConvention) {
    struct Case {
        glm::vec3 euler;
        glm::vec3 axis;
        glm::vec3 turned;
    };
    // Angles are in degrees, in the order pitch, yaw, roll. The last two rows fix the order of
    // application: with pitch 90 and yaw 90, forward goes to -y first and yaw leaves it there,
    // whereas yaw first would have ended at +x. In the same way roll takes right to +y before yaw,
    // which then has no effect on it.
    const Case cases[] = {
        {{0, 90, 0}, Orientation::kForward, {1, 0, 0}},    // yaw right: forward turns to +x
        {{90, 0, 0}, Orientation::kForward, {0, -1, 0}},   // pitch down: forward turns to -y
        {{0, 0, 90}, Orientation::kRight, {0, 1, 0}},      // roll: right turns to +y
        {{90, 90, 0}, Orientation::kForward, {0, -1, 0}},  // yaw is applied last
        {{0, 90, 90}, Orientation::kRight, {0, 1, 0}},     // roll is applied first
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Orientation::FromEuler(c.euler) * c.axis, c.turned))
            << c.euler.x << "," << c.euler.y << "," << c.euler.z;
    }
}

TEST(Orientation, EulerAnglesReadBackInZeroTo360) {
    // Covers negative angles, a yaw of two full turns, and pitches at and next to 90 degrees,
    // where yaw and roll turn about the same axis and can no longer be told apart.
    const glm::vec3 cases[] = {{0, 0, 0},      {10, 20, 30}, {-10, -20, -30}, {350, 185, 91},
                               {89.9f, 45, 0}, {90, 30, 0},  {-90, 0, 0},     {0, 720, 0}};
    for (const glm::vec3& euler : cases) {
        const glm::quat rotation = Orientation::FromEuler(euler);
        const glm::vec3 read = Orientation::ToEuler(rotation);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(read[i], 0.0f);
            // The upper end is excluded, so a full turn must read as 0 and not as 360.
            EXPECT_LT(read[i], 360.0f);
        }
        // The angles read back may differ from those put in and still describe the same turn, so
        // the rotations are compared and not the numbers.
        EXPECT_TRUE(SameRotation(Orientation::FromEuler(read), rotation))
            << euler.x << "," << euler.y << "," << euler.z;
    }
    // Away from the steep pitches the numbers themselves come back, wrapped into range: -10 gives
    // 350, 370 gives 10 and -30 gives 330.
    EXPECT_TRUE(Near(Orientation::ToEuler(Orientation::FromEuler({-10, 370, -30})), {350, 10, 330}));
}

TEST(Orientation, LookRotationPointsForwardAndKeepsUp) {
    // The direction need not have unit length; this one is about 1.41 long.
    const glm::quat look = Orientation::LookRotation({1, 0, 1});
    EXPECT_TRUE(Near(look * Orientation::kForward, glm::normalize(glm::vec3(1, 0, 1))));
    EXPECT_TRUE(Near(look * Orientation::kUp, {0, 1, 0}));
    // Straight up is parallel to the up axis, which then cannot settle the roll. Only forward is
    // checked for that reason.
    EXPECT_TRUE(Near(Orientation::LookRotation({0, 1, 0}) * Orientation::kForward, {0, 1, 0}));
}

class TransformTest : public ::testing::Test {
protected:
    // No test names it, but it owns the scene in which the objects are created.
    Host host;
};

TEST_F(TransformTest, WorldValuesComposeDownTheHierarchy) {
    struct Case {
        const char* what;
        glm::vec3 parentPosition, parentEuler, parentScale;
        glm::vec3 childPosition, childEuler, childScale;
        glm::vec3 worldPosition, worldForward, lossyScale;
    };
    // The child's offset is scaled by the parent, then turned, then moved. In "rotation then scale
    // then offset" {0, 0, 1} becomes {0, 0, 2}, the yaw of 90 makes it {2, 0, 0}, and the parent's
    // position gives {2, 1, 0}; the two yaws add up to 180, so forward is -z. In the last row the
    // child's yaw lays its x axis along the parent's z, so the parent's mirrored z shows up as -1
    // on the child's x.
    const Case cases[] = {
        {"translation only",
         {1, 2, 3},
         {0, 0, 0},
         {1, 1, 1},
         {1, 0, 0},
         {0, 0, 0},
         {1, 1, 1},
         {2, 2, 3},
         {0, 0, 1},
         {1, 1, 1}},
        {"parent yaw turns the child's offset",
         {0, 0, 0},
         {0, 90, 0},
         {1, 1, 1},
         {0, 0, 2},
         {0, 0, 0},
         {1, 1, 1},
         {2, 0, 0},
         {1, 0, 0},
         {1, 1, 1}},
        {"parent scale stretches the offset",
         {0, 0, 0},
         {0, 0, 0},
         {2, 3, 4},
         {1, 1, 1},
         {0, 0, 0},
         {1, 1, 1},
         {2, 3, 4},
         {0, 0, 1},
         {2, 3, 4}},
        {"negative parent scale mirrors the offset",
         {5, 0, 0},
         {0, 0, 0},
         {-1, 1, 1},
         {2, 0, 0},
         {0, 0, 0},
         {1, 1, 1},
         {3, 0, 0},
         {0, 0, 1},
         {-1, 1, 1}},
        {"scales multiply, signs too",
         {0, 0, 0},
         {0, 0, 0},
         {-2, 1, 1},
         {0, 0, 0},
         {0, 0, 0},
         {-1, 2, 1},
         {0, 0, 0},
         {0, 0, 1},
         {2, 2, 1}},
        {"rotation then scale then offset",
         {0, 1, 0},
         {0, 90, 0},
         {2, 2, 2},
         {0, 0, 1},
         {0, 90, 0},
         {1, 1, 1},
         {2, 1, 0},
         {0, 0, -1},
         {2, 2, 2}},
        {"a mirrored parent does not flip the world rotation",
         {0, 0, 0},
         {0, 0, 0},
         {1, 1, -1},
         {0, 0, 1},
         {0, 90, 0},
         {1, 1, 1},
         {0, 0, -1},
         {1, 0, 0},
         {-1, 1, 1}},
    };
    for (const Case& c : cases) {
        SceneObject& parent = SceneObject::Create("parent");
        SceneObject& child = parent.CreateChild("child");
        parent.GetTransform().SetLocalPosition(c.parentPosition);
        parent.GetTransform().SetLocalEulerAngles(c.parentEuler);
        parent.GetTransform().SetLocalScale(c.parentScale);
        child.GetTransform().SetLocalPosition(c.childPosition);
        child.GetTransform().SetLocalEulerAngles(c.childEuler);
        child.GetTransform().SetLocalScale(c.childScale);
        const Transform& t = child.GetTransform();
        EXPECT_TRUE(Near(t.Position(), c.worldPosition)) << c.what;
        EXPECT_TRUE(Near(t.Forward(), c.worldForward)) << c.what;
        EXPECT_TRUE(Near(t.LossyScale(), c.lossyScale)) << c.what;
        // The child's own origin must land on its world position, which ties the matrix to the
        // separately read value.
        EXPECT_TRUE(Near(t.TransformPoint({0, 0, 0}), c.worldPosition)) << c.what;
        EXPECT_TRUE(Near(t.InverseTransformPoint(t.TransformPoint({1, 2, 3})), {1, 2, 3})) << c.what;
        // Removes parent and child at once. A plain Destroy waits for the end of a frame, and none
        // is run here.
        parent.DestroyImmediate();
    }
}

// World values are kept between reads; every change anywhere up the chain, and a new parent, must show in the next
// read exactly as a fresh product of the local matrices gives it.
TEST_F(TransformTest, WorldValuesFollowEveryChangeUpTheChainExactly) {
    SceneObject& root = SceneObject::Create("root");
    SceneObject& middle = root.CreateChild("middle");
    SceneObject& leaf = middle.CreateChild("leaf");
    SceneObject& other = SceneObject::Create("other");
    other.GetTransform().SetLocalPosition({-4, 0, 9});
    leaf.GetTransform().SetLocalPosition({0, 1, 2});
    // Works the world matrix out anew from local matrices alone, as the reference for the stored
    // one.
    auto fresh = [&](const SceneObject& object) {
        glm::mat4 world(1.0f);
        std::vector<const SceneObject*> chain;
        // Collects the links from the object up to its root; the loop below reads them backwards
        // so that the root is multiplied first.
        for (const SceneObject* link = &object; link; link = link->Parent()) chain.push_back(link);
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            // The order of the products matters beyond the algebra: float multiplication is not
            // associative, and the results are compared for exact equality.
            world = it == chain.rbegin() ? (*it)->GetTransform().LocalMatrix()
                                         : world * (*it)->GetTransform().LocalMatrix();
        }
        return world;
    };
    // The changes add up, each acting on the state left by the previous one. The move to the other
    // parent passes false and so keeps the leaf's local {0, 1, 2}: under the parent at {-4, 0, 9}
    // it stands at {-4, 1, 11}, and once that parent has moved by one on each axis, at {-3, 2,
    // 12}.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing yet", [] {}},
        {"the root moves",
         [&] {
             root.GetTransform().SetLocalPosition({3, 0, 1});
         }},
        {"the middle turns",
         [&] {
             middle.GetTransform().SetLocalEulerAngles({0, 90, 0});
         }},
        {"the middle grows",
         [&] {
             // The negative z mirrors the leaf's position but must not enter its world rotation,
             // which the last check in the loop compares with a product of rotations.
             middle.GetTransform().SetLocalScale({2, 2, -1});
         }},
        {"the root is placed in the world",
         [&] {
             root.GetTransform().SetPosition({0, 5, 0});
         }},
        {"the root turns in the world",
         [&] {
             root.GetTransform().SetEulerAngles({10, 0, 30});
         }},
        {"the leaf moves to another parent", [&] { leaf.SetParent(&other, false); }},
        {"its new parent moves",
         [&] {
             other.GetTransform().Translate({1, 1, 1});
         }},
        {"the leaf comes back keeping its place", [&] { leaf.SetParent(&middle); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        (void)leaf.GetTransform().Position();  // a read before the change, so a stale value would be kept
        change();
        // Exact equality and no tolerance: a stored matrix has to be the very product a new
        // calculation gives.
        EXPECT_EQ(leaf.GetTransform().LocalToWorldMatrix(), fresh(leaf));
        // The fourth column of the matrix holds the translation.
        EXPECT_EQ(leaf.GetTransform().Position(), glm::vec3(fresh(leaf)[3]));
        EXPECT_TRUE(SameRotation(leaf.GetTransform().Rotation(),
                                 leaf.Parent()->GetTransform().Rotation() * leaf.GetTransform().LocalRotation()));
    }
}

TEST_F(TransformTest, WorldSettersSolveForTheLocalValues) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.GetTransform().SetPosition({1, 0, 0});
    parent.GetTransform().SetEulerAngles({0, 90, 0});
    // Turned, scaled and mirrored on x, so a world setter that skipped any of the three would miss
    // its target.
    parent.GetTransform().SetLocalScale({-2, 2, 2});
    SceneObject& child = parent.CreateChild("child");
    Transform& t = child.GetTransform();

    // The parent's effect has to be undone in reverse. The offset from the parent is {2, 4, 5},
    // taking back the yaw of 90 gives {-5, 4, 2}, and dividing by the scale gives the local
    // position {2.5, 2, 1}.
    t.SetPosition({3, 4, 5});
    EXPECT_TRUE(Near(t.Position(), {3, 4, 5}));
    t.SetEulerAngles({10, 20, 30});
    EXPECT_TRUE(SameRotation(t.Rotation(), Orientation::FromEuler({10, 20, 30})));
    EXPECT_TRUE(SameRotation(parent.GetTransform().Rotation() * t.LocalRotation(), t.Rotation()));
    // The step is measured in world units: z goes from 5 to 6, although the parent's scale is 2.
    t.Translate({0, 0, 1}, Space::World);
    EXPECT_TRUE(Near(t.Position(), {3, 4, 6}));
    // The quaternion constructor takes w first, so this is the identity, set as a world rotation
    // despite the turned parent.
    t.SetRotation(glm::quat(1, 0, 0, 0));
    t.Translate({0, 0, 1});  // along its own forward, which is world forward now
    EXPECT_TRUE(Near(t.Position(), {3, 4, 7}));
    // From {3, 4, 7} the target lies straight towards -z.
    t.LookAt({3, 4, 0});
    EXPECT_TRUE(Near(t.Forward(), {0, 0, -1}));
    // A yaw of 90 takes +z to +x, and therefore -z to -x.
    t.Rotate({0, 90, 0}, Space::World);
    EXPECT_TRUE(Near(t.Forward(), {-1, 0, 0}));
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseWhenAsked) {
    // Position and world rotation always come back exactly. The whole world matrix does too unless the new parent's
    // scale, seen from the object's turned axes, would need skew (non-uniform or one-axis mirror with a relative
    // turn), which a position, rotation and scale cannot express.
    struct Case {
        const char* what;
        glm::vec3 position, euler, scale;
        glm::vec3 objectEuler;
        bool exactMatrix;
    };
    // In "non-uniform, axes aligned" both have a yaw of 90, so no turn remains between them and
    // the scale divides axis by axis: {1, 2, 1} under {2, 0.5, 3} becomes {0.5, 4, 0.333}. A scale
    // that is equal on all axes, or -1 on all of them, looks the same from every direction and so
    // allows any turn.
    const Case cases[] = {
        {"plain", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 60, 0}, true},
        {"moved and turned", {4, -1, 2}, {0, 45, 0}, {1, 1, 1}, {0, 60, 0}, true},
        {"uniformly scaled and turned", {0, 2, 0}, {10, 20, 30}, {2, 2, 2}, {0, 60, 0}, true},
        {"non-uniform, axes aligned", {0, 2, 0}, {0, 90, 0}, {2, 0.5f, 3}, {0, 90, 0}, true},
        {"mirrored through a point", {1, 1, 1}, {0, 30, 0}, {-1, -1, -1}, {0, 60, 0}, true},
        {"mirrored on one axis, axes aligned", {1, 0, 0}, {0, 0, 0}, {-1, 1, 1}, {0, 0, 0}, true},
        {"mirrored on one axis, turned", {1, 1, 1}, {0, 30, 0}, {-1, 1, 1}, {0, 60, 0}, false},
        {"non-uniform, turned", {0, 0, 0}, {0, 0, 0}, {-2, -2, 1}, {0, 60, 0}, false},
    };
    for (const Case& c : cases) {
        SceneObject& parent = SceneObject::Create("parent");
        parent.GetTransform().SetLocalPosition(c.position);
        parent.GetTransform().SetLocalEulerAngles(c.euler);
        parent.GetTransform().SetLocalScale(c.scale);
        SceneObject& object = SceneObject::Create("object");
        object.GetTransform().SetPosition({2, 3, 4});
        object.GetTransform().SetEulerAngles(c.objectEuler);
        object.GetTransform().SetLocalScale({1, 2, 1});
        // Both are read while the object is still a root, as the pose that has to survive the new
        // parent.
        const glm::quat rotation = object.GetTransform().Rotation();
        const glm::mat4 before = object.GetTransform().LocalToWorldMatrix();

        object.SetParent(&parent);
        EXPECT_TRUE(Near(object.GetTransform().Position(), {2, 3, 4})) << c.what;
        EXPECT_TRUE(SameRotation(object.GetTransform().Rotation(), rotation)) << c.what;
        if (c.exactMatrix) {
            const glm::mat4 after = object.GetTransform().LocalToWorldMatrix();
            // The first three columns carry rotation and scale together. The translation has been
            // checked above as the position.
            for (int column = 0; column < 3; ++column) {
                EXPECT_TRUE(Near(glm::vec3(after[column]), glm::vec3(before[column])))
                    << c.what << ", column " << column;
            }
            // Going back to the top level must undo the scale division as well, so the local
            // values equal the ones set at the start.
            object.SetParent(nullptr);
            EXPECT_TRUE(Near(object.GetTransform().LocalPosition(), {2, 3, 4})) << c.what;
            EXPECT_TRUE(Near(object.GetTransform().LocalScale(), {1, 2, 1})) << c.what;
        } else {
            // Position and rotation survive here too, but the scale may not, so its value is not
            // checked.
            object.SetParent(nullptr);
        }

        // Without keepWorld the local values stay and the world pose follows the parent.
        const glm::vec3 local = object.GetTransform().LocalPosition();
        // The object is a root at this point, so its local position was its world position. The
        // same numbers now count from the parent, and the world position becomes their image under
        // the parent's transform.
        object.SetParent(&parent, false);
        EXPECT_TRUE(Near(object.GetTransform().LocalPosition(), local)) << c.what;
        EXPECT_TRUE(Near(object.GetTransform().Position(), parent.GetTransform().TransformPoint(local))) << c.what;
        // The object is a child of this parent again, so both go together and the next case starts
        // with neither.
        parent.DestroyImmediate();
    }
}

}  // namespace
