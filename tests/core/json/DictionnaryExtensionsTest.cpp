/*
 * Checks the map helpers that convert to JSON, merge, clear and print. The same calls are made on
 * standard maps and on OrderedMap, whose insertion order must survive into the output, whereas
 * std::map yields sorted keys. Each conversion is compared as complete text, so a dropped entry, a
 * changed order or a different number format fails the test.
 */
#include <gtest/gtest.h>

#include <map>
#include <unordered_map>

#include "core/json/DictionnaryExtensions.h"
#include "platform/collections/OrderedMap.h"
#include "tests/core/TestRecords.h"

using namespace Orvane::Libs::JSON;
using Orvane::Tools::Extensions::DictionnaryExtensions;
using platform::OrderedMap;
using testrecords::Product;

namespace {

// Leaves the name unset; the expected texts below accordingly contain just id and price.
std::shared_ptr<Product> MakeProduct(const std::string& id, int64_t price) {
    auto product = std::make_shared<Product>();
    product->id = id;
    product->price = price;
    return product;
}

TEST(DictionnaryExtensions, ConvertToJSONTurnsEachValueIntoANodeAndSkipsTheRest) {
    // A null pointer and a JSON null are both left out, whereas an empty array is a value and
    // stays. The keys keep their insertion order, with z first.
    OrderedMap<std::string, JSONNodePtr> nodes{{"z", JSONNode::FromObject(1)},
                                               {"missing", nullptr},
                                               {"null", std::make_shared<JSONNull>()},
                                               {"record", MakeProduct("p", 2)},
                                               {"empty", JSONArray::Make()}};
    EXPECT_EQ(DictionnaryExtensions::ConvertToJSON(nodes)->ToString(),
              R"({"z":1,"record":{"id":"p","price":2},"empty":[]})");

    std::map<std::string, std::string> texts{{"b", "x"}, {"a", ""}};
    EXPECT_EQ(DictionnaryExtensions::ConvertToJSON(texts)->ToString(), R"({"b":"x"})");
    // The first value is the largest uint64_t and exceeds the signed 64-bit range, so it prints in
    // floating-point form with rounded digits. The 3 fits and stays an integer.
    std::map<std::string, uint64_t> big{{"u", 18446744073709551615ull}, {"v", 3}};
    EXPECT_EQ(DictionnaryExtensions::ConvertToJSON(big)->ToString(), R"({"u":1.8446744073709552e+19,"v":3})");
    OrderedMap<std::string, double> doubles{{"d", 0.5}};
    // A float has to print as 0.1; widening it to double first would expose digits such as
    // 0.10000000149.
    OrderedMap<std::string, float> floats{{"f", 0.1f}};
    OrderedMap<std::string, bool> flags{{"t", true}, {"f", false}};
    EXPECT_EQ(DictionnaryExtensions::ConvertToJSON(doubles)->ToString(), R"({"d":0.5})");
    EXPECT_EQ(DictionnaryExtensions::ConvertToJSON(floats)->ToString(), R"({"f":0.1})");
    EXPECT_EQ(DictionnaryExtensions::ConvertToJSON(flags)->ToString(), R"({"t":true,"f":false})");
    // Values without a node form are left out.
    std::map<std::string, std::vector<int>> lists{{"l", {1, 2}}};
    EXPECT_EQ(DictionnaryExtensions::ConvertToJSON(lists)->ToString(), "{}");
}

TEST(DictionnaryExtensions, ConvertToJSONOfRecordListsGivesArraysOfTheirObjects) {
    // The null record inside the list is dropped, so two entries remain, but the empty list still
    // produces its key with an empty array.
    OrderedMap<std::string, std::vector<std::shared_ptr<Product>>> lists{
        {"two", {MakeProduct("a", 1), nullptr, MakeProduct("b", 2)}}, {"none", {}}};
    auto json = DictionnaryExtensions::ConvertToJSON(lists);
    EXPECT_EQ(json->ToString(), R"({"two":[{"id":"a","price":1},{"id":"b","price":2}],"none":[]})");
    // The array holds plain objects made from the records, not the records themselves.
    EXPECT_FALSE(json->GetNode("two")->GetNode(0)->IsRecord());
}

TEST(DictionnaryExtensions, AddOverwritesOnlyWhenAskedAndFuseKeepsTheFirst) {
    std::map<std::string, int> map{{"a", 1}, {"b", 2}};
    const std::map<std::string, int> other{{"b", 20}, {"c", 30}};
    // By default an existing key wins: b stays 2 and only c is added. With the flag set, the
    // second call replaces b with 20.
    DictionnaryExtensions::Add(map, other);
    EXPECT_EQ(map, (std::map<std::string, int>{{"a", 1}, {"b", 2}, {"c", 30}}));
    DictionnaryExtensions::Add(map, other, true);
    EXPECT_EQ(map.at("b"), 20);

    OrderedMap<std::string, int> first{{"k", 1}, {"x", 1}};
    OrderedMap<std::string, int> second{{"k", 2}, {"y", 2}};
    // The first map that has a key supplies its value, so k is 1 although the second map says 2.
    // New keys are appended in the order they are met.
    auto fused = DictionnaryExtensions::Fuse({first, second});
    EXPECT_EQ(fused, (OrderedMap<std::string, int>{{"k", 1}, {"x", 1}, {"y", 2}}));
    std::vector<std::unordered_map<std::string, int>> maps{{{"k", 1}}, {{"k", 2}, {"z", 3}}};
    // This form takes a whole container of maps. The results are looked up by key because an
    // unordered map promises no order.
    auto fusedRange = DictionnaryExtensions::Fuse(maps);
    EXPECT_EQ(fusedRange.at("k"), 1);
    EXPECT_EQ(fusedRange.at("z"), 3);
}

TEST(DictionnaryExtensions, DeepClearEmptiesListsAndKeepsKeys) {
    std::map<std::string, std::vector<int>> map{{"a", {1, 2}}, {"b", {}}};
    // Only the lists are emptied; both keys must remain, including the one whose list had nothing
    // in it.
    DictionnaryExtensions::DeepClear(map);
    EXPECT_EQ(map.size(), 2u);
    EXPECT_TRUE(map.at("a").empty());
}

TEST(DictionnaryExtensions, IntoStringNamesTheTypesAndListsEveryEntry) {
    OrderedMap<std::string, int> numbers{{"b", 2}, {"a", -1}};
    EXPECT_EQ(DictionnaryExtensions::IntoString(numbers),
              "Directory<String, Int32> :\nKey : b - Value : 2\nKey : a - Value : -1");
    // A record prints as its JSON text, and a null one leaves nothing after the value label.
    OrderedMap<std::string, std::shared_ptr<Product>> records{{"p", MakeProduct("p", 3)}, {"none", nullptr}};
    EXPECT_EQ(DictionnaryExtensions::IntoString(records),
              "Directory<String, Product> :\nKey : p - Value : {\"id\":\"p\",\"price\":3}\nKey : none - Value : ");
    std::map<std::string, bool> flags;
    // Without entries only the header remains, with no line break after it, since each entry
    // brings its own leading break.
    EXPECT_EQ(DictionnaryExtensions::IntoString(flags), "Directory<String, Boolean> :");
    std::map<int64_t, double> doubles{{7, 0.25}};
    EXPECT_EQ(DictionnaryExtensions::IntoString(doubles), "Directory<Int64, Double> :\nKey : 7 - Value : 0.25");
    // Booleans print with a capital letter here, unlike the lowercase true in the JSON output.
    std::map<std::string, bool> truth{{"on", true}};
    EXPECT_EQ(DictionnaryExtensions::IntoString(truth), "Directory<String, Boolean> :\nKey : on - Value : True");
}

}  // namespace
