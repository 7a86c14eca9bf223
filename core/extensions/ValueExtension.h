#pragma once
// Value helpers of the publisher's library: eased count-ups of numbers and vectors shown on screen (coins, scores),
// angle and vector maths, random vectors, byte and image conversions, powers of two and rectangle arithmetic.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "core/sequence/Easings.h"
#include "platform/math/Rect.h"

namespace platform {
class Sprite;
class Texture2D;
}  // namespace platform

namespace Orvane::Tools::Extensions {

class ValueExtension {
public:
    using EasingFunctions = Services::GameTools::Easings::EasingFunctions;
    // The pivot of every sprite these helpers make: the centre.
    static constexpr glm::vec2 PIVOT{0.5f, 0.5f};
    // The largest power of two of a 32-bit signed integer.
    static constexpr int kLargestPowerOf2 = 1 << 30;

    // Count-ups: a routine handed to the main-thread executor, which starts it at its next per-frame run. Each
    // frame until `duration` seconds of real (unscaled) time have passed, `stepAction` gets start + eased progress
    // x (target - start) (the integer form truncated toward zero); then it gets `target` exactly and
    // `finishAction` runs. With a duration of 0 or less the first step already ends the count. The vector forms
    // count a float from 0 to 1 and step with start + (target - start) x that float.
    static void IncrementTo(int start, int target, float duration, std::function<void(int)> stepAction,
                            std::function<void()> finishAction = {}, EasingFunctions easing = EasingFunctions::Linear);
    static void IncrementTo(float start, float target, float duration, std::function<void(float)> stepAction,
                            std::function<void()> finishAction = {}, EasingFunctions easing = EasingFunctions::Linear);
    static void IncrementTo(glm::vec2 start, glm::vec2 target, float duration,
                            std::function<void(glm::vec2)> stepAction, std::function<void()> finishAction = {},
                            EasingFunctions easing = EasingFunctions::Linear);
    static void IncrementTo(glm::vec3 start, glm::vec3 target, float duration,
                            std::function<void(glm::vec3)> stepAction, std::function<void()> finishAction = {},
                            EasingFunctions easing = EasingFunctions::Linear);

    // (cos a, sin a).
    static glm::vec2 DegreeToVector2(float degree);
    static glm::vec2 RadianToVector2(float radian);
    // |a - b| < epsilon.
    static bool AlmostEqual(float a, float b, float epsilon);
    static glm::vec2 Rotate(const glm::vec2& vector, float degrees);
    // A new vector with components in [-|rangeX|, |rangeX|] and [-|rangeY|, |rangeY|] (engine float draws, x
    // first); the vector it is called on does not enter the result.
    static glm::vec2 Random(const glm::vec2& vector, float range) { return Random(vector, range, range); }
    static glm::vec2 Random(const glm::vec2& vector, float rangeX, float rangeY);

    // "0A-FF" gives {10, 255}; the empty text gives no bytes. Throws std::invalid_argument for a part that is not
    // one hexadecimal byte.
    static std::vector<uint8_t> ToByteArray(std::string_view text);
    // A texture made at that size and then loaded from encoded image bytes (PNG or JPEG), which gives it the image's
    // size; bytes that are no image leave it as made. Throws std::invalid_argument for a size out of bounds.
    static std::shared_ptr<platform::Texture2D> ToTexture2D(std::span<const uint8_t> bytes, int width, int height);
    // A sprite over (0, 0, width, height) of ToTexture2D with the centred pivot; null (with an error line) when the
    // image is smaller than that.
    static std::shared_ptr<platform::Sprite> ToSprite(std::span<const uint8_t> bytes, int width, int height);

    // The smallest power of two not below i (1 for i <= 1). Capped at 2^30: the next power does not fit an int.
    static int GetClosestPowerOf2(int i);

    // The same centre, the size times `multiplier`.
    static platform::Rect Rescaled(const platform::Rect& rect, float multiplier);
    // Grown by `padding` on every side.
    static platform::Rect WithPadding(const platform::Rect& rect, int padding);
};

}  // namespace Orvane::Tools::Extensions
