/*
 * Instantiates object templates from JSON files and checks the resulting objects, their references
 * and the callbacks they receive. An instance is built in full first: nested templates are placed,
 * fields are set and references resolved, and only then do its components get OnCreate. That order
 * is why a template that fails halfway can be dropped with no callback having run. Templates can
 * be placed inside others or be the base of another template file, whose overrides then change
 * fields of the components already there.
 */
#include <gtest/gtest.h>

#include "platform/content/Templates.h"
#include "platform/scene/SceneManager.h"
#include "tests/platform/content/ContentTestSupport.h"

using namespace platform;
using contenttest::Calls;
using contenttest::ContentTest;
using contenttest::Mover;

namespace {

class TemplatesTest : public ContentTest {
protected:
    TemplatesTest() {
        // Piece contains the coin template under the name Gate, and its own target reaches that
        // nested root through the path "Exit/Gate".
        Write("templates/track/piece.json", R"({
          "name": "Piece",
          "components": [ { "type": "Mover", "fields": { "speed": 3, "target": "Exit/Gate", "spawn": "track/coin" } } ],
          "children": [
            { "name": "Exit", "position": [0, 0, 10],
              "children": [ { "template": "track/coin", "name": "Gate" } ] } ] })");
        Write("templates/track/coin.json", R"({
          "name": "Coin", "components": [ { "type": "Mover", "fields": { "speed": 1, "target": "." } } ] })");
    }
};

TEST_F(TemplatesTest, EachInstanceIsItsOwnAndIsCreatedAfterItsFields) {
    SceneObject& track = SceneObject::Create("Track");
    SceneObject& first = library.Instantiate("track/piece", &track);
    SceneObject& second = library.Instantiate("track/piece", &track);
    ASSERT_EQ(track.ChildCount(), 2u);
    EXPECT_EQ(&track.Child(0), &first);
    EXPECT_EQ(&track.Child(1), &second);

    // Both instances are checked alike: a reference that leaked from one into the other would fail
    // for one of them.
    for (SceneObject* piece : {&first, &second}) {
        SceneObject* gate = piece->FindChild("Exit/Gate");
        ASSERT_NE(gate, nullptr);
        EXPECT_EQ(piece->GetComponent<Mover>()->target.Get(), gate);
        // The spawn field keeps a template's name and creates no object by itself.
        EXPECT_EQ(piece->GetComponent<Mover>()->spawn.name, "track/coin");
        EXPECT_EQ(gate->GetComponent<Mover>()->target.Get(), gate);  // "." of the inner template
        // Gate has no position of its own, so its world position is that of Exit, its parent.
        EXPECT_EQ(gate->GetTransform().Position(), glm::vec3(0, 0, 10));
    }
    // Within one instance: by (execution order, creation order), each after its fields were set.
    EXPECT_EQ(Calls(), (std::vector<std::string>{
                           "Track/Piece.OnCreate speed=3 target=Track/Piece/Exit/Gate buddy=-",
                           "Track/Piece.OnEnable",
                           "Track/Piece/Exit/Gate.OnCreate speed=1 target=Track/Piece/Exit/Gate buddy=-",
                           "Track/Piece/Exit/Gate.OnEnable",
                           "Track/Piece.OnCreate speed=3 target=Track/Piece/Exit/Gate buddy=-",
                           "Track/Piece.OnEnable",
                           "Track/Piece/Exit/Gate.OnCreate speed=1 target=Track/Piece/Exit/Gate buddy=-",
                           "Track/Piece/Exit/Gate.OnEnable",
                       }));
}

TEST_F(TemplatesTest, AFileIsParsedOnceAndWithoutAParentTheInstanceIsARoot) {
    SceneObject& root = library.Instantiate("track/coin");
    EXPECT_EQ(root.Parent(), nullptr);
    // Without a parent the instance goes into the active scene.
    EXPECT_EQ(&root.OwningScene(), &host.Scenes().ActiveScene());
    // The file changes after its first use; the name stays "Coin" because the library goes on
    // using what it parsed before.
    Write("templates/track/coin.json", R"({"name": "Changed"})");
    EXPECT_EQ(library.Instantiate("track/coin").Name(), "Coin");
}

TEST_F(TemplatesTest, TheSharedLibraryAndTemplateRefsInstantiate) {
    // A second library on the same folder, apart from the fixture's own, which the static
    // Templates calls and template references use.
    auto shared = std::make_shared<ContentLibrary>(ContentFolder(folder.Path()));
    ContentLibrary::SetShared(shared);
    SceneObject& piece = Templates::Instantiate("track/piece");
    // The spawn field was filled with "track/coin" by the piece template, so this creates a coin
    // below the piece.
    SceneObject& coin = piece.GetComponent<Mover>()->spawn.Instantiate(&piece);
    EXPECT_EQ(coin.Parent(), &piece);
    EXPECT_EQ(coin.Name(), "Coin");
    EXPECT_TRUE(Templates::Exists("track/coin"));
    EXPECT_FALSE(Templates::Exists("track/none"));
    // A path that leads out of the templates folder counts as not existing here, instead of
    // throwing.
    EXPECT_FALSE(Templates::Exists("../escape"));
    // A reference without a name is a mistake of the caller, hence logic_error and not an error
    // about content.
    EXPECT_THROW(TemplateRef().Instantiate(), std::logic_error);
    // Reset so that the next test does not start with this folder's library.
    ContentLibrary::SetShared(nullptr);
}

TEST_F(TemplatesTest, AFailedInstanceLeavesNothingAndCreatesNothing) {
    // The coin comes before Late, so a sound part of the instance is already described when the
    // reference to "Nowhere" fails.
    Write("templates/broken.json", R"({
      "name": "Broken", "components": [ { "type": "Mover" } ],
      "children": [ { "template": "track/coin" }, { "name": "Late", "components": [ { "type": "Mover", "fields": { "target": "Nowhere" } } ] } ] })");
    SceneObject& parent = SceneObject::Create("Parent");
    try {
        library.Instantiate("broken", &parent);
        ADD_FAILURE() << "no error";
    } catch (const ContentError& e) {
        // The whole message is compared. The object's path starts at the parent it was being
        // placed under, not at the template's root.
        EXPECT_STREQ(e.what(),
                     "templates/broken.json: object 'Parent/Broken/Late', component 'Mover', field 'target': the "
                     "reference 'Nowhere' resolves to nothing");
    }
    EXPECT_EQ(parent.ChildCount(), 0u);
    // Not even the coin, whose own fields are valid, may have had its OnCreate.
    EXPECT_TRUE(Calls().empty());
}

}  // namespace

TEST_F(TemplatesTest, APlacementOverridesFieldsOfTheComponentsItsTemplateGave) {
    // A template file may itself be a placement of another template. The override finds its
    // component by type and changes just the fields it lists: speed goes from 1 to 7, target
    // stays.
    Write("templates/track/fast.json", R"({
      "template": "track/coin", "name": "FastCoin",
      "overrides": [ { "type": "Mover", "fields": { "speed": 7 } } ] })");
    SceneObject& fast = library.Instantiate("track/fast");
    ASSERT_EQ(fast.ComponentCount(), 1u) << "overridden, not added";
    EXPECT_EQ(fast.GetComponent<Mover>()->speed, 7);
    EXPECT_EQ(fast.GetComponent<Mover>()->target.Get(), &fast) << "the template's other fields stay";

    // The coin has a Mover but no Marker, so there is nothing for this override to apply to, even
    // with empty fields.
    Write("templates/track/wrong.json", R"({
      "template": "track/coin", "name": "Wrong",
      "overrides": [ { "type": "Marker", "fields": {} } ] })");
    try {
        library.Instantiate("track/wrong");
        FAIL() << "an override of a component the object lacks was accepted";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("has no Marker to override"), std::string::npos) << e.what();
    }
}

// A template's references are resolved before its placement's overrides run: an override that replaces a list of
// references the template had filled must not leave the template's pending assignments writing into the old list.
TEST_F(TemplatesTest, AnOverrideReplacesAListOfReferencesTheTemplateSet) {
    Write("templates/route.json", R"({
      "name": "Route",
      "components": [ { "type": "Mover", "fields": { "waypoints": ["A", "B", "C"], "target": "A" } } ],
      "children": [ { "name": "A" }, { "name": "B" }, { "name": "C" } ] })");
    // The override gives one waypoint where the template gave three, and leaves target alone.
    Write("templates/short_route.json", R"({
      "template": "route", "name": "ShortRoute",
      "overrides": [ { "type": "Mover", "fields": { "waypoints": ["C"] } } ] })");
    SceneObject& route = library.Instantiate("short_route");
    const Mover* mover = route.GetComponent<Mover>();
    ASSERT_NE(mover, nullptr);
    // An override replaces a list as a whole; it neither appends nor changes it slot by slot.
    ASSERT_EQ(mover->waypoints.size(), 1u);
    // The template's first waypoint was A, so finding A here would mean that its assignment ran
    // after the override.
    EXPECT_EQ(mover->waypoints[0].Get(), route.FindChild("C"));
    EXPECT_EQ(mover->target.Get(), route.FindChild("A")) << "the template's own references still resolve";
}
