#pragma once
// The value conversions every catalogue record reads and writes with. Reading never throws on odd input: a number
// beyond 32 bits is clamped with one warning that names where it was read (category, product and key), and a flag
// is true only for true, a number other than 0, or a text other than "false".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/JSON.h"

namespace Orvane::Services::MetaGame::Shop {

// Where a value is read, for warnings: "category \"hats\", product \"cap\"".
struct ReadPlace {
    std::string categoryId;
    std::string productId;

    std::string Describe(std::string_view key) const;
};

class CatalogueJSON {
public:
    using JSONObject = Libs::JSON::JSONObject;
    using JSONNodePtr = Libs::JSON::JSONNodePtr;

    CatalogueJSON() = delete;

    static bool Flag(const JSONObject& json, std::string_view key);
    // Present unless missing, JSON null or JSON false: a price of 0 is a price.
    static bool IsPresent(const JSONObject& json, std::string_view key);
    // 0 when missing; a fraction truncates toward zero; beyond 32 bits clamps and warns.
    static int32_t Int(const JSONObject& json, std::string_view key, const ReadPlace& place);
    // Empty when missing; an object or array gives its JSON text.
    static std::string Text(const JSONObject& json, std::string_view key);
    // Nothing when missing or JSON null.
    static std::optional<std::string> OptionalText(const JSONObject& json, std::string_view key);
    // A text, or a JSON null for nothing, so the key is always written.
    static JSONNodePtr TextOrNull(const std::optional<std::string>& text);

    static void Warn(const std::string& message);
};

}  // namespace Orvane::Services::MetaGame::Shop
