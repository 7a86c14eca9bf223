/*
 * Checks two questions about the interface: how much of a rectangle is on the screen, and whether
 * a touch lies over a UI element that counts. Both tests build real objects on the fixture's
 * canvas and walk a table of positions. The visibility answers derive from a count of on-screen
 * corners, while the touch answers need simulated input and a frame step before each query.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/extensions/EventSystemExtensions.h"
#include "core/extensions/ZorbelRectTrasformExtensions.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiSupport.h"

using Orvane::Tools::Extensions::EventSystemExtensions;
using platform::RectTransform;
using platform::SceneObject;

namespace {

class UiQueriesTest : public uitest::UiFixture {
protected:
    SceneObject& canvas = MakeCanvas("Canvas");
};

}  // namespace

TEST_F(UiQueriesTest, ARectangleIsVisibleByTheCornersOnTheScreen) {
    struct Case {
        const char* what;
        glm::vec2 lowerLeft;
        glm::vec2 size;
        // The count decides everything else: 4 means fully visible, above 0 means visible. A box
        // at x 980 with width 100 ends at 1080, just off the screen, so only its 2 left corners
        // count. A box larger than the screen has no corner on it and is therefore reported as not
        // visible.
        int corners;
    };
    // The screen is 1080 x 1920; a corner on the right or top edge is off it.
    const Case cases[] = {
        {"inside", {100, 100}, {200, 200}, 4},
        {"one corner off the right", {1000, 100}, {100, 100}, 2},
        {"one corner off the top and right", {1000, 1850}, {100, 100}, 1},
        {"touching the right edge", {980, 100}, {100, 100}, 2},
        {"on the lower-left corner", {0, 0}, {10, 10}, 4},
        {"all off", {-500, -500}, {100, 100}, 0},
        {"larger than the screen", {-10, -10}, {1200, 2000}, 0},
    };
    SceneObject& cameraObject = SceneObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<platform::Camera>();
    for (const Case& c : cases) {
        SceneObject& box = Box(canvas, c.what, c.lowerLeft, c.size);
        const auto* rect = &RectTransform::Of(box);
        EXPECT_EQ(ZorbelRectTrasformExtensions::CountCornersVisibleFrom(rect, &camera), c.corners) << c.what;
        EXPECT_EQ(ZorbelRectTrasformExtensions::IsFullyVisible(rect), c.corners == 4) << c.what;
        EXPECT_EQ(ZorbelRectTrasformExtensions::IsVisible(rect), c.corners > 0) << c.what;
        // A null camera must give the same answer as the form without a camera.
        EXPECT_EQ(ZorbelRectTrasformExtensions::IsVisibleFrom(rect, nullptr), c.corners > 0) << c.what;
    }
    // A null rectangle counts no corners, so it is not fully visible either.
    EXPECT_EQ(ZorbelRectTrasformExtensions::CountCornersVisibleFrom(nullptr, &camera), 0);
    EXPECT_FALSE(ZorbelRectTrasformExtensions::IsFullyVisibleFrom(nullptr, &camera));
}

TEST_F(UiQueriesTest, ATouchOverAButtonOrAnImageIsOnTheUi) {
    EXPECT_TRUE(EventSystemExtensions::IsTouchOverUIObject(nullptr)) << "no event system: every tap counts as UI";

    SceneObject& events = canvas.CreateChild("EventSystem");
    auto& eventSystem = events.AddComponent<platform::EventSystem>();
    MakeButton(canvas, "Play", {100, 100}, {200, 100});
    SceneObject& label = Box(canvas, "Label", {500, 500}, {200, 100});
    label.AddComponent<platform::Text>();
    SceneObject& hidden = Box(canvas, "Hidden", {800, 800}, {100, 100});
    hidden.AddComponent<platform::Image>();
    // The image would count if it were active; switching it off is what makes its row expect
    // false.
    hidden.SetActive(false);

    struct Case {
        const char* what;
        glm::vec2 finger;
        bool overUi;
    };
    const Case cases[] = {
        {"the button", {150, 150}, true},
        {"a text only", {550, 550}, false},
        {"an inactive image", {850, 850}, false},
        {"nothing", {900, 200}, false},
    };
    for (const Case& c : cases) {
        input.PointerDown(c.finger);
        // The frame lets the event system take in the press before the query. The release below
        // gets its own frame, so the next row starts without a finger down.
        host.StepFrames(1);
        EXPECT_EQ(EventSystemExtensions::IsTouchOverUIObject(&eventSystem), c.overUi) << c.what;
        input.PointerUp();
        host.StepFrames(1);
    }
    // Without a finger down, the last pointer position counts.
    input.PointerMove({150, 150});
    host.StepFrames(1);
    EXPECT_TRUE(EventSystemExtensions::IsTouchOverUIObject(&eventSystem));
}
