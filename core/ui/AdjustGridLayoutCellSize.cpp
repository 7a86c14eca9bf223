/*
 * Computes a new cell size from the grid's rectangle, spacing and constraint count, and writes it
 * back to the grid. Every early return leaves the cell size as it was. The result depends on the
 * current cell only through its proportions, so repeating the update with an unchanged rectangle
 * gives the same size, up to rounding.
 */
#include "core/ui/AdjustGridLayoutCellSize.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "platform/reflect/Reflect.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Tools::UI::AdjustGridLayoutCellSize);

namespace Orvane::Tools::UI {

namespace {

// Compared with squared lengths: a side below 0.00001 counts as zero.
constexpr float kZeroSquared = 1e-10f;

// Rounds up for counts of 0 or more: 7 children in 3 columns need 9 / 3 = 3 rows.
int CeilDiv(int n, int c) {
    return (n + c - 1) / c;
}

}  // namespace

void AdjustGridLayoutCellSize::Reflect(platform::TypeBuilder<AdjustGridLayoutCellSize>& type) {
    type.Field("adjustBothAxis", &AdjustGridLayoutCellSize::adjustBothAxis);
}

platform::GridLayoutGroup* AdjustGridLayoutCellSize::Grid() {
    // An empty reference is looked up again on each call, so a grid added later is still found.
    if (!_gridlayout) _gridlayout = GetComponent<platform::GridLayoutGroup>();
    return _gridlayout.Get();
}

void AdjustGridLayoutCellSize::UpdateCellSize() {
    using Constraint = platform::GridLayoutGroup::Constraint;
    platform::GridLayoutGroup* grid = Grid();
    if (!grid || grid->GetConstraint() == Constraint::Flexible) return;
    const bool columns = grid->GetConstraint() == Constraint::FixedColumnCount;
    const int c = grid->ConstraintCount();
    maxConstraintCount = c;
    platform::RectTransform& rect = grid->GetRectTransform();
    layoutRect = rect;
    const glm::vec2 area = rect.Size();
    const glm::vec2 spacing = grid->Spacing();
    const glm::vec2 cell = grid->CellSize();
    const auto count = static_cast<float>(c);
    glm::vec2 result = cell;

    if (!adjustBothAxis) {
        // The other side keeps the proportion: a zero side on the fixed axis has none (it would give inf or NaN).
        const float fixedSide = columns ? cell.x : cell.y;
        if (fixedSide * fixedSide < kZeroSquared) return;
        if (columns) {
            // With width 320, spacing 10 and 3 columns, x is (320 - 20) / 3 = 100; a 50 x 80 cell
            // becomes 100 x 160.
            result.x = (area.x - spacing.x * (count - 1)) / count;
            result.y = result.x / cell.x * cell.y;
        } else {
            result.y = (area.y - spacing.y * (count - 1)) / count;
            result.x = result.y / cell.y * cell.x;
        }
    } else {
        const int n = static_cast<int>(Object().ChildCount());
        // No children would give 0 rows or columns and a division by zero below, hence at least 1.
        const int other = std::max(1, CeilDiv(n, c));
        const int columnCount = columns ? c : other;
        const int rowCount = columns ? other : c;
        if (glm::dot(cell, cell) < kZeroSquared) return;
        // The tighter direction decides. For 5 children in 3 columns (2 rows), cells of 100 x 100,
        // spacing 10 and an area of 170 x 250, the factors are 0.5 and 1.2, so cells become 50 x
        // 50.
        const float f = std::min(
            (area.x - spacing.x * static_cast<float>(columnCount - 1)) / (cell.x * static_cast<float>(columnCount)),
            (area.y - spacing.y * static_cast<float>(rowCount - 1)) / (cell.y * static_cast<float>(rowCount)));
        result = cell * f;
    }
    grid->SetCellSize(result);
}

}  // namespace Orvane::Tools::UI
