// The document model's own rules: what Add keeps, what missing lookups read as, member order and fast lookups in
// large objects, value conversions, equality and copies.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "platform/json/JSON.h"

using namespace Orvane::Libs::JSON;

namespace {

// The filter judges the node itself: a null pointer, a JSONNull, a copy of the none node, an empty
// string or an empty key leaves the object unchanged. Zero, false and empty containers are real
// values and stay. Set is more lenient: the JSONSet test stores a JSONNull through it.
TEST(JSONAdd, ObjectKeepsContainersAndValuesButDropsMissingNullAndEmptyText) {
    struct Case {
        const char* what;
        std::string key;
        // Each lambda builds its node when the loop calls it, and the declared return type turns
        // pointers to JSONNull, JSONArray or JSONObject into a JSONNodePtr.
        std::function<JSONNodePtr()> node;
        bool added;
    };
    const Case cases[] = {
        {"missing node", "k", [] { return JSONNodePtr(); }, false},
        {"JSON null", "k", [] { return std::make_shared<JSONNull>(); }, false},
        {"empty string", "k", [] { return JSONNode::FromObject(""); }, false},
        {"empty key", "", [] { return JSONNode::FromObject("x"); }, false},
        {"copy of the none node", "k", [] { return JSONNode::NoneNode().Clone(); }, false},
        {"blank string", "k", [] { return JSONNode::FromObject(" "); }, true},
        {"zero", "k", [] { return JSONNode::FromObject(0); }, true},
        {"false", "k", [] { return JSONNode::FromObject(false); }, true},
        {"empty array", "k", [] { return JSONArray::Make(); }, true},
        {"empty object", "k", [] { return JSONObject::Make(); }, true},
        {"array holding an empty string", "k",
         [] {
             // The filter does not look inside containers. The array keeps its empty string, so it
             // has one element, and the object must take it whole.
             auto a = JSONArray::Make();
             a->Add("");
             return a;
         },
         true},
    };
    for (const auto& c : cases) {
        auto object = JSONObject::Make();
        object->Add(c.key, c.node());
        EXPECT_EQ(object->Count(), c.added ? 1 : 0) << c.what;
        EXPECT_EQ(object->Has(c.key), c.added) << c.what;
    }
}

TEST(JSONAdd, ExistingKeyIsReplacedInItsPlace) {
    auto object = JSONObject::Make();
    object->Add("a", 1);
    object->Add("b", 2);
    object->Add("c", 3);
    // Replacing goes by key and leaves the member where it was first added, so "a" still prints
    // ahead of "b" and "c". It may also change the kind of value, here from a number to a string.
    object->Add("a", "first");
    object->Add("b", "");  // dropped: the old value stays
    EXPECT_EQ(object->ToString(), R"({"a":"first","b":2,"c":3})");
}

// Arrays do not filter as objects do, because dropping an element would shift the index of those
// after it. The null pointer therefore takes a place of its own and prints as null.
TEST(JSONAdd, ArrayAppendsEverythingAndStoresMissingAsNull) {
    auto array = JSONArray::Make();
    array->Add(JSONNodePtr());
    array->Add("");
    array->Add("key ignored", JSONNode::FromObject(1));
    array->Add(7);
    array->Add("text");
    EXPECT_EQ(array->ToString(), R"([null,"",1,7,"text"])");
}

TEST(JSONAdd, EveryIntegerTypeAddsExactly) {
    auto object = JSONObject::Make();
    // This is above the int32 maximum of 2147483647; squeezed through a 32-bit int it would come
    // out as -294967296.
    object->Add("size", size_t{4000000000});
    object->Add("u32", uint32_t{4294967295u});
    // The minimum is written as a subtraction because 9223372036854775808 without its sign does
    // not fit in a long long.
    object->Add("ll", -9223372036854775807LL - 1);
    // This one exceeds the int64 range, so it is held as a double and prints rounded in exponent
    // form. Exactness ends at 9223372036854775807.
    object->Add("u64max", uint64_t{18446744073709551615ull});
    EXPECT_EQ(object->ToString(),
              R"({"size":4000000000,"u32":4294967295,"ll":-9223372036854775808,"u64max":1.8446744073709552e+19})");
    auto array = JSONArray::Make();
    array->Add(size_t{7});
    array->Add(true);
    EXPECT_EQ(array->ToString(), "[7,true]");
}

TEST(JSONAdd, AccumulateChainsAndSafeAccumulateSkipsMissing) {
    auto object = JSONObject::Make();
    // Accumulate returns the object it was called on, not the node added, which is what lets the
    // calls chain. The next check compares pointers to prove it.
    JSONNodePtr self = object->Accumulate("a", JSONNode::FromObject(1))->Accumulate("b", JSONNode::FromObject(2));
    EXPECT_EQ(self, object);
    EXPECT_EQ(object->SafeAccumulate("c", nullptr), object);
    EXPECT_FALSE(object->Has("c"));
    // AddStringified stores the node's JSON text as a string member, not the node. The object
    // becomes a string of nine characters, and the string q keeps its quotes, so it is stored as
    // three characters. A null pointer adds nothing.
    object->AddStringified("s", JSONNode::Parse(R"({"x":[1]})"));
    object->AddStringified("t", JSONNode::FromObject("q"));
    object->AddStringified("none", nullptr);
    EXPECT_EQ((*object)["s"].Value(), R"({"x":[1]})");
    EXPECT_EQ((*object)["t"].Value(), "\"q\"");
    EXPECT_FALSE(object->Has("none"));
    // A value node has no members to add.
    auto number = JSONNode::FromObject(5);
    number->Add("k", JSONNode::FromObject(1));
    EXPECT_EQ(number->Count(), 0);
}

TEST(JSONLookup, MissingMembersAndIndexesReadAsZeroEmptyAndFalseAllTheWayDown) {
    auto doc = JSONNode::Parse(R"({"a":{"b":[10,20]},"n":null})");
    // A lookup that finds nothing gives a none node, which can itself be indexed by key or
    // position. The chain can therefore run on past the first miss without a check at each step.
    const JSONNode& missing = (*doc)["x"]["y"][3];
    EXPECT_TRUE(missing.IsNone());
    EXPECT_EQ(missing.AsInt(), 0);
    EXPECT_EQ(missing.AsLong(), 0);
    EXPECT_EQ(missing.AsDouble(), 0.0);
    EXPECT_FALSE(missing.AsBool());
    EXPECT_EQ(missing.AsString(), "");
    EXPECT_EQ((*doc)["a"]["b"][1].AsInt(), 20);
    EXPECT_TRUE((*doc)["a"]["b"][2].IsNone());
    EXPECT_TRUE((*doc)["a"]["b"][-1].IsNone());
    // Position 0 of "a" is its first member, the array "b", and index 1 of that array is 20.
    EXPECT_EQ((*doc)["a"][0][1].AsInt(), 20);  // objects index by position too
    // GetNode reports a miss with a null pointer, unlike operator[], so its result must be checked
    // before use.
    EXPECT_EQ(doc->GetNode("x"), nullptr);
    // A JSON null member is present but reads like a missing one.
    EXPECT_TRUE((*doc)["n"].IsNull());
    EXPECT_EQ((*doc)["n"].AsString(), "");
    EXPECT_EQ((*doc)["n"].ToString(), "null");
}

// The three passes overlap on purpose: a key such as key6 is replaced and then removed. Each
// removal also shifts the members behind it, so a lookup that remembered old positions would
// return a neighbour's value or miss.
TEST(JSONObjectIndex, LargeObjectsFindEveryMemberAfterInsertsReplacementsAndRemovals) {
    constexpr int count = 2000;
    auto object = JSONObject::Make();
    for (int i = 0; i < count; ++i) object->Add("key" + std::to_string(i), i);
    for (int i = 0; i < count; i += 2) object->Add("key" + std::to_string(i), "even");
    for (int i = 0; i < count; i += 3) object->Remove("key" + std::to_string(i));
    // key0 is already gone as a multiple of 3, which leaves key1 in front.
    object->Remove(0);  // by position: the first remaining member, key1
    int expected = 0;
    for (int i = 0; i < count; ++i) {
        std::string key = "key" + std::to_string(i);
        // This restates the edits as a rule: 667 multiples of 3 and key1 are gone, so 1332 of the
        // 2000 keys remain.
        bool present = i % 3 != 0 && i != 1;
        ASSERT_EQ(object->Has(key), present) << key;
        if (!present) continue;
        ++expected;
        if (i % 2 == 0)
            EXPECT_EQ((*object)[key].Value(), "even") << key;
        else
            EXPECT_EQ((*object)[key].AsInt(), i) << key;
    }
    EXPECT_EQ(object->Count(), expected);
    // Order is insertion order, replacements in place.
    auto keys = object->Keys();
    EXPECT_EQ(keys[0], "key2");
    EXPECT_EQ(keys[1], "key4");
    // Shrinking below the index threshold keeps lookups right.
    while (object->Count() > 3) object->Remove(object->Count() - 1);
    // The loop above removes from the end, leaving the first three survivors. key5 keeps its
    // number because only even keys were replaced. key7 was present before the shrink, so finding
    // it now would mean a stale entry.
    EXPECT_EQ(object->ToString(), R"({"key2":"even","key4":"even","key5":5})");
    EXPECT_FALSE(object->Has("key7"));
}

TEST(JSONObjectIndex, ParsedLargeObjectKeepsTheLastValueOfARepeatedKey) {
    std::string text = "{";
    for (int i = 0; i < 100; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    // The loop leaves a comma after k99, which this repeated member needs. The later value wins
    // but takes the old place, so the count stays 100 and k5 stays at index 5.
    text += "\"k5\":\"again\"}";
    auto doc = JSONNode::Parse(text);
    EXPECT_EQ(doc->Count(), 100);
    EXPECT_EQ((*doc)["k5"].Value(), "again");
    EXPECT_EQ(doc->Keys()[5], "k5");
}

TEST(JSONSet, ArraySetReplacesAppendsPastTheEndAndIgnoresNegativeIndexes) {
    auto array = JSONArray::Make();
    array->Add(1);
    array->Set(0, JSONNode::FromObject(9));
    // An index past the end appends and does not fill the gap: on a one-element array, Set(5) puts
    // the 2 at index 1. That is why Set(1, nullptr) below overwrites it with null.
    array->Set(5, JSONNode::FromObject(2));
    array->Set(-1, JSONNode::FromObject(3));
    array->Set(1, nullptr);
    EXPECT_EQ(array->ToString(), "[9,null]");
    auto object = JSONObject::Make();
    object->Set("a", JSONNode::FromObject(1));
    // Setting by position on an object changes the value and keeps the name, so "a" goes from 1 to
    // 2. An object cannot append here, since a new member would have no key.
    object->Set(0, JSONNode::FromObject(2));
    object->Set(4, JSONNode::FromObject(3));  // no such position: nothing
    object->Set("b", std::make_shared<JSONNull>());
    EXPECT_EQ(object->ToString(), R"({"a":2,"b":null})");
}

TEST(JSONRemove, ByKeyPositionAndIdentity) {
    auto doc = JSONNode::Parse(R"({"a":1,"b":[1,2,3],"c":3})");
    // This pointer shares the array with the document, so removals through b change doc too.
    // Removing by node compares pointers, which is why doc->Remove(b) needs this very node and a
    // fresh 3 matches nothing.
    JSONNodePtr b = doc->GetNode("b");
    EXPECT_EQ(b->Remove(1)->AsInt(), 2);
    EXPECT_EQ(b->Remove(b->GetNode(0))->AsInt(), 1);
    EXPECT_EQ(b->Remove(JSONNode::FromObject(3)), nullptr);  // equal but not the same node
    EXPECT_EQ(doc->Remove("a")->AsInt(), 1);
    EXPECT_EQ(doc->Remove("a"), nullptr);
    EXPECT_EQ(doc->Remove(b), b);
    EXPECT_EQ(doc->Remove(7), nullptr);
    EXPECT_EQ(doc->ToString(), R"({"c":3})");
}

TEST(JSONValues, StringsConvertToNumbersAndBooleans) {
    struct Case {
        const char* text;
        int32_t asInt;
        int64_t asLong;
        double asDouble;
        bool asBool;
    };
    // Blanks around the text are ignored and fractions are cut toward zero, so "-12.7" reads as
    // -12. Text that is a number only in part, such as "12abc", counts as 0. Values out of range
    // stop at the nearest limit. As booleans, the empty string and "False" in any of these forms
    // read as false, while "abc" reads as true.
    const Case cases[] = {
        {"42", 42, 42, 42.0, true},
        {" 7 ", 7, 7, 7.0, true},
        {"+5", 5, 5, 5.0, true},
        {"-12.7", -12, -12, -12.7, true},
        {"1e3", 1000, 1000, 1000.0, true},
        {"9223372036854775807", std::numeric_limits<int32_t>::max(), std::numeric_limits<int64_t>::max(),
         9223372036854775807.0, true},
        {"-99999999999999999999", std::numeric_limits<int32_t>::min(), std::numeric_limits<int64_t>::min(), -1e20,
         true},
        {"abc", 0, 0, 0.0, true},
        {"12abc", 0, 0, 0.0, true},
        {"", 0, 0, 0.0, false},
        {"true", 0, 0, 0.0, true},
        {" False ", 0, 0, 0.0, false},
    };
    for (const auto& c : cases) {
        JSONString node(c.text);
        EXPECT_EQ(node.AsInt(), c.asInt) << c.text;
        EXPECT_EQ(node.AsLong(), c.asLong) << c.text;
        EXPECT_DOUBLE_EQ(node.AsDouble(), c.asDouble) << c.text;
        EXPECT_EQ(node.AsBool(), c.asBool) << c.text;
    }
}

// Casting a double to an integer type that cannot hold it is undefined in C++, so the conversions
// must clamp first. Infinity goes to the limit on its side, and NaN, which has no side, reads as
// 0.
TEST(JSONValues, NumbersSaturateInsteadOfOverflowing) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        JSONNodePtr node;
        int32_t asInt;
        int64_t asLong;
    };
    const Case cases[] = {
        {JSONNode::FromObject(int64_t{5000000000}), std::numeric_limits<int32_t>::max(), 5000000000},
        {JSONNode::FromObject(int64_t{-5000000000}), std::numeric_limits<int32_t>::min(), -5000000000},
        {JSONNode::FromObject(1e300), std::numeric_limits<int32_t>::max(), std::numeric_limits<int64_t>::max()},
        {JSONNode::FromObject(-inf), std::numeric_limits<int32_t>::min(), std::numeric_limits<int64_t>::min()},
        {JSONNode::FromObject(std::numeric_limits<double>::quiet_NaN()), 0, 0},
        {JSONNode::FromObject(-3.9), -3, -3},
        {JSONNode::FromObject(true), 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.node->AsInt(), c.asInt) << c.node->ToString();
        EXPECT_EQ(c.node->AsLong(), c.asLong) << c.node->ToString();
    }
}

TEST(JSONValues, ValueAndStringifiedOfEachKind) {
    auto doc = JSONNode::Parse(R"({"s":"t","i":3,"d":2.5,"b":true,"a":[1],"o":{"k":"v"},"n":null})");
    EXPECT_EQ((*doc)["s"].Value(), "t");
    EXPECT_EQ((*doc)["i"].Value(), "3");
    EXPECT_EQ((*doc)["d"].Value(), "2.5");
    EXPECT_EQ((*doc)["b"].Value(), "true");
    EXPECT_EQ((*doc)["a"].Value(), "");
    // Value is empty for a container, while Stringified gives its JSON text. For a string,
    // Stringified adds no quotes, unlike AddStringified, and for null it gives an empty string,
    // not "null".
    EXPECT_EQ((*doc)["a"].Stringified(), "[1]");
    EXPECT_EQ((*doc)["o"].Stringified(), R"({"k":"v"})");
    EXPECT_EQ((*doc)["s"].Stringified(), "t");
    EXPECT_EQ((*doc)["n"].Stringified(), "");
    // AsObject and AsArray return a pointer to the same node, not a copy, and null when the node
    // is of another kind.
    EXPECT_EQ(doc->GetNode("o")->AsObject(), doc->GetNode("o"));
    EXPECT_EQ((*doc)["o"].AsObject(), doc->GetNode("o"));  // reads through operator[]
    EXPECT_EQ((*doc)["missing"].AsObject(), nullptr);
    EXPECT_EQ(doc->GetNode("a")->AsObject(), nullptr);
    EXPECT_EQ(doc->GetNode("a")->AsArray(), doc->GetNode("a"));
}

TEST(JSONEquals, StructureAndValuesNotIdentityOrMemberOrder) {
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    // Numbers compare by exact value across integer and double storage. Turned into a double,
    // 9007199254740993 would round to 9007199254740992 and 9223372036854775807 to
    // 9223372036854775808, so both pairs would wrongly match. Empty containers of different kinds
    // also differ.
    const Case cases[] = {
        {R"({"x":1,"y":[true,"s"]})", R"({"y":[true,"s"],"x":1})", true},
        {"[1,2]", "[2,1]", false},
        {"1", "1.0", true},
        {"9007199254740993", "9007199254740992.0", false},
        {"9223372036854775807", "9223372036854775808", false},
        {R"("1")", "1", false},
        {R"({"x":null})", R"({"x":null})", true},
        {R"({"x":1})", R"({"x":1,"y":2})", false},
        {"[]", "{}", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JSONNode::Parse(c.a)->Equals(*JSONNode::Parse(c.b)), c.equal) << c.a << " vs " << c.b;

    // Contains uses the same value comparison as Equals, so a freshly parsed object matches and
    // 2.0 finds the integer 2. A null pointer matches nothing.
    auto array = JSONNode::Parse(R"(["a",{"k":[1]},2])")->AsArray();
    EXPECT_TRUE(array->Contains(JSONNode::FromObject("a")));
    EXPECT_TRUE(array->Contains(JSONNode::Parse(R"({"k":[1]})")));
    EXPECT_TRUE(array->Contains(JSONNode::FromObject(2.0)));
    EXPECT_FALSE(array->Contains(JSONNode::FromObject("b")));
    EXPECT_FALSE(array->Contains(nullptr));
}

TEST(JSONClone, CopiesAreDeepAndKeepIntegerExactness) {
    auto original = JSONNode::Parse(R"({"a":{"b":[9223372036854775807,"s"]},"c":1.5})");
    auto copy = original->Clone();
    // Equals tells 9223372036854775807 from the double next to it, so this fails if Clone passes
    // integers through a double.
    EXPECT_TRUE(copy->Equals(*original));
    // Both edits reach below the root, since a shallow copy would share "a" and "b" and change the
    // original as well.
    copy->GetNode("a")->GetNode("b")->Add(JSONNode::FromObject(1));
    copy->GetNode("a")->Set("new", JSONNode::FromObject(2));
    EXPECT_EQ(original->ToString(), R"({"a":{"b":[9223372036854775807,"s"]},"c":1.5})");
    EXPECT_EQ((*copy)["a"]["b"][0].AsLong(), std::numeric_limits<int64_t>::max());
}

TEST(JSONShared, OneNodeInSeveralContainersPrintsInEach) {
    auto shared = JSONNode::Parse(R"({"v":1})");
    auto array = JSONArray::Make();
    array->Add(shared);
    array->Add(shared);
    auto object = JSONObject::Make();
    object->Add("s", shared);
    // Containers hold the node by pointer, so one edit made after the adds shows in both array
    // slots and in the object. Use Clone where a container needs a node of its own.
    shared->Set("w", JSONNode::FromObject(2));
    EXPECT_EQ(array->ToString(), R"([{"v":1,"w":2},{"v":1,"w":2}])");
    EXPECT_EQ(object->ToString(), R"({"s":{"v":1,"w":2}})");
}

}  // namespace
