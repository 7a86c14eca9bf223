#pragma once
// The text of a record's member that may be missing: nothing for a missing member or a JSON null, so that a record
// keeps "not set" apart from an empty text when it writes itself back.

#include <optional>
#include <string>
#include <string_view>

#include "platform/json/JSON.h"

namespace Orvane::Services::Backend {

inline std::optional<std::string> OptionalText(const Libs::JSON::JSONObject& json, std::string_view key) {
    if (!json.Has(key) || json[key].IsNull()) return std::nullopt;
    return json[key].Value();
}

}  // namespace Orvane::Services::Backend
