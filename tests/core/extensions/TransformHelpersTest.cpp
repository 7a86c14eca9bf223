/*
 * Exercises the transform and scene-object helpers against a live scene: partial setters, reset
 * and copy, child traversal, vector and angle conversions, random points, proportional resizing
 * and null-tolerant activity and component queries. Every test runs on a fixture that owns a host
 * and a child under a moved, turned and scaled parent, so a helper that mixes up world and local
 * space gives a visibly wrong number. Table-driven tests put the shared object back to a known
 * state before each row, which keeps the rows independent of their order. Deferred destruction
 * only shows after the host has stepped a frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "core/extensions/ActorExtensions.h"
#include "core/extensions/ActorUtils.h"
#include "core/extensions/SkarvelExtensions.h"
#include "core/extensions/TransformUtils.h"
#include "platform/loop/Host.h"
#include "platform/random/Random.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using Orvane::Tools::Extensions::ActorExtensions;
using Orvane::Tools::Extensions::ActorUtils;
using Orvane::Tools::Extensions::RESCALE_MODE;
using Orvane::Tools::Extensions::TransformUtils;
using platform::SceneObject;
using platform::Transform;

namespace {

// Stands in for a component that a setter must leave alone: SetRotation(x, K, 45) changes the y
// angle and keeps x and z.
constexpr float K = TransformUtils::Keep;

// Compares per component with a tolerance of 0.001, because values that pass through a parent's
// rotation and scale pick up float rounding. The label tells which table row failed.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// Counts its enable and disable calls, to see which helpers act on a state that does not change.
class Switches : public platform::Behaviour {
public:
    int enables = 0;
    int disables = 0;

protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

// Members are built in declaration order, so the host exists before the first SceneObject is
// created and is destroyed after the references end. The objects are held by reference, and the
// fixture deletes neither of them.
class TransformHelpersTest : public ::testing::Test {
protected:
    TransformHelpersTest() {
        // A moved, turned and scaled parent, so that world and local values differ.
        parent.GetTransform().SetPosition({10, 20, 30});
        parent.GetTransform().SetEulerAngles({0, 90, 0});
        // With this scale the child's local y of 2 becomes 20 + 2 * 2 = 24 in the world; the turn
        // about y does not affect the height.
        parent.GetTransform().SetLocalScale({2, 2, 2});
        child.GetTransform().SetLocalPosition({1, 2, 3});
        child.GetTransform().SetLocalEulerAngles({10, 20, 30});
        child.GetTransform().SetLocalScale({1, 1, 1});
    }

    platform::Host host;
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& child = parent.CreateChild("Child");
};

}  // namespace

TEST_F(TransformHelpersTest, EachSetterChangesOnlyTheComponentsItIsGiven) {
    // A row pairs the call under test with the getter of the space it works in, so world and local
    // setters can share one loop.
    struct Case {
        const char* what;
        std::function<void(Transform&)> set;
        std::function<glm::vec3(const Transform&)> read;
        glm::vec3 expected;
    };
    Transform& t = child.GetTransform();
    // Both world values are read before the table is built, since the rows copy the components
    // that must survive. They stay valid for the whole loop because the parent does not move.
    const glm::vec3 world = t.Position();
    const glm::vec3 worldAngles = t.EulerAngles();
    const Case cases[] = {
        {"world y only",
         [](Transform& x) { TransformUtils::SetPosition(x, K, 5); },
         [](const Transform& x) { return x.Position(); },
         {world.x, 5, world.z}},
        {"local x and z",
         [](Transform& x) { TransformUtils::SetLocalPosition(x, 7, K, 9); },
         [](const Transform& x) { return x.LocalPosition(); },
         {7, 2, 9}},
        {"world yaw only",
         [](Transform& x) { TransformUtils::SetRotation(x, K, 45); },
         [](const Transform& x) { return x.EulerAngles(); },
         {worldAngles.x, 45, worldAngles.z}},
        {"local roll only",
         [](Transform& x) { TransformUtils::SetLocalRotation(x, K, K, 80); },
         [](const Transform& x) { return x.LocalEulerAngles(); },
         {10, 20, 80}},
        {"scale z only",
         [](Transform& x) { TransformUtils::SetScale(x, K, K, 4); },
         [](const Transform& x) { return x.LocalScale(); },
         {1, 1, 4}},
        {"scale y of (1, 1, 1)",
         [](Transform& x) { TransformUtils::SetScaleY(x, 2); },
         [](const Transform& x) { return x.LocalScale(); },
         {1, 2, 1}},
        {"scale x of the object",
         [this](Transform&) { TransformUtils::SetScaleX(child, 3); },
         [](const Transform& x) { return x.LocalScale(); },
         {3, 1, 1}},
        {"uniform scale",
         [](Transform& x) { TransformUtils::SetAllScale(x, 0.5f); },
         [](const Transform& x) { return x.LocalScale(); },
         {0.5f, 0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        // Each row starts from the fixture's pose again; otherwise the change of one row would
        // leak into the next. The row that sets local x and z, for instance, expects y to be the 2
        // written here.
        t.SetLocalPosition({1, 2, 3});
        t.SetLocalEulerAngles({10, 20, 30});
        t.SetLocalScale({1, 1, 1});
        c.set(t);
        ExpectNear(c.read(t), c.expected, c.what);
    }
}

TEST_F(TransformHelpersTest, ResetAndApplyFromWorkInWorldSpaceButCopyTheLocalScale) {
    SceneObject& other = SceneObject::Create("Other");
    // A scale of 5 differs from both the child's local 1 and its world 2, so the check below can
    // tell a copied local scale from a copied world scale or from no copy at all.
    other.GetTransform().SetLocalScale({5, 5, 5});
    TransformUtils::ApplyFrom(other.GetTransform(), child.GetTransform());
    ExpectNear(other.GetTransform().Position(), child.GetTransform().Position(), "position");
    // A quaternion and its negation describe the same rotation, so the dot product of equal
    // rotations may be 1 or -1. The absolute value accepts both.
    EXPECT_NEAR(std::abs(glm::dot(other.GetTransform().Rotation(), child.GetTransform().Rotation())), 1.0f, 1e-4f);
    ExpectNear(other.GetTransform().LocalScale(), {1, 1, 1}, "the local scale, not the world one (2)");

    TransformUtils::Reset(child.GetTransform());
    // The parent sits at (10, 20, 30), so reaching the world origin requires a local position that
    // is not zero.
    ExpectNear(child.GetTransform().Position(), {0, 0, 0}, "world origin");
    // The glm constructor takes w first, which makes this the identity rotation.
    EXPECT_NEAR(std::abs(glm::dot(child.GetTransform().Rotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-4f);
    ExpectNear(child.GetTransform().LocalScale(), {1, 1, 1}, "scale");
}

TEST_F(TransformHelpersTest, ForAllChildrenVisitsEveryChildOfTheCallOnceWhateverTheActionDoes) {
    SceneObject& list = SceneObject::Create("List");
    for (const char* name : {"A", "B", "C", "D"}) list.CreateChild(name);
    SceneObject& elsewhere = SceneObject::Create("Elsewhere");
    std::vector<std::string> visited;
    // The action disturbs the list in four ways while it is being walked. Moving A away must not
    // make the walk skip B, B remains visitable until its deferred destruction, Late joins too
    // late to be visited, and D is destroyed during C's turn. That leaves A, B, C, each once.
    TransformUtils::ForAllChildren(list, [&](SceneObject& item) {
        visited.push_back(item.Name());
        if (item.Name() == "A") item.SetParent(&elsewhere);               // moves the others up one place
        if (item.Name() == "B") item.Destroy();                           // deferred: still listed
        if (item.Name() == "B") list.CreateChild("Late");                 // not a child at the call
        if (item.Name() == "C") list.FindChild("D")->DestroyImmediate();  // gone before its turn
    });
    EXPECT_EQ(visited, (std::vector<std::string>{"A", "B", "C"}));

    std::vector<std::string> byTransform;
    // The Transform overload hands the action the child's transform, from which the owning object
    // is reached through Object().
    TransformUtils::ForAllChildren(parent.GetTransform(),
                                   [&](Transform& item) { byTransform.push_back(item.Object().Name()); });
    EXPECT_EQ(byTransform, std::vector<std::string>{"Child"});
}

TEST_F(TransformHelpersTest, ConversionsFollowTheEngineConventions) {
    // Angles come back wrapped into one turn: -30 + 360 = 330, 370 - 360 = 10 and -10 + 360 = 350.
    const glm::vec3 angles = TransformUtils::ToVector(TransformUtils::ToQuaternion({-30, 370, -10}));
    ExpectNear(angles, {330, 10, 350}, "each angle in [0, 360)");
    // The angle is in degrees from the positive x axis and ignores the length, so (0, -2) gives
    // -90. The opposite direction (-1, 0) gives 180 rather than -180.
    EXPECT_NEAR(TransformUtils::ToAngle({0, -2}), -90.0f, 1e-4f);
    EXPECT_NEAR(TransformUtils::ToAngle({-1, 0}), 180.0f, 1e-4f);
    EXPECT_EQ(TransformUtils::To3({1, 2}), glm::vec3(1, 2, 0));
    EXPECT_EQ(TransformUtils::To3({1, 2}, 7), glm::vec3(1, 2, 7));
    EXPECT_EQ(TransformUtils::To2({1, 2, 3}), glm::vec2(1, 2));
}

TEST_F(TransformHelpersTest, RandomPointsStayInsideTheBoxAndFollowTheSeed) {
    platform::Random::Seed(7);
    std::vector<glm::vec3> first;
    for (int i = 0; i < 200; ++i) {
        // The argument is the full size of a box centred on the origin: 4 wide means x from -2 to
        // 2, 10 deep means z from -5 to 5. An extent of 0 must give exactly 0.
        const glm::vec3 p = TransformUtils::RandomPointInside({4, 0, 10});
        EXPECT_LE(std::abs(p.x), 2.0f);
        EXPECT_EQ(p.y, 0.0f);
        EXPECT_LE(std::abs(p.z), 5.0f);
        first.push_back(p);
    }
    // The same seed replays the same sequence, so the points match exactly as long as nothing else
    // draws a random number in between.
    platform::Random::Seed(7);
    for (const glm::vec3& p : first) EXPECT_EQ(TransformUtils::RandomPointInside({4, 0, 10}), p);
}

TEST_F(TransformHelpersTest, RescaleKeepsTheProportionOfARectangle) {
    struct Case {
        glm::vec2 size;
        glm::vec2 target;
        RESCALE_MODE fit;
        glm::vec2 expected;
    };
    // FIT applies the smaller of the two ratios and COVER the larger. For 100x400 into 300x300 the
    // ratios are 3 and 0.75, which gives 75x300 or 300x1200.
    const Case cases[] = {
        {{200, 100}, {100, 100}, RESCALE_MODE::FIT, {100, 50}},
        {{200, 100}, {100, 100}, RESCALE_MODE::COVER, {200, 100}},
        {{100, 400}, {300, 300}, RESCALE_MODE::FIT, {75, 300}},
        {{100, 400}, {300, 300}, RESCALE_MODE::COVER, {300, 1200}},
        {{0, 100}, {300, 300}, RESCALE_MODE::FIT, {0, 100}},  // no proportion to keep: unchanged, not NaN
    };
    SceneObject& box = SceneObject::Create("Box");
    auto& rect = platform::RectTransform::Of(box);
    for (const Case& c : cases) {
        // The box is shared by all rows, so its size has to be set again after the previous
        // rescale.
        rect.SetSizeDelta(c.size);
        TransformUtils::Rescale(rect, c.target.x, c.target.y, c.fit);
        EXPECT_EQ(rect.Size(), c.expected) << c.size.x << "x" << c.size.y << " to " << c.target.x << "x" << c.target.y;
    }
}

TEST_F(TransformHelpersTest, ActorHelpersAreNullSafeAndActOnlyOnChanges) {
    auto& switches = child.AddComponent<Switches>();
    ActorExtensions::SetActiveIfNeeded(child, true);
    EXPECT_EQ(switches.disables, 0) << "already active: nothing happens";
    ActorExtensions::SetActiveIfNeeded(child, false);
    // The repeated call finds the object already inactive and must not raise a second OnDisable,
    // hence a count of 1.
    ActorExtensions::SetActiveIfNeeded(child, false);
    EXPECT_EQ(switches.disables, 1);
    ActorExtensions::SetActiveIfNeeded(nullptr, true);

    parent.CreateChild("Second");
    std::vector<std::string> names;
    for (SceneObject* item : ActorExtensions::GetChildren(parent)) names.push_back(item->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Child", "Second"}));
    // The vector is reused for the Transform variant, which must list the same children in the
    // same order.
    names.clear();
    for (Transform* item : SkarvelExtensions::GetChildren(parent.GetTransform()))
        names.push_back(item->Object().Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Child", "Second"}));

    EXPECT_EQ(ActorExtensions::GetRectTransform(parent), nullptr);
    EXPECT_EQ(parent.GetComponent<platform::RectTransform>(), nullptr) << "a lookup adds nothing";
    EXPECT_TRUE(ActorUtils::HasComponent<platform::Behaviour>(&child)) << "base classes count";
    // The cast selects the form that takes a component; it looks on the object the component
    // belongs to.
    EXPECT_TRUE(ActorUtils::HasComponent<Switches>(static_cast<platform::Component*>(&switches)));
    EXPECT_FALSE(ActorUtils::HasComponent<platform::Image>(&child));
    // A bare nullptr would not say which pointer type is meant, so the cast names it. A null
    // object has no components.
    EXPECT_FALSE(ActorUtils::HasComponent<Switches>(static_cast<const SceneObject*>(nullptr)));

    platform::Ref<SceneObject> ref(child);
    EXPECT_FALSE(ActorExtensions::IsDestroyed(ref));
    EXPECT_TRUE(ActorExtensions::isSceneObject(ref));
    child.Destroy();
    // Destroy is deferred, so a frame has to pass before the reference reports the object as gone.
    // The checks that need the child alive therefore come earlier.
    host.StepFrames(1);
    EXPECT_TRUE(ActorExtensions::IsDestroyed(ref));
    EXPECT_FALSE(ActorExtensions::isSceneObject(ref));
    EXPECT_TRUE(ActorExtensions::IsDestroyed(nullptr));
}
