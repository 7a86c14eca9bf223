/*
 * Checks the XML form of reflected records from both ends. Records are written by XmlSerialize and
 * read back by XmlDeserialize, which match elements to fields through the names given in Reflect.
 * The first tests fix the exact text and the round trip of each field kind, and the later ones
 * feed in handwritten XML to settle what partial, malformed or foreign input does. Failures are
 * told apart by exception type as well as by message.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/class/SerializeUtils.h"
#include "core/log/ConsoleTagEnablerObject.h"

using Orvane::Services::UI::Console::ConsoleTagEnablerObject;
using Orvane::Services::UI::Console::LogSource;
using Orvane::Tools::Class::ArgumentNullException;
using Orvane::Tools::Class::InvalidCastException;
using Orvane::Tools::Class::SerializeUtils;
using Orvane::Tools::Class::XmlException;
using TagEnabler = ConsoleTagEnablerObject::TagEnabler;

namespace xmltest {

struct Point {
    int32_t x = 0;
    int32_t y = 0;
    // Comparing the lists and optionals of points in the round trip needs this.
    bool operator==(const Point&) const = default;
    static void Reflect(platform::TypeBuilder<Point>& type) { type.Field("x", &Point::x).Field("y", &Point::y); }
};

// Every kind the XML form has to carry.
struct Profile {
    std::string name;
    int64_t coins = 0;
    double ratio = 0;
    bool vip = false;
    LogSource source = LogSource::ABTesting;
    glm::vec3 position{0.0f};
    platform::Color tint;
    std::vector<int32_t> scores;
    std::vector<std::string> tags;
    std::vector<Point> path;
    std::optional<Point> home;
    std::optional<std::vector<Point>> maybePath;
    Point origin;

    // The names given here become the element names. A field added to the struct also needs an
    // entry here, a value other than its default in the round trip and a comparison there;
    // otherwise its loss would go unnoticed.
    static void Reflect(platform::TypeBuilder<Profile>& type) {
        type.Field("name", &Profile::name)
            .Field("coins", &Profile::coins)
            .Field("ratio", &Profile::ratio)
            .Field("vip", &Profile::vip)
            .Field("source", &Profile::source)
            .Field("position", &Profile::position)
            .Field("tint", &Profile::tint)
            .Field("scores", &Profile::scores)
            .Field("tags", &Profile::tags)
            .Field("path", &Profile::path)
            .Field("home", &Profile::home)
            .Field("maybePath", &Profile::maybePath)
            .Field("origin", &Profile::origin);
    }
};

}  // namespace xmltest

SKYDASH_REGISTER_STRUCT(xmltest::Profile);
SKYDASH_REGISTER_STRUCT(xmltest::Point);

using xmltest::Point;
using xmltest::Profile;

TEST(SerializeUtils, ARecordIsAnElementWithOneChildPerField) {
    TagEnabler tag(LogSource::Shop, true);
    // The whole text is compared, which fixes the declaration, the two-space indent, the field
    // order and the final line break. Enums are written by name and booleans in lower case.
    EXPECT_EQ(SerializeUtils::XmlSerialize(&tag),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<TagEnabler>\n"
              "  <source>Shop</source>\n"
              "  <enabled>true</enabled>\n"
              "</TagEnabler>\n");

    ConsoleTagEnablerObject asset;
    asset.TagsEnabled.emplace({TagEnabler(LogSource::Ads, false), TagEnabler(LogSource::Web, true)});
    const std::string xml = SerializeUtils::XmlSerialize(&asset);
    // Just the start of the list is searched for, as the asset has other fields around it. List
    // items are named after their type and sit one level deeper than the list.
    EXPECT_NE(xml.find("  <TagsEnabled>\n"
                       "    <TagEnabler>\n"
                       "      <source>Ads</source>\n"
                       "      <enabled>false</enabled>\n"
                       "    </TagEnabler>\n"),
              std::string::npos)
        << xml;
    auto back = SerializeUtils::XmlDeserialize<ConsoleTagEnablerObject>(xml);
    ASSERT_TRUE(back.TagsEnabled.has_value());
    ASSERT_EQ(back.TagsEnabled->size(), 2u);
    EXPECT_EQ((*back.TagsEnabled)[1].source, LogSource::Web);
    EXPECT_TRUE((*back.TagsEnabled)[1].enabled);
    // The test never sets this field, so the check shows that a default text survives the trip
    // too.
    EXPECT_EQ(back.CustomFlagKey, "CUSTOM_FLAGS_ENABLED");

    // The missing list stays missing: that state decides whether the asset fills itself on first use.
    ConsoleTagEnablerObject fresh;
    const std::string freshXml = SerializeUtils::XmlSerialize(&fresh);
    // The nil mark is what tells a missing list from an empty one, which would otherwise both be
    // elements without children.
    EXPECT_NE(freshXml.find("<TagsEnabled nil=\"true\" />"), std::string::npos) << freshXml;
    EXPECT_FALSE(SerializeUtils::XmlDeserialize<ConsoleTagEnablerObject>(freshXml).TagsEnabled.has_value());
}

TEST(SerializeUtils, EveryFieldKindRoundTrips) {
    std::vector<Profile> profiles(3);
    // Mixes what XML text loses most easily: outer spaces, markup characters, both quotes, a
    // two-byte UTF-8 letter and a carriage return. An XML parser turns a literal CR LF into LF, so
    // the CR has to be written in escaped form to come back.
    profiles[0].name = "  <R&D> \"quoted\" 'apostrophe' caf\xc3\xa9\r\n";
    // Together with INT64_MAX below, this covers both ends of the range. Passing through a double
    // would lose digits, and reading the digits first and negating them afterwards would overflow
    // for this value.
    profiles[0].coins = INT64_MIN;
    // 0.1 has no exact binary form and the comparison is exact, so the written digits must lead
    // back to the same double.
    profiles[0].ratio = 0.1;
    profiles[0].vip = true;
    profiles[0].source = LogSource::Web;
    profiles[0].position = {1.5f, -2.0f, 3.25f};
    profiles[0].tint = platform::Color(1, 0.5f, 0, 0.25f);
    profiles[0].scores = {3, -1, 2};
    // The empty text must still count as an item and the lone space must not be trimmed, so three
    // items have to come back.
    profiles[0].tags = {"", " ", "x"};
    profiles[0].path = {{1, 2}, {3, 4}};
    profiles[0].home = Point{5, 6};
    // Present but empty. The next profile holds a list of one and the last has no list, so the
    // three states of an optional list are each tried.
    profiles[0].maybePath.emplace();
    profiles[0].origin = {7, 8};
    // Text made of nothing but white space is easily taken for indentation and dropped.
    profiles[1].name = " ";
    profiles[1].coins = INT64_MAX;
    profiles[1].maybePath = std::vector<Point>{{9, 9}};
    // profiles[2]: every default, empty lists and empty optionals.
    for (const Profile& profile : profiles) {
        const std::string xml = SerializeUtils::XmlSerialize(&profile);
        // Adds the XML to the message of any comparison that fails in this pass.
        SCOPED_TRACE(xml);
        const Profile back = SerializeUtils::XmlDeserialize<Profile>(xml);
        EXPECT_EQ(back.name, profile.name);
        EXPECT_EQ(back.coins, profile.coins);
        EXPECT_EQ(back.ratio, profile.ratio);
        EXPECT_EQ(back.vip, profile.vip);
        EXPECT_EQ(back.source, profile.source);
        EXPECT_EQ(back.position, profile.position);
        EXPECT_EQ(back.tint, profile.tint);
        EXPECT_EQ(back.scores, profile.scores);
        EXPECT_EQ(back.tags, profile.tags);
        EXPECT_EQ(back.path, profile.path);
        EXPECT_EQ(back.home, profile.home);
        EXPECT_EQ(back.maybePath, profile.maybePath);
        EXPECT_EQ(back.origin, profile.origin);
    }
}

TEST(SerializeUtils, ElementsLeftOutKeepTheirDefaultsAndNumbersMayNameEnums) {
    // The input has no declaration and no line breaks, and names three of the fields.
    const Profile read = SerializeUtils::XmlDeserialize<Profile>(
        "<Profile><coins>12</coins><source>13</source><home><y>2</y></home></Profile>");
    EXPECT_EQ(read.coins, 12);
    // The element holds the number 13, which is read as the member with that value.
    EXPECT_EQ(read.source, LogSource::Shop);
    // Naming one child is enough to create the optional point: x keeps its 0 and y becomes 2. The
    // outer parentheses stop the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(read.home, (Point{0, 2}));
    EXPECT_EQ(read.name, "");
}

TEST(SerializeUtils, MissingMalformedAndForeignInputAreRefusedClearly) {
    try {
        SerializeUtils::XmlSerialize<Profile>(nullptr);
        // Reached just when nothing was thrown. An exception of another type passes the catch
        // below and fails the test as well.
        ADD_FAILURE() << "no error";
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "obj");
    }
    try {
        SerializeUtils::XmlDeserialize<Profile>(static_cast<const char*>(nullptr));
        ADD_FAILURE() << "no error";
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "xml");
    }

    struct Case {
        const char* xml;
        // A part of the expected message, looked up with find, so the exception may put more text
        // around it.
        const char* error;
    };
    // Syntax errors give a byte offset, counted from 0. In the second case <Profile> takes bytes 0
    // to 8, <name> 9 to 14, the letter 15 and "</" 16 and 17, so 18 is where the mismatched
    // closing name starts. Errors in content give the path to the field instead, with list
    // positions also counted from 0, as in path[0].z.
    const Case malformed[] = {
        {"", "malformed XML at byte 0: No document element found"},
        {"<Profile><name>a</Profile>", "malformed XML at byte 18: Start-end tags mismatch"},
        {"<Profile><coins>many</coins></Profile>",
         "XML: field 'coins': expected a whole number (int64), found the string \"many\""},
        {"<Profile><vip>yes</vip></Profile>", "XML: field 'vip': expected true or false, found the string \"yes\""},
        {"<Profile><source>Nowhere</source></Profile>", "XML: field 'source': 'Nowhere' is not a member of LogSource"},
        {"<Profile><path><Point><z>1</z></Point></path></Profile>",
         "XML: field 'path[0].z': Point has no field of this name"},
        {"<Profile><colour>red</colour></Profile>", "XML: field 'colour': Profile has no field of this name"},
        {"<Profile><position><item>1</item></position></Profile>",
         "XML: field 'position': expected an array of 3 numbers, found an array of 1"},
    };
    for (const Case& c : malformed) {
        SCOPED_TRACE(c.xml);
        try {
            SerializeUtils::XmlDeserialize<Profile>(c.xml);
            ADD_FAILURE() << "no error";
        } catch (const XmlException& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }

    // This XML is well formed and correct for its own type, so the refusal rests on the root
    // element alone and comes as a cast error, not as an XML error.
    TagEnabler tag(LogSource::Ads, true);
    try {
        SerializeUtils::XmlDeserialize<Profile>(SerializeUtils::XmlSerialize(&tag));
        ADD_FAILURE() << "no error";
    } catch (const std::bad_cast& e) {
        EXPECT_STREQ(e.what(), "the XML holds a TagEnabler, not a Profile");
    }
}
