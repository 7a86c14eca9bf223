#pragma once
// The publisher's organisation that owns a promoted app.

#include <string>

#include "core/json/JSONBasedClass.h"

class CrossPromotionOrganization : public Orvane::Libs::JSON::JSONBasedClass {
public:
    using JSONBasedClass::Init;
    void Init(const Orvane::Libs::JSON::JSONObjectPtr& json) override;
    Orvane::Libs::JSON::JSONObjectPtr ToJSON() const override;

    std::string Name;
    std::string Slug;
};
