#pragma once
// A small ring of "+N" coin-gain effects: each Emit takes the next entry of the ring, writes the gain, colours it,
// places it and restarts its effects, so a burst of gains shows up to the ring's length at once. Scene events call
// it; nothing in the game's code does.

#include <glm/vec3.hpp>

#include <vector>

#include "platform/math/Color.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class FxController : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<FxController>& type);

    static FxController* Instance() { return _instance.Get(); }

    void Init();
    // Does nothing while the ring is empty (Init not run, or no entries).
    void Emit(int gain, float size, const platform::Color& color, glm::vec3 position);
    // The editor's fill of the per-entry lists from each entry's children: the text among them, the particle
    // system of child 1 and that of child 2.
    void OnValidate();

    // The ring, one entry per index of each list: the entry's object, its particles, its wave, its "+N" text.
    std::vector<platform::Ref<platform::SceneObject>> _fxGains;
    std::vector<platform::Ref<platform::ParticleSystem>> _fxGainParticle;
    std::vector<platform::Ref<platform::ParticleSystem>> _fxGainWave;
    std::vector<platform::Ref<platform::Text>> _textFxGains;

private:
    inline static platform::Ref<FxController> _instance;

    int _count = 0;  ///< the ring's length, taken at Init
    // The ring entry the next Emit takes.
    int _currentFxCoinGain = 0;
};
