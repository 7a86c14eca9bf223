#pragma once
// Lets a horizontal layout group control and stretch its children's width on tall screens (width × 1.2 below the
// height) and gives that back on any other screen, checked each frame.

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/HorizontalLayoutGroup.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class ResolutionAdapt : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<ResolutionAdapt>& type);

    bool ControlsSize() const { return controlSize; }

protected:
    void OnFrame() override;

private:
    platform::Ref<platform::HorizontalLayoutGroup> layoutGroup;
    bool controlSize = false;
};
