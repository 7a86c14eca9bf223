/*
 * Computes easing curves as stateless functions of a progress p, with one switch that picks the
 * curve by enum value. Each curve runs from 0 at p = 0 to 1 at p = 1, within float rounding, and
 * the back and elastic ones leave that range on the way. Nothing clamps p, so the caller keeps it
 * in [0, 1]. The in-out curves squeeze the ease-in into the first half and the ease-out into the
 * second, and the halves meet at 0.5.
 */
#include "core/sequence/Easings.h"

#include <cmath>

namespace Orvane::Services::GameTools {
namespace {

// 13·π/2, the elastic curves' frequency.
constexpr float kElastic = 13 * Easings::HALFPI;

}  // namespace

float Easings::Interpolate(float p, EasingFunctions easingFunction) {
    switch (easingFunction) {
        case EasingFunctions::QuadraticEaseIn:
            return QuadraticEaseIn(p);
        case EasingFunctions::QuadraticEaseOut:
            return QuadraticEaseOut(p);
        case EasingFunctions::QuadraticEaseInOut:
            return QuadraticEaseInOut(p);
        case EasingFunctions::CubicEaseIn:
            return CubicEaseIn(p);
        case EasingFunctions::CubicEaseOut:
            return CubicEaseOut(p);
        case EasingFunctions::CubicEaseInOut:
            return CubicEaseInOut(p);
        case EasingFunctions::QuarticEaseIn:
            return QuarticEaseIn(p);
        case EasingFunctions::QuarticEaseOut:
            return QuarticEaseOut(p);
        case EasingFunctions::QuarticEaseInOut:
            return QuarticEaseInOut(p);
        case EasingFunctions::QuinticEaseIn:
            return QuinticEaseIn(p);
        case EasingFunctions::QuinticEaseOut:
            return QuinticEaseOut(p);
        case EasingFunctions::QuinticEaseInOut:
            return QuinticEaseInOut(p);
        case EasingFunctions::SineEaseIn:
            return SineEaseIn(p);
        case EasingFunctions::SineEaseOut:
            return SineEaseOut(p);
        case EasingFunctions::SineEaseInOut:
            return SineEaseInOut(p);
        case EasingFunctions::CircularEaseIn:
            return CircularEaseIn(p);
        case EasingFunctions::CircularEaseOut:
            return CircularEaseOut(p);
        case EasingFunctions::CircularEaseInOut:
            return CircularEaseInOut(p);
        case EasingFunctions::ExponentialEaseIn:
            return ExponentialEaseIn(p);
        case EasingFunctions::ExponentialEaseOut:
            return ExponentialEaseOut(p);
        case EasingFunctions::ExponentialEaseInOut:
            return ExponentialEaseInOut(p);
        case EasingFunctions::ElasticEaseIn:
            return ElasticEaseIn(p);
        case EasingFunctions::ElasticEaseOut:
            return ElasticEaseOut(p);
        case EasingFunctions::ElasticEaseInOut:
            return ElasticEaseInOut(p);
        case EasingFunctions::BackEaseIn:
            return BackEaseIn(p);
        case EasingFunctions::BackEaseOut:
            return BackEaseOut(p);
        case EasingFunctions::BackEaseInOut:
            return BackEaseInOut(p);
        case EasingFunctions::BounceEaseIn:
            return BounceEaseIn(p);
        case EasingFunctions::BounceEaseOut:
            return BounceEaseOut(p);
        case EasingFunctions::BounceEaseInOut:
            return BounceEaseInOut(p);
        // A value without a case of its own falls back to the straight line.
        case EasingFunctions::Linear:
        default:
            return Linear(p);
    }
}

float Easings::Linear(float p) {
    return p;
}

float Easings::QuadraticEaseIn(float p) {
    return p * p;
}

// Equal to 1 - (1 - p)^2: p = 0.25 gives 0.4375.
float Easings::QuadraticEaseOut(float p) {
    return -(p * (p - 2));
}

float Easings::QuadraticEaseInOut(float p) {
    if (p < 0.5f) return 2 * p * p;
    // At p = 0.5 this gives -0.5 + 2 - 1 = 0.5, where the first half ends.
    return -2 * p * p + 4 * p - 1;
}

float Easings::CubicEaseIn(float p) {
    return p * p * p;
}

float Easings::CubicEaseOut(float p) {
    const float f = p - 1;
    return f * f * f + 1;
}

float Easings::CubicEaseInOut(float p) {
    if (p < 0.5f) return 4 * p * p * p;
    // f runs from -1 to 0 over the second half: p = 0.75 gives f = -0.5 and 1 - 0.0625 = 0.9375,
    // the mirror of 0.0625 at p = 0.25.
    const float f = 2 * p - 2;
    return 0.5f * f * f * f + 1;
}

float Easings::QuarticEaseIn(float p) {
    return p * p * p * p;
}

float Easings::QuarticEaseOut(float p) {
    const float f = p - 1;
    // The factor 1 - p is -f, which makes the product -f^4; a plain fourth power would be positive
    // and push the curve above 1.
    return f * f * f * (1 - p) + 1;
}

float Easings::QuarticEaseInOut(float p) {
    if (p < 0.5f) return 8 * p * p * p * p;
    const float f = p - 1;
    return -8 * f * f * f * f + 1;
}

float Easings::QuinticEaseIn(float p) {
    return p * p * p * p * p;
}

float Easings::QuinticEaseOut(float p) {
    const float f = p - 1;
    return f * f * f * f * f + 1;
}

float Easings::QuinticEaseInOut(float p) {
    if (p < 0.5f) return 16 * p * p * p * p * p;
    const float f = 2 * p - 2;
    return 0.5f * f * f * f * f * f + 1;
}

float Easings::SineEaseIn(float p) {
    return std::sin((p - 1) * HALFPI) + 1;
}

float Easings::SineEaseOut(float p) {
    return std::sin(p * HALFPI);
}

float Easings::SineEaseInOut(float p) {
    return 0.5f * (1 - std::cos(p * PI));
}

float Easings::CircularEaseIn(float p) {
    // The root needs p within [-1, 1] and gives NaN beyond it. p = 0.6 gives 1 - 0.8 = 0.2.
    return 1 - std::sqrt(1 - p * p);
}

float Easings::CircularEaseOut(float p) {
    return std::sqrt((2 - p) * p);
}

float Easings::CircularEaseInOut(float p) {
    if (p < 0.5f) return 0.5f * (1 - std::sqrt(1 - 4 * (p * p)));
    // The product under the root equals 1 - (2p - 2)^2, so it goes from 0 at p = 0.5 to 1 at p =
    // 1.
    return 0.5f * (std::sqrt(-((2 * p) - 3) * ((2 * p) - 1)) + 1);
}

float Easings::ExponentialEaseIn(float p) {
    // The power is still 2^-10, about 0.001, at p = 0; the test makes the start exactly 0.
    return p == 0.0f ? p : std::pow(2.0f, 10 * (p - 1));
}

float Easings::ExponentialEaseOut(float p) {
    // Without the test the end would stop at 1 - 2^-10, about 0.999.
    return p == 1.0f ? p : 1 - std::pow(2.0f, -10 * p);
}

float Easings::ExponentialEaseInOut(float p) {
    // Both ends need the exact value here, as the formulas miss them by about 0.0005.
    if (p == 0.0f || p == 1.0f) return p;
    if (p < 0.5f) return 0.5f * std::pow(2.0f, (20 * p) - 10);
    return -0.5f * std::pow(2.0f, (-20 * p) + 10) + 1;
}

float Easings::ElasticEaseIn(float p) {
    // The sine makes 13 quarter turns, so it is 0 at the start and 1 at the end, while the power
    // grows its swing from about 0.001 to 1.
    return std::sin(kElastic * p) * std::pow(2.0f, 10 * (p - 1));
}

float Easings::ElasticEaseOut(float p) {
    // The shift by 1 starts the sine at -1, which cancels the added 1 at p = 0; at p = 1 the sine
    // is back at 0.
    return std::sin(-kElastic * (p + 1)) * std::pow(2.0f, -10 * p) + 1;
}

float Easings::ElasticEaseInOut(float p) {
    if (p < 0.5f) return 0.5f * std::sin(kElastic * (2 * p)) * std::pow(2.0f, 10 * ((2 * p) - 1));
    return 0.5f * (std::sin(-kElastic * (2 * p)) * std::pow(2.0f, -10 * (2 * p - 1)) + 2);
}

float Easings::BackEaseIn(float p) {
    // The sine term pulls the curve below 0 first: p = 0.5 gives 0.125 - 0.5 = -0.375.
    return p * p * p - p * std::sin(p * PI);
}

float Easings::BackEaseOut(float p) {
    const float f = 1 - p;
    return 1 - (f * f * f - f * std::sin(f * PI));
}

float Easings::BackEaseInOut(float p) {
    if (p < 0.5f) {
        const float f = 2 * p;
        return 0.5f * (f * f * f - f * std::sin(f * PI));
    }
    // f falls from 1 to 0 over the second half, so this is the ease-in read backwards and turned
    // over, scaled into [0.5, 1].
    const float f = 1 - (2 * p - 1);
    return 0.5f * (1 - (f * f * f - f * std::sin(f * PI))) + 0.5f;
}

float Easings::BounceEaseIn(float p) {
    return 1 - BounceEaseOut(1 - p);
}

float Easings::BounceEaseOut(float p) {
    // Four parabolas that meet at height 1, at 4/11, 8/11 and 9/10. The first rises from 0; the
    // later ones dip to about 0.7, 0.91 and 0.973 before returning to 1. The coefficients belong
    // together: changing one breaks a joint.
    if (p < 4 / 11.0f) return (121 * p * p) / 16.0f;
    if (p < 8 / 11.0f) return (363 / 40.0f * p * p) - (99 / 10.0f * p) + 17 / 5.0f;
    if (p < 9 / 10.0f) return (12.066482f * p * p) - (19.635458f * p) + 8.898061f;
    return (54 / 5.0f * p * p) - (513 / 25.0f * p) + 268 / 25.0f;
}

float Easings::BounceEaseInOut(float p) {
    if (p < 0.5f) return 0.5f * (1 - BounceEaseOut(1 - p * 2));
    return 0.5f * BounceEaseOut(p * 2 - 1) + 0.5f;
}

}  // namespace Orvane::Services::GameTools
