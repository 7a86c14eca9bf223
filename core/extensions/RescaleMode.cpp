/*
 * Reduces the two axis ratios to one uniform factor, so scaling by it keeps the proportions.
 */
#include "core/extensions/RescaleMode.h"

#include <algorithm>

namespace Orvane::Tools::Extensions {

float RescaleFactor(float currentWidth, float currentHeight, float width, float height, RESCALE_MODE fit) {
    const float byWidth = width / currentWidth;
    const float byHeight = height / currentHeight;
    // From 200 x 100 to 100 x 100 the ratios are 0.5 and 1: FIT takes 0.5, COVER takes 1.
    return fit == RESCALE_MODE::COVER ? std::max(byWidth, byHeight) : std::min(byWidth, byHeight);
}

}  // namespace Orvane::Tools::Extensions
