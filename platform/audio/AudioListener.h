#pragma once
// The ear of the scene (one per scene, usually on the main camera) and the engine's way to reach the global pause
// and volume of the sound output (AudioOutput::Current()).

#include "platform/scene/Component.h"

namespace platform {

template <class T>
class TypeBuilder;

class AudioListener : public Component {
public:
    static void Reflect(TypeBuilder<AudioListener>& type);

    static bool IsPaused();
    static void SetPause(bool paused);
    static float Volume();
    static void SetVolume(float volume);
};

}  // namespace platform
