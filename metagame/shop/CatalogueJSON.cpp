/*
 * Turns the JSON values of catalogue records into C++ values and back. Int and OptionalText treat
 * a missing key and JSON null alike, as does IsPresent. Int alone can warn while reading, and it
 * builds the message from the ReadPlace its caller passes in.
 */
#include "metagame/shop/CatalogueJSON.h"

#include <limits>

#include "core/log/ZorbelLog.h"

namespace Orvane::Services::MetaGame::Shop {

using Libs::JSON::JSONNode;
using Libs::JSON::JSONNull;
using UI::Console::LogSource;
using UI::Console::ZorbelLog;

std::string ReadPlace::Describe(std::string_view key) const {
    std::string text = "category \"" + categoryId + "\"";
    // A value read at category level has no product id, so the text goes straight from the
    // category to the key.
    if (!productId.empty()) text += ", product \"" + productId + "\"";
    return text + ", key \"" + std::string(key) + "\"";
}

bool CatalogueJSON::Flag(const JSONObject& json, std::string_view key) {
    return json[key].AsBool();
}

bool CatalogueJSON::IsPresent(const JSONObject& json, std::string_view key) {
    const JSONNode& node = json[key];
    if (node.IsNone() || node.IsNull()) return false;
    // Only false is ruled out here: 0 and an empty text both count as present.
    return !(node.IsBoolean() && !node.AsBool());
}

int32_t CatalogueJSON::Int(const JSONObject& json, std::string_view key, const ReadPlace& place) {
    const JSONNode& node = json[key];
    if (node.IsNone() || node.IsNull()) return 0;
    const int64_t value = node.AsLong();
    constexpr int64_t low = std::numeric_limits<int32_t>::min();
    constexpr int64_t high = std::numeric_limits<int32_t>::max();
    // Compared as 64 bits before the cast: 3000000000 gives 2147483647 and -3000000000 gives
    // -2147483648, each with a warning.
    if (value < low || value > high) {
        const int32_t clamped = static_cast<int32_t>(value < low ? low : high);
        Warn(place.Describe(key) + ": " + node.Value() + " is beyond 32 bits, read as " + std::to_string(clamped));
        return clamped;
    }
    return static_cast<int32_t>(value);
}

std::string CatalogueJSON::Text(const JSONObject& json, std::string_view key) {
    return json[key].Stringified();
}

std::optional<std::string> CatalogueJSON::OptionalText(const JSONObject& json, std::string_view key) {
    const JSONNode& node = json[key];
    // Keeps absence apart from an empty text, which Text cannot do.
    if (node.IsNone() || node.IsNull()) return std::nullopt;
    return node.Stringified();
}

CatalogueJSON::JSONNodePtr CatalogueJSON::TextOrNull(const std::optional<std::string>& text) {
    // The written null reads back through OptionalText as nothing, so absence survives a round
    // trip.
    if (!text) return std::make_shared<JSONNull>();
    return std::make_shared<Libs::JSON::JSONString>(*text);
}

void CatalogueJSON::Warn(const std::string& message) {
    ZorbelLog::LogWarning(LogSource::Shop, message);
}

}  // namespace Orvane::Services::MetaGame::Shop
