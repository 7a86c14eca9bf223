/*
 * Runs once, at creation: the screen's density goes through the calculation and the result into
 * the event system on the same object. UpdatePixelDrag can be called again with another density;
 * it starts from the two reference fields each time, so repeated calls do not compound.
 */
#include "core/scene/AdaptDpiDragThreshold.h"

#include <cmath>

#include "platform/device/Screen.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/EventSystem.h"

namespace Orvane::Tools::Engine {

void AdaptDpiDragThreshold::Reflect(platform::TypeBuilder<AdaptDpiDragThreshold>& type) {
    type.Field("referenceDpi", &AdaptDpiDragThreshold::referenceDpi)
        .Field("referencePixelDrag", &AdaptDpiDragThreshold::referencePixelDrag);
}

int AdaptDpiDragThreshold::PixelDragFor(float dpi) const {
    // With the default fields, 160 dpi gives 8 x 160 / 100 = 12.8, so 13 pixels. A NaN density
    // fails the comparison and keeps the reference value too.
    const double pixels = dpi > 0.0f && referenceDpi > 0 ? static_cast<double>(referencePixelDrag) * dpi / referenceDpi
                                                         : static_cast<double>(referencePixelDrag);
    // The default rounding mode rounds halves to the even neighbour.
    return static_cast<int>(std::nearbyint(pixels));
}

void AdaptDpiDragThreshold::UpdatePixelDrag(float dpi) {
    platform::EventSystem* eventSystem = GetComponent<platform::EventSystem>();
    if (!eventSystem) {
        platform::Log::Warningf("{}: no event system on this object to set the drag threshold of", Name());
        return;
    }
    eventSystem->SetPixelDragThreshold(PixelDragFor(dpi));
}

void AdaptDpiDragThreshold::OnCreate() {
    UpdatePixelDrag(platform::Screen::Dpi());
}

}  // namespace Orvane::Tools::Engine

SKYDASH_REGISTER_COMPONENT(Orvane::Tools::Engine::AdaptDpiDragThreshold);
