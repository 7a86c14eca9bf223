/*
 * Keeps the fill amount within 0-1 and gives the component its content names; fillAmount goes in
 * through SetFillAmount, the other fields straight into their members.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/reflect/Reflect.h"
#include "platform/render/RenderFields.h"

namespace platform {

void Image::SetFillAmount(float amount) {
    // std::clamp would pass NaN through, since each comparison with it is false.
    if (std::isnan(amount)) return;
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::Reflect(TypeBuilder<Image>& type) {
    type.Base<Graphic>()
        .Field("sprite", &Image::_sprite)
        .Field("type", &Image::_type)
        .Field("fillMethod", &Image::_fillMethod)
        .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
        .Field("fillOrigin", &Image::_fillOrigin)
        .Field("fillClockwise", &Image::_fillClockwise)
        .Field("preserveAspect", &Image::_preserveAspect);
}

}  // namespace platform

SKYDASH_REGISTER_COMPONENT(platform::Image);
