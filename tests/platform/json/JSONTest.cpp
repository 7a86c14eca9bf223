// Parsing and printing: what goes in as text comes out as the same document, and bad text fails with its position.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/json/JSON.h"

using namespace Orvane::Libs::JSON;

namespace {

// The name becomes part of the generated test name, so it must be unique in its suite and use only
// letters, digits or underscores. The compact text is compared byte for byte.
struct RoundTripCase {
    const char* name;
    std::string input;
    std::string compact;
};

class JSONRoundTrip : public testing::TestWithParam<RoundTripCase> {};

// Comparing the text first pins order, escapes and number format, which Equals would let pass: it
// ignores member order and takes 1 and 1.0 as equal.
TEST_P(JSONRoundTrip, PrintsCompactTextAndReadsBackTheSameDocument) {
    const auto& param = GetParam();
    JSONNodePtr doc = JSONNode::Parse(param.input);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->ToString(), param.compact);
    // Indented text is the same document too.
    EXPECT_TRUE(JSONNode::Parse(doc->ToString(JSON_TEXTMODE::Indent))->Equals(*doc));
    EXPECT_TRUE(JSONNode::Parse(doc->ToString())->Equals(*doc));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JSONRoundTrip,
    testing::Values(
        RoundTripCase{"MemberOrderKept", R"({"b":1,"a":[true,false,null],"c":{"d":"x"}})",
                      R"({"b":1,"a":[true,false,null],"c":{"d":"x"}})"},
        RoundTripCase{"BlanksDropped", " \n\t[ 1 , -2 , 3.5 , \"s\" ]\r\n", R"([1,-2,3.5,"s"])"},
        RoundTripCase{"NullAndEmptyMembersKept", R"({"k":null,"e":"","a":[],"o":{}})",
                      R"({"k":null,"e":"","a":[],"o":{}})"},
        RoundTripCase{"RepeatedKeyLastValueFirstPlace", R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
        RoundTripCase{"EscapesDecoded", R"("a\"b\\c\/d\n\t\u0001\u00e9")", "\"a\\\"b\\\\c/d\\n\\t\\u0001\xc3\xa9\""},
        RoundTripCase{"SurrogatePairToUtf8", R"("\ud83d\ude00")", "\"\xf0\x9f\x98\x80\""},
        RoundTripCase{"Utf8Unchanged", "\"\xe6\xad\xa3\xe5\x9c\xa8\"", "\"\xe6\xad\xa3\xe5\x9c\xa8\""},
        RoundTripCase{"ScalarRootNumber", "42", "42"}, RoundTripCase{"ScalarRootString", "\"x\"", "\"x\""},
        RoundTripCase{"ScalarRootLiterals", "[true,null,false]", "[true,null,false]"},
        RoundTripCase{"DoublesShortest", "[0.1,1E2,-0.0,1.5e-7,1e21,2.5]", "[0.1,100,-0.0,1.5e-07,1e+21,2.5]"},
        RoundTripCase{"EmptyContainers", "[[],{},[[]]]", "[[],{},[[]]]"},
        RoundTripCase{"EmptyKey", R"({"":1})", R"({"":1})"}),
    [](const auto& info) { return info.param.name; });

TEST(JSONPrint, IndentedTextPutsEachMemberOnItsOwnLine) {
    auto doc = JSONNode::Parse(R"({"a":[1,{"b":2}],"e":[],"o":{}})");
    // Empty containers stay on one line as [] and {}, even in indented text. The default step is
    // two spaces per level.
    EXPECT_EQ(doc->ToString(JSON_TEXTMODE::Indent),
              "{\n  \"a\": [\n    1,\n    {\n      \"b\": 2\n    }\n  ],\n  \"e\": [],\n  \"o\": {}\n}");
    // Thirteen characters reach just past the first array's bracket and line break, enough to show
    // the step of four spaces.
    EXPECT_EQ(doc->ToString(JSON_TEXTMODE::Indent, 4).substr(0, 13), "{\n    \"a\": [\n");
}

TEST(JSONPrint, EveryControlCharacterQuoteAndBackslashIsEscaped) {
    std::string text;
    // The text is built by appending because it holds a NUL at index 0, where a plain C string
    // would end.
    for (int c = 0; c < 0x20; ++c) text += static_cast<char>(c);
    // The blank before "end" is needed: a hex escape takes in every hex digit that follows, so
    // \xa9e would be read as one escape.
    text += "\"\\/\x7f\xc3\xa9 end";
    auto node = JSONNode::FromObject(text);
    std::string printed = node->ToString();
    for (int c = 0; c < 0x20; ++c) EXPECT_EQ(printed.find(static_cast<char>(c)), std::string::npos) << c;
    EXPECT_NE(printed.find("\\u0000"), std::string::npos);
    EXPECT_NE(printed.find("\\u001f"), std::string::npos);
    EXPECT_NE(printed.find("\\b\\t\\n\\u000b\\f\\r"), std::string::npos);
    // The slash, byte 7f and the two-byte character pass through as they are; the quote and
    // backslash gain a backslash.
    EXPECT_NE(printed.find("\\\"\\\\/\x7f\xc3\xa9 end\""), std::string::npos);
    // Another reader agrees, and ours reads back the very bytes.
    EXPECT_EQ(nlohmann::json::parse(printed).get<std::string>(), text);
    EXPECT_EQ(JSONNode::Parse(printed)->Value(), text);
}

// Text that is not UTF-8 prints with U+FFFD for each ill-formed sequence (one per longest start of a sequence that
// could have been valid), so whatever the model holds prints as text that reads back.
TEST(JSONPrint, IllFormedUtf8IsReplacedSoThePrintedTextReadsBack) {
    // These three bytes are U+FFFD in UTF-8.
    const std::string fffd = "\xef\xbf\xbd";
    struct Case {
        const char* name;
        std::string text;
        std::string printed;
    };
    // The count depends on how far each sequence could still have been valid. After e0 the next
    // byte must be a0 to bf, so in e0 80 af each byte fails alone and gives three marks. e6 ad is
    // a correct start that merely stops, so it gives one. After a cut sequence the next character
    // is read afresh, so the z survives and the quote after c3 is still escaped.
    const Case cases[] = {
        {"lone continuation byte", "a\x80z", "a" + fffd + "z"},
        {"byte that never starts a sequence", "\xff", fffd},
        {"overlong two-byte form", "\xc0\xaf", fffd + fffd},
        {"overlong three-byte form", "\xe0\x80\xaf", fffd + fffd + fffd},
        {"surrogate", "\xed\xa0\x80", fffd + fffd + fffd},
        {"past U+10FFFF", "\xf4\x90\x80\x80", fffd + fffd + fffd + fffd},
        {"cut at the end", "ok\xe6\xad", "ok" + fffd},
        {"cut before other text", "\xf0\x9f\x98z\xc3", fffd + "z" + fffd},
        {"cut before a quote that is escaped", "\xc3\"", fffd + "\\\""},
        {"well formed at the edges of each range", "\xc2\x80\xed\x9f\xbf\xee\x80\x80\xf4\x8f\xbf\xbf\xf0\x90\x80\x80",
         "\xc2\x80\xed\x9f\xbf\xee\x80\x80\xf4\x8f\xbf\xbf\xf0\x90\x80\x80"},
    };
    for (const Case& c : cases) {
        const std::string quoted = "\"" + c.printed + "\"";
        EXPECT_EQ(JSONNode::FromObject(c.text)->ToString(), quoted) << c.name;
        // The replaced text must be stable: parsing it and printing again changes nothing.
        EXPECT_EQ(JSONNode::Parse(quoted)->ToString(), quoted) << c.name;
    }
    // Member names go through the same writer.
    auto object = JSONObject::Make();
    // The name is split into two literals because the a of "ame" is a hex digit and would be drawn
    // into the \xff escape.
    object->Add(
        "n\xff"
        "ame",
        "pla\xc3"
        "yer");
    const std::string printed = object->ToString();
    EXPECT_EQ(printed, "{\"n" + fffd + "ame\":\"pla" + fffd + "yer\"}");
    EXPECT_EQ(JSONNode::Parse(printed)->ToString(), printed);
}

TEST(JSONNumbers, IntegersThatFitSixtyFourBitsStayExact) {
    struct Case {
        const char* text;
        bool integer;
        int64_t value;
    };
    const Case cases[] = {
        {"9223372036854775807", true, std::numeric_limits<int64_t>::max()},
        {"-9223372036854775808", true, std::numeric_limits<int64_t>::min()},
        {"9007199254740993", true, 9007199254740993},  // 2^53 + 1: a double would lose it
        {"0", true, 0},
        {"-1", true, -1},
    };
    for (const auto& c : cases) {
        auto doc = JSONNode::Parse(c.text);
        // The cast gives null for any other kind of node, and ASSERT_TRUE stops the test there,
        // before the pointer is used.
        auto number = std::dynamic_pointer_cast<JSONNumber>(doc);
        ASSERT_TRUE(number) << c.text;
        EXPECT_TRUE(number->IsInteger()) << c.text;
        EXPECT_EQ(number->AsLong(), c.value) << c.text;
        EXPECT_EQ(number->ToString(), c.text);
    }
    // Past INT64_MAX the value is kept as a double.
    for (const char* text : {"9223372036854775808", "18446744073709551615", "123456789012345678901234567890"}) {
        // The first text is just one above INT64_MAX. As doubles, all three are too large for
        // int64, so AsLong stops at the maximum and does not wrap to a negative number.
        auto number = std::dynamic_pointer_cast<JSONNumber>(JSONNode::Parse(text));
        ASSERT_TRUE(number) << text;
        EXPECT_FALSE(number->IsInteger()) << text;
        EXPECT_DOUBLE_EQ(number->AsDouble(), std::strtod(text, nullptr)) << text;
        EXPECT_EQ(number->AsLong(), std::numeric_limits<int64_t>::max()) << text;
    }
}

TEST(JSONNumbers, DoublesPrintInTheShortestTextThatReadsBackBitForBit) {
    const double values[] = {0.1, 1.0 / 3.0, 1e300, 5e-324, -2.5e-10, 123456.789, 0.30000000000000004};
    for (double value : values) {
        std::string text = JSONNode::FromObject(value)->ToString();
        double back = JSONNode::Parse(text)->AsDouble();
        // Comparing the bytes demands the identical double, where EXPECT_DOUBLE_EQ would accept a
        // close neighbour. The length limit fits the longest case of 17 digits: sign, point and a
        // three-digit exponent make 24 characters.
        EXPECT_EQ(std::memcmp(&back, &value, sizeof value), 0) << text;
        EXPECT_LE(text.size(), 24u) << text;
    }
    EXPECT_EQ(JSONNode::FromObject(0.1)->ToString(), "0.1");
    EXPECT_EQ(JSONNode::FromObject(0.1f)->ToString(), "0.1");  // not the float's widened 0.10000000149011612
}

// Integers have no negative zero, so a text of -0 taken as an integer would lose the sign. The
// second trip matters because it prints a node that came from the parser, not from FromObject.
TEST(JSONNumbers, NegativeZeroKeepsItsSignThroughRepeatedRoundTrips) {
    JSONNodePtr node = JSONNode::FromObject(-0.0);
    for (int trip = 1; trip <= 2; ++trip) {
        node = JSONNode::Parse(node->ToString());
        ASSERT_TRUE(node->IsNumber());
        EXPECT_EQ(node->AsDouble(), 0.0);
        // -0.0 == 0.0 is true, so the comparison above cannot see the sign and signbit has to.
        EXPECT_TRUE(std::signbit(node->AsDouble())) << "lost on trip " << trip << ": " << node->ToString();
    }
    EXPECT_FALSE(std::signbit(JSONNode::Parse(JSONNode::FromObject(0.0)->ToString())->AsDouble()));
}

// JSON has no way to write infinity or NaN. Printing null keeps the text valid, but the values do
// not survive: they read back as null.
TEST(JSONNumbers, NonFiniteDoublesPrintAsNull) {
    auto array = JSONArray::Make();
    array->Add(std::numeric_limits<double>::infinity());
    array->Add(-std::numeric_limits<double>::infinity());
    array->Add(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(array->ToString(), "[null,null,null]");
    EXPECT_NO_THROW(JSONNode::Parse(array->ToString()));
}

TEST(JSONDepth, NestingUpToTheLimitParsesAndOneLevelMoreFailsWhereItStarts) {
    for (char open : {'[', '{'}) {
        // Builds the given number of open containers around a single 1 and closes them again, so
        // the text is valid apart from its depth.
        auto nested = [open](int depth) {
            std::string text;
            for (int i = 0; i < depth; ++i) text += open == '[' ? "[" : "{\"k\":";
            text += "1";
            for (int i = 0; i < depth; ++i) text += open == '[' ? ']' : '}';
            return text;
        };
        EXPECT_NO_THROW(JSONNode::Parse(nested(JSONNode::MaxDepth))) << open;
        std::string tooDeep = nested(JSONNode::MaxDepth + 1);
        try {
            JSONNode::Parse(tooDeep);
            FAIL() << "accepted " << JSONNode::MaxDepth + 1 << " levels of " << open;
        } catch (const JSONParseError& error) {
            // An array level is one byte and an object level, {"k":, is five. With a limit of 512,
            // the first bracket too many is at byte 512 or 2560.
            size_t levelWidth = open == '[' ? 1 : 5;
            EXPECT_EQ(error.Offset(), JSONNode::MaxDepth * levelWidth) << open;
            EXPECT_EQ(tooDeep[error.Offset()], open);
            EXPECT_NE(std::string(error.what()).find("nesting deeper than 512"), std::string::npos) << error.what();
        }
    }
    // A bracket inside a string is not nesting.
    std::string inString = "[\"" + std::string(1000, '[') + "\"]";
    // The 1000 brackets exceed the limit of 512, but the real nesting is one array.
    EXPECT_NO_THROW(JSONNode::Parse(inString));
    // Far deeper input must fail cleanly too, not exhaust the stack.
    EXPECT_THROW(JSONNode::Parse(std::string(200000, '[')), JSONParseError);
}

// The offset counts bytes from 0, while line and column count from 1, so an error at the very
// start is 0, 1, 1.
struct MalformedCase {
    const char* name;
    std::string text;
    size_t offset;
    int line;
    int column;
};

class JSONMalformed : public testing::TestWithParam<MalformedCase> {};

TEST_P(JSONMalformed, ThrowsParseErrorNamingThePosition) {
    const auto& param = GetParam();
    try {
        JSONNode::Parse(param.text);
        // FAIL returns from the test without throwing, so the catch below sees parse errors only.
        FAIL() << "accepted " << param.text;
    } catch (const JSONParseError& error) {
        EXPECT_EQ(error.Offset(), param.offset);
        EXPECT_EQ(error.Line(), param.line);
        EXPECT_EQ(error.Column(), param.column);
        std::string where = "at byte " + std::to_string(param.offset) + " (line " + std::to_string(param.line) +
                            ", column " + std::to_string(param.column) + ")";
        EXPECT_NE(std::string(error.what()).find(where), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JSONMalformed,
    testing::Values(
        MalformedCase{"Empty", "", 0, 1, 1}, MalformedCase{"OnlyBlanks", "   ", 3, 1, 4},
        MalformedCase{"TrailingCommaInArray", "[1,]", 3, 1, 4}, MalformedCase{"MissingComma", "[1 2]", 3, 1, 4},
        MalformedCase{"MissingColon", R"({"a" 1})", 5, 1, 6},
        MalformedCase{"TrailingCommaInObject", R"({"a":1,})", 7, 1, 8}, MalformedCase{"NumberKey", "{1:2}", 1, 1, 2},
        MalformedCase{"CutLiteral", "tru", 3, 1, 4}, MalformedCase{"UnclosedArray", "[1,2", 4, 1, 5},
        MalformedCase{"UnclosedString", "\"abc", 4, 1, 5},
        MalformedCase{"RawControlCharacter", std::string("\"a\x01") + "b\"", 2, 1, 3},
        MalformedCase{"BadEscape", R"("\x")", 2, 1, 3}, MalformedCase{"LoneSurrogate", R"("\ud800")", 7, 1, 8},
        MalformedCase{"LeadingZero", "01", 1, 1, 2}, MalformedCase{"CutFraction", "1.", 2, 1, 3},
        MalformedCase{"PlusSign", "+1", 0, 1, 1}, MalformedCase{"TextAfterDocument", "{} x", 3, 1, 4},
        MalformedCase{"InvalidByte", "[\xff]", 1, 1, 2}, MalformedCase{"CutUtf8Sequence", "\"\xc3\"", 2, 1, 3},
        MalformedCase{"NumberOverflow", "1e400", 4, 1, 5},
        MalformedCase{"ErrorOnLaterLine", "[1,\n  2,\n  ]", 11, 3, 3}, MalformedCase{"Comment", "[1 /* c */]", 3, 1, 4},
        MalformedCase{"NulAndTextAfterDocument", std::string("[1]\0garbage", 11), 3, 1, 4},
        MalformedCase{"NulAfterBlanks", std::string("{}\n \0", 5), 4, 2, 2},
        MalformedCase{"NulInsideDocument", std::string("[1\0]", 4), 2, 1, 3}),
    [](const auto& info) { return info.param.name; });

TEST(JSONMalformed, ANulByteIsNamedNotTakenForTheEndOfTheText) {
    // The NUL stands after a complete document, inside an array and inside a string. A parser that
    // took it for the end would accept the first and report the others as merely cut short.
    for (const std::string& text : {std::string("[1]\0]", 5), std::string("[1\0]", 4), std::string("\"a\0\"", 4)}) {
        try {
            JSONNode::Parse(text);
            // ADD_FAILURE records the failure and goes on to the remaining texts, where FAIL would
            // leave the test.
            ADD_FAILURE() << "accepted a NUL at byte " << text.find('\0');
        } catch (const JSONParseError& error) {
            EXPECT_EQ(error.Offset(), text.find('\0'));
            EXPECT_NE(std::string(error.what()).find("NUL byte"), std::string::npos) << error.what();
        }
    }
}

// Every prefix and thousands of byte-level mutations of a real document: each either parses or throws
// JSONParseError, never anything else.
TEST(JSONMalformed, MutatedAndCutDocumentsNeverCrash) {
    const std::string sample =
        R"({"id":"p-1","n":[1,-2,3.5e3,true,null],"s":"\u00e9\n\"q\"","o":{"deep":[[{"x":{}}]]},"big":18446744073709551615})";
    // Accepted texts are printed as well, so odd values that got through parsing also exercise the
    // writer. An exception of another type is not caught here and fails the test.
    auto check = [](const std::string& text) {
        try {
            JSONNodePtr doc = JSONNode::Parse(text);
            ASSERT_TRUE(doc);
            (void)doc->ToString(JSON_TEXTMODE::Indent);
        } catch (const JSONParseError& error) {
            // The offset may equal the size, which is how input that ends too early is reported.
            EXPECT_LE(error.Offset(), text.size());
        }
    };
    // The bound is inclusive, so both the empty text and the whole sample are checked.
    for (size_t cut = 0; cut <= sample.size(); ++cut) check(sample.substr(0, cut));
    // The fixed start makes each run produce the same texts, so a failure can be repeated. It must
    // not be zero: shifts and xors would then give zero forever.
    uint64_t state = 0x9e3779b97f4a7c15ull;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    for (int round = 0; round < 5000; ++round) {
        std::string text = sample;
        int edits = 1 + static_cast<int>(next() % 4);
        for (int e = 0; e < edits; ++e) {
            size_t at = next() % text.size();
            switch (next() % 3) {
                case 0:
                    text[at] = static_cast<char>(next() & 0xFF);
                    break;
                case 1:
                    text.erase(at, 1);
                    break;
                default:
                    // The literal holds eleven characters that matter to JSON syntax, so % 11
                    // reaches each of them and never the closing NUL.
                    text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), "[]{}\",:\\0e-"[next() % 11]);
            }
            // Erasing can empty the text, and the next edit would then compute a remainder by a
            // size of zero.
            if (text.empty()) text.assign(1, 'x');
        }
        check(text);
    }
}

}  // namespace
