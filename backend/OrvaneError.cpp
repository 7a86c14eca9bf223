/*
 * Builds errors from JSON and turns codes into text. A value without a name is printed as its
 * number, so 601 gives "WRONG_TOKEN" while 712 gives "712".
 */
#include "backend/OrvaneError.h"

namespace Orvane::Services::Backend {

namespace {

template <platform::NamedEnum E>
std::string NameOrNumber(E value) {
    const std::string_view name = platform::EnumName(value);
    return name.empty() ? std::to_string(static_cast<int32_t>(value)) : std::string(name);
}

}  // namespace

OrvaneError::OrvaneError(const Libs::JSON::JSONNode& json)
    : std::runtime_error(json["message"].Value()), Code(static_cast<ERROR_STATUS>(json["code"].AsInt())) {}

std::string StatusName(ORVANE_STATUS status) {
    return NameOrNumber(status);
}

std::string ErrorStatusName(ERROR_STATUS code) {
    return NameOrNumber(code);
}

}  // namespace Orvane::Services::Backend
