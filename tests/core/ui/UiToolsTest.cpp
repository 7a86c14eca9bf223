/*
 * Checks three UI components on a live scene: one scales grid cells to fill their rectangle, one
 * takes over a button's state and taps, and one turns an object with game time. A test adds the
 * component, lets creation, enabling or stepped frames run its hooks, and reads the effect from
 * the grid, button or transform beside it. Settings that a hook reads must therefore be in place
 * before the component is added or enabled. Time moves only when a test steps the host, which
 * makes the rotation angles predictable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/ui/AdjustGridLayoutCellSize.h"
#include "core/ui/RewardedButtonLock.h"
#include "core/ui/UIRotator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "tests/platform/ui/UiSupport.h"

using Orvane::Tools::UI::AdjustGridLayoutCellSize;
using Orvane::Tools::UI::RewardedButtonLock;
using Orvane::Tools::UI::UIRotator;
using platform::GridLayoutGroup;
using platform::SceneObject;

namespace {

// A rewarded button whose advert a test makes ready or not, hidden while it is not: the shape of the daily-chance
// lock, with the advert replaced by a flag.
class FlagLock : public RewardedButtonLock {
public:
    // Static because the state is evaluated while the component is being added, before a test
    // holds a reference to it. The value also outlives a test, so a test sets it before adding the
    // lock.
    static inline bool ready = false;
    int taps = 0;
    int evaluations = 0;

    // The base runs first because it makes the button itself usable. Hiding is then left to the
    // canvas group beside it, which is added on the first evaluation and reused on later ones.
    void SetButtonState() override {
        RewardedButtonLock::SetButtonState();
        ++evaluations;
        auto* group = GetComponent<platform::CanvasGroup>();
        if (!group) group = &Object().AddComponent<platform::CanvasGroup>();
        group->SetAlpha(ready ? 1.0f : 0.0f);
        group->SetInteractable(ready);
        group->SetBlocksRaycasts(ready);
    }

protected:
    void OnButtonClick() override { ++taps; }
};

class UiToolsTest : public uitest::UiFixture {
protected:
    SceneObject& canvas = MakeCanvas("Canvas");
};

}  // namespace

TEST_F(UiToolsTest, TheGridFitsItsCellsToItsRectangle) {
    struct Case {
        const char* what;
        GridLayoutGroup::Constraint constraint;
        int count;
        bool bothAxes;
        int children;
        glm::vec2 area;
        glm::vec2 spacing;
        glm::vec2 cell;
        glm::vec2 expected;
    };
    using C = GridLayoutGroup::Constraint;
    // The fixed axis sets a factor that scales both sides. Three columns: (1000 - 2*20) / 3 = 320,
    // a factor of 3.2, so 150 becomes 480. Two rows: (1010 - 10) / 2 = 500, a factor of 5, so 50
    // becomes 250. With both axes the smaller factor wins: 3.2 by width against 600 / 3 / 100 = 2
    // by height gives 200 by 200. Without children the free axis counts as one line, so 300 / 100
    // = 3 beats 800 / 2 / 100 = 4.
    const Case cases[] = {
        {"3 columns", C::FixedColumnCount, 3, false, 0, {1000, 500}, {20, 20}, {100, 150}, {320, 480}},
        {"2 rows", C::FixedRowCount, 2, false, 0, {500, 1010}, {0, 10}, {50, 100}, {250, 500}},
        // 7 children in 3 columns make 3 rows: the height limits the factor.
        {"both axes, 3 columns", C::FixedColumnCount, 3, true, 7, {1000, 600}, {20, 0}, {100, 100}, {200, 200}},
        {"both axes, few children", C::FixedRowCount, 2, true, 0, {300, 800}, {0, 0}, {100, 100}, {300, 300}},
        {"flexible: untouched", C::Flexible, 3, false, 0, {1000, 500}, {0, 0}, {100, 150}, {100, 150}},
        // A zero side on the fixed axis has no proportion: the cell stays instead of becoming inf or NaN.
        {"zero-wide cell, columns", C::FixedColumnCount, 3, false, 0, {1000, 500}, {0, 0}, {0, 150}, {0, 150}},
        {"zero-high cell, rows", C::FixedRowCount, 3, false, 0, {1000, 500}, {0, 0}, {80, 0}, {80, 0}},
        {"zero cell, both axes", C::FixedColumnCount, 3, true, 4, {1000, 500}, {0, 0}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SceneObject& page = Box(canvas, c.what, {0, 0}, c.area);
        auto& grid = page.AddComponent<GridLayoutGroup>();
        grid.SetConstraint(c.constraint);
        grid.SetConstraintCount(c.count);
        grid.SetSpacing(c.spacing);
        grid.SetCellSize(c.cell);
        for (int i = 0; i < c.children; ++i) page.CreateChild("Cell " + std::to_string(i));
        // The component computes as soon as it is added to an active page. Switching the page off
        // first leaves time to set `adjustBothAxis` before the first computation.
        page.SetActive(false);
        auto& fit = page.AddComponent<AdjustGridLayoutCellSize>();
        fit.adjustBothAxis = c.bothAxes;
        page.SetActive(true);  // enabling recomputes
        const glm::vec2 cell = grid.CellSize();
        EXPECT_TRUE(std::isfinite(cell.x) && std::isfinite(cell.y)) << c.what;
        EXPECT_NEAR(cell.x, c.expected.x, 1e-3f) << c.what;
        EXPECT_NEAR(cell.y, c.expected.y, 1e-3f) << c.what;
        // The test never assigns these two fields. For a fixed constraint the component must have
        // taken the count and the rectangle from the grid on the same object.
        if (c.constraint != C::Flexible) {
            EXPECT_EQ(fit.maxConstraintCount, c.count) << c.what;
            EXPECT_EQ(fit.layoutRect.Get(), &grid.GetRectTransform()) << c.what;
        }
    }
}

TEST_F(UiToolsTest, TheGridRecomputesWhenAskedAfterItsPageIsResized) {
    SceneObject& page = Box(canvas, "Page", {0, 0}, {600, 600});
    auto& grid = page.AddComponent<GridLayoutGroup>();
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(2);
    auto& fit = page.AddComponent<AdjustGridLayoutCellSize>();
    // Two columns share 600, so each is 300 wide, and the height follows because the default cell
    // is square. The page was active, so adding the component was enough to compute this.
    EXPECT_EQ(grid.CellSize(), glm::vec2(300, 300));
    platform::RectTransform::Of(page).SetSizeDelta({900, 600});
    // Lets a frame pass after the resize, to show that the cell keeps its old size until
    // `UpdateCellSize` is called. Then 900 / 2 gives 450.
    host.StepFrames(1);
    EXPECT_EQ(grid.CellSize(), glm::vec2(300, 300)) << "its frame step does nothing";
    fit.UpdateCellSize();
    EXPECT_EQ(grid.CellSize(), glm::vec2(450, 450));
}

TEST_F(UiToolsTest, ARewardedButtonIsUsableAndReachesItsHandler) {
    int clicks = 0;
    platform::Button& button = MakeButton(canvas, "Reward", {100, 100}, {200, 100}, &clicks);
    // Switched off beforehand so that a usable button afterwards can only be the work of the lock.
    button.SetInteractable(false);
    auto& lock = button.Object().AddComponent<RewardedButtonLock>();
    EXPECT_EQ(lock.GetButton(), &button);
    EXPECT_TRUE(button.Interactable()) << "the base class makes it usable";
    EXPECT_TRUE(platform::EventSystem::Click(button.Object()));
    EXPECT_EQ(clicks, 1);

    // The button outlives its lock: taps after that reach nobody but the button's own listeners.
    lock.Destroy();
    // A frame passes between destroying the lock and the next tap. The button's own listener still
    // counts it, taking `clicks` from 1 to 2.
    host.StepFrames(1);
    EXPECT_TRUE(platform::EventSystem::Click(button.Object()));
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiToolsTest, AHiddenRewardedButtonTakesNoTapsAndIsReevaluatedWhenShownAgain) {
    FlagLock::ready = false;
    platform::Button& button = MakeButton(canvas, "Chance", {100, 100}, {200, 100});
    auto& lock = button.Object().AddComponent<FlagLock>();
    EXPECT_EQ(lock.evaluations, 1) << "set when created";
    // The base has made the button itself usable, so the refusal comes from the canvas group. An
    // empty raycast also means that the invisible button does not cover what lies under it.
    EXPECT_FALSE(platform::EventSystem::Click(button.Object())) << "hidden: not interactable either";
    EXPECT_TRUE(platform::EventSystem::RaycastAll(Centre(button.Object())).empty()) << "nor in the way of taps";
    EXPECT_EQ(lock.taps, 0);

    FlagLock::ready = true;  // the advert loaded while the screen was away
    // Switching the object off and on runs the enable hook, which evaluates again. The count goes
    // from 1 to exactly 2, so creating the lock and enabling it the first time counted as one
    // evaluation.
    button.Object().SetActive(false);
    button.Object().SetActive(true);
    EXPECT_EQ(lock.evaluations, 2);
    EXPECT_FLOAT_EQ(button.GetComponent<platform::CanvasGroup>()->Alpha(), 1.0f);
    EXPECT_TRUE(platform::EventSystem::Click(button.Object()));
    EXPECT_EQ(lock.taps, 1);
}

TEST_F(UiToolsTest, ARotatorTurnsWithGameTime) {
    SceneObject& spinner = Box(canvas, "Spinner", {0, 0}, {10, 10});
    auto& rotator = spinner.AddComponent<UIRotator>();
    EXPECT_EQ(&rotator.t, &spinner.GetTransform());
    EXPECT_EQ(rotator.rotationSpeed, glm::vec3(0, 0, 180));
    // Thirty frames make half a second, so 180 degrees per second gives 90. The full second that
    // follows adds 180 and reaches 270.
    host.StepFrames(30);  // half a second
    EXPECT_NEAR(spinner.GetTransform().EulerAngles().z, 90.0f, 0.05f);
    host.StepSeconds(1.0);
    EXPECT_NEAR(spinner.GetTransform().EulerAngles().z, 270.0f, 0.05f) << "half a turn per second";
    // With the time scale at zero frames still run but game time stands still, so the angle must
    // not change. The scale is put back before the next part, which needs time to move again.
    host.SetTimeScale(0);
    host.StepFrames(30);
    EXPECT_NEAR(spinner.GetTransform().EulerAngles().z, 270.0f, 0.05f) << "frozen game time";
    host.SetTimeScale(1);
    rotator.rotationSpeed = {0, -60, 0};
    host.StepSeconds(1.0);
    // One second at -60 degrees about y reads back as 300, since the angle is reported as a
    // positive turn: 360 - 60.
    EXPECT_NEAR(spinner.GetTransform().EulerAngles().y, 300.0f, 0.05f);
}
