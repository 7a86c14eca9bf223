#pragma once
// Scales the UI's drag threshold with the screen's density, on the object of the event system: when created it sets
// the event system's threshold to referencePixelDrag x dpi / referenceDpi, rounded to the nearest whole pixel count
// (halves to the even neighbour). A density of 0 or less (unknown, as many devices and headless runs report) keeps
// the reference threshold, so a tap is never taken for a drag.

#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Tools::Engine {

class AdaptDpiDragThreshold : public platform::Behaviour {
public:
    int referenceDpi = 100;
    float referencePixelDrag = 8.0f;

    static void Reflect(platform::TypeBuilder<AdaptDpiDragThreshold>& type);

    // Sets the threshold for that density.
    void UpdatePixelDrag(float dpi);
    // The threshold for that density.
    int PixelDragFor(float dpi) const;

protected:
    void OnCreate() override;
};

}  // namespace Orvane::Tools::Engine
