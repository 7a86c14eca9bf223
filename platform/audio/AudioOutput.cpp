#include "platform/audio/AudioOutput.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

AudioOutput* g_current = nullptr;

}  // namespace

AudioOutput::~AudioOutput() {
    if (g_current == this) g_current = nullptr;
}

AudioOutput& AudioOutput::Current() {
    if (g_current) return *g_current;
    static AudioOutput processWide;
    return processWide;
}

void AudioOutput::SetCurrent(AudioOutput* output) {
    g_current = output;
}

void AudioOutput::SetVolume(float volume) {
    _volume = std::isnan(volume) ? 0 : std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace platform
