#pragma once
// Children in a grid of equal cells, each child sized to the cell. Rules:
// - Columns and rows: a fixed column count c gives c columns and ceil(n / c) rows; a fixed row count the reverse;
//   flexible fits as many cells as the inner size holds on each axis (at least 1).
// - Cells fill along the start axis first (rows for horizontal), from the start corner; the block of cells used is
//   placed inside the padding by the child alignment.
// Defaults: cell 100 x 100, spacing 0, upper-left corner, horizontal axis, flexible, constraint count 2.

#include <glm/vec2.hpp>
#include "platform/reflect/EnumNames.h"

#include "platform/ui/LayoutGroup.h"

namespace platform {

template <class T>
class TypeBuilder;
class GridLayoutGroup : public LayoutGroup {
public:
    // Its fields for content files and the inspector.
    static void Reflect(TypeBuilder<GridLayoutGroup>& type);
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 CellSize() const { return _cellSize; }
    void SetCellSize(glm::vec2 size) { _cellSize = size; }
    glm::vec2 Spacing() const { return _spacing; }
    void SetSpacing(glm::vec2 spacing) { _spacing = spacing; }
    Corner StartCorner() const { return _startCorner; }
    void SetStartCorner(Corner corner) { _startCorner = corner; }
    Axis StartAxis() const { return _startAxis; }
    void SetStartAxis(Axis axis) { _startAxis = axis; }
    Constraint GetConstraint() const { return _constraint; }
    void SetConstraint(Constraint constraint) { _constraint = constraint; }
    int ConstraintCount() const { return _constraintCount; }
    // At least 1.
    void SetConstraintCount(int count) { _constraintCount = count < 1 ? 1 : count; }

protected:
    void Arrange() override;

private:
    glm::vec2 _cellSize{100.0f, 100.0f};
    glm::vec2 _spacing{0.0f};
    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

template <>
struct EnumNames<GridLayoutGroup::Corner> {
    static constexpr EnumEntry<GridLayoutGroup::Corner> Entries[] = {
        {GridLayoutGroup::Corner::UpperLeft, "UpperLeft"},
        {GridLayoutGroup::Corner::UpperRight, "UpperRight"},
        {GridLayoutGroup::Corner::LowerLeft, "LowerLeft"},
        {GridLayoutGroup::Corner::LowerRight, "LowerRight"},
    };
};

template <>
struct EnumNames<GridLayoutGroup::Axis> {
    static constexpr EnumEntry<GridLayoutGroup::Axis> Entries[] = {
        {GridLayoutGroup::Axis::Horizontal, "Horizontal"},
        {GridLayoutGroup::Axis::Vertical, "Vertical"},
    };
};

template <>
struct EnumNames<GridLayoutGroup::Constraint> {
    static constexpr EnumEntry<GridLayoutGroup::Constraint> Entries[] = {
        {GridLayoutGroup::Constraint::Flexible, "Flexible"},
        {GridLayoutGroup::Constraint::FixedColumnCount, "FixedColumnCount"},
        {GridLayoutGroup::Constraint::FixedRowCount, "FixedRowCount"},
    };
};

}  // namespace platform
