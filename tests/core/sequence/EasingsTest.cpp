/*
 * Compares two sets of easing curves with tables of values, at both ends and at three points
 * between. The first set is selected by an Easings member, the second by an Interpolation type,
 * which can also be combined with a duration. Further tests cover values outside either
 * enumeration, the clamping that Lerp does on the curve's result, and durations of zero. The
 * functions are called directly, with no fixture or frame loop.
 */
#include <gtest/gtest.h>

#include "core/sequence/Easings.h"
#include "core/sequence/Interpolation.h"

using Orvane::Services::GameTools::Easings;
using Orvane::Tools::Extensions::Interpolation;
using Orvane::Tools::Extensions::InterpolationParam;

namespace {

// Worked out apart from the code, from the curves' formulas.
TEST(Easings, EveryCurveRunsFromZeroToOneThroughItsOwnShape) {
    using E = Easings::EasingFunctions;
    // One sample lies in the first half and two in the second, so both branches of an in-out curve
    // are met. QuadraticEaseInOut, for example, gives 2 * 0.3 * 0.3 = 0.18 before the middle and 1
    // - 2 * 0.35 * 0.35 = 0.755 after it.
    struct Case {
        E member;
        float at03, at065, at095;
    };
    const Case cases[] = {
        {E::Linear, 0.3f, 0.65f, 0.95f},
        {E::QuadraticEaseIn, 0.09f, 0.4225f, 0.9025f},
        {E::QuadraticEaseOut, 0.51f, 0.8775f, 0.9975f},
        {E::QuadraticEaseInOut, 0.18f, 0.755f, 0.995f},
        {E::CubicEaseIn, 0.027f, 0.274625f, 0.857375f},
        {E::CubicEaseOut, 0.657f, 0.957125f, 0.999875f},
        {E::CubicEaseInOut, 0.108f, 0.8285f, 0.9995f},
        {E::QuarticEaseIn, 0.0081f, 0.1785063f, 0.8145062f},
        {E::QuarticEaseOut, 0.7599f, 0.9849938f, 0.9999938f},
        {E::QuarticEaseInOut, 0.0648f, 0.87995f, 0.99995f},
        {E::QuinticEaseIn, 0.00243f, 0.1160291f, 0.7737809f},
        {E::QuinticEaseOut, 0.83193f, 0.9947478f, 0.9999997f},
        {E::QuinticEaseInOut, 0.03888f, 0.915965f, 0.999995f},
        {E::SineEaseIn, 0.1089935f, 0.4775014f, 0.9215409f},
        {E::SineEaseOut, 0.4539905f, 0.8526402f, 0.9969173f},
        {E::SineEaseInOut, 0.2061074f, 0.7269953f, 0.9938442f},
        {E::CircularEaseIn, 0.0460608f, 0.2400658f, 0.6877501f},
        {E::CircularEaseOut, 0.7141428f, 0.9367497f, 0.9987492f},
        {E::CircularEaseInOut, 0.1f, 0.8570714f, 0.9974937f},
        {E::ExponentialEaseIn, 0.0078125f, 0.08838835f, 0.7071068f},
        {E::ExponentialEaseOut, 0.875f, 0.9889515f, 0.9986189f},
        {E::ExponentialEaseInOut, 0.03125f, 0.9375f, 0.9990234f},
        {E::ElasticEaseIn, -0.001222143f, 0.05740367f, 0.3694627f},
        {E::ElasticEaseOut, 0.8765389f, 0.9915986f, 0.9988224f},
        {E::ElasticEaseInOut, -0.009656768f, 0.9382695f, 0.9991299f},
        {E::BackEaseIn, -0.2157051f, -0.3045292f, 0.7087623f},
        {E::BackEaseOut, 1.223312f, 1.268977f, 1.007697f},
        {E::BackEaseInOut, -0.177317f, 1.111656f, 1.014951f},
        {E::BounceEaseIn, 0.08325f, 0.07359375f, 0.9810937f},
        {E::BounceEaseOut, 0.680625f, 0.7991875f, 0.973f},
        {E::BounceEaseInOut, 0.054f, 0.8403125f, 0.9999996f},
    };
    // A row lost from the table fails here instead of leaving its curve untested.
    ASSERT_EQ(std::size(cases), 31u);
    for (const Case& c : cases) {
        // The number goes into the failure message and tells which curve is off.
        const int member = static_cast<int>(c.member);
        // The ends get a wider tolerance than the samples because an exponential curve only
        // approaches them: 2 to the power of -10 is about 0.00098, not 0.
        EXPECT_NEAR(Easings::Interpolate(0, c.member), 0, 2e-3) << member;
        EXPECT_NEAR(Easings::Interpolate(1, c.member), 1, 2e-3) << member;
        EXPECT_NEAR(Easings::Interpolate(0.3f, c.member), c.at03, 2e-5) << member;
        EXPECT_NEAR(Easings::Interpolate(0.65f, c.member), c.at065, 2e-5) << member;
        EXPECT_NEAR(Easings::Interpolate(0.95f, c.member), c.at095, 2e-5) << member;
    }
}

TEST(Easings, OutsideTheMembersTheInputComesBack) {
    // A valid member for contrast: here the result differs from the input, so the two lines below
    // do show the fallback.
    EXPECT_FLOAT_EQ(Easings::Interpolate(0.5f, Easings::EasingFunctions::BounceEaseOut), 0.71875f);
    // The 31 curves are followed by no member with this value, and the input is returned
    // unchanged. The same holds for a negative value.
    EXPECT_FLOAT_EQ(Easings::Interpolate(0.5f, static_cast<Easings::EasingFunctions>(31)), 0.5f);
    EXPECT_FLOAT_EQ(Easings::Interpolate(0.25f, static_cast<Easings::EasingFunctions>(-1)), 0.25f);
}

TEST(Interpolation, EveryCurveOfTheTableRunsFromZeroToOne) {
    using T = Interpolation::Type;
    struct Case {
        T type;
        float at03, at065, at095;
    };
    // The values tell what a curve does better than its name: Exp squares its input, 0.3 to 0.09,
    // and Cos and Smooth share one shape. The swing and boing rows leave the range from 0 to 1 on
    // purpose, as overshoot is part of the curve.
    const Case cases[] = {
        {T::Lin, 0.3f, 0.65f, 0.95f},
        {T::Sin, 0.4539905f, 0.8526402f, 0.9969173f},
        {T::Cos, 0.1089935f, 0.4775015f, 0.921541f},
        {T::Exp, 0.09f, 0.4225f, 0.9025f},
        {T::Smooth, 0.1089935f, 0.4775015f, 0.921541f},
        {T::Smoother, 0.16308f, 0.7648306f, 0.9988419f},
        {T::Boing, 0.7614199f, 1.059978f, 1.00795f},
        {T::Circle, 0.1f, 0.8570714f, 0.9974937f},
        {T::Swing, -0.108f, 1.049f, 1.013f},
        // Mended to mirror SwingOut, so that it starts at 0 and ends at 1.
        {T::SwingIn, -0.099f, -0.021125f, 0.767125f},
        {T::SwingOut, 0.951f, 1.116375f, 1.004625f},
        {T::BounceOut, 0.7543945f, 0.9076f, 1.0f},
        // The circular ease-out, in place of a curve that left [0, 1].
        {T::CircleOut, 0.7141428f, 0.9367497f, 0.9987492f},
        {T::Exp10Out, 0.8758553f, 0.9899182f, 0.9995951f},
        {T::Swing4Out, 1.245f, 1.275625f, 1.009375f},
        {T::SinOut, 0.4539905f, 0.8526402f, 0.9969173f},
        {T::Swing8Out, 1.833f, 1.594125f, 1.018875f},
        {T::Swing6Out, 1.539f, 1.434875f, 1.014125f},
    };
    ASSERT_EQ(std::size(cases), 18u);
    // Ties the table above to the curves in the code: one added there without a row here changes
    // this count.
    EXPECT_EQ(Interpolation::Interpolations().size(), 18u);
    for (const Case& c : cases) {
        const int type = static_cast<int>(c.type);
        EXPECT_NEAR(Interpolation::Interpolate(c.type, 0), 0, 1e-5) << type;
        EXPECT_NEAR(Interpolation::Interpolate(c.type, 1), 1, 1e-5) << type;
        EXPECT_NEAR(Interpolation::Interpolate(c.type, 0.3f), c.at03, 2e-5) << type;
        EXPECT_NEAR(Interpolation::Interpolate(c.type, 0.65f), c.at065, 2e-5) << type;
        EXPECT_NEAR(Interpolation::Interpolate(c.type, 0.95f), c.at095, 2e-5) << type;
    }
    // The first value past the 18 types, which returns the time as it came.
    EXPECT_FLOAT_EQ(Interpolation::Interpolate(static_cast<Interpolation::Type>(18), 0.4f), 0.4f);
}

TEST(Interpolation, ParametersScaleTimeByTheDurationAndLerpClamps) {
    // The numbers fit a duration of 0.1 and the squaring curve: 0.05 / 0.1 is 0.5, squared 0.25.
    // At 0.2 the time is twice the duration and the curve gives 4, so time itself is not clamped
    // before the curve.
    const InterpolationParam defaults;
    EXPECT_FLOAT_EQ(Interpolation::Interpolate(defaults, 0.05f), 0.25f);
    EXPECT_FLOAT_EQ(Interpolation::Lerp(0.2f, 10, 20, defaults), 20);  // the curve's 4 clamps to 1
    // A quarter of the way from 10 to 20.
    EXPECT_FLOAT_EQ(Interpolation::Lerp(0.05f, 10, 20, defaults), 12.5f);
    const InterpolationParam swing{2, Interpolation::Type::Swing};
    // 0.6 over a duration of 2 is 0.3, where Swing gives -0.108. Lerp therefore never leaves the
    // interval between its two ends, even for curves that overshoot.
    EXPECT_FLOAT_EQ(Interpolation::Lerp(0.6f, 10, 20, swing), 10);  // overshoot below 0 clamps to 0
}

TEST(Interpolation, AZeroLengthInterpolationIsAtItsEndFromTheStart) {
    // Walks the table of the code itself, so a new curve is covered without a change here.
    for (const auto& [type, curve] : Interpolation::Interpolations()) {
        const InterpolationParam instant{0, type};
        // Dividing by the zero duration would give no number at 0 and infinity later. The times
        // at, shortly after and long after the start must all read as the end.
        for (float t : {0.0f, 0.5f, 3.0f}) {
            // Exact equality is right here, because both sides come from the same curve evaluated
            // at 1.
            EXPECT_EQ(Interpolation::Interpolate(instant, t), curve(1.0f)) << static_cast<int>(type) << " at " << t;
            EXPECT_FLOAT_EQ(Interpolation::Lerp(t, 10, 20, instant), 20) << static_cast<int>(type) << " at " << t;
        }
    }
}

}  // namespace
