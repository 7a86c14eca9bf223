/*
 * Keeps the save data in one JSON object held by pointer, so the object given to Init stays shared
 * with its caller. Init swaps null for an empty object, which lets Set and Get use obj unchecked.
 */
#include "backend/GlobalSaveModule.h"

namespace Orvane::Services::CustomUserData {

GlobalSaveModule::GlobalSaveModule() : DataSaveModule(-1, TIME_UNIT::Milliseconds, false) {
    Reset();
}

void GlobalSaveModule::Init(const JSONObjectPtr& json) {
    obj = json ? json : Libs::JSON::JSONObject::Make();
}

void GlobalSaveModule::Set(const std::string& key, const Libs::JSON::JSONNodePtr& value) {
    if (!value) return;
    obj->Set(key, value);
}

Libs::JSON::JSONNodePtr GlobalSaveModule::Get(const std::string& key,
                                              const Libs::JSON::JSONNodePtr& defaultValue) const {
    return obj->Has(key) ? obj->GetNode(key) : defaultValue;
}

}  // namespace Orvane::Services::CustomUserData
