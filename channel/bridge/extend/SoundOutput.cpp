/*
 * Chooses between an installed output and a built-in one that drives the engine's audio listener.
 */
#include "channel/bridge/extend/SoundOutput.h"

#include "platform/audio/AudioListener.h"

namespace Zq::Extend {
namespace {

// The engine's own switch: the audio listener's global pause.
class ListenerPause : public SoundOutput {
public:
    bool IsPaused() const override { return platform::AudioListener::IsPaused(); }
    void SetPaused(bool paused) override { platform::AudioListener::SetPause(paused); }
};

SoundOutput* g_installed = nullptr;

}  // namespace

SoundOutput& SoundOutput::Current() {
    if (g_installed) return *g_installed;
    static ListenerPause listener;
    return listener;
}

void SoundOutput::SetCurrent(SoundOutput* output) {
    // Only the pointer is kept, so the output must stay alive until it is replaced or null is set.
    g_installed = output;
}

}  // namespace Zq::Extend
