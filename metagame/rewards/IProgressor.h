#pragma once
// What a progress bar shows: a current value against a target, the share reached and whether the step is done.
// Achievement thresholds are the one kind in this build.

#include <cstdint>

namespace Orvane::Services::UI::Model {

class IProgressor {
public:
    virtual ~IProgressor() = default;

    virtual int32_t Progress() const = 0;
    virtual int32_t Max() const = 0;
    // Between 0 and 1.
    virtual float Ratio() const = 0;
    virtual bool IsComplete() const = 0;
};

}  // namespace Orvane::Services::UI::Model
