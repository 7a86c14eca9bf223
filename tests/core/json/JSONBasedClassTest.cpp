// Records as nodes: they print as their ToJSON wherever they sit and otherwise behave as one opaque object.
#include <gtest/gtest.h>

#include "core/json/JSONObjectClass.h"
#include "tests/core/TestRecords.h"

using namespace Orvane::Libs::JSON;
using testrecords::Product;

namespace {

// The name is derived from the id, so p1 becomes "Skin p1" in the expected texts.
std::shared_ptr<Product> MakeProduct(const std::string& id, int64_t price) {
    auto product = std::make_shared<Product>();
    product->id = id;
    product->name = "Skin " + id;
    product->price = price;
    return product;
}

TEST(JSONBasedClass, RecordInsideContainersPrintsAsItsObjectInTheSurroundingMode) {
    auto array = JSONArray::Make();
    array->Add(1);
    array->Add(MakeProduct("p1", 5));
    auto doc = JSONObject::Make();
    doc->Add("items", array);
    // This price exceeds the 32-bit maximum of 2147483647, so it also shows that printing and
    // parsing keep 64-bit integers intact.
    doc->Add("best", MakeProduct("p2", 9000000000));
    EXPECT_EQ(
        doc->ToString(),
        R"({"items":[1,{"id":"p1","name":"Skin p1","price":5}],"best":{"id":"p2","name":"Skin p2","price":9000000000}})");
    // The indentation must carry on into the record, whose fields sit one level deeper than the
    // array's elements.
    EXPECT_EQ(array->ToString(JSON_TEXTMODE::Indent),
              "[\n  1,\n  {\n    \"id\": \"p1\",\n    \"name\": \"Skin p1\",\n    \"price\": 5\n  }\n]");
    // The text reads back as plain data.
    EXPECT_EQ((*JSONNode::Parse(doc->ToString()))["best"]["price"].AsLong(), 9000000000);
}

TEST(JSONBasedClass, AsANodeItIsOneOpaqueObjectThatIgnoresEdits) {
    auto product = MakeProduct("p1", 5);
    const std::string text = R"({"id":"p1","name":"Skin p1","price":5})";
    // Working through the base reference makes the calls below go through the node interface
    // rather than the record's own fields.
    JSONNode& node = *product;
    EXPECT_EQ(node.Tag(), JSONNODE_TYPE::Object);
    EXPECT_TRUE(node.IsObject());
    EXPECT_FALSE(node.IsArray() || node.IsString() || node.IsNumber() || node.IsBoolean() || node.IsNull() ||
                 node.IsBinary() || node.IsNone());
    EXPECT_EQ(node.ToString(), text);
    EXPECT_EQ(node.Value(), text);
    EXPECT_EQ(node.Stringified(), text);
    EXPECT_EQ(node.AsString(), "");
    EXPECT_EQ(node.AsInt(), 0);
    EXPECT_EQ(node.AsLong(), 0);
    EXPECT_EQ(node.AsDouble(), 0.0);
    EXPECT_EQ(node.AsFloat(), 0.0f);
    EXPECT_FALSE(node.AsBool());
    EXPECT_EQ(node.AsArray(), nullptr);
    // Although the record cannot be navigated as a node, AsObject still yields an object with the
    // same content.
    ASSERT_TRUE(node.AsObject());
    EXPECT_EQ(node.AsObject()->ToString(), text);
    EXPECT_EQ(node.Count(), 0);
    EXPECT_EQ(node.GetNode("id"), nullptr);
    EXPECT_EQ(node.GetNode(0), nullptr);
    // Indexing with brackets gives a None node, where GetNode returns nullptr for the same key.
    EXPECT_TRUE(node["id"].IsNone());
    EXPECT_TRUE(node.Children().empty());

    // None of these edits may throw or reach the record's fields. The ones that return a node give
    // nullptr, and the text and the id checked afterwards are unchanged.
    node.Add("extra", JSONNode::FromObject(1));
    node.Add(JSONNode::FromObject(1));
    node.Set("id", JSONNode::FromObject("changed"));
    node.Set(0, JSONNode::FromObject("changed"));
    EXPECT_EQ(node.Accumulate("extra", JSONNode::FromObject(1)), nullptr);
    EXPECT_EQ(node.SafeAccumulate("extra", JSONNode::FromObject(1)), nullptr);
    EXPECT_EQ(node.Remove("id"), nullptr);
    EXPECT_EQ(node.Remove(0), nullptr);
    EXPECT_EQ(node.Remove(JSONNode::FromObject(1)), nullptr);
    EXPECT_EQ(node.ToString(), text);
    EXPECT_EQ(product->id, "p1");
}

TEST(JSONBasedClass, CloneAndFromObjectGivePlainDataAndEqualityIsIdentity) {
    auto product = MakeProduct("p1", 5);
    JSONNodePtr copy = product->Clone();
    EXPECT_FALSE(copy->IsRecord());
    EXPECT_EQ(copy->ToString(), product->ToString());
    // The copy shares no state with the record: setting its price to 6 leaves the product at 5.
    copy->Set("price", JSONNode::FromObject(6));
    EXPECT_EQ(product->price, 5);

    // Passing the record as a node pointer selects conversion of an existing node, which again
    // yields plain data instead of the same record.
    JSONNodePtr plain = JSONNode::FromObject(JSONNodePtr(product));
    EXPECT_FALSE(plain->IsRecord());
    EXPECT_EQ(plain->ToString(), product->ToString());

    // The twin has identical fields but is another instance, so it is not equal. The comparison
    // with plain data is tried from both sides, as each side runs its own Equals.
    auto twin = MakeProduct("p1", 5);
    EXPECT_TRUE(product->Equals(*product));
    EXPECT_FALSE(product->Equals(*twin));
    EXPECT_FALSE(product->Equals(*plain));
    EXPECT_FALSE(plain->Equals(*product));
    auto array = JSONArray::Make();
    array->Add(product);
    // Contains follows the same identity rule: it finds the added instance and not its twin.
    EXPECT_TRUE(array->Contains(product));
    EXPECT_FALSE(array->Contains(twin));
}

TEST(JSONBasedClass, BaseOperationsThatRecordsOverride) {
    // This record leaves the base behaviour in place: both page index forms throw, IsSame says no
    // even for a record of the same type, and Update reports true.
    testrecords::Tag tag;
    EXPECT_THROW(tag.GetPageIndex(), NotImplementedException);
    EXPECT_THROW(tag.GetPageIndex("id"), NotImplementedException);
    EXPECT_FALSE(tag.IsSame(std::make_shared<testrecords::Tag>()));
    EXPECT_TRUE(tag.Update(std::make_shared<testrecords::Tag>()));
    // The two-argument Init of the base runs the record's own and ignores the id.
    auto json = JSONObject::Make();
    json->Add("label", "new");
    tag.Init(json, "ignored");
    EXPECT_EQ(tag.label, "new");
}

TEST(JSONObjectClass, WrapsTheVeryObjectItWasGiven) {
    auto data = JSONNode::Parse(R"({"a":1,"b":[true]})")->AsObject();
    auto record = std::make_shared<JSONObjectClass>();
    record->Init(data);
    // Compares pointers, not content: the wrapper keeps the given object without copying it, so
    // the member added below shows up in the record's text.
    EXPECT_EQ(record->Data, data);
    EXPECT_EQ(record->ToJSON(), data);
    data->Add("c", "later");
    EXPECT_EQ(record->ToString(), R"({"a":1,"b":[true],"c":"later"})");
    // The page index is the whole JSON text, and the argument has no influence on it.
    EXPECT_EQ(record->GetPageIndex("ignored"), record->ToString());

    auto array = JSONArray::Make();
    array->Add(record);
    EXPECT_EQ(array->ToString(), R"([{"a":1,"b":[true],"c":"later"}])");

    // Initialising with null switches to a fresh empty object. The object wrapped before is left
    // to its other holders, not emptied.
    record->Init(nullptr);
    ASSERT_TRUE(record->Data);
    EXPECT_EQ(record->Data->Count(), 0);
    EXPECT_NE(record->Data, data);
    // A wrapper that was never initialised must also print as an empty object.
    EXPECT_EQ(JSONObjectClass().ToString(), "{}");
}

}  // namespace
