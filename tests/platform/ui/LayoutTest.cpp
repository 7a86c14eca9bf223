#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/platform/ui/UiSupport.h"

using namespace platform;

namespace {

// Lower-left corner and size of a child on the screen.
struct Placed {
    float x, y, width, height;
    bool operator==(const Placed&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Placed& p) {
    return out << "(" << p.x << ", " << p.y << ", " << p.width << " x " << p.height << ")";
}

class LayoutTest : public uitest::UiFixture {
protected:
    LayoutTest() { canvas = &MakeCanvas("Canvas"); }

    // A group's box at the screen's lower left with `count` children of the given size.
    template <class Group>
    Group& MakeGroup(glm::vec2 size, int count, glm::vec2 childSize) {
        group = &Box(*canvas, "Group", {0, 0}, size);
        for (int i = 0; i < count; ++i) Box(*group, "Child" + std::to_string(i), {0, 0}, childSize);
        return group->AddComponent<Group>();
    }

    std::vector<Placed> Children() const {
        std::vector<Placed> placed;
        for (size_t i = 0; i < group->ChildCount(); ++i) {
            const SceneObject& child = group->Child(i);
            if (!child.IsActiveSelf()) continue;
            const auto corners = RectTransform::Of(const_cast<SceneObject&>(child)).GetWorldCorners();
            auto round = [](float v) { return std::round(v * 1000) / 1000; };
            placed.push_back({round(corners[0].x), round(corners[0].y), round(corners[2].x - corners[0].x),
                              round(corners[2].y - corners[0].y)});
        }
        return placed;
    }

    SceneObject* canvas;
    SceneObject* group = nullptr;
};

}  // namespace

TEST_F(LayoutTest, ARowSharesItsWidthWhenItControlsAndExpandsItsChildren) {
    // The tall-screen rule of the menu's button bar: control and expand the children's width.
    auto& row = MakeGroup<HorizontalLayoutGroup>({1080, 200}, 3, {100, 100});
    row.SetPadding({20, 20, 0, 0});
    row.SetSpacing(10);
    row.SetChildControlWidth(true);
    row.SetChildForceExpandWidth(true);
    row.LayoutNow();
    EXPECT_EQ(Children(), (std::vector<Placed>{{20, 100, 340, 100}, {370, 100, 340, 100}, {720, 100, 340, 100}}));

    // Off again: the children keep their own width and sit from the left...
    row.SetChildControlWidth(false);
    row.SetChildForceExpandWidth(false);
    for (size_t i = 0; i < group->ChildCount(); ++i)
        RectTransform::Of(group->Child(i)).SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    row.LayoutNow();
    EXPECT_EQ(Children(), (std::vector<Placed>{{20, 100, 100, 100}, {130, 100, 100, 100}, {240, 100, 100, 100}}));

    // ...or by the alignment.
    row.SetChildAlignment(TextAnchor::MiddleCenter);
    row.LayoutNow();
    EXPECT_EQ(Children(), (std::vector<Placed>{{380, 50, 100, 100}, {490, 50, 100, 100}, {600, 50, 100, 100}}));

    // Expanding without control spreads the slots; each child is centred in its slot.
    row.SetChildForceExpandWidth(true);
    row.LayoutNow();
    EXPECT_EQ(Children(), (std::vector<Placed>{{140, 50, 100, 100}, {490, 50, 100, 100}, {840, 50, 100, 100}}));
}

TEST_F(LayoutTest, AColumnStacksFromTheTopAndHonoursItsElements) {
    auto& column = MakeGroup<VerticalLayoutGroup>({400, 1000}, 4, {300, 100});
    column.SetPadding({0, 0, 10, 0});
    column.SetSpacing(5);
    column.SetChildForceExpandHeight(false);
    column.SetChildForceExpandWidth(false);
    group->Child(1).AddComponent<LayoutElement>().SetIgnoreLayout(true);
    group->Child(3).SetActive(false);
    column.LayoutNow();
    const auto placed = Children();
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0], (Placed{0, 890, 300, 100}));
    EXPECT_EQ(placed[2], (Placed{0, 785, 300, 100}));

    // Controlled heights: preferred sizes, and the flexible child takes what is left.
    group->Child(1).GetComponent<LayoutElement>()->SetIgnoreLayout(false);
    group->Child(0).AddComponent<LayoutElement>().SetPreferredHeight(100);
    auto& flexible = *group->Child(1).GetComponent<LayoutElement>();
    flexible.SetPreferredHeight(200);
    flexible.SetFlexibleHeight(1);
    group->Child(2).AddComponent<LayoutElement>().SetMinHeight(50);
    column.SetChildControlHeight(true);
    column.SetChildControlWidth(true);
    column.SetChildForceExpandWidth(true);
    column.LayoutNow();
    // 990 inside, 10 of spacing, 350 preferred: 630 more for the flexible child.
    EXPECT_EQ(Children(), (std::vector<Placed>{{0, 890, 400, 100}, {0, 55, 400, 830}, {0, 0, 400, 50}}));

    // Too little room: sizes shrink from preferred toward minimum.
    RectTransform::Of(*group).SetSizeDelta({400, 200});
    column.SetPadding({});
    column.SetSpacing(0);
    column.LayoutNow();
    // Minimums 0 + 0 + 50, preferred 100 + 200 + 50: 200 is half way from 50 to 350.
    EXPECT_EQ(Children(), (std::vector<Placed>{{0, 150, 400, 50}, {0, 50, 400, 100}, {0, 0, 400, 50}}));
}

TEST_F(LayoutTest, AGridFillsRowsFromItsStartCorner) {
    auto& grid = MakeGroup<GridLayoutGroup>({1000, 1500}, 7, {10, 10});
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(3);
    grid.SetCellSize({320, 480});
    grid.SetSpacing({20, 20});
    grid.LayoutNow();
    std::vector<Placed> expected;
    for (int i = 0; i < 7; ++i) expected.push_back({340.0f * (i % 3), 1500 - 480 - 500.0f * (i / 3), 320, 480});
    EXPECT_EQ(Children(), expected);

    // From the lower right, filling columns first, three rows.
    grid.SetStartCorner(GridLayoutGroup::Corner::LowerRight);
    grid.SetStartAxis(GridLayoutGroup::Axis::Vertical);
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedRowCount);
    grid.LayoutNow();
    const auto placed = Children();
    // Three rows hold seven cells in three columns; the first cell is at the lower right, the next above it.
    EXPECT_EQ(placed[0], (Placed{680, 1500 - 1480, 320, 480}));
    EXPECT_EQ(placed[1], (Placed{680, 1500 - 980, 320, 480}));
    EXPECT_EQ(placed[3], (Placed{340, 1500 - 1480, 320, 480}));

    // Flexible: as many columns as fit the width.
    grid.SetStartCorner(GridLayoutGroup::Corner::UpperLeft);
    grid.SetStartAxis(GridLayoutGroup::Axis::Horizontal);
    grid.SetConstraint(GridLayoutGroup::Constraint::Flexible);
    grid.SetCellSize({300, 100});
    grid.SetChildAlignment(TextAnchor::UpperCenter);
    grid.LayoutNow();
    const auto flexible = Children();
    // 1000 holds three 300-wide cells with 20 between: 940 used, 30 free on each side.
    EXPECT_EQ(flexible[0], (Placed{30, 1400, 300, 100}));
    EXPECT_EQ(flexible[3], (Placed{30, 1280, 300, 100}));
    grid.SetConstraintCount(0);
    EXPECT_EQ(grid.ConstraintCount(), 1);
}

TEST_F(LayoutTest, GroupsLayOutEachFrameOuterGroupsFirst) {
    auto& column = MakeGroup<VerticalLayoutGroup>({400, 1000}, 0, {0, 0});
    column.SetChildControlWidth(true);
    column.SetChildControlHeight(true);
    // A row inside the column; the row's children depend on the width the column gives it.
    SceneObject& rowObject = Box(*group, "Row", {0, 0}, {10, 10});
    rowObject.AddComponent<LayoutElement>().SetPreferredHeight(100);
    auto& row = rowObject.AddComponent<HorizontalLayoutGroup>();
    row.SetChildControlWidth(true);
    for (int i = 0; i < 2; ++i) Box(rowObject, "Cell" + std::to_string(i), {0, 0}, {10, 10});

    host.StepFrames(1);
    auto corners = RectTransform::Of(rowObject.Child(1)).GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 200, 1e-3);
    EXPECT_NEAR(corners[2].x - corners[0].x, 200, 1e-3);

    // A child added during play is placed by the end of the frame.
    SceneObject& late = Box(*group, "Late", {500, 500}, {10, 10});
    late.AddComponent<LayoutElement>().SetPreferredHeight(50);
    column.SetChildForceExpandHeight(false);
    host.StepFrames(1);
    corners = RectTransform::Of(late).GetWorldCorners();
    EXPECT_NEAR(corners[2].y, 900, 1e-3);
    EXPECT_NEAR(corners[0].y, 850, 1e-3);

    // A disabled group leaves its children where they are (anchored at the top left by the last layout).
    column.SetEnabled(false);
    RectTransform::Of(late).SetAnchoredPosition({0, 0});
    host.StepFrames(1);
    EXPECT_NEAR(RectTransform::Of(late).GetWorldCorners()[0].y, 1000, 1e-3);
}
