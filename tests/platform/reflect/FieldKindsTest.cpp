/*
 * Checks how reflected fields of each kind are read from JSON, written back, refused and
 * described. Everything holds one member per case and registers them in Reflect; Inner adds
 * nesting in structs, lists and optionals. LoadAndSave sends one value through LoadFields and back
 * out through the field's Get, and LoadError wraps it to turn a ContentError into its message. The
 * two large tables run on these helpers, the first for accepted values and the second for
 * refusals.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/reflect/Reflect.h"

using Orvane::Libs::JSON::JSONNode;
using platform::ContentError;
using platform::FieldKind;
using platform::LoadContext;
using platform::TypeOf;

namespace reflecttest {

// The values leave gaps on purpose of the tests below: 7 reads back as "Snow", while 5 names no
// member and stays a number.
enum class Weather { Sun = 0, Rain = 3, Snow = 7 };
// Has no EnumNames, so it is read as a number and a name such as "A" is refused. Its uint8_t base
// sets the limit: 256 is out of range.
enum class Plain : uint8_t { A, B };

}  // namespace reflecttest

// Before any use of the enum as a field, like every specialisation.
template <>
struct platform::EnumNames<reflecttest::Weather> {
    static constexpr EnumEntry<reflecttest::Weather> Entries[] = {
        {reflecttest::Weather::Sun, "Sun"}, {reflecttest::Weather::Rain, "Rain"}, {reflecttest::Weather::Snow, "Snow"}};
};

namespace reflecttest {

// The defaults differ from zero and empty so that they show in saved text: loading {"label": "x"}
// gives back a count of 5.
struct Inner {
    int32_t count = 5;
    std::string label = "inner";
    bool operator==(const Inner&) const = default;
    static void Reflect(platform::TypeBuilder<Inner>& type) {
        type.Field("count", &Inner::count).Field("label", &Inner::label);
    }
};

// One field of every kind that needs no scene.
struct Everything {
    bool flag = false;
    int8_t tiny = 0;
    uint8_t byte = 0;
    int32_t number = 0;
    uint32_t unsignedNumber = 0;
    int64_t wide = 0;
    uint64_t unsignedWide = 0;
    float ratio = 0;
    double precise = 0;
    std::string text;
    Weather weather = Weather::Sun;
    Plain plain = Plain::A;
    glm::vec2 point{0.0f};
    glm::vec3 position{0.0f};
    glm::ivec2 cell{0};
    // glm takes w first, so this is the identity rotation.
    glm::quat rotation{1, 0, 0, 0};
    platform::Color tint;
    std::vector<int32_t> numbers;
    // std::vector<bool> packs its elements and hands out proxies instead of bool references, so it
    // needs its own check beside the other lists.
    std::vector<bool> switches;
    std::vector<Inner> inners;
    // Null and an empty list are different values here and must stay apart after saving; the same
    // goes for null and "" in maybeText.
    std::optional<std::vector<Inner>> maybeInners;
    std::optional<std::string> maybeText;
    Inner inner;

    // The order of these calls is the order Fields() reports. A field added here also changes the
    // count of 23 expected in the last test, and the first and last names there if it goes at an
    // end.
    static void Reflect(platform::TypeBuilder<Everything>& type) {
        type.Field("flag", &Everything::flag)
            .Field("tiny", &Everything::tiny)
            .Field("byte", &Everything::byte)
            .Field("number", &Everything::number)
            .Field("unsignedNumber", &Everything::unsignedNumber)
            .Field("wide", &Everything::wide)
            .Field("unsignedWide", &Everything::unsignedWide)
            .Field("ratio", &Everything::ratio)
            .Field("precise", &Everything::precise)
            .Field("text", &Everything::text)
            .Field("weather", &Everything::weather)
            .Field("plain", &Everything::plain)
            .Field("point", &Everything::point)
            .Field("position", &Everything::position)
            .Field("cell", &Everything::cell)
            .Field("rotation", &Everything::rotation)
            .Field("tint", &Everything::tint)
            .Field("numbers", &Everything::numbers)
            .Field("switches", &Everything::switches)
            .Field("inners", &Everything::inners)
            .Field("maybeInners", &Everything::maybeInners)
            .Field("maybeText", &Everything::maybeText)
            .Field("inner", &Everything::inner);
    }
};

}  // namespace reflecttest

using reflecttest::Everything;

namespace {

// Reads {"<field>": <json>} into a fresh Everything and gives the field's value back as JSON text.
std::string LoadAndSave(const std::string& field, const std::string& json) {
    Everything value;
    LoadContext context("test.json");
    // Throws on a refused value or an unknown name, so neither gets as far as the save.
    TypeOf<Everything>().LoadFields(&value, *JSONNode::Parse("{\"" + field + "\": " + json + "}"), context);
    // FindField can be dereferenced because a name the type doesn't have has already made
    // LoadFields throw.
    return TypeOf<Everything>().FindField(field)->Get(&value)->ToString();
}

// Gives the message of the refusal. An accepted value comes back as "no error", which matches none
// of the expected messages, so its row fails.
std::string LoadError(const std::string& field, const std::string& json) {
    try {
        LoadAndSave(field, json);
    } catch (const ContentError& e) {
        return e.what();
    }
    return "no error";
}

}  // namespace

TEST(FieldKinds, ValuesReadBackInTheirSavedForm) {
    struct Case {
        const char* field;
        const char* json;
        const char* saved;
    };
    // Several rows sit right on a limit, such as -128 for int8 and 255 for uint8. Saving may
    // change the form: a colour of three numbers gains an alpha of 1, a rotation goes in and out
    // as Euler angles in degrees, and list elements fill the fields they leave out from Inner's
    // defaults.
    const Case cases[] = {
        {"flag", "true", "true"},
        {"tiny", "-128", "-128"},
        {"byte", "255", "255"},
        {"number", "-2147483648", "-2147483648"},
        {"number", "12.0", "12"},  // a whole number written as a double
        {"unsignedNumber", "4294967295", "4294967295"},
        {"wide", "-9223372036854775808", "-9223372036854775808"},
        {"unsignedWide", "9223372036854775807", "9223372036854775807"},
        {"ratio", "0.5", "0.5"},
        {"precise", "1e300", "1e+300"},
        {"text", "\"caf\\u00e9 \\\"quoted\\\"\"", "\"caf\xc3\xa9 \\\"quoted\\\"\""},
        {"weather", "\"Rain\"", "\"Rain\""},
        {"weather", "7", "\"Snow\""},
        {"weather", "5", "5"},  // a number that names no member stays a number
        {"plain", "1", "1"},
        {"point", "[1.5, -2]", "[1.5,-2]"},
        {"position", "[1, 2, 3]", "[1,2,3]"},
        {"cell", "[4, -5]", "[4,-5]"},
        {"rotation", "[0, 90, 0]", "[0,90,0]"},
        {"tint", "[1, 0.5, 0]", "[1,0.5,0,1]"},
        {"tint", "[0, 0, 0, 0.25]", "[0,0,0,0.25]"},
        {"numbers", "[3, 1, 2]", "[3,1,2]"},
        {"numbers", "[]", "[]"},
        {"switches", "[true, false, true]", "[true,false,true]"},
        {"inners", "[{\"count\": 1}, {\"label\": \"b\"}]",
         "[{\"count\":1,\"label\":\"inner\"},{\"count\":5,\"label\":\"b\"}]"},
        {"maybeInners", "null", "null"},
        {"maybeInners", "[]", "[]"},
        {"maybeInners", "[{\"count\": 2}]", "[{\"count\":2,\"label\":\"inner\"}]"},
        {"maybeText", "null", "null"},
        {"maybeText", "\"\"", "\"\""},
        {"inner", "{\"label\": \"x\"}", "{\"count\":5,\"label\":\"x\"}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.json);
        try {
            EXPECT_EQ(LoadAndSave(c.field, c.json), c.saved);
        } catch (const std::exception& e) {
            // Caught per row, so one value refused by mistake doesn't keep the rest of the table
            // from running.
            ADD_FAILURE() << e.what();
        }
    }
}

TEST(FieldKinds, RefusedValuesNameTheFileTheFieldAndWhatIsWrong) {
    struct Case {
        const char* field;
        const char* json;
        const char* message;
    };
    // Many numbers are one step past a limit, such as 128 and -129 for int8. The field is given as
    // a path from the outer object, with list indexes from 0: in [{}, {"count": true}] the bad
    // value is at inners[1].count. 9223372036854775808 is one more than int64 holds and appears in
    // its message as a double.
    const Case cases[] = {
        {"flag", "1", "test.json: field 'flag': expected true or false, found the number 1"},
        {"tiny", "128", "test.json: field 'tiny': 128 is out of range for int8 (-128 to 127)"},
        {"tiny", "-129", "test.json: field 'tiny': -129 is out of range for int8 (-128 to 127)"},
        {"byte", "-1", "test.json: field 'byte': -1 is out of range for uint8 (0 to 255)"},
        {"number", "2147483648", "test.json: field 'number': 2147483648 is out of range for int32"},
        {"number", "1.5", "test.json: field 'number': expected a whole number (int32), found the number 1.5"},
        {"number", "\"7\"", "test.json: field 'number': expected a whole number (int32), found the string \"7\""},
        {"unsignedWide", "-1", "test.json: field 'unsignedWide': -1 is out of range for uint64"},
        {"unsignedWide", "1e20", "test.json: field 'unsignedWide': 1e+20 is out of range for uint64"},
        {"wide", "9223372036854775808", "test.json: field 'wide': 9.223372036854776e+18 is out of range for int64"},
        {"ratio", "1e39", "test.json: field 'ratio': 1e+39 is out of range for float"},
        {"text", "null", "test.json: field 'text': expected a string, found null"},
        {"weather", "\"Fog\"", "test.json: field 'weather': 'Fog' is not a member of Weather"},
        {"weather", "true", "test.json: field 'weather': expected a member of Weather, found true"},
        {"plain", "\"A\"", "test.json: field 'plain': Plain is read as a number"},
        {"plain", "256", "test.json: field 'plain': 256 is out of range for uint8"},
        {"position", "[1, 2]", "test.json: field 'position': expected an array of 3 numbers, found an array of 2"},
        {"position", "[1, \"2\", 3]", "test.json: field 'position[1]': expected a number"},
        {"rotation", "[0, 0, 0, 1]", "test.json: field 'rotation': expected Euler angles in degrees [x, y, z]"},
        {"tint", "[1, 1]", "test.json: field 'tint': expected a colour"},
        {"numbers", "{}", "test.json: field 'numbers': expected an array, found an object"},
        {"numbers", "[1, 2, 3000000000]", "test.json: field 'numbers[2]': 3000000000 is out of range for int32"},
        {"inners", "[{}, {\"count\": true}]", "test.json: field 'inners[1].count': expected a whole number"},
        {"inners", "[{\"colour\": 1}]", "test.json: field 'inners[0].colour': Inner has no field of this name"},
        {"maybeInners", "[{\"count\": -1.5}]", "test.json: field 'maybeInners[0].count': expected a whole number"},
        {"inner", "[]", "test.json: field 'inner': expected an object, found an array of 0"},
        {"missing", "1", "test.json: field 'missing': Everything has no field of this name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.json);
        // Looks for the expected text inside the message, so a row may give just its beginning, as
        // the one for 'position[1]' does.
        EXPECT_NE(LoadError(c.field, c.json).find(c.message), std::string::npos) << LoadError(c.field, c.json);
    }
}

TEST(FieldKinds, ARefusedScalarKeepsItsValue) {
    Everything value;
    value.number = 42;
    LoadContext context("test.json");
    // 1e10 is a whole number but too large for int32. The range has to be checked before the
    // member is written, or the 42 would be lost.
    EXPECT_THROW(TypeOf<Everything>().FindField("number")->Set(&value, *JSONNode::Parse("1e10"), context),
                 ContentError);
    EXPECT_EQ(value.number, 42);
}

TEST(FieldKinds, FieldsAreListedInDeclarationOrderWithTheirKinds) {
    const platform::TypeInfo& type = TypeOf<Everything>();
    ASSERT_EQ(type.Fields().size(), 23u);
    EXPECT_EQ(type.Fields().front().Name(), "flag");
    EXPECT_EQ(type.Fields().back().Name(), "inner");
    struct Case {
        const char* field;
        FieldKind kind;
        const char* typeName;
    };
    // Type names are built from the inside out, as in optional<list<Inner>>, and integers carry
    // their width while sharing one kind.
    const Case cases[] = {
        {"flag", FieldKind::Bool, "bool"},
        {"tiny", FieldKind::Integer, "int8"},
        {"unsignedWide", FieldKind::Integer, "uint64"},
        {"ratio", FieldKind::Float, "float"},
        {"weather", FieldKind::Enum, "Weather"},
        {"position", FieldKind::Vector, "vec3"},
        {"cell", FieldKind::Vector, "ivec2"},
        {"rotation", FieldKind::Quaternion, "rotation"},
        {"tint", FieldKind::Color, "color"},
        {"numbers", FieldKind::List, "list<int32>"},
        {"maybeInners", FieldKind::Optional, "optional<list<Inner>>"},
        {"inner", FieldKind::Struct, "Inner"},
    };
    for (const Case& c : cases) {
        const platform::FieldInfo* field = type.FindField(c.field);
        // Stops the test on a missing field, since the next lines dereference the pointer.
        ASSERT_NE(field, nullptr) << c.field;
        EXPECT_EQ(field->Kind(), c.kind) << c.field;
        EXPECT_EQ(field->TypeName(), c.typeName) << c.field;
    }
    // The full name joins namespace and type with a dot, not with ::, and the short name is the
    // last part; the refusal messages above use the short one.
    EXPECT_EQ(type.FullName(), "reflecttest.Everything");
    EXPECT_EQ(type.ShortName(), "Everything");
    EXPECT_EQ(type.Kind(), platform::TypeKind::Struct);
}
