/*
 * Checks a clip's format on construction and derives its sample count from length and rate.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace platform {

AudioClip::AudioClip(std::string name, float length, int channels, int frequency)
    : _name(std::move(name)), _length(length), _channels(channels), _frequency(frequency) {
    if (!std::isfinite(length) || length < 0)
        throw std::invalid_argument(fmt::format("audio clip '{}': the length must be 0 or more seconds", _name));
    if (channels < 1 || frequency < 1)
        throw std::invalid_argument(fmt::format("audio clip '{}': channels and frequency must be positive", _name));
}

int64_t AudioClip::Samples() const {
    // Multiplied as double because float cannot hold every whole number above 16777216, about 380
    // seconds at 44100 Hz.
    return std::llround(static_cast<double>(_length) * _frequency);
}

}  // namespace platform
