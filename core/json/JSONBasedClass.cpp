#include "core/json/JSONBasedClass.h"

namespace Orvane::Libs::JSON {

void JSONBasedClass::Init(const JSONObjectPtr& json, const std::string&) {
    Init(json);
}

std::string JSONBasedClass::GetPageIndex(const std::string&) const {
    throw NotImplementedException("GetPageIndex is not implemented by this record type");
}

bool JSONBasedClass::IsSame(const JSONBasedClassPtr&) const {
    return false;
}

bool JSONBasedClass::Update(const JSONBasedClassPtr&) {
    return true;
}

void JSONBasedClass::WriteToStringBuilder(std::string& out, int indent, int indentStep, JSON_TEXTMODE mode) const {
    JSONOrEmpty()->WriteToStringBuilder(out, indent, indentStep, mode);
}

JSONObjectPtr JSONBasedClass::JSONOrEmpty() const {
    JSONObjectPtr json = ToJSON();
    return json ? json : JSONObject::Make();
}

}  // namespace Orvane::Libs::JSON
