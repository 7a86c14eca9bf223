#include "core/extensions/StaticLayers.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/files/ContentFolder.h"
#include "platform/json/JSON.h"

namespace {

using Orvane::Libs::JSON::JSONNode;

// The value of the first member of that name anywhere in the document, or nullptr.
Orvane::Libs::JSON::JSONNodePtr FindMember(const JSONNode& node, const std::string& name) {
    if (auto found = node.GetNode(name)) return found;
    for (const auto& child : node.Children())
        if (auto found = FindMember(*child, name)) return found;
    return nullptr;
}

// The mask is the layer the shipped content puts its ground on: every runner's ground rays look for it.
TEST(StaticLayers, GroundMaskIsTheLayerTheRunnersGroundRaysLookFor) {
    const auto content = platform::ContentFolder::Locate();
    const auto runners = content.List("templates/runners");
    ASSERT_FALSE(runners.empty());
    int checked = 0;
    for (const std::string& file : runners) {
        auto groundLayer = FindMember(*JSONNode::Parse(content.ReadText("templates/runners/" + file)), "_groundLayer");
        if (!groundLayer) continue;  // a template that only dresses another one
        EXPECT_EQ(groundLayer->AsLong(), int64_t{StaticLayers::GroundMask}) << file;
        ++checked;
    }
    EXPECT_GE(checked, 4);
}

}  // namespace
