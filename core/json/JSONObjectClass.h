#pragma once
// A record that is nothing but a JSON object: for data whose shape the code does not model. It shares the object it
// was initialised with rather than copying it.

#include "core/json/JSONBasedClass.h"

namespace Orvane::Libs::JSON {

class JSONObjectClass : public JSONBasedClass {
public:
    JSONObjectPtr Data = JSONObject::Make();

    using JSONBasedClass::Init;
    // Data becomes that very object (a missing one gives a new empty object).
    void Init(const JSONObjectPtr& json) override;
    JSONObjectPtr ToJSON() const override;
    // The text of Data; the key is not used.
    std::string GetPageIndex(const std::string& pageIndexKey = "") const override;
};

using JSONObjectClassPtr = std::shared_ptr<JSONObjectClass>;

}  // namespace Orvane::Libs::JSON
