#pragma once
// The test component of timed sequences: when it starts it runs a two-action sequence with a delay between, fades its
// sprite's material one tenth of alpha a frame until it is gone, and counts ten frames in a routine, logging each
// step.

#include <memory>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Services::DevTools {
class Sequence;
}

namespace Orvane::Services::GameTools {

class SequenceTest : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<SequenceTest>& type);

    // One fade step now, the next one a frame later, until the alpha is spent.
    void Fade();

    platform::Ref<platform::SpriteRenderer> renderer;
    // A 32-bit float on purpose: ten steps of 0.1 take it to 0 or below, where a double would stay just above 0 and
    // run an eleventh step.
    float f = 1;

protected:
    void OnStart() override;
};

}  // namespace Orvane::Services::GameTools
