/*
 * Checks that the map iterates in the order its keys were first inserted, whatever is replaced or
 * erased in between, and that lookups still find their entries.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/collections/OrderedMap.h"

namespace {

TEST(OrderedMap, IteratesInInsertionOrderThroughReplacementsAndErasures) {
    platform::OrderedMap<std::string, int> map;
    // The size is read before each insertion, so the values start as d=0, b=1, a=2, c=3.
    for (const char* key : {"d", "b", "a", "c"}) map.insert_or_assign(key, static_cast<int>(map.size()));
    map.insert_or_assign("b", 10);                  // keeps its place
    EXPECT_FALSE(map.try_emplace("a", 99).second);  // does not overwrite
    EXPECT_EQ(map.erase("d"), 1u);
    EXPECT_EQ(map.erase("d"), 0u);
    map["e"] = 5;
    std::string order;
    for (const auto& [key, value] : map) order += key + "=" + std::to_string(value) + " ";
    EXPECT_EQ(order, "b=10 a=2 c=3 e=5 ");
    // Lookups still land after positions shifted.
    EXPECT_EQ(map.at("c"), 3);
    EXPECT_EQ(map.find("e")->second, 5);
    EXPECT_FALSE(map.contains("d"));
    EXPECT_THROW(map.at("d"), std::out_of_range);
}

}  // namespace
