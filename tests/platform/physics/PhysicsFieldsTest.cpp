/*
 * Components are built here from a type name and a JSON object, as content would build them, and
 * then checked through their getters, a ray cast and the reflected field itself. Load is the
 * shared path: registry lookup, AddTo on the object, then LoadFields on the new component. The
 * first test follows accepted values into the live shape and back out as text. The second expects
 * a ContentError that quotes the offending field.
 */
#include <gtest/gtest.h>

#include "platform/reflect/ContentError.h"

#include <stdexcept>

#include "platform/reflect/Reflect.h"
#include "tests/platform/physics/PhysicsSupport.h"

using Orvane::Libs::JSON::JSONNode;
using namespace platform;
using physicstest::PhysicsFixture;

namespace {

class PhysicsFieldsTest : public PhysicsFixture {
protected:
    // Adds a component the way a content file does, by type name and fields.
    Component& Load(SceneObject& object, const char* type, const char* fields) {
        // Both the short name and the one with the namespace in front are used with this lookup,
        // "SphereCollider" and "platform.SphereCollider".
        const TypeInfo* info = TypeRegistry::Get().Find(type);
        if (!info) throw std::logic_error(std::string("not registered: ") + type);
        // The component joins the object before its fields are read, so when LoadFields throws,
        // Load leaves it there with whatever it had taken.
        Component& component = info->AddTo(object);
        LoadContext context("test");
        info->LoadFields(info->Cast(component), *JSONNode::Parse(fields), context);
        return component;
    }
};

TEST_F(PhysicsFieldsTest, ContentFilesPlaceCollidersAndBodies) {
    SceneObject& crate = Object("crate", glm::vec3(0, 0, 10));
    // With the crate at z = 10, this box spans y 0 to 4 and z 9 to 11.
    auto& box = dynamic_cast<BoxCollider&>(Load(crate, "BoxCollider", R"({"size": [2, 4, 2], "center": [0, 2, 0]})"));
    SceneObject& runner = Object("runner", glm::vec3(0, 5, 0));
    auto& body = dynamic_cast<Rigidbody&>(Load(
        runner, "Rigidbody",
        R"({"mass": 2, "drag": 0.5, "useGravity": false, "isKinematic": false, "constraints": "FreezeRotation"})"));
    auto& capsule = dynamic_cast<CapsuleCollider&>(
        Load(runner, "CapsuleCollider", R"({"radius": 0.3, "height": 1.5, "direction": "Z", "isTrigger": true})"));
    auto& sphere = dynamic_cast<SphereCollider&>(Load(runner, "platform.SphereCollider", R"({"radius": 0.25})"));

    EXPECT_EQ(box.Size(), glm::vec3(2, 4, 2));
    EXPECT_EQ(box.Center(), glm::vec3(0, 2, 0));
    EXPECT_FLOAT_EQ(body.Mass(), 2);
    EXPECT_FLOAT_EQ(body.Drag(), 0.5f);
    EXPECT_FALSE(body.UseGravity());
    EXPECT_EQ(body.Constraints(), RigidbodyConstraints::FreezeRotation);
    EXPECT_EQ(capsule.Direction(), CapsuleCollider::Axis::Z);
    EXPECT_TRUE(capsule.IsTrigger());
    EXPECT_FLOAT_EQ(sphere.Radius(), 0.25f);

    // At y = 3.5 the ray meets the box only if the centre was applied: a box 4 high around the
    // crate's own position would end at y = 2. The front face at z = 9 gives the distance 9. The
    // runner's colliders, around y = 5, are above the ray.
    const auto hit = Physics::Raycast(glm::vec3(0, 3.5f, 0), glm::vec3(0, 0, 1), 20, LayerMask::kAll);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object.Get(), &crate) << "the loaded size and centre are the shape's";
    EXPECT_NEAR(hit->distance, 9.0f, 1e-4f);

    const TypeInfo& rigidbody = *TypeRegistry::Get().Find("Rigidbody");
    EXPECT_EQ(rigidbody.FindField("constraints")->Get(&body)->Value(), "FreezeRotation");
    body.SetConstraints(RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionY);
    EXPECT_EQ(rigidbody.FindField("constraints")->Get(&body)->Value(), "58") << "a combination reads as a number";
}

TEST_F(PhysicsFieldsTest, OutOfRangeValuesAreRefused) {
    SceneObject& object = Object("bad", glm::vec3(0));
    // Each refusal names the field it came from.
    const std::pair<const char*, const char*> cases[] = {
        {"SphereCollider", R"({"radius": -1})"},
        {"Rigidbody", R"({"mass": 0})"},
        {"CapsuleCollider", R"({"direction": 3})"},
    };
    for (const auto& [type, fields] : cases) {
        try {
            Load(object, type, fields);
            // Reached when nothing was thrown; the failure is noted and the loop goes on to the
            // next case.
            ADD_FAILURE() << type << " accepted " << fields;
        } catch (const platform::ContentError& e) {
            // Cuts the name out of the JSON text: the brace and quote take places 0 and 1, so for
            // {"radius": -1} the closing quote is at 8 and 8 - 2 = 6 characters are taken.
            const std::string field = std::string(fields).substr(2, std::string(fields).find('"', 2) - 2);
            EXPECT_NE(std::string(e.what()).find("'" + field + "'"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
