/*
 * Pins down the geometry of UI rectangles by comparing their world corners with expected pixels,
 * measured from the lower left of a screen that starts at 1080 x 1920. A rectangle's size is the
 * span of its anchors on the parent plus the size delta, and its pivot sits at the anchored
 * position measured from the anchors. The tests change one input at a time, such as an offset, the
 * parent's size, the screen or the transform, and check that the other values keep their meaning.
 * Screen changes come through the fixture's device, followed by a stepped frame.
 */
#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/ui/UiSupport.h"

using namespace platform;

namespace {

class RectTransformTest : public uitest::UiFixture {};

// The corners run lower left, upper left, upper right, lower right. Two points describe them all
// only while the rectangle is not turned. The tolerance absorbs float rounding, as in 0.68 of
// 1920.
void ExpectCorners(const RectTransform& rect, glm::vec2 lowerLeft, glm::vec2 upperRight, const char* label) {
    const auto corners = rect.GetWorldCorners();
    EXPECT_NEAR(corners[0].x, lowerLeft.x, 1e-3) << label;
    EXPECT_NEAR(corners[0].y, lowerLeft.y, 1e-3) << label;
    EXPECT_NEAR(corners[1].x, lowerLeft.x, 1e-3) << label;
    EXPECT_NEAR(corners[1].y, upperRight.y, 1e-3) << label;
    EXPECT_NEAR(corners[2].x, upperRight.x, 1e-3) << label;
    EXPECT_NEAR(corners[2].y, upperRight.y, 1e-3) << label;
    EXPECT_NEAR(corners[3].x, upperRight.x, 1e-3) << label;
    EXPECT_NEAR(corners[3].y, lowerLeft.y, 1e-3) << label;
}

}  // namespace

TEST_F(RectTransformTest, WorldCornersFollowAnchorsPivotAndOffsetsOnTheScreen) {
    struct Case {
        const char* label;
        glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        glm::vec2 lowerLeft, upperRight;
    };
    // In "centred, moved" the anchors meet at (540, 960), the position moves the pivot to (500,
    // 1160), and half of 100 x 50 on each side gives (450, 1135) to (550, 1185). With the margin
    // the size is 1080 - 40 by 1920 - 100, starting at (20, 50), so it ends at (1060, 1870).
    const Case cases[] = {
        {"centred 100 x 100", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0}, {490, 910}, {590, 1010}},
        {"centred, moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {-40, 200}, {450, 1135}, {550, 1185}},
        {"stretched over the screen", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {1080, 1920}},
        {"lower part, anchors to 0.68", {0, 0}, {1, 0.68f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {1080, 1305.6f}},
        {"top-right corner, pivot there", {1, 1}, {1, 1}, {1, 1}, {200, 80}, {-10, -20}, {870, 1820}, {1070, 1900}},
        {"stretched with a margin", {0, 0}, {1, 1}, {0, 0}, {-40, -100}, {20, 50}, {20, 50}, {1060, 1870}},
    };
    SceneObject& canvas = MakeCanvas("Canvas");
    for (const Case& c : cases) {
        SceneObject& object = canvas.CreateChild(c.label);
        RectTransform& rect = RectTransform::Of(object);
        rect.SetAnchorMin(c.anchorMin);
        rect.SetAnchorMax(c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.sizeDelta);
        rect.SetAnchoredPosition(c.anchoredPosition);
        ExpectCorners(rect, c.lowerLeft, c.upperRight, c.label);
        EXPECT_EQ(rect.AnchoredPosition(), c.anchoredPosition) << c.label;
    }
}

TEST_F(RectTransformTest, OffsetsMoveTheEdgesAndKeepTheOtherOne) {
    SceneObject& canvas = MakeCanvas("Canvas");
    RectTransform& rect = RectTransform::Of(canvas.CreateChild("view"));
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 0.68f});
    // The offsets are the distances of the lower-left and upper-right corners from their own
    // anchors, so two zeros fill the anchored area exactly.
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    ExpectCorners(rect, {0, 0}, {1080, 1305.6f}, "filling");

    // The view moved down: its upper edge 500 below its anchor, the lower edge where it was.
    rect.SetOffsetMax({rect.OffsetMax().x, -500});
    ExpectCorners(rect, {0, 0}, {1080, 805.6f}, "offsetMax");
    EXPECT_NEAR(rect.OffsetMax().y, -500, 1e-3);
    EXPECT_NEAR(rect.OffsetMin().y, 0, 1e-3);

    // Only the lower-left corner moves, so the width shrinks from 1080 to 1050 instead of the
    // rectangle sliding along.
    rect.SetOffsetMin({30, 40});
    ExpectCorners(rect, {30, 40}, {1080, 805.6f}, "offsetMin");
    EXPECT_NEAR(rect.Size().x, 1050, 1e-3);
}

TEST_F(RectTransformTest, MovingTheObjectMovesTheRectangle) {
    // The shop moves page objects along the world x axis by whole holder widths.
    SceneObject& canvas = MakeCanvas("Canvas");
    SceneObject& holder = Box(canvas, "holder", {0, 0}, {500, 800});
    SceneObject& page = holder.CreateChild("page");
    RectTransform& rect = RectTransform::Of(page);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    // The move goes through the transform, yet the anchored position has to show it: both describe
    // the same place, and neither may hold a stale copy. 500 * 2 * 2 gives 2000.
    page.GetTransform().Translate({500.0f * 2 * 2, 0, 0}, Space::World);
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(2000, 0));
    ExpectCorners(rect, {2000, 0}, {2500, 800}, "page 2");
    rect.SetAnchoredPosition3D({10, 20, 30});
    EXPECT_EQ(rect.AnchoredPosition3D(), glm::vec3(10, 20, 30));
    // The depth is kept as the transform's local z, while x and y are measured from the anchors.
    EXPECT_EQ(page.GetTransform().LocalPosition().z, 30);
}

TEST_F(RectTransformTest, ResizingAParentKeepsEveryAnchoredPositionBelowIt) {
    SceneObject& canvas = MakeCanvas("Canvas");
    SceneObject& panel = Box(canvas, "panel", {100, 100}, {400, 400});
    RectTransform& stretched = RectTransform::Of(panel.CreateChild("stretched"));
    stretched.SetAnchorMin({0, 0});
    stretched.SetAnchorMax({1, 1});
    stretched.SetSizeDelta({-20, -20});
    stretched.SetAnchoredPosition({0, 0});
    RectTransform& topRight = RectTransform::Of(stretched.Object().CreateChild("badge"));
    topRight.SetAnchorMin({1, 1});
    topRight.SetAnchorMax({1, 1});
    topRight.SetSizeDelta({10, 10});
    topRight.SetAnchoredPosition({-5, -5});

    // The panel keeps its lower-left corner at (100, 100) and now ends at (700, 300). The
    // stretched child stays 10 inside each edge, and the badge follows that child's upper-right
    // corner at (690, 290), so the change has to pass down two levels.
    RectTransform::Of(panel).SetSizeDelta({600, 200});
    ExpectCorners(stretched, {110, 110}, {690, 290}, "stretched child follows");
    ExpectCorners(topRight, {680, 280}, {690, 290}, "grandchild keeps its corner");
    EXPECT_EQ(topRight.AnchoredPosition(), glm::vec2(-5, -5));

    // A new pivot moves the rectangle around its anchored position.
    RectTransform::Of(panel).SetPivot({0.5f, 0.5f});
    // The anchored position stays at (100, 100) but now marks the centre, so 600 x 200 reaches 300
    // to each side and 100 up and down.
    ExpectCorners(RectTransform::Of(panel), {-200, 0}, {400, 200}, "pivot");
}

TEST_F(RectTransformTest, ARootCanvasSpansTheScreenAndFollowsItsSize) {
    SceneObject& canvasObject = MakeCanvas("Canvas");
    Canvas& canvas = *canvasObject.GetComponent<Canvas>();
    RectTransform& full = RectTransform::Of(canvasObject.CreateChild("full"));
    full.SetAnchorMin({0, 0});
    full.SetAnchorMax({1, 1});
    full.SetSizeDelta({0, 0});
    ExpectCorners(canvas.GetRectTransform(), {0, 0}, {1080, 1920}, "canvas");

    device.SetScreenSize(1080, 1200);
    host.StepFrames(1);
    ExpectCorners(canvas.GetRectTransform(), {0, 0}, {1080, 1200}, "resized canvas");
    ExpectCorners(full, {0, 0}, {1080, 1200}, "stretched child");

    // A scale factor keeps world units in pixels: the canvas is smaller in its own units.
    canvas.SetScaleFactor(2);
    // 1080 x 1200 pixels divided by 2. The child still covers the same pixels, because the canvas
    // scales its smaller units back up.
    EXPECT_EQ(canvas.GetRectTransform().Size(), glm::vec2(540, 600));
    ExpectCorners(full, {0, 0}, {1080, 1200}, "scaled");
    EXPECT_THROW(canvas.SetScaleFactor(0), std::invalid_argument);

    // A world-space canvas keeps the rectangle it is given.
    canvas.SetRenderMode(Canvas::RenderMode::WorldSpace);
    // In this mode the screen no longer drives the size, so it can be set by hand and must survive
    // the screen change below.
    canvas.GetRectTransform().SetSizeDelta({10, 10});
    device.SetScreenSize(720, 1280);
    host.StepFrames(1);
    EXPECT_EQ(canvas.GetRectTransform().Size(), glm::vec2(10, 10));
}

TEST_F(RectTransformTest, ACanvasWhoseRectangleIsDestroyedDrivesTheOneThatTakesItsPlace) {
    SceneObject& canvasObject = MakeCanvas("Canvas");
    Canvas& canvas = *canvasObject.GetComponent<Canvas>();
    RectTransform& first = canvas.GetRectTransform();
    first.Destroy();
    // Asked for before any frame has run, so the canvas has to supply a new rectangle at once and
    // not hand back the one marked for destruction.
    RectTransform& second = canvas.GetRectTransform();
    EXPECT_NE(&second, &first);
    EXPECT_EQ(canvasObject.GetComponent<RectTransform>(), &second);
    device.SetScreenSize(1080, 1200);
    // The resize shows that the canvas now drives the new rectangle and has not kept hold of the
    // first.
    host.StepFrames(1);
    EXPECT_EQ(&canvas.GetRectTransform(), &second);
    ExpectCorners(second, {0, 0}, {1080, 1200}, "the new rectangle");
}

TEST_F(RectTransformTest, InsetFromAnEdgeAnchorsToIt) {
    SceneObject& canvas = MakeCanvas("Canvas");
    SceneObject& panel = Box(canvas, "panel", {0, 0}, {400, 300});
    RectTransform& child = RectTransform::Of(panel.CreateChild("child"));
    struct Case {
        RectTransform::Edge edge;
        float inset, size;
        glm::vec2 lowerLeft, upperRight;
    };
    // The child starts 100 x 100, centred.
    const Case cases[] = {
        {RectTransform::Edge::Left, 10, 50, {10, 100}, {60, 200}},
        {RectTransform::Edge::Top, 20, 40, {10, 240}, {60, 280}},
        {RectTransform::Edge::Right, 5, 30, {365, 240}, {395, 280}},
        {RectTransform::Edge::Bottom, 0, 300, {365, 0}, {395, 300}},
    };
    // The cases run in order on this one child, and each sets a single axis and keeps the other
    // from the case before. Left 10 with size 50 gives x 10 to 60 and leaves y at 100 to 200; Top
    // 20 with size 40 then gives y 240 to 280 in the 300 high panel and leaves x alone.
    child.SetSizeDelta({100, 100});
    child.SetAnchoredPosition({0, 0});
    for (const Case& c : cases) {
        child.SetInsetAndSizeFromParentEdge(c.edge, c.inset, c.size);
        ExpectCorners(child, c.lowerLeft, c.upperRight, "edge");
    }
}

TEST_F(RectTransformTest, ScreenPointsAreTestedInTheRectanglesOwnFrame) {
    SceneObject& canvas = MakeCanvas("Canvas");
    SceneObject& box = Box(canvas, "box", {100, 100}, {200, 100});
    RectTransform& rect = RectTransform::Of(box);
    struct Case {
        glm::vec2 point;
        bool inside;
    };
    // The lower and left edges belong to the rectangle and the upper and right ones do not, so two
    // boxes that touch never both claim a point on the shared edge.
    const Case plain[] = {
        {{100, 100}, true}, {{299, 199}, true}, {{300, 150}, false}, {{150, 200}, false}, {{99, 150}, false}};
    for (const Case& c : plain) EXPECT_EQ(rect.ContainsScreenPoint(c.point), c.inside) << c.point.x << "," << c.point.y;

    // Turned a quarter about its lower-left corner: it now stands up and to the left of that corner.
    box.GetTransform().SetLocalEulerAngles({0, 0, 90});
    // After the turn the box covers x 0 to 100 and y 100 to 300. The first point is inside only
    // now, and the second was inside only before.
    EXPECT_TRUE(rect.ContainsScreenPoint({50, 250}));
    EXPECT_FALSE(rect.ContainsScreenPoint({250, 150}));
    // Scaled to nothing it holds no point.
    box.GetTransform().SetLocalScale({0, 1, 1});
    // This is the pivot corner, which counted as inside at full scale, so only the zero width can
    // exclude it.
    EXPECT_FALSE(rect.ContainsScreenPoint({100, 100}));
}
