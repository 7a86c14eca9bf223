/*
 * Checks the object tree and the lookups that run over it: parenting and sibling order, active
 * state inherited from ancestors, and searches by path, name, tag and component type. The small
 * classes at the top give the component searches a base class, an interface and a plain component
 * to tell apart. Each test builds a tree in the host's active scene and queries it directly,
 * without stepping a frame, so all results here are immediate. Many lookups are made twice, with
 * and without inactive objects, to show that the flag alone changes the answer.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/loop/Host.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneManager.h"

using namespace platform;

namespace {

// Deliberately not a component, so finding it shows that a lookup can match any type the
// component's class derives from.
class Steering {
public:
    virtual ~Steering() = default;
    virtual int Lane() const = 0;
};

// Adds nothing to its base. It serves both as a component of its own and as a base class to search
// for.
class Runner : public Behaviour {};

// Answers to lookups for Bot, Runner, Behaviour, Component and Steering.
class Bot : public Runner, public Steering {
public:
    int Lane() const override { return 2; }
};

// Derives from Component directly, so a search for Behaviour must pass it over.
class Marker : public Component {
public:
    // The default lets the last test write Marker() without arguments.
    explicit Marker(int value = 0) : value(value) {}
    int value;
};

class SceneObjectTest : public ::testing::Test {
protected:
    Host host;
    SceneManager& scenes = host.Scenes();
};

TEST_F(SceneObjectTest, KeepsItsHierarchyInOrder) {
    SceneObject& root = SceneObject::Create("root");
    SceneObject& a = root.CreateChild("a");
    SceneObject& b = root.CreateChild("b");
    SceneObject& c = root.CreateChild("c");
    EXPECT_EQ(root.ChildCount(), 3u);
    EXPECT_EQ(c.SiblingIndex(), 2u);
    EXPECT_EQ(&c.Root(), &root);
    EXPECT_TRUE(c.IsDescendantOf(root));
    // An object does not count as its own descendant.
    EXPECT_FALSE(root.IsDescendantOf(root));

    // The others shift to make room: a, b, c becomes c, a, b.
    c.SetSiblingIndex(0);
    EXPECT_EQ(&root.Child(0), &c);
    EXPECT_EQ(&root.Child(1), &a);
    // An index past the end is clamped to the last place, which gives a, b, c again.
    c.SetSiblingIndex(99);
    EXPECT_EQ(&root.Child(2), &c);

    b.SetParent(&a);
    EXPECT_EQ(b.Parent(), &a);
    EXPECT_EQ(root.ChildCount(), 2u);
    // b is now under a, and a under root, so this would close a loop. Both a descendant and the
    // object itself are refused as parent.
    EXPECT_THROW(root.SetParent(&b), std::invalid_argument);
    EXPECT_THROW(a.SetParent(&a), std::invalid_argument);
    // Without a parent the object becomes a root of the active scene, placed after the existing
    // roots.
    b.SetParent(nullptr);
    EXPECT_EQ(b.Parent(), nullptr);
    EXPECT_EQ(&b.OwningScene(), &scenes.ActiveScene());
    EXPECT_EQ(scenes.ActiveScene().RootObjects().back(), &b);
}

TEST_F(SceneObjectTest, NameTagLayerAndIds) {
    SceneObject& first = SceneObject::Create("first");
    SceneObject& second = SceneObject::Create("second");
    EXPECT_LT(first.Id(), second.Id());
    EXPECT_TRUE(first.CompareTag("Untagged"));
    first.SetTag("Player");
    EXPECT_TRUE(first.CompareTag("Player"));
    first.SetLayer(31);
    EXPECT_EQ(first.Layer(), 31);
    // Layers run from 0 to 31. A refused value throws and leaves the old layer in place, as the
    // last check shows.
    EXPECT_THROW(first.SetLayer(32), std::out_of_range);
    EXPECT_THROW(first.SetLayer(-1), std::out_of_range);
    EXPECT_EQ(first.Layer(), 31);
}

TEST_F(SceneObjectTest, ActiveInHierarchyFollowsEveryAncestor) {
    SceneObject& root = SceneObject::Create("root");
    SceneObject& middle = root.CreateChild("middle");
    SceneObject& leaf = middle.CreateChild("leaf");
    root.SetActive(false);
    EXPECT_TRUE(leaf.IsActiveSelf());
    EXPECT_FALSE(leaf.IsActiveInHierarchy());
    // With its own flag off, the middle keeps the leaf inactive even after the root is switched
    // back on. The leaf's own flag stays true all along.
    middle.SetActive(false);
    root.SetActive(true);
    EXPECT_FALSE(leaf.IsActiveInHierarchy());
    middle.SetActive(true);
    EXPECT_TRUE(leaf.IsActiveInHierarchy());
    SceneObject& late = leaf.CreateChild("late");
    EXPECT_TRUE(late.IsActiveInHierarchy());
}

TEST_F(SceneObjectTest, FindChildWalksAPathAndSkipsInactiveStepsUnlessAsked) {
    SceneObject& root = SceneObject::Create("root");
    SceneObject& arm = root.CreateChild("arm");
    SceneObject& hand = arm.CreateChild("hand");
    SceneObject& finger = hand.CreateChild("finger");
    // A second child of the same name, which stays out of reach as long as the first "arm" is
    // active.
    SceneObject& twin = root.CreateChild("arm");
    hand.SetActive(false);
    struct Case {
        const char* path;
        bool includeInactive;
        SceneObject* expected;
    };
    // Every step of the path has to be active unless inactive ones are asked for:
    // "arm/hand/finger" fails at the hand, although the finger's own flag is on. Doubled and
    // trailing slashes are ignored, so "arm//hand/" means "arm/hand".
    const Case cases[] = {
        {"arm", false, &arm},
        {"arm/hand", false, nullptr},
        {"arm/hand", true, &hand},
        {"arm/hand/finger", true, &finger},
        {"arm/hand/finger", false, nullptr},
        {"arm//hand/", true, &hand},
        {"leg", true, nullptr},
        {"", true, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(root.FindChild(c.path, c.includeInactive), c.expected) << c.path << " " << c.includeInactive;
    }
    arm.SetActive(false);
    EXPECT_EQ(root.FindChild("arm"), &twin) << "the first active one of that name";
}

TEST_F(SceneObjectTest, ComponentLookupsMatchBaseClassesAndInterfaces) {
    SceneObject& root = SceneObject::Create("root");
    auto& marker = root.AddComponent<Marker>(7);
    auto& runner = root.AddComponent<Runner>();
    auto& bot = root.AddComponent<Bot>();
    EXPECT_EQ(&marker.Object(), &root);
    // Lookups remember which types are not what they look for: the second pass answers from that memory.
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(root.GetComponent<Marker>()->value, 7);
        EXPECT_EQ(root.GetComponent<Runner>(), &runner);
        // The marker was added first but is no Behaviour, so the first match in order of adding is
        // the runner.
        EXPECT_EQ(root.GetComponent<Behaviour>(), &runner);
        EXPECT_EQ(root.GetComponent<Bot>(), &bot);
        // The interface is a second base of Bot and may lie at another address than the Bot
        // itself. The lookup has to return the adjusted pointer, as the cast does.
        EXPECT_EQ(root.GetComponent<Steering>(), static_cast<Steering*>(&bot));
        EXPECT_EQ(root.GetComponents<Runner>(), (std::vector<Runner*>{&runner, &bot}));
        EXPECT_EQ(root.GetComponents<Steering>(), (std::vector<Steering*>{&bot}));
        EXPECT_EQ(root.GetComponents<Component>().size(), 3u);
        // Asking a component searches all components of its object.
        EXPECT_EQ(bot.GetComponent<Marker>(), &marker);
    }
    EXPECT_EQ(root.ComponentCount(), 3u);
}

TEST_F(SceneObjectTest, ChildAndParentLookupsHonourInactiveObjects) {
    SceneObject& root = SceneObject::Create("root");
    SceneObject& a = root.CreateChild("a");
    SceneObject& a1 = a.CreateChild("a1");
    SceneObject& b = root.CreateChild("b");
    auto& inA1 = a1.AddComponent<Bot>();
    auto& inB = b.AddComponent<Bot>();
    auto& onRoot = root.AddComponent<Marker>();
    // This makes a1 inactive too, though its own flag stays on.
    a.SetActive(false);

    EXPECT_EQ(root.GetComponentInChildren<Bot>(), &inB);
    // The search goes down one branch before the next, so a1 under a is met before b.
    EXPECT_EQ(root.GetComponentInChildren<Bot>(true), &inA1);
    EXPECT_EQ(root.GetComponentsInChildren<Bot>(), (std::vector<Bot*>{&inB}));
    EXPECT_EQ(root.GetComponentsInChildren<Bot>(true), (std::vector<Bot*>{&inA1, &inB}));
    // The starting object is held to the same rule, and it is inactive itself.
    EXPECT_EQ(a.GetComponentInChildren<Bot>(), nullptr);
    EXPECT_EQ(a1.GetComponentInParent<Marker>(), &onRoot) << "inactive steps are passed over, the active root is not";
    EXPECT_EQ(inA1.GetComponentInParent<Bot>(), nullptr);
    EXPECT_EQ(inB.GetComponentInParent<Marker>(), &onRoot);
    EXPECT_EQ(a1.GetComponentInParent<Marker>(true), &onRoot);
    // The search upwards begins at the component's own object, so the bot finds itself once
    // inactive objects count. Without the flag, in the check further up, its own object is skipped
    // and the root has no Bot.
    EXPECT_EQ(inA1.GetComponentInParent<Bot>(true), &inA1);
}

TEST_F(SceneObjectTest, TheSceneManagerFindsAcrossScenesIncludingInactiveWhenAsked) {
    scenes.AddToBuild(0, "extra", [](Scene& scene) {
        SceneObject& ui = scene.CreateObject("Canvas");
        SceneObject& menu = ui.CreateChild("Menu");
        menu.CreateChild("Play").SetTag("Button");
        // Hides Menu and with it Play. The marker with value 2 and the "Button" tag can then be
        // found only by searches that include inactive objects.
        menu.SetActive(false);
        menu.AddComponent<Marker>(2);
    });
    SceneObject& player = SceneObject::Create("Player");
    player.SetTag("Player");
    player.AddComponent<Marker>(1);
    SceneObject& kept = SceneObject::Create("Kept");
    kept.AddComponent<Bot>();
    scenes.MakePersistent(kept);
    // Additive, so the player made above stays loaded and the searches have several scenes to
    // cover.
    scenes.LoadScene(0, LoadMode::Additive);

    EXPECT_EQ(scenes.FindObjectOfType<Marker>()->value, 1);
    EXPECT_EQ(scenes.FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(scenes.FindObjectsOfType<Marker>(true).size(), 2u);
    EXPECT_NE(scenes.FindObjectOfType<Steering>(), nullptr) << "the persistent scene is searched too";
    EXPECT_EQ(scenes.FindByName("Player"), &player);
    EXPECT_EQ(scenes.FindByName("Play"), nullptr);
    ASSERT_NE(scenes.FindByName("Play", true), nullptr);
    EXPECT_EQ(scenes.FindByPath("/Canvas/Menu/Play"), nullptr);
    EXPECT_EQ(scenes.FindByPath("Canvas/Menu/Play", true), scenes.FindByName("Play", true));
    EXPECT_EQ(scenes.FindByPath("Menu/Play", true), nullptr) << "paths start at a root";
    // Roots of the persistent scene can start a path as well.
    EXPECT_EQ(scenes.FindByPath("Kept"), &kept);
    EXPECT_EQ(scenes.FindWithTag("Player"), &player);
    EXPECT_EQ(scenes.FindWithTag("Button"), nullptr) << "tag lookups see active objects only";
    EXPECT_EQ(scenes.FindAllWithTag("Player"), (std::vector<SceneObject*>{&player}));
}

TEST_F(SceneObjectTest, ComponentsAreMadeOnlyThroughAddComponent) {
    // Constructing a component directly throws, even for a class whose own constructor does
    // nothing special.
    EXPECT_THROW(Marker(), std::logic_error);
}

}  // namespace
