/*
 * Passes the listener's static pause and volume calls on to whichever AudioOutput is current at
 * the moment of each call. The component keeps no state of its own, so its Reflect declares
 * nothing.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioOutput.h"
#include "platform/reflect/Reflect.h"

namespace platform {

bool AudioListener::IsPaused() {
    return AudioOutput::Current().IsPaused();
}

void AudioListener::SetPause(bool paused) {
    AudioOutput::Current().SetPaused(paused);
}

float AudioListener::Volume() {
    return AudioOutput::Current().Volume();
}

void AudioListener::SetVolume(float volume) {
    AudioOutput::Current().SetVolume(volume);
}

void AudioListener::Reflect(TypeBuilder<AudioListener>&) {}

}  // namespace platform

SKYDASH_REGISTER_COMPONENT(platform::AudioListener);
