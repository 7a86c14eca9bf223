#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace platform {

void Image::SetFillAmount(float amount) {
    if (std::isnan(amount)) return;
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace platform
