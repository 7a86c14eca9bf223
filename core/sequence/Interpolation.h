#pragma once
// A table-driven set of 18 interpolation curves, chosen by Interpolation::Type, with a duration-based parameter and a
// clamped interpolation between two values. Every curve maps t in [0, 1] onto [0, 1] (the swing and boing curves
// overshoot on the way).

#include <map>

namespace Orvane::Tools::Extensions {

struct InterpolationParam;

class Interpolation {
public:
    enum class Type {
        Lin = 0,
        Sin,
        Cos,
        Exp,
        Smooth,
        Smoother,
        Boing,
        Circle,
        Swing,
        SwingIn,
        SwingOut,
        BounceOut,
        CircleOut,
        Exp10Out,
        Swing4Out,
        SinOut,
        Swing8Out,
        Swing6Out,
    };
    using InterpolateFunc = float (*)(float);

    // One entry per member.
    static const std::map<Type, InterpolateFunc>& Interpolations();
    static constexpr float BouncesWidths[4] = {0.34f, 0.34f, 0.2f, 0.15f};
    static constexpr float BouncesHeights[4] = {1.0f, 0.26f, 0.11f, 0.03f};

    // t unchanged for a value without a table entry.
    static float Interpolate(Type type, float t);
    // The parameter's curve at t / Duration; at 1 (its end) for a Duration of 0.
    static float Interpolate(const InterpolationParam& param, float t);
    // from + (to - from) * the parameter's curve at t / Duration, the curve's value clamped to [0, 1].
    static float Lerp(float t, float from, float to, const InterpolationParam& param);

    static float Lin(float t);
    static float Sin(float t);
    static float Cos(float t);
    static float Exp(float t);
    static float Smooth(float t);
    static float Smoother(float t);
    static float Boing(float t);
    static float Circle(float t);
    static float Swing(float t);
    // Eases in with an overshoot below 0, running from 0 to 1.
    static float SwingIn(float t);
    static float SwingOut(float t);
    static float SwingOut(float t, float rate);
    static float BounceOut(float t);
    // The circular ease-out, sqrt(1 - (t - 1)^2).
    static float CircleOut(float t);
    static float Exp10Out(float t);
    static float Swing4Out(float t);
    static float SinOut(float t);
    static float Swing8Out(float t);
    static float Swing6Out(float t);
};

// How long an interpolation lasts and which curve it follows.
struct InterpolationParam {
    float Duration = 0.1f;
    Interpolation::Type Type = Interpolation::Type::Exp;
};

}  // namespace Orvane::Tools::Extensions
