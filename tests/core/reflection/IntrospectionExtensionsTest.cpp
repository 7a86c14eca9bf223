/*
 * Tests listing, finding and setting the members of registered types at run time, and the records
 * that carry one member's value. Each sample type describes itself in a static Reflect method, and
 * registration makes it findable by name. Listing an object's fields gives one ClassFieldsData for
 * each, with its name, type text and a value in the slot chosen by its type; such a value can then
 * be stored into another object with SetFieldValue. Type lookups by name are cached across calls,
 * misses included, so the order of lookup and registration matters.
 */
#include "core/reflection/IntrospectionExtensions.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/log/ZorbelLog.h"
#include "platform/log/Log.h"
#include "platform/loop/Host.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"

namespace introspection {

enum class Tint { Red, Blue };

struct BaseItem {
    std::string id = "item-1";
    // The leading underscore is what makes the field count as private in the tests below; its C++
    // access is public, as is usual in a struct.
    int32_t _secret = 7;

    static void Reflect(platform::TypeBuilder<BaseItem>& type) {
        type.Field("id", &BaseItem::id).Field("_secret", &BaseItem::_secret);
    }
};

struct SampleItem : BaseItem {
    // The defaults double as test data: the listing tests compare their printed text, so a value
    // changed here has to be changed there as well.
    int32_t myInt = 1;
    float myFloat = 1.5f;
    double myDouble = 2.25;
    // Two to the power of 40 is 1099511627776, too large for 32 bits, so a value cut short on its
    // way to the slot would show.
    int64_t myLong = int64_t{1} << 40;
    uint32_t myUInt = 9;
    std::string myString = "text";
    bool myBool = true;
    glm::vec2 vect2{1.0f, 2.0f};
    glm::vec3 vect3{1.0f, 2.0f, 3.5f};
    Tint tint = Tint::Blue;
    std::vector<std::string> tags{"a", "b"};
    std::optional<int32_t> maybe;
    // Registered only through its accessors below, so it is reachable as the property Price and
    // not as a field.
    int64_t price = 100;

    int64_t Price() const { return price; }
    void SetPrice(int64_t value) { price = value; }
    // Throws on each read, which lets a listing meet a getter that fails.
    int32_t Broken() const { throw std::runtime_error("no value today"); }
    std::string Label() const { return "label"; }

    static void Reflect(platform::TypeBuilder<SampleItem>& type) {
        // Order matters: Base comes first, so id and _secret head the listing, and the other
        // fields follow in the order registered here. Broken and _Label are given no setter.
        type.Base<BaseItem>()
            .Field("myInt", &SampleItem::myInt)
            .Field("myFloat", &SampleItem::myFloat)
            .Field("myDouble", &SampleItem::myDouble)
            .Field("myLong", &SampleItem::myLong)
            .Field("myUInt", &SampleItem::myUInt)
            .Field("myString", &SampleItem::myString)
            .Field("myBool", &SampleItem::myBool)
            .Field("vect2", &SampleItem::vect2)
            .Field("vect3", &SampleItem::vect3)
            .Field("tint", &SampleItem::tint)
            .Field("tags", &SampleItem::tags)
            .Field("maybe", &SampleItem::maybe)
            .Property("Price", &SampleItem::Price, &SampleItem::SetPrice)
            .Property("Broken", &SampleItem::Broken)
            .Property("_Label", &SampleItem::Label);
    }
};

// A component holding a reference to another object, as shop items hold their 3D figures.
class Marker : public platform::Behaviour {
public:
    platform::Ref<platform::SceneObject> target;
    int32_t level = 0;

    static void Reflect(platform::TypeBuilder<Marker>& type) {
        type.Field("target", &Marker::target).Field("level", &Marker::level);
    }
};

// Registered only by the test that shows misses are cached.
struct LateType {
    int32_t value = 0;
    static void Reflect(platform::TypeBuilder<LateType>& type) { type.Field("value", &LateType::value); }
};

}  // namespace introspection

// Gives the values of Tint their text, which is how a listing can print Blue instead of a number.
template <>
struct platform::EnumNames<introspection::Tint> {
    static constexpr platform::EnumEntry<introspection::Tint> Entries[] = {{introspection::Tint::Red, "Red"},
                                                                           {introspection::Tint::Blue, "Blue"}};
};

SKYDASH_REGISTER_STRUCT(introspection::BaseItem);
SKYDASH_REGISTER_STRUCT(introspection::SampleItem);
SKYDASH_REGISTER_COMPONENT(introspection::Marker);

namespace {

using introspection::Marker;
using introspection::SampleItem;
using introspection::Tint;
using Slot = ClassFieldsData::Slot;
using platform::LogCapture;
using platform::LogLevel;

std::vector<std::string> Names(const std::vector<ClassFieldsData>& records) {
    std::vector<std::string> names;
    for (const auto& record : records) names.push_back(record.name);
    return names;
}

// Returns a reference into the list, so the list must outlive it. A missing name throws with that
// name as the message, which ends the test instead of handing back a wrong record.
const ClassFieldsData& Named(const std::vector<ClassFieldsData>& records, const std::string& name) {
    for (const auto& record : records) {
        if (record.name == name) return record;
    }
    throw std::out_of_range(name);
}

TEST(IntrospectionExtensions, FieldsAreListedInOrderEachInTheSlotOfItsType) {
    SampleItem item;
    const auto records = IntrospectionExtensions::GetAllFields(&item);
    EXPECT_EQ(Names(records),
              (std::vector<std::string>{"id", "_secret", "myInt", "myFloat", "myDouble", "myLong", "myUInt", "myString",
                                        "myBool", "vect2", "vect3", "tint", "tags", "maybe"}));
    struct Case {
        const char* name;
        Slot slot;
        const char* text;
    };
    // The text is made of type, name and value. Whole floats print without a fraction, booleans
    // are capitalised, lists print as JSON and an empty optional prints as null. Types without a
    // slot of their own, here the list and the optional, fall into OtherTypes.
    const Case cases[] = {
        {"id", Slot::String, "string id = item-1"},
        {"_secret", Slot::Int, "int32 _secret = 7"},
        {"myInt", Slot::Int, "int32 myInt = 1"},
        {"myFloat", Slot::Float, "float myFloat = 1.5"},
        {"myDouble", Slot::Double, "double myDouble = 2.25"},
        {"myLong", Slot::Long, "int64 myLong = 1099511627776"},
        {"myUInt", Slot::UInt, "uint32 myUInt = 9"},
        {"myBool", Slot::Bool, "bool myBool = True"},
        {"vect2", Slot::Vector2, "vec2 vect2 = (1, 2)"},
        {"vect3", Slot::Vector3, "vec3 vect3 = (1, 2, 3.5)"},
        {"tint", Slot::Enum, "Tint tint = Blue"},
        {"tags", Slot::OtherTypes, R"(list<string> tags = ["a","b"])"},
        {"maybe", Slot::OtherTypes, "optional<int32> maybe = null"},
    };
    for (const Case& c : cases) {
        const ClassFieldsData& record = Named(records, c.name);
        EXPECT_EQ(record.SelectedSlot(), c.slot) << c.name;
        EXPECT_EQ(record.ToString(), c.text) << c.name;
    }
    EXPECT_EQ(Named(records, "myLong")._long, int64_t{1} << 40);
    EXPECT_EQ(Named(records, "tint")._enum->Value(), "Blue");
    EXPECT_TRUE(Named(records, "tags").type()->IsList());
}

TEST(IntrospectionExtensions, PublicFieldsLeaveOutPrivateNamesIgnoredNamesAndMissingObjects) {
    SampleItem item;
    // "Maybe" differs from maybe in its first letter, so that field stays, while tags and myDouble
    // go. NonPublic would select only _secret if it were obeyed, yet the public fields come back.
    const auto publicNames =
        Names(IntrospectionExtensions::GetPublicFields(&item, BindingFlags::NonPublic, {"tags", "Maybe", "myDouble"}));
    EXPECT_EQ(publicNames, (std::vector<std::string>{"id", "myInt", "myFloat", "myLong", "myUInt", "myString", "myBool",
                                                     "vect2", "vect3", "tint", "maybe"}))
        << "its flags are not used and ignored names compare exactly";
    // GetAllFields does obey its flags: without Public, only the inherited _secret is left.
    const auto privateOnly =
        IntrospectionExtensions::GetAllFields(&item, BindingFlags::NonPublic | BindingFlags::Instance);
    EXPECT_EQ(Names(privateOnly), (std::vector<std::string>{"_secret"}));
    // The cast gives the null a type for the template to work with. Listing a null object yields
    // no records, whereas SetFieldValue throws on one.
    EXPECT_TRUE(IntrospectionExtensions::GetAllFields(static_cast<const SampleItem*>(nullptr)).empty());
}

TEST(IntrospectionExtensions, PropertiesAreListedApartAndOneThatFailsIsLoggedAndLeftOut) {
    SampleItem item;
    LogCapture capture;
    // Broken throws while its value is read. The error is logged under the property's name and the
    // listing carries on, so _Label, registered after it, is still there.
    const auto properties = IntrospectionExtensions::GetAllProperties(&item);
    EXPECT_EQ(Names(properties), (std::vector<std::string>{"Price", "_Label"}));
    EXPECT_EQ(capture.Count("Broken: no value today", LogLevel::Error), 1u);
    EXPECT_EQ(Named(properties, "Price").ToString(), "int64 Price = 100");
    EXPECT_EQ(Names(IntrospectionExtensions::GetPublicProperties(&item)), (std::vector<std::string>{"Price"}));
}

TEST(IntrospectionExtensions, AFieldIsFoundOnTheTypeOrItsNearestBaseThatHasOne) {
    SampleItem item;
    const platform::FieldInfo* own = IntrospectionExtensions::GetField(&item, "myInt");
    ASSERT_TRUE(own);
    EXPECT_EQ(own->DeclaringType().ShortName(), "SampleItem");
    // The search starts at SampleItem and climbs to its base, and DeclaringType tells where the
    // field was found. An underscore name is found with the default flags too.
    const platform::FieldInfo* inherited = IntrospectionExtensions::GetField(&item, "_secret");
    ASSERT_TRUE(inherited);
    EXPECT_EQ(inherited->DeclaringType().ShortName(), "BaseItem");
    EXPECT_EQ(IntrospectionExtensions::GetField(&item, "Price"), nullptr) << "a property is not a field";
    EXPECT_NE(IntrospectionExtensions::GetProperty(&item, "Price"), nullptr);
    EXPECT_EQ(IntrospectionExtensions::GetField(&item, "nothing"), nullptr);
}

TEST(IntrospectionExtensions, SetFieldValueStoresIntoPublicFieldsOnly) {
    SampleItem item;
    EXPECT_TRUE(IntrospectionExtensions::SetFieldValue(&item, "myInt", int32_t{42}));
    EXPECT_TRUE(IntrospectionExtensions::SetFieldValue(&item, "id", std::string("item-2")));
    EXPECT_TRUE(IntrospectionExtensions::SetFieldValue(&item, "maybe", int32_t{5})) << "the underlying type fits";
    EXPECT_TRUE(IntrospectionExtensions::SetFieldValue(&item, "tint", Tint::Red));
    EXPECT_EQ(item.myInt, 42);
    EXPECT_EQ(item.id, "item-2");
    EXPECT_EQ(item.maybe, 5);
    EXPECT_EQ(item.tint, Tint::Red);
    // An optional field accepts nullptr as well, which empties it.
    EXPECT_TRUE(IntrospectionExtensions::SetFieldValue(&item, "maybe", nullptr));
    EXPECT_FALSE(item.maybe);

    // A refusal is reported as false and changes nothing. The int64 matches the type of Price, so
    // that call fails because Price is a property and not because of the value's type.
    EXPECT_FALSE(IntrospectionExtensions::SetFieldValue(&item, "nothing", int32_t{1}));
    EXPECT_FALSE(IntrospectionExtensions::SetFieldValue(&item, "_secret", int32_t{1}));
    EXPECT_FALSE(IntrospectionExtensions::SetFieldValue(&item, "Price", int64_t{1}));
    EXPECT_EQ(item._secret, 7);
    EXPECT_EQ(item.price, 100);
    EXPECT_THROW(IntrospectionExtensions::SetFieldValue(static_cast<SampleItem*>(nullptr), "myInt", 1),
                 Orvane::Tools::Engine::ArgumentNullException);
}

TEST(IntrospectionExtensions, PublicFieldsOfOneComponentCopyIntoAnotherReferencesIncluded) {
    platform::Host host;
    platform::SceneObject& figure = platform::SceneObject::Create("Figure");
    auto& source = platform::SceneObject::Create("Source").AddComponent<Marker>();
    auto& copy = platform::SceneObject::Create("Copy").AddComponent<Marker>();
    source.target = figure;
    source.level = 3;

    const auto records = IntrospectionExtensions::GetPublicFields(&source);
    ASSERT_EQ(Names(records), (std::vector<std::string>{"target", "level"}));
    EXPECT_EQ(records[0].SelectedSlot(), Slot::EngineObject);
    // GetValue without a type hands over the stored value whatever its slot, so one loop copies an
    // integer and an object reference alike.
    for (const ClassFieldsData& record : records) {
        EXPECT_TRUE(IntrospectionExtensions::SetFieldValue(&copy, record.name, record.GetValue())) << record.name;
    }
    EXPECT_EQ(copy.level, 3);
    EXPECT_EQ(copy.target.Get(), &figure);
}

TEST(IntrospectionExtensions, TypeNamesReadBackToTheirTypesAndMissesAreKept) {
    EXPECT_EQ(IntrospectionExtensions::GetTypeFromString("int32"), &ReflectedType::Of<int32_t>());
    const ReflectedType* record = IntrospectionExtensions::GetTypeFromString("introspection.SampleItem");
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->Is(typeid(SampleItem)));
    const ReflectedType* list = IntrospectionExtensions::GetTypeFromString("list<string>");
    ASSERT_TRUE(list);
    EXPECT_TRUE(IntrospectionExtensions::IsList(*list));
    EXPECT_FALSE(IntrospectionExtensions::IsList<std::string>());
    EXPECT_EQ(IntrospectionExtensions::GetTypeFromString(""), nullptr);

    // Every listed record's type text reads back to its field's type.
    SampleItem item;
    for (const ClassFieldsData& field : IntrospectionExtensions::GetAllFields(&item)) {
        const ReflectedType* type = IntrospectionExtensions::GetTypeFromString(field._type);
        ASSERT_TRUE(type) << field._type;
        EXPECT_TRUE(type->Is(
            IntrospectionExtensions::GetField(&item, field.name, IntrospectionExtensions::kAllInstance)->ValueType()))
            << field._type;
    }

    // The name is looked up before the type is added, so the miss is stored first and the later
    // registration goes unseen. A type therefore has to be registered before anyone asks for it by
    // name.
    EXPECT_EQ(IntrospectionExtensions::GetTypeFromString("introspection.LateType"), nullptr);
    platform::TypeRegistry::Get().Add(platform::TypeOf<introspection::LateType>());
    EXPECT_EQ(IntrospectionExtensions::GetTypeFromString("introspection.LateType"), nullptr)
        << "a miss is answered from the cache without searching again";
}

TEST(ClassFieldsData, TypedReadsCheckTheStoredTypeAndLogAMismatch) {
    Orvane::Services::UI::Console::ZorbelLog::SetConsoleTagEnablerObject(
        std::make_shared<Orvane::Services::UI::Console::ConsoleTagEnablerObject>());
    const ClassFieldsData number("myInt", int32_t{12}, ReflectedType::Of<int32_t>());
    EXPECT_EQ(number.GetValue<int32_t>(), 12);

    LogCapture capture;
    // The int32 is not turned into the text "12": a type mismatch logs an error and gives the
    // default of the requested type, here an empty string.
    EXPECT_EQ(number.GetValue<std::string>(), "");
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Error);
    EXPECT_EQ(capture.Lines()[0].text,
              R"([shop]: Data is of type "int32" and the requested type is "string"... returning default(string))");

    const ClassFieldsData tint("tint", Tint::Red, ReflectedType::Of<Tint>());
    EXPECT_EQ(tint.SelectedSlot(), Slot::Enum);
    EXPECT_EQ(tint.GetValue<Tint>(), Tint::Red);
    const ClassFieldsData tags("tags", std::vector<std::string>{"x"}, ReflectedType::Of<std::vector<std::string>>());
    EXPECT_EQ(tags.GetValue<std::vector<std::string>>(), std::vector<std::string>{"x"});
    const ClassFieldsData nothing("figure", nullptr, ReflectedType::Of<platform::Ref<platform::SceneObject>>());
    EXPECT_EQ(nothing.ToString(), "Ref<SceneObject> figure = null");
    Orvane::Services::UI::Console::ZorbelLog::SetConsoleTagEnablerObject(nullptr);
}

TEST(ClassFieldsData, TypedSlotsRefuseOtherTypesAndNothing) {
    ClassFieldsData record("myInt", int32_t{1}, ReflectedType::Of<int32_t>());
    // The 2 would fit into an int32, but no numeric conversion is made. A null is refused with a
    // different exception, and after all three calls the old value is still in place.
    EXPECT_THROW(record.SetValue(int64_t{2}), InvalidCastException);
    EXPECT_THROW(record.SetValue(std::string("2")), InvalidCastException);
    EXPECT_THROW(record.SetValue(nullptr), std::invalid_argument);
    EXPECT_EQ(record._int, 1);
    // A string slot does accept null, and prints it as null without quotes.
    ClassFieldsData text("myString", std::string("a"), ReflectedType::Of<std::string>());
    text.SetValue(nullptr);
    EXPECT_EQ(text.ToString(), "string myString = null");
}

TEST(ClassFieldsData, ARecordListSurvivesItsSettingsAssetForm) {
    SampleItem item;
    const auto records = IntrospectionExtensions::GetAllFields(&item);
    const platform::TypeInfo& type = platform::TypeOf<ClassFieldsData>();
    for (const ClassFieldsData& record : records) {
        // Each record is loaded into a default-built one, so its type, name and value must all
        // come from the saved form; comparing the printed text checks the three at once. The
        // sample covers an empty optional and a list besides the plain slots.
        ClassFieldsData read;
        platform::LoadContext context("asset");
        type.LoadFields(&read, *type.SaveFields(&record), context);
        EXPECT_EQ(read.ToString(), record.ToString());
    }
}

}  // namespace
