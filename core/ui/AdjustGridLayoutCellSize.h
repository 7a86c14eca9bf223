#pragma once
// Fits the cells of the grid layout on its object to the grid's rectangle for its fixed number of columns or rows,
// so that a shop page shows exactly that many cells across whatever the screen's shape. The shop layout has every
// one of them recompute after it resizes its pages.

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
class GridLayoutGroup;
class RectTransform;
}  // namespace platform

namespace Orvane::Tools::UI {

class AdjustGridLayoutCellSize : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<AdjustGridLayoutCellSize>& type);

    // In the grid's own units; nothing while the grid is flexible or missing. Along one axis: the fixed axis is
    // split evenly (less spacing) and the other side keeps the cell's proportion; a cell whose side on the fixed
    // axis is zero has no proportion and stays. With adjustBothAxis: both sides scale by the one factor that fits
    // every child (columns x rows) in both directions; a zero cell stays.
    void UpdateCellSize();

    // Fit both axes with one common factor.
    bool adjustBothAxis = false;
    // The grid's constraint count and rectangle, as of the last update.
    int maxConstraintCount = 0;
    platform::Ref<platform::RectTransform> layoutRect;

protected:
    void OnEnable() override { UpdateCellSize(); }

private:
    platform::GridLayoutGroup* Grid();

    platform::Ref<platform::GridLayoutGroup> _gridlayout;  // looked up on first use
};

}  // namespace Orvane::Tools::UI
