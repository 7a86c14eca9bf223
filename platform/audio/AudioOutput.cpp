#include "platform/audio/AudioOutput.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/loop/Host.h"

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
    // The pause and volume a run left belong to that run: the next one starts with the sound on, as a new process
    // would.
    static uint64_t run = 0;
    if (const uint64_t current = Host::CurrentId(); current != run) {
        run = current;
        processWide._paused = false;
        processWide._volume = 1;
    }
    return processWide;
}

void AudioOutput::SetCurrent(AudioOutput* output) {
    g_current = output;
}

void AudioOutput::SetVolume(float volume) {
    _volume = std::isnan(volume) ? 0 : std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace platform
