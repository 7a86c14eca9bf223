#pragma once
// The channel notice of the channel "bh": visible from the third stage on, and only there. Its content is designer
// data; elsewhere it is scaled to nothing.

#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class BhHealth : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<BhHealth>& type);

protected:
    void OnEnable() override;
};
