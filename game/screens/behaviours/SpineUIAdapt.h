#pragma once
// Scales a skeletal-animation UI character to the screen's shape: on screens taller than 1136 × 640 it is squeezed
// across and stretched up by the ratio of the reference height the screen calls for to 1136.

#include <glm/glm.hpp>

#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class SpineUIAdapt : public platform::Behaviour {
public:
    static constexpr int kReferenceHeight = 1136;
    static constexpr int kReferenceWidth = 640;

    static void Reflect(platform::TypeBuilder<SpineUIAdapt>& type);

    // The local scale for a screen of that many pixels (a width of 0 counts as the reference shape).
    static glm::vec3 ScaleFor(int width, int height);

protected:
    void OnEnable() override;
};
