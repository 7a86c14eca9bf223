#pragma once
// Makes a grid two columns wide across its own rectangle, once the scene is set up: the cell width becomes half
// of the rectangle's width less the grid's horizontal spacing; the cell height stays.

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/GridLayoutGroup.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class GridLayoutAutoFixSize : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<GridLayoutAutoFixSize>& type);

protected:
    void OnStart() override;

private:
    platform::Ref<platform::GridLayoutGroup> gridLayoutGroup;
};
