/*
 * Keeps the shop state as a list of unlocked ids plus an optional active id, and converts it to
 * JSON and back. Unlock has to come before Activate, which looks the id up in that list. Init adds
 * to the state it finds, so a load meant to replace it starts with Reset, as UserDataSaver::Init
 * does.
 */
#include "backend/ShopSaveModule.h"

#include <algorithm>

#include "platform/json/JSON.h"

namespace Orvane::Services::CustomUserData {

using Libs::JSON::JSONArray;
using Libs::JSON::JSONObject;

ShopSaveModule::ShopSaveModule() : DataSaveModule(-1, TIME_UNIT::Milliseconds, false) {
    Reset();
}

void ShopSaveModule::Init(const JSONObjectPtr& json) {
    if (!json) return;
    // A missing or null member leaves the current active id in place.
    if (const auto active = json->GetNode("active_element"); active && !active->IsNull()) {
        activeElement = active->Value();
    }
    if (const auto unlocked = json->GetNode("unlocked_elements"); unlocked && unlocked->IsArray()) {
        for (const auto& element : unlocked->Children()) unlockedElements.push_back(element->Value());
    }
}

ShopSaveModule::JSONObjectPtr ShopSaveModule::ToJSON() const {
    auto json = JSONObject::Make();
    if (activeElement) json->Add("active_element", *activeElement);
    if (!unlockedElements.empty()) {
        auto unlocked = JSONArray::Make();
        for (const std::string& id : unlockedElements) unlocked->Add(id);
        json->Add("unlocked_elements", unlocked);
    }
    return json;
}

void ShopSaveModule::Reset() {
    activeElement.reset();
    unlockedElements.clear();
}

bool ShopSaveModule::IsUnlocked(const std::string& id) const {
    return std::find(unlockedElements.begin(), unlockedElements.end(), id) != unlockedElements.end();
}

void ShopSaveModule::Unlock(const std::string& id) {
    if (!IsUnlocked(id)) unlockedElements.push_back(id);
}

void ShopSaveModule::Activate(const std::string& id) {
    // An id that is not unlocked is ignored without an error, and the earlier active id stays.
    if (IsUnlocked(id)) activeElement = id;
}

}  // namespace Orvane::Services::CustomUserData
