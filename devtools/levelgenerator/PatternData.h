#pragma once
// What the generator's parts pass each other: a JSON object of named values ("score", "level", "index" for the
// choosers; "name" and "index" for the picker), and the helpers that read it.

#include <memory>
#include <string>
#include <string_view>

#include "platform/json/JSON.h"

namespace Orvane::Services::GameTools::LevelGenerator {

using PatternData = Orvane::Libs::JSON::JSONObject;
using PatternDataPtr = Orvane::Libs::JSON::JSONObjectPtr;

// A new object with the members given.
PatternDataPtr MakePatternData(std::initializer_list<std::pair<std::string_view, int>> ints = {});
// The integer member, or `fallback` when the data or the member is missing.
int DataInt(const PatternData* data, std::string_view key, int fallback = 0);
bool DataHas(const PatternData* data, std::string_view key);
std::string DataText(const PatternData* data, std::string_view key);

// The asset's name for messages: the file it came from, else its type.
template <class Asset>
std::string AssetLabel(const Asset& asset, std::string_view type) {
    return asset.AssetName().empty() ? std::string(type) : asset.AssetName();
}

// One error line naming the asset and its field, for a list the asset needs and does not have.
void LogEmptyList(std::string_view asset, std::string_view field);

}  // namespace Orvane::Services::GameTools::LevelGenerator
