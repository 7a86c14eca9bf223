/*
 * Registers small component and struct types with the reflection registry and checks what comes
 * back: name lookup, field order, casting, loading, saving and creation order. Reflect describes a
 * type to a TypeBuilder, the registration macros enter it, and the tests read the result through
 * TypeRegistry::Get and TypeOf. The behaviours' OnCreate overrides append to one list that the
 * whole process shares, so the test that compares the list has to empty it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loop/Host.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/CreationBatch.h"

using Orvane::Libs::JSON::JSONNode;
using namespace platform;

namespace registrytest {

// Writes the order its behaviours were created in.
inline std::vector<std::string>& Created() {
    // A function-local static is built on the first call and lives until the process ends, so
    // entries from one test are still there in the next.
    static std::vector<std::string> created;
    return created;
}

class Vehicle : public Behaviour {
public:
    int wheels = 4;
    float _speed = 1.0f;
    static void Reflect(TypeBuilder<Vehicle>& type) {
        // Both members are public in C++, yet the tests expect IsPublic() to be true for "wheels"
        // and false for "_speed": C++ access is not what decides it.
        type.Field("wheels", &Vehicle::wheels).Field("_speed", &Vehicle::_speed);
    }

protected:
    void OnCreate() override { Created().push_back("Vehicle"); }
};

class Truck : public Vehicle {
public:
    int load = 0;
    int Axles() const { return _axles; }
    // Raises anything below 2 to 2, so 1 becomes 2 and 3 stays 3. This also keeps the divisor in
    // WheelsPerAxle from being zero.
    void SetAxles(int axles) { _axles = axles < 2 ? 2 : axles; }
    static void Reflect(TypeBuilder<Truck>& type) {
        // The base is named last on purpose: its fields still come first.
        type.Field("load", &Truck::load).Property("axles", &Truck::Axles, &Truck::SetAxles).Base<Vehicle>();
        // Without a setter the property is read-only: it is saved, but loading it throws.
        // Order(-5) sets the execution order of the type.
        type.Property("wheelsPerAxle", &Truck::WheelsPerAxle).Order(-5);
    }

protected:
    // Does not call Vehicle's override, so creating a truck adds one entry, not two.
    void OnCreate() override { Created().push_back("Truck"); }

private:
    // Integer division: 12 wheels on 2 axles give 6. The default and the setter both keep _axles
    // at 2 or more.
    int WheelsPerAxle() const { return wheels / _axles; }
    int _axles = 2;
};

// Declares its order the kernel's way.
class Early : public Behaviour {
public:
    // Reflect below never calls Order, so the -10 the test expects can come only from this
    // constant.
    static constexpr int ExecutionOrder = -10;
    static void Reflect(TypeBuilder<Early>&) {}

protected:
    void OnCreate() override { Created().push_back("Early"); }
};

struct Twin {
    static void Reflect(TypeBuilder<Twin>&) {}
};

namespace other {
// Shares its short name with the Twin outside, which makes a lookup of plain "Twin" ambiguous.
struct Twin {
    static void Reflect(TypeBuilder<Twin>&) {}
};
}  // namespace other

}  // namespace registrytest

SKYDASH_REGISTER_COMPONENT(registrytest::Vehicle);
SKYDASH_REGISTER_COMPONENT(registrytest::Truck);
SKYDASH_REGISTER_COMPONENT(registrytest::Early);
SKYDASH_REGISTER_STRUCT(registrytest::Twin);
SKYDASH_REGISTER_STRUCT(registrytest::other::Twin);

using registrytest::Truck;
using registrytest::Vehicle;

TEST(TypeRegistry, FindsTypesByFullOrShortNameAndByCppType) {
    const TypeRegistry& registry = TypeRegistry::Get();
    const TypeInfo* truck = registry.Find("registrytest.Truck");
    ASSERT_NE(truck, nullptr);
    // Dots, C++ colons and a leading "::" are spellings of one name, and each must give the same
    // TypeInfo pointer, not just an equal one.
    EXPECT_EQ(registry.Find("Truck"), truck);
    EXPECT_EQ(registry.Find("registrytest::Truck"), truck);
    EXPECT_EQ(registry.Find("::registrytest::Truck"), truck);
    EXPECT_EQ(registry.Find<Truck>(), truck);
    EXPECT_EQ(truck->Kind(), TypeKind::Component);
    EXPECT_EQ(registry.Find("Lorry"), nullptr);

    // A short name two types share finds neither; their full names do.
    EXPECT_EQ(registry.Find("Twin"), nullptr);
    // Find gives null both for an unknown name and for an ambiguous one; Matches tells the two
    // apart.
    EXPECT_EQ(registry.Matches("Twin").size(), 2u);
    ASSERT_NE(registry.Find("registrytest.other.Twin"), nullptr);
    EXPECT_NE(registry.Find("registrytest.other.Twin"), registry.Find("registrytest.Twin"));
}

TEST(TypeRegistry, ABaseGivesItsFieldsFirstAndPropertiesGoThroughTheirFunctions) {
    const TypeInfo& truck = TypeOf<Truck>();
    std::vector<std::string> names;
    for (const FieldInfo& field : truck.Fields()) names.push_back(field.Name());
    EXPECT_EQ(names, (std::vector<std::string>{"wheels", "_speed", "load", "axles", "wheelsPerAxle"}));
    // An inherited field keeps the type that declared it, even when it is reached through the
    // derived type.
    EXPECT_EQ(&truck.FindField("wheels")->DeclaringType(), &TypeOf<Vehicle>());
    EXPECT_EQ(&truck.FindField("load")->DeclaringType(), &truck);
    EXPECT_TRUE(truck.IsA(TypeOf<Vehicle>()));
    EXPECT_FALSE(TypeOf<Vehicle>().IsA(truck));
    EXPECT_FALSE(truck.FindField("_speed")->IsPublic());
    EXPECT_TRUE(truck.FindField("wheels")->IsPublic());
    EXPECT_TRUE(truck.FindField("axles")->IsProperty());
    EXPECT_TRUE(truck.FindField("wheelsPerAxle")->IsReadOnly());

    Host host;
    SceneObject& object = SceneObject::Create("truck");
    Component& added = truck.AddTo(object);
    void* instance = truck.Cast(added);
    ASSERT_NE(instance, nullptr);
    // Cast returns void*, so the expected address is first converted to Vehicle* and only then to
    // void*. Comparing with the Component address instead would rely on the base classes sharing
    // one address.
    EXPECT_EQ(TypeOf<Vehicle>().Cast(added), static_cast<void*>(static_cast<Vehicle*>(&dynamic_cast<Truck&>(added))));

    LoadContext context("edit");
    // "load" is missing from the text on purpose: the save below shows it still at its default of
    // 0.
    truck.LoadFields(instance, *JSONNode::Parse(R"({"wheels": 12, "_speed": 2.5, "axles": 1})"), context);
    auto& real = dynamic_cast<Truck&>(added);
    EXPECT_EQ(real.wheels, 12);
    EXPECT_EQ(real._speed, 2.5f);
    EXPECT_EQ(real.Axles(), 2);  // through the setter, which has a minimum
    // Fields are written in the order of Fields(), base first, and the read-only property is
    // included, computed as 12 / 2 = 6.
    EXPECT_EQ(truck.SaveFields(instance)->ToString(),
              R"({"wheels":12,"_speed":2.5,"load":0,"axles":2,"wheelsPerAxle":6})");
    EXPECT_EQ(*truck.FindField("wheels")->AddressAs<int>(instance), 12);
    // AddressAs checks the type asked for and gives null for a mismatch. A property has no storage
    // to point at, so its Address is null too.
    EXPECT_EQ(truck.FindField("wheels")->AddressAs<float>(instance), nullptr);
    EXPECT_EQ(truck.FindField("axles")->Address(instance), nullptr);

    try {
        truck.LoadFields(instance, *JSONNode::Parse(R"({"wheelsPerAxle": 3})"), context);
        ADD_FAILURE() << "a read-only property was written";
    } catch (const ContentError& e) {
        EXPECT_STREQ(e.what(), "edit: field 'wheelsPerAxle': the property is read-only");
    }
}

TEST(TypeRegistry, ExecutionOrderComesFromOrderOrTheConstant) {
    EXPECT_EQ(TypeOf<Truck>().ExecutionOrder(), -5);
    EXPECT_EQ(TypeOf<registrytest::Early>().ExecutionOrder(), -10);
    EXPECT_EQ(TypeOf<Vehicle>().ExecutionOrder(), 0);

    registrytest::Created().clear();
    Host host;
    {
        // The batch holds creation back until its scope closes and then runs it by execution
        // order: -10, -5, 0. The behaviours are added in exactly the opposite order, so creating
        // them at once would give a different list. The inner braces end the batch before the list
        // is read.
        CreationBatch batch(host.Scenes());
        SceneObject& object = SceneObject::Create("a");
        object.AddComponent<Vehicle>();
        object.AddComponent<Truck>();  // through AddComponent<T> too, not only by name
        TypeOf<registrytest::Early>().AddTo(object);
    }
    EXPECT_EQ(registrytest::Created(), (std::vector<std::string>{"Early", "Truck", "Vehicle"}));
}
