/*
 * Evaluates easing curves through a table from enum value to function, built once on first use. A
 * call with a parameter turns time into progress by dividing by the duration, looks up the curve
 * and, for Lerp, blends two values with the result. Apart from that constant table there is no
 * state.
 */
#include "core/sequence/Interpolation.h"

#include <algorithm>
#include <cmath>

namespace Orvane::Tools::Extensions {
namespace {

constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;

}  // namespace

const std::map<Interpolation::Type, Interpolation::InterpolateFunc>& Interpolation::Interpolations() {
    // A new enum member needs an entry here, or Interpolate returns its t unchanged. The cast on
    // SwingOut picks the one-argument overload, as the name alone is ambiguous.
    static const std::map<Type, InterpolateFunc> table = {
        {Type::Lin, &Lin},
        {Type::Sin, &Sin},
        {Type::Cos, &Cos},
        {Type::Exp, &Exp},
        {Type::Smooth, &Smooth},
        {Type::Smoother, &Smoother},
        {Type::Boing, &Boing},
        {Type::Circle, &Circle},
        {Type::Swing, &Swing},
        {Type::SwingIn, &SwingIn},
        {Type::SwingOut, static_cast<InterpolateFunc>(&SwingOut)},
        {Type::BounceOut, &BounceOut},
        {Type::CircleOut, &CircleOut},
        {Type::Exp10Out, &Exp10Out},
        {Type::Swing4Out, &Swing4Out},
        {Type::SinOut, &SinOut},
        {Type::Swing8Out, &Swing8Out},
        {Type::Swing6Out, &Swing6Out},
    };
    return table;
}

float Interpolation::Interpolate(Type type, float t) {
    const auto& table = Interpolations();
    auto found = table.find(type);
    return found == table.end() ? t : found->second(t);
}

float Interpolation::Interpolate(const InterpolationParam& param, float t) {
    // An interpolation that takes no time is over from its start (t / 0 would be infinite, or NaN at t = 0).
    if (param.Duration == 0.0f) return Interpolate(param.Type, 1.0f);
    return Interpolate(param.Type, t / param.Duration);
}

float Interpolation::Lerp(float t, float from, float to, const InterpolationParam& param) {
    // The clamp acts on the curve's value and not on the time, so an overshoot such as SwingOut's
    // is cut off at `to`. With the Exp curve and a Duration of 0.1, going from 10 to 20 at t =
    // 0.05 gives 0.5^2 = 0.25, so 12.5.
    return from + (to - from) * std::clamp(Interpolate(param, t), 0.0f, 1.0f);
}

float Interpolation::Lin(float t) {
    return t;
}

float Interpolation::Sin(float t) {
    return std::sin(t * kHalfPi);
}

float Interpolation::Cos(float t) {
    return 1 - std::cos(t * kHalfPi);
}

float Interpolation::Exp(float t) {
    // A plain square: 0.5 gives 0.25.
    return t * t;
}

float Interpolation::Smooth(float t) {
    return Cos(t);
}

float Interpolation::Smoother(float t) {
    // The polynomial 6t^5 - 15t^4 + 10t^3, whose slope is 0 at both ends.
    return t * t * t * (t * (6 * t - 15) + 10);
}

float Interpolation::Boing(float t) {
    // A t above 1 would give pow a negative base with a fractional exponent, which is NaN.
    t = std::clamp(t, 0.0f, 1.0f);
    return (1 + 1.2f * (1 - t)) * (t + std::pow(1 - t, 2.2f) * std::sin((2.5f * t * t * t + 0.2f) * t * kPi));
}

float Interpolation::Circle(float t) {
    if (t <= 0.5f) return 0.5f * (1 - std::sqrt(1 - (2 * t) * (2 * t)));
    const float u = 2 * (t - 1);
    return 0.5f * (std::sqrt(1 - u * u) + 1);
}

float Interpolation::Swing(float t) {
    if (t <= 0.5f) {
        const float u = 2 * t;
        // Dips below 0 before rising: t = 0.25 gives u = 0.5 and 0.5 x 0.25 x (2 - 3) = -0.125. At
        // t = 0.5 both halves give 0.5.
        return 0.5f * u * u * (4 * u - 3);
    }
    const float u = 2 * (t - 1);
    return 0.5f * u * u * (4 * u + 3) + 1;
}

float Interpolation::SwingIn(float t) {
    // The mirror of SwingOut: it starts at 0 and ends at 1 like every other curve here.
    return 1 - SwingOut(1 - t);
}

float Interpolation::SwingOut(float t) {
    return SwingOut(t, 2);
}

float Interpolation::SwingOut(float t, float rate) {
    const float u = t - 1;
    // A larger rate overshoots further: the peak is 1 + 4 rate^3 / (27 (rate + 1)^2), about 1.13
    // for rate 2 and 1.94 for rate 8.
    return u * u * ((rate + 1) * u + rate) + 1;
}

float Interpolation::BounceOut(float t) {
    if (t == 1) return 1;
    // Starting half a width in puts t = 0 at the bottom of the first arc: a = 0.17, u = 0.5,
    // result 1 - 4 x 0.25 = 0.
    float a = t + BouncesWidths[0] / 2;
    for (int i = 0; i < 4; ++i) {
        const float w = BouncesWidths[i];
        if (a <= w) {
            const float u = a / w;
            // A parabola that is 1 at both edges of the arc and 1 - height in its middle: t = 0.34
            // lands mid second arc and gives 0.74.
            return 1 - 4 * BouncesHeights[i] * u * (1 - u);
        }
        a -= w;
    }
    // The widths add up to 1.03, so from about t = 0.86 on the curve rests at 1.
    return 1;
}

float Interpolation::CircleOut(float t) {
    const float u = t - 1;
    return std::sqrt(1 - u * u);
}

float Interpolation::Exp10Out(float t) {
    const double floor = std::pow(2.0, -10.0);
    // Subtracting the floor and dividing by what is left stretches the power so that it hits 0 and
    // 1 exactly at the ends.
    return static_cast<float>(1 - (std::pow(2.0, -10.0 * t) - floor) / (1 - floor));
}

float Interpolation::Swing4Out(float t) {
    return SwingOut(t, 4);
}

float Interpolation::SinOut(float t) {
    return Sin(t);
}

float Interpolation::Swing8Out(float t) {
    return SwingOut(t, 8);
}

float Interpolation::Swing6Out(float t) {
    return SwingOut(t, 6);
}

}  // namespace Orvane::Tools::Extensions
