#pragma once
// How a promoted app's media of one format are shown: their size and, for videos, sound and looping.

#include <cstdint>
#include <string>

#include "core/json/JSONBasedClass.h"

class CrossPromotionFormatConfig : public Orvane::Libs::JSON::JSONBasedClass {
public:
    using JSONBasedClass::Init;
    void Init(const Orvane::Libs::JSON::JSONObjectPtr& json) override;
    Orvane::Libs::JSON::JSONObjectPtr ToJSON() const override;

    int32_t Width = 0;
    int32_t Height = 0;
    bool IsVideo = false;
    bool DisableSound = false;
    bool DoesLoop = false;
    // Given by the owning model, not read.
    std::string AdsFormat;
};
