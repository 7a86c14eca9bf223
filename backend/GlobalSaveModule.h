#pragma once
// The free-form part of the save data: one JSON object whose keys game code sets and reads directly.

#include <string>

#include "backend/DataSaveModule.h"
#include "platform/json/JSON.h"

namespace Orvane::Services::CustomUserData {

class GlobalSaveModule : public DataSaveModule {
public:
    GlobalSaveModule();

    using DataSaveModule::Init;
    // Adopts the object itself; no object gives a new empty one.
    void Init(const JSONObjectPtr& json) override;
    JSONObjectPtr ToJSON() const override { return obj; }
    void Reset() override { obj = Libs::JSON::JSONObject::Make(); }

    // A null node is ignored; an existing key is replaced.
    void Set(const std::string& key, const Libs::JSON::JSONNodePtr& value);
    Libs::JSON::JSONNodePtr Get(const std::string& key, const Libs::JSON::JSONNodePtr& defaultValue) const;
    bool HasKey(const std::string& key) const { return obj->Has(key); }
    void DeleteKey(const std::string& key) { obj->Remove(key); }

    JSONObjectPtr obj = Libs::JSON::JSONObject::Make();
};

}  // namespace Orvane::Services::CustomUserData
