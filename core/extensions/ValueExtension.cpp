#include "core/extensions/ValueExtension.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/engine/MainThreadExecutor.h"
#include "platform/loop/Time.h"
#include "platform/random/Random.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/routine/Routine.h"

namespace Orvane::Tools::Extensions {

namespace {

using Services::GameTools::Easings;
using EasingFunctions = Easings::EasingFunctions;

// An eased step toward an overshooting curve's peak can leave the int range; the cast must not.
int TruncateToInt(double value) {
    constexpr double kMin = std::numeric_limits<int>::min();
    constexpr double kMax = std::numeric_limits<int>::max();
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::trunc(std::clamp(value, kMin, kMax)));
}

// The count itself: `valueAt(progress)` is what a step reports before the end; the end reports `target`.
template <class T, class ValueAt>
platform::Routine CountUp(T target, float duration, std::function<void(T)> stepAction,
                          std::function<void()> finishAction, ValueAt valueAt) {
    double elapsed = 0;
    double last = platform::Time::RealtimeSinceStartup();
    while (elapsed < duration) {
        stepAction(valueAt(static_cast<float>(elapsed / duration)));
        co_await platform::NextFrame{};
        const double now = platform::Time::RealtimeSinceStartup();
        elapsed += now - last;
        last = now;
    }
    stepAction(target);
    if (finishAction) finishAction();
}

void Start(platform::Routine routine) {
    Tools::Engine::MainThreadExecutor::ExecuteRoutine(std::move(routine));
}

}  // namespace

void ValueExtension::IncrementTo(int start, int target, float duration, std::function<void(int)> stepAction,
                                 std::function<void()> finishAction, EasingFunctions easing) {
    const double diff = static_cast<double>(target) - static_cast<double>(start);
    Start(CountUp<int>(target, duration, std::move(stepAction), std::move(finishAction),
                       [start, diff, easing](float progress) {
                           return TruncateToInt(start + Easings::Interpolate(progress, easing) * diff);
                       }));
}

void ValueExtension::IncrementTo(float start, float target, float duration, std::function<void(float)> stepAction,
                                 std::function<void()> finishAction, EasingFunctions easing) {
    const float diff = target - start;
    Start(CountUp<float>(
        target, duration, std::move(stepAction), std::move(finishAction),
        [start, diff, easing](float progress) { return start + Easings::Interpolate(progress, easing) * diff; }));
}

void ValueExtension::IncrementTo(glm::vec2 start, glm::vec2 target, float duration,
                                 std::function<void(glm::vec2)> stepAction, std::function<void()> finishAction,
                                 EasingFunctions easing) {
    IncrementTo(
        0.0f, 1.0f, duration,
        [start, diff = target - start, step = std::move(stepAction)](float f) { step(start + diff * f); },
        std::move(finishAction), easing);
}

void ValueExtension::IncrementTo(glm::vec3 start, glm::vec3 target, float duration,
                                 std::function<void(glm::vec3)> stepAction, std::function<void()> finishAction,
                                 EasingFunctions easing) {
    IncrementTo(
        0.0f, 1.0f, duration,
        [start, diff = target - start, step = std::move(stepAction)](float f) { step(start + diff * f); },
        std::move(finishAction), easing);
}

glm::vec2 ValueExtension::DegreeToVector2(float degree) {
    return RadianToVector2(glm::radians(degree));
}

glm::vec2 ValueExtension::RadianToVector2(float radian) {
    return {std::cos(radian), std::sin(radian)};
}

bool ValueExtension::AlmostEqual(float a, float b, float epsilon) {
    return std::abs(a - b) < epsilon;
}

glm::vec2 ValueExtension::Rotate(const glm::vec2& vector, float degrees) {
    const float radians = glm::radians(degrees);
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {vector.x * c - vector.y * s, vector.x * s + vector.y * c};
}

glm::vec2 ValueExtension::Random(const glm::vec2& /*vector*/, float rangeX, float rangeY) {
    const float x = platform::Random::Range(-std::abs(rangeX), std::abs(rangeX));
    const float y = platform::Random::Range(-std::abs(rangeY), std::abs(rangeY));
    return {x, y};
}

std::vector<uint8_t> ValueExtension::ToByteArray(std::string_view text) {
    std::vector<uint8_t> bytes;
    if (text.empty()) return bytes;
    size_t begin = 0;
    while (true) {
        const size_t end = text.find('-', begin);
        const std::string_view part = text.substr(begin, end == std::string_view::npos ? text.npos : end - begin);
        unsigned value = 0;
        const auto [stop, error] = std::from_chars(part.data(), part.data() + part.size(), value, 16);
        if (part.empty() || part.size() > 2 || error != std::errc() || stop != part.data() + part.size()) {
            throw std::invalid_argument("ToByteArray: '" + std::string(part) + "' is not a hexadecimal byte");
        }
        bytes.push_back(static_cast<uint8_t>(value));
        if (end == std::string_view::npos) return bytes;
        begin = end + 1;
    }
}

std::shared_ptr<platform::Texture2D> ValueExtension::ToTexture2D(std::span<const uint8_t> bytes, int width,
                                                                 int height) {
    auto texture = std::make_shared<platform::Texture2D>(width, height);
    texture->LoadImage(bytes);
    return texture;
}

std::shared_ptr<platform::Sprite> ValueExtension::ToSprite(std::span<const uint8_t> bytes, int width, int height) {
    return platform::Sprite::Create(ToTexture2D(bytes, width, height),
                                    platform::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), PIVOT);
}

int ValueExtension::GetClosestPowerOf2(int i) {
    if (i <= 1) return 1;
    if (i >= kLargestPowerOf2) return kLargestPowerOf2;
    int power = 1;
    while (power < i) power <<= 1;
    return power;
}

platform::Rect ValueExtension::Rescaled(const platform::Rect& rect, float multiplier) {
    const float width = rect.width * multiplier;
    const float height = rect.height * multiplier;
    const float centreX = rect.x + rect.width * 0.5f;
    const float centreY = rect.y + rect.height * 0.5f;
    return {centreX - width * 0.5f, centreY - height * 0.5f, width, height};
}

platform::Rect ValueExtension::WithPadding(const platform::Rect& rect, int padding) {
    const auto p = static_cast<float>(padding);
    return {rect.x - p, rect.y - p, rect.width + 2 * p, rect.height + 2 * p};
}

}  // namespace Orvane::Tools::Extensions
