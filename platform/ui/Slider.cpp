/*
 * Funnels value and range changes through Set, which clamps, rounds and compares before it stores
 * and notifies. Range setters pass the current value back in, so a narrower range moves it at
 * once.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "platform/reflect/Reflect.h"

namespace platform {

void Slider::SetMinValue(float value) {
    _minValue = value;
    Set(_value, true);
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool value) {
    _wholeNumbers = value;
    Set(_value, true);
}

float Slider::Clamped(float value) const {
    // The minimum may be above the maximum, while std::clamp requires ordered bounds.
    const float low = std::min(_minValue, _maxValue);
    const float high = std::max(_minValue, _maxValue);
    float clamped = std::clamp(value, low, high);
    if (_wholeNumbers) clamped = std::nearbyint(clamped);
    return clamped;
}

void Slider::Set(float value, bool notify) {
    // NaN differs from everything, itself included, so it would count as a change on each call.
    if (std::isnan(value)) return;
    const float next = Clamped(value);
    if (next == _value) return;
    _value = next;
    if (notify) onValueChanged.Invoke(Name(), _value);
}

float Slider::NormalizedValue() const {
    if (_minValue == _maxValue) return 0.0f;
    // Also works for a reversed range: from 10 to 0, a value of 2.5 gives -7.5 / -10 = 0.75.
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(glm::mix(_minValue, _maxValue, std::clamp(value, 0.0f, 1.0f)));
}

void Slider::Reflect(TypeBuilder<Slider>& type) {
    type.Base<Selectable>()
        .Field("minValue", &Slider::_minValue)
        .Field("maxValue", &Slider::_maxValue)
        .Field("wholeNumbers", &Slider::_wholeNumbers)
        .Field("value", &Slider::_value);
}

}  // namespace platform

SKYDASH_REGISTER_COMPONENT(platform::Slider);
