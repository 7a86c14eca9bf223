/*
 * Covers value helpers: animated counting, powers of two, hex parsing, vector math, rectangle
 * growth and image decoding. The counting tests need the host, because the increments advance only
 * as frames are stepped and report through callbacks. The other tests call a helper and compare
 * the result directly.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/extensions/ValueExtension.h"
#include "platform/loop/Host.h"
#include "platform/random/Random.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

using Orvane::Tools::Extensions::ValueExtension;
using platform::Rect;
using EasingFunctions = ValueExtension::EasingFunctions;

namespace {

class ValueExtensionTest : public ::testing::Test {
protected:
    platform::Host host;
};

}  // namespace

TEST_F(ValueExtensionTest, ACountUpReportsRisingValuesEachFrameAndEndsOnTheTargetExactly) {
    std::vector<int> values;
    int finished = 0;
    // The first callback receives each value, the second runs once at the end.
    ValueExtension::IncrementTo(
        0, 100, 1.0f, [&](int value) { values.push_back(value); }, [&] { ++finished; });
    EXPECT_TRUE(values.empty()) << "the executor starts it at its next per-frame run";
    // Real time drives it: a paused game still counts coins up.
    host.SetTimeScale(0);
    // The steps must cover more than the one-second duration, so that the count can finish even
    // though the time scale is 0.
    host.StepFrames(70);
    ASSERT_GE(values.size(), 60u);
    EXPECT_EQ(values.front(), 0);
    for (size_t i = 1; i < values.size(); ++i) EXPECT_LE(values[i - 1], values[i]) << i;
    // The target must be reported once only, so the value before the last still lies below it.
    EXPECT_LT(values[values.size() - 2], 100);
    EXPECT_EQ(values.back(), 100);
    EXPECT_EQ(finished, 1);
    // Further frames must add no values, which shows that the finished increment no longer runs.
    const size_t steps = values.size();
    host.StepFrames(10);
    EXPECT_EQ(values.size(), steps) << "ended";
}

TEST_F(ValueExtensionTest, EveryFormEndsOnItsTargetAndAnEmptyDurationEndsAtOnce) {
    std::vector<std::string> seen;
    ValueExtension::IncrementTo(
        10, -5, 0.0f, [&](int v) { seen.push_back("int " + std::to_string(v)); }, [&] { seen.push_back("int done"); });
    ValueExtension::IncrementTo(
        1.5f, 2.5f, 0.1f, [&](float v) { seen.push_back("float " + std::to_string(v)); }, {},
        EasingFunctions::QuadraticEaseOut);
    glm::vec3 lastVector(0.0f);
    ValueExtension::IncrementTo(
        glm::vec3(0, 0, 0), glm::vec3(2, 4, 8), 0.1f, [&](glm::vec3 v) { lastVector = v; },
        [&] { seen.push_back("vector done"); });
    glm::vec2 lastPlane(0.0f);
    ValueExtension::IncrementTo(glm::vec2(1, 1), glm::vec2(3, 5), 0.05f, [&](glm::vec2 v) { lastPlane = v; });
    host.StepFrames(1);
    // After one frame the zero-length count has jumped from 10 straight to -5 and finished, while
    // the float one has only reported its start. The six decimals come from std::to_string.
    EXPECT_EQ(seen, (std::vector<std::string>{"int -5", "int done", "float 1.500000"}));
    host.StepFrames(10);
    EXPECT_EQ(seen.back(), "vector done");
    // The float and vector increments both last 0.1 and the float one was started first, so its
    // final value comes just before the vector's completion. The exact comparisons require the
    // target itself to be reported, not an eased value close to it.
    EXPECT_EQ(seen[seen.size() - 2], "float 2.500000");
    EXPECT_EQ(lastVector, glm::vec3(2, 4, 8));
    EXPECT_EQ(lastPlane, glm::vec2(3, 5));
}

TEST_F(ValueExtensionTest, PowersOfTwoStopAtTheLargestAnIntHolds) {
    struct Case {
        int i;
        int expected;
    };
    // Despite its name the function rounds up: 5 becomes 8 although 4 is closer, and 65 becomes
    // 128. Exact powers stay as they are, and zero or negative input gives 1.
    const Case cases[] = {
        {INT_MIN, 1},
        {0, 1},
        {1, 1},
        {2, 2},
        {5, 8},
        {64, 64},
        {65, 128},
        {1 << 30, 1 << 30},
        // Above 2^30 the next power does not fit: the doubling would overflow (an endless loop or a negative size).
        {(1 << 30) + 1, 1 << 30},
        {INT_MAX, 1 << 30},
    };
    for (const Case& c : cases) EXPECT_EQ(ValueExtension::GetClosestPowerOf2(c.i), c.expected) << c.i;
}

TEST_F(ValueExtensionTest, HexTextBecomesBytesAndAnythingElseIsRefused) {
    // Bytes are separated by dashes and have one or two hex digits in either case, so 7F is 127
    // and a lone 7 is 7.
    EXPECT_EQ(ValueExtension::ToByteArray("00-7F-80"), (std::vector<uint8_t>{0, 127, 128}));
    EXPECT_EQ(ValueExtension::ToByteArray("0A-ff"), (std::vector<uint8_t>{10, 255}));
    EXPECT_EQ(ValueExtension::ToByteArray("7"), (std::vector<uint8_t>{7}));
    EXPECT_TRUE(ValueExtension::ToByteArray("").empty());
    // Three digits, empty parts, blanks and signs are all refused. The last two matter because the
    // standard number parsers would accept them.
    for (const char* bad : {"0G", "100", "0A--FF", "0A-", "-0A", " 0A", "+1"}) {
        EXPECT_THROW(ValueExtension::ToByteArray(bad), std::invalid_argument) << bad;
    }
}

TEST_F(ValueExtensionTest, VectorMathFollowsTheEngineConventions) {
    struct Case {
        const char* what;
        glm::vec2 actual;
        glm::vec2 expected;
    };
    // Positive angles turn counter-clockwise. Rotating (2, 1) by -90 gives x = 2 * 0 - 1 * (-1) =
    // 1 and y = 2 * (-1) + 1 * 0 = -2.
    const Case cases[] = {
        {"90 degrees", ValueExtension::DegreeToVector2(90), {0, 1}},
        {"pi radians", ValueExtension::RadianToVector2(3.14159265f), {-1, 0}},
        {"rotate (1, 0) by 90", ValueExtension::Rotate({1, 0}, 90), {0, 1}},
        {"rotate (2, 1) by -90", ValueExtension::Rotate({2, 1}, -90), {1, -2}},
    };
    for (const Case& c : cases) {
        // The sine and cosine of these angles are not exactly 0 or 1 in floats, hence the
        // tolerance.
        EXPECT_NEAR(c.actual.x, c.expected.x, 1e-5f) << c.what;
        EXPECT_NEAR(c.actual.y, c.expected.y, 1e-5f) << c.what;
    }
    EXPECT_TRUE(ValueExtension::AlmostEqual(1.0f, 1.05f, 0.1f));
    EXPECT_FALSE(ValueExtension::AlmostEqual(1.0f, 1.1f, 0.1f)) << "strictly below epsilon";

    platform::Random::Seed(3);
    for (int i = 0; i < 100; ++i) {
        const glm::vec2 v = ValueExtension::Random({100, 100}, -2, 0.5f);
        EXPECT_LE(std::abs(v.x), 2.0f) << "the sign of a range does not matter";
        EXPECT_LE(std::abs(v.y), 0.5f) << "the vector it is called on does not enter";
    }
}

TEST_F(ValueExtensionTest, RectanglesGrowAroundTheirCentre) {
    // The centre (60, 45) stays fixed: doubling to 200x100 puts the corner at 60 - 100 = -40 and
    // 45 - 50 = -5.
    EXPECT_EQ(ValueExtension::Rescaled(Rect(10, 20, 100, 50), 2), Rect(-40, -5, 200, 100));
    EXPECT_EQ(ValueExtension::Rescaled(Rect(10, 20, 100, 50), 0.5f), Rect(35, 32.5f, 50, 25));
    // Padding is added on every side, so the corner moves by 5 and each dimension grows by 10. A
    // negative padding shrinks the rectangle the same way.
    EXPECT_EQ(ValueExtension::WithPadding(Rect(10, 20, 100, 50), 5), Rect(5, 15, 110, 60));
    EXPECT_EQ(ValueExtension::WithPadding(Rect(10, 20, 100, 50), -5), Rect(15, 25, 90, 40));
}

TEST_F(ValueExtensionTest, ImageBytesBecomeTexturesAndSpritesOfTheImagesSize) {
    platform::Texture2D image(8, 4);
    // The marked pixel sits in the far corner, so finding it again shows that the full 8x4 image
    // was decoded.
    image.SetPixel(7, 3, platform::Color::Red());
    const std::vector<uint8_t> png = image.EncodeToPNG();

    auto texture = ValueExtension::ToTexture2D(png, 2, 2);
    EXPECT_EQ(texture->Width(), 8) << "the image's size wins";
    EXPECT_EQ(texture->GetPixel(7, 3), platform::Color::Red());
    auto sprite = ValueExtension::ToSprite(png, 8, 4);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetRect(), Rect(0, 0, 8, 4));
    EXPECT_EQ(sprite->NormalizedPivot(), ValueExtension::PIVOT);
    // A 16x16 sprite does not fit into the 8x4 texture, and the result is null rather than a
    // clipped sprite.
    EXPECT_EQ(ValueExtension::ToSprite(png, 16, 16), nullptr) << "larger than the image";

    const std::vector<uint8_t> garbage{1, 2, 3};
    // Bytes that cannot be decoded leave the texture at the requested 3x5.
    EXPECT_EQ(ValueExtension::ToTexture2D(garbage, 3, 5)->Height(), 5) << "no image: as made";
}
