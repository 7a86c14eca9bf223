// Reading records out of documents and writing them back, merging and fusing documents, textures as JSON.
#include <gtest/gtest.h>

#include "core/json/JSONExtensions.h"
#include "platform/crypto/Base64.h"
#include "platform/render/Texture2D.h"
#include "tests/core/TestRecords.h"

using namespace Orvane::Libs::JSON;
using Orvane::Tools::Extensions::JSONExtensions;
using testrecords::Product;

namespace {

JSONObjectPtr Object(const std::string& text) {
    return JSONNode::Parse(text)->AsObject();
}
JSONArrayPtr Array(const std::string& text) {
    return JSONNode::Parse(text)->AsArray();
}

TEST(JSONExtensions, ConvertIntoInitialisesFromThePresentObjectWithTheId) {
    // The document has its own id, "in", but the id given as an argument wins, so the record ends
    // with "outside".
    auto product = JSONExtensions::ConvertInto<Product>(Object(R"({"id":"in","name":"n","price":3})"), "outside");
    EXPECT_TRUE(product->initialised);
    EXPECT_EQ(product->id, "outside");
    EXPECT_EQ(product->price, 3);
    // A null object still yields a record, but that record is left uninitialised and even the id
    // argument "x" is dropped.
    auto empty = JSONExtensions::ConvertInto<Product>(nullptr, "x");
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->initialised);
    EXPECT_EQ(empty->id, "");
    // A record that overrides only the one-argument Init is reached through the base's forwarding.
    EXPECT_EQ(JSONExtensions::ConvertInto<testrecords::Tag>(Object(R"({"label":"l"})"), "id")->label, "l");
}

TEST(JSONExtensions, ConvertIntoListReplacesObjectElementsByTheirRecordsAndLeavesTheRestAlone) {
    // Seven elements, with objects at indexes 0, 5 and 6. The number, text, null and nested array
    // between them must keep their positions, because each record is put back at the index of its
    // object.
    auto array = Array(R"([{"id":"a","price":1},5,"text",null,[1],{"id":"b","price":2},{}])");
    auto records = JSONExtensions::ConvertIntoList<Product>(array);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0]->id, "a");
    EXPECT_EQ(records[1]->id, "b");
    // An empty object still gives a record, at its defaults. Written back it becomes {"price":0},
    // as an empty id is left out while a zero price is not.
    EXPECT_EQ(records[2]->id, "");
    EXPECT_EQ(array->Count(), 7);
    // These compare pointers: the array and the returned list share the same records, so a change
    // made through one shows in the other.
    EXPECT_EQ(array->GetNode(0), records[0]);
    EXPECT_EQ(array->GetNode(5), records[1]);
    EXPECT_EQ(array->GetNode(6), records[2]);
    // The other elements are still the data they were, not empty records.
    EXPECT_EQ(array->ToString(), R"([{"id":"a","price":1},5,"text",null,[1],{"id":"b","price":2},{"price":0}])");
    // Afterwards the array holds the records themselves.
    auto again = JSONExtensions::SetIntoList<Product>(array);
    ASSERT_EQ(again.size(), 3u);
    EXPECT_EQ(again[1], records[1]);
    EXPECT_TRUE(JSONExtensions::ConvertIntoList<Product>(nullptr).empty());
}

TEST(JSONExtensions, SetIntoListTakesOnlyRecordsOfTheType) {
    auto array = JSONArray::Make();
    auto product = std::make_shared<Product>();
    // A plain object, a Product and a record of another type. Only the second is taken, since
    // SetIntoList picks out existing records and converts nothing.
    array->Add(Object(R"({"id":"plain"})"));
    array->Add(product);
    array->Add(std::make_shared<testrecords::Tag>());
    auto records = JSONExtensions::SetIntoList<Product>(array);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], product);
    EXPECT_TRUE(JSONExtensions::SetIntoList<Product>(nullptr).empty());
}

TEST(JSONExtensions, RecordsIntoArraysAsDataOrAsThemselves) {
    auto a = JSONExtensions::ConvertInto<Product>(Object(R"({"id":"a","price":1})"));
    // The null is skipped and the repeated record is written twice, so three entries give two
    // elements.
    std::vector<std::shared_ptr<Product>> records{a, nullptr, a};
    auto data = JSONExtensions::ConvertIntoJSONArray(records);
    EXPECT_EQ(data->Count(), 2);
    EXPECT_FALSE(data->GetNode(0)->IsRecord());
    EXPECT_EQ(data->ToString(), R"([{"id":"a","price":1},{"id":"a","price":1}])");
    EXPECT_EQ(JSONExtensions::ConvertIntoJSONArray(std::vector<std::shared_ptr<Product>>{})->ToString(), "[]");

    auto holding = JSONExtensions::SetIntoJSONArray(std::vector<std::shared_ptr<Product>>{a});
    EXPECT_EQ(holding->GetNode(0), a);
    EXPECT_EQ(JSONExtensions::ToJSONSecure(std::shared_ptr<Product>())->ToString(), "{}");
    EXPECT_EQ(JSONExtensions::ToJSONSecure(a)->ToString(), R"({"id":"a","price":1})");
}

TEST(JSONExtensions, DictionariesTakeMemberNamesAsIdsInMemberOrder) {
    // The names run b, a, n, so finding "b" first shows that the map keeps member order and does
    // not sort by key.
    auto json = Object(R"({"b":{"price":2},"a":{"price":1},"n":7})");
    auto map = JSONExtensions::ConvertIntoDictionary<Product>(json);
    ASSERT_EQ(map.size(), 3u);
    auto it = map.begin();
    EXPECT_EQ(it->first, "b");
    EXPECT_EQ(it->second->id, "b");
    EXPECT_EQ(it->second->price, 2);
    ++it;
    EXPECT_EQ(it->first, "a");
    EXPECT_EQ(it->second->id, "a");
    // A member that is not an object gives a record left at its defaults.
    EXPECT_FALSE(map.at("n")->initialised);

    auto product = std::make_shared<Product>();
    auto holding = JSONObject::Make();
    holding->Add("p", product);
    // SetIntoDictionary drops a member that is not a Product, whereas ConvertIntoDictionary above
    // kept "n" with a default record.
    holding->Add("plain", Object("{}"));
    auto records = JSONExtensions::SetIntoDictionary<Product>(holding);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records.at("p"), product);
}

TEST(JSONExtensions, ListedDictionariesKeepOnlyNonEmptyArrayMembers) {
    auto json = Object(R"({"x":[],"y":3,"z":[{"id":"z1"}],"w":[{"id":"w1"},{"id":"w2"}]})");
    auto map = JSONExtensions::ConvertIntoListedDictionary<Product>(json);
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map.begin()->first, "z");
    ASSERT_EQ(map.at("z").size(), 1u);
    EXPECT_EQ(map.at("z")[0]->id, "z1");
    EXPECT_EQ(map.at("w")[1]->id, "w2");

    auto holding = JSONObject::Make();
    auto records = JSONArray::Make();
    records->Add(std::make_shared<Product>());
    // The plain object inside r is passed over, leaving one record. The member called plain holds
    // no record at all, so its name is missing from the result instead of mapping to an empty
    // list.
    records->Add(Object("{}"));
    holding->Add("r", records);
    holding->Add("plain", Array("[{}]"));
    auto set = JSONExtensions::SetIntoListedDictionary<Product>(holding);
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(set.at("r").size(), 1u);
}

TEST(JSONExtensions, MergeObjects) {
    struct Case {
        const char* base;
        const char* added;
        bool replace;
        const char* merged;
    };
    // Two objects under one name merge member by member whichever way replace is set. The flag
    // settles other clashes: true takes the added value, even a whole array, so [1,2] and [3] give
    // [3]; false keeps the base value, but arrays grow, giving [1,2,3]. With false, objects at the
    // same index of two arrays still merge and the rest is appended. New names are added either
    // way, and the last case shows that null and empty text are kept.
    const Case cases[] = {
        {R"({"a":1,"o":{"p":1}})", R"({"a":2,"o":{"q":2},"n":3})", true, R"({"a":2,"o":{"p":1,"q":2},"n":3})"},
        {R"({"a":1,"o":{"p":1}})", R"({"a":2,"o":{"q":2},"n":3})", false, R"({"a":1,"o":{"p":1,"q":2},"n":3})"},
        {R"({"l":[1,2]})", R"({"l":[3]})", true, R"({"l":[3]})"},
        {R"({"l":[1,2]})", R"({"l":[3]})", false, R"({"l":[1,2,3]})"},
        {R"({"l":[{"a":1}]})", R"({"l":[{"b":2},4]})", false, R"({"l":[{"a":1,"b":2},4]})"},
        {R"({"o":{"p":1}})", R"({"o":5})", true, R"({"o":5})"},
        {R"({"o":5})", R"({"o":{"p":1}})", false, R"({"o":5})"},
        {R"({"a":1})", R"({"n":null,"e":""})", true, R"({"a":1,"n":null,"e":""})"},
    };
    for (const auto& c : cases) {
        auto base = Object(c.base);
        auto merged = JSONExtensions::Merge(base, Object(c.added), c.replace);
        // Merging changes the base in place and returns that same pointer, so a caller who needs
        // the old document must copy it first.
        EXPECT_EQ(merged, base) << c.base;
        EXPECT_EQ(merged->ToString(), c.merged) << c.base << " + " << c.added << (c.replace ? " replace" : "");
    }
    auto base = Object(R"({"a":1})");
    // A null addition leaves the base as it is; a null base gives null, and the added document is
    // not taken in its place.
    EXPECT_EQ(JSONExtensions::Merge(base, JSONObjectPtr()), base);
    EXPECT_EQ(JSONExtensions::Merge(JSONObjectPtr(), base), nullptr);
}

TEST(JSONExtensions, MergeArrays) {
    struct Case {
        const char* base;
        const char* added;
        bool replace;
        const char* merged;
    };
    // Here replace works index by index: [1,2] with [3] gives [3,2], as index 0 is replaced and
    // index 1 has no counterpart, while extra added elements extend the array. An array held as an
    // object's member is instead replaced whole. Without replace, plain values are appended, but
    // two objects at one index merge, so the last case keeps a at 1 and appends nothing.
    const Case cases[] = {
        {"[1,2]", "[3]", true, "[3,2]"},
        {"[1,2]", "[3]", false, "[1,2,3]"},
        {"[1]", "[7,8,9]", true, "[7,8,9]"},
        {R"([{"a":1},2])", R"([{"b":2},{"c":3}])", true, R"([{"a":1,"b":2},{"c":3}])"},
        {R"([{"a":1}])", R"([{"a":2}])", false, R"([{"a":1}])"},
    };
    for (const auto& c : cases) {
        auto base = Array(c.base);
        EXPECT_EQ(JSONExtensions::Merge(base, Array(c.added), c.replace)->ToString(), c.merged)
            << c.base << " + " << c.added << (c.replace ? " replace" : "");
    }
}

TEST(JSONExtensions, MergeIntoARecordMemberStoresTheMergedObject) {
    auto base = JSONObject::Make();
    auto product = JSONExtensions::ConvertInto<Product>(Object(R"({"id":"p","price":1})"));
    base->Add("p", product);
    JSONExtensions::Merge(base, Object(R"({"p":{"price":2,"extra":true}})"));
    // The record is swapped for a plain object, which can carry the unknown member extra, and the
    // record itself stays at price 1. After such a merge, whoever still holds the record no longer
    // sees the document's values.
    EXPECT_FALSE(base->GetNode("p")->IsRecord());
    EXPECT_EQ(base->ToString(), R"({"p":{"id":"p","price":2,"extra":true}})");
    EXPECT_EQ(product->price, 1);
}

TEST(JSONExtensions, FuseKeepsEveryMemberAndTheLastValueOfAName) {
    auto fused = JSONExtensions::Fuse({Object(R"({"a":1,"b":1})"), nullptr, Object(R"({"a":2,"c":3})")});
    EXPECT_EQ(fused->ToString(), R"({"a":2,"b":1,"c":3})");
    EXPECT_EQ(JSONExtensions::Fuse({})->ToString(), "{}");
}

TEST(JSONExtensions, TextureRoundTripsThroughJSON) {
    platform::Texture2D texture(3, 2);
    // The bytes written below have to come back from the JSON, so pixels is a view into the
    // texture and not a copy.
    auto pixels = texture.Pixels();
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(40 * i + 3);
    auto json = JSONExtensions::ConvertToJSON(texture);
    EXPECT_EQ(json->Keys(), (std::vector<std::string>{"width", "height", "texture"}));
    EXPECT_EQ((*json)["width"].AsInt(), 3);
    EXPECT_EQ((*json)["height"].AsInt(), 2);
    // Through text, as it is stored.
    auto loaded = JSONExtensions::ConvertToTexture2D(JSONNode::Parse(json->ToString())->AsObject());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Width(), 3);
    EXPECT_EQ(loaded->Height(), 2);
    EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), loaded->Pixels().begin(), loaded->Pixels().end()));
}

TEST(JSONExtensions, TextureFromBadJSONGivesNothing) {
    platform::Texture2D texture(2, 2);
    // A valid image text comes from the writer itself, so in the size cases only the size can be
    // the reason for the refusal.
    const std::string png = JSONExtensions::ConvertToJSON(texture)->GetNode("texture")->Value();
    const std::string notPng = platform::Base64::Encode(std::string_view("not an image at all"));
    auto make = [](const std::string& width, const std::string& height, const std::string& data) {
        return Object(R"({"width":)" + width + R"(,"height":)" + height + R"(,"texture":")" + data + R"("})");
    };
    struct Case {
        const char* what;
        JSONObjectPtr json;
    };
    // 10000 by 10000 passes the limit per side but makes 100 million pixels. 4294967298 is 2^32 +
    // 2: cut to 32 bits it would become 2, the real size of the image, so the range has to be
    // checked before narrowing.
    const Case cases[] = {
        {"missing object", nullptr},
        {"no members", Object("{}")},
        {"zero width", make("0", "2", png)},
        {"negative height", make("2", "-2", png)},
        {"side above 16384", make("16385", "1", png)},
        {"more than 64M pixels", make("10000", "10000", png)},
        {"sizes that overflow int", make("4294967298", "4294967298", png)},
        {"size as huge double", make("1e300", "1e300", png)},
        {"texture not Base64", make("2", "2", "@@@@")},
        {"texture not an image", make("2", "2", notPng)},
        {"texture missing", Object(R"({"width":2,"height":2})")},
    };
    for (const auto& c : cases) EXPECT_EQ(JSONExtensions::ConvertToTexture2D(c.json), nullptr) << c.what;
    // The stored size is only the starting size: the decoded image decides.
    auto resized = JSONExtensions::ConvertToTexture2D(make("64", "64", png));
    ASSERT_TRUE(resized);
    EXPECT_EQ(resized->Width(), 2);
}

}  // namespace
