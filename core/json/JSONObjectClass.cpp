/*
 * Holds one JSON object by shared pointer: Init stores it and ToJSON hands the same one back, so
 * edits through either are seen by both.
 */
#include "core/json/JSONObjectClass.h"

namespace Orvane::Libs::JSON {

void JSONObjectClass::Init(const JSONObjectPtr& json) {
    Data = json ? json : JSONObject::Make();
}

JSONObjectPtr JSONObjectClass::ToJSON() const {
    return Data;
}

std::string JSONObjectClass::GetPageIndex(const std::string&) const {
    return JSONOrEmpty()->ToString();
}

}  // namespace Orvane::Libs::JSON
