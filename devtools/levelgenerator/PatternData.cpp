/*
 * Builds and reads the JSON objects passed between the parts. The readers accept a null object and
 * treat it like one without members, so callers can pass their optional data straight through.
 */
#include "devtools/levelgenerator/PatternData.h"

#include "core/log/ZorbelLog.h"

namespace Orvane::Services::GameTools::LevelGenerator {

using Orvane::Libs::JSON::JSONNode;
using Orvane::Libs::JSON::JSONObject;

PatternDataPtr MakePatternData(std::initializer_list<std::pair<std::string_view, int>> ints) {
    auto data = JSONObject::Make();
    for (const auto& [key, value] : ints) data->Set(key, JSONNode::FromObject(value));
    return data;
}

int DataInt(const PatternData* data, std::string_view key, int fallback) {
    if (!data) return fallback;
    auto node = data->GetNode(key);
    // A member that is not a number also gives the fallback.
    return node && node->IsNumber() ? node->AsInt() : fallback;
}

// Tests presence only, whatever the value's type, which lets DeckPicker tell a missing index from
// index 0.
bool DataHas(const PatternData* data, std::string_view key) {
    return data && data->GetNode(key) != nullptr;
}

// A missing member and an empty text look the same to the caller.
std::string DataText(const PatternData* data, std::string_view key) {
    if (!data) return {};
    auto node = data->GetNode(key);
    return node ? node->Value() : std::string();
}

void LogEmptyList(std::string_view asset, std::string_view field) {
    using Orvane::Services::UI::Console::ZorbelLog;
    ZorbelLog::LogError(ZorbelLog::LogSource::PatternManager,
                        std::string(asset) + ": nothing in " + std::string(field) + ", no pattern to give");
}

}  // namespace Orvane::Services::GameTools::LevelGenerator
