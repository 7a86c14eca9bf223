/*
 * Lays the children out in equal cells. Arrange first settles the column and row counts, then how
 * many of them the children really use, and from that the size of the block that the base class
 * aligns inside the padding. Only then does it turn each child's index into a cell and set its
 * position and size on both axes. Nothing is kept between passes.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/reflect/Reflect.h"

namespace platform {
namespace {

// Rounds up for a of at least 0 and b of at least 1: 7 over 3 is 9 / 3 = 3.
int CeilDiv(int a, int b) {
    return (a + b - 1) / b;
}

// How many cells of `cell` with `spacing` between them fit in `inner`; at least 1.
int CellsThatFit(float inner, float cell, float spacing, int count) {
    // A step of zero or less would break the division below, so all children count as fitting on
    // one line.
    if (cell + spacing <= 0) return std::max(count, 1);
    // One spacing is added because n cells have only n - 1 gaps: inner 320, cell 100, spacing 10
    // gives 330 / 110 = 3. The 0.001 keeps float rounding from losing a cell that fits exactly.
    return std::max(1, static_cast<int>(std::floor((inner + spacing + 0.001f) / (cell + spacing))));
}

}  // namespace

void GridLayoutGroup::Arrange() {
    const std::vector<RectTransform*> children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    // With no children the clamps below would get an upper bound of 0 under a lower bound of 1,
    // which std::clamp does not allow.
    if (count == 0) return;
    const Padding& padding = GetPadding();
    const glm::vec2 size = GetRectTransform().Size();

    int columns;
    int rows;
    if (_constraint == Constraint::FixedColumnCount) {
        columns = _constraintCount;
        rows = CeilDiv(count, columns);
    } else if (_constraint == Constraint::FixedRowCount) {
        rows = _constraintCount;
        columns = CeilDiv(count, rows);
    } else {
        columns = CellsThatFit(size.x - static_cast<float>(padding.Horizontal()), _cellSize.x, _spacing.x, count);
        rows = CellsThatFit(size.y - static_cast<float>(padding.Vertical()), _cellSize.y, _spacing.y, count);
    }

    const bool horizontal = _startAxis == Axis::Horizontal;
    const int perLine = horizontal ? columns : rows;
    int usedColumns;
    int usedRows;
    // Unused lines must not widen the aligned block. With 4 children, 3 fixed rows and a
    // horizontal axis, columns is 2, so only 2 rows are used.
    if (horizontal) {
        usedColumns = std::clamp(columns, 1, count);
        usedRows = std::clamp(rows, 1, CeilDiv(count, perLine));
    } else {
        usedRows = std::clamp(rows, 1, count);
        usedColumns = std::clamp(columns, 1, CeilDiv(count, perLine));
    }

    const glm::vec2 required(
        static_cast<float>(usedColumns) * _cellSize.x + static_cast<float>(usedColumns - 1) * _spacing.x,
        static_cast<float>(usedRows) * _cellSize.y + static_cast<float>(usedRows - 1) * _spacing.y);
    const glm::vec2 start(StartOffset(0, required.x), StartOffset(1, required.y));
    const bool fromRight = _startCorner == Corner::UpperRight || _startCorner == Corner::LowerRight;
    const bool fromBottom = _startCorner == Corner::LowerLeft || _startCorner == Corner::LowerRight;

    for (int i = 0; i < count; ++i) {
        int column = horizontal ? i % perLine : i / perLine;
        int row = horizontal ? i / perLine : i % perLine;
        // Mirrors within the used columns, not the full count, so the block stays where the
        // alignment put it.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        RectTransform& child = *children[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (_cellSize.x + _spacing.x) * static_cast<float>(column), _cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (_cellSize.y + _spacing.y) * static_cast<float>(row), _cellSize.y);
    }
}

// The constraint count goes through its setter, so loaded values are also held to at least 1 and
// Arrange never divides by zero.
void GridLayoutGroup::Reflect(TypeBuilder<GridLayoutGroup>& type) {
    type.Base<LayoutGroup>()
        .Field("cellSize", &GridLayoutGroup::_cellSize)
        .Field("spacing", &GridLayoutGroup::_spacing)
        .Field("startCorner", &GridLayoutGroup::_startCorner)
        .Field("startAxis", &GridLayoutGroup::_startAxis)
        .Field("constraint", &GridLayoutGroup::_constraint)
        .Property("constraintCount", &GridLayoutGroup::ConstraintCount, &GridLayoutGroup::SetConstraintCount);
}

}  // namespace platform

SKYDASH_REGISTER_COMPONENT(platform::GridLayoutGroup);
