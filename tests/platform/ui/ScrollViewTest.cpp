/*
 * Checks scrolling by normalized position and paging between children, measuring results by world
 * corners as well as by what the widgets report. One fixture drives a ScrollRect directly; the
 * other adds a PageScrollView to an object that has a ScrollRect and looks at which page sits in
 * the middle. Both collect events in a list, so a test can tell a real move from a call that
 * changed nothing. The scroll tests run no frames, while the paging tests step one first so that
 * the pager can settle on its starting page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/PageScrollView.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"
#include "tests/platform/ui/UiSupport.h"

using namespace platform;

namespace {

// The view sits at the world origin, so world corners read as offsets from it. Content 3000 tall
// in a view 1000 tall leaves 2000 units to scroll, and the content's bottom lies at -2000 times
// the position.
class ScrollRectTest : public uitest::UiFixture {
protected:
    ScrollRectTest() {
        SceneObject& canvas = MakeCanvas("Canvas");
        view = &Box(canvas, "Scroll View", {0, 0}, {1080, 1000});
        scroll = &view->AddComponent<ScrollRect>();
        // A list three viewports tall, its top at the viewport's top.
        content = &RectTransform::Of(Box(*view, "Content", {0, -2000}, {1080, 3000}));
        scroll->SetContent(content);
        scroll->onValueChanged.AddListener([this](glm::vec2 p) { heard.push_back(p.y); });
    }

    float ContentBottom() const { return content->GetWorldCorners()[0].y; }

    SceneObject* view;
    ScrollRect* scroll;
    RectTransform* content;
    std::vector<float> heard;
};

}  // namespace

TEST_F(ScrollRectTest, TheNormalizedPositionIsReadFromTheContentAndMovesIt) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    struct Step {
        float set;
        float read;
        float bottom;
    };
    // For example, 0.25 puts the bottom at -2000 * 0.25 = -500, and 1.5 and -1 are held to 1 and
    // 0. Neighbouring rows must land in different places, because the count of five events below
    // expects each row to move the content.
    const Step steps[] = {{0, 0, 0}, {0.5f, 0.5f, -1000}, {0.25f, 0.25f, -500}, {1.5f, 1, -2000}, {-1, 0, 0}};
    for (const Step& s : steps) {
        scroll->SetVerticalNormalizedPosition(s.set);
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), s.read, 1e-5) << s.set;
        EXPECT_NEAR(ContentBottom(), s.bottom, 1e-2) << s.set;
    }
    EXPECT_EQ(heard.size(), 5u);

    // A nudge below a hundredth of a unit, or along an axis that does not scroll, moves nothing.
    heard.clear();
    // The content rests at 0 after the last row, so this asks for a move of 2000 * 0.000001 =
    // 0.002 units.
    scroll->SetVerticalNormalizedPosition(0.000001f);
    scroll->SetHorizontal(false);
    // The vertical part repeats the current 0, so only the switched-off axis could move.
    scroll->SetNormalizedPosition({0.7f, 0});
    EXPECT_TRUE(heard.empty());
    EXPECT_NEAR(content->GetWorldCorners()[0].x, 0, 1e-3);

    // Unrestricted, the content may be scrolled past its ends.
    scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
    // Now 1.5 is not held to 1: the bottom goes to 1.5 * -2000 = -3000, 1000 units past the end.
    scroll->SetVerticalNormalizedPosition(1.5f);
    EXPECT_NEAR(ContentBottom(), -3000, 1e-2);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.5f, 1e-5);
}

TEST_F(ScrollRectTest, ContentThatFitsReadsAtAnEndAndVelocityIsKept) {
    // Content 600 tall is shorter than the view, which leaves no distance to scroll, so the
    // reading is one end or the other. With its bottom at 400, above the view's bottom, it reads
    // 0; at -10, below it, it reads 1.
    content->SetSizeDelta({1080, 600});
    content->SetAnchoredPosition({0, 400});
    EXPECT_EQ(scroll->VerticalNormalizedPosition(), 0);
    content->SetAnchoredPosition({0, -10});
    EXPECT_EQ(scroll->VerticalNormalizedPosition(), 1);
    scroll->SetVelocity({0, 250});
    EXPECT_EQ(scroll->Velocity(), glm::vec2(0, 250));
    scroll->StopMovement();
    EXPECT_EQ(scroll->Velocity(), glm::vec2(0));
    scroll->SetContent(nullptr);
    EXPECT_EQ(scroll->NormalizedPosition(), glm::vec2(0));
}

namespace {

// A paging view 500 wide with three pages placed two widths apart (as the shop places them) and three dots.
class PageScrollViewTest : public uitest::UiFixture {
protected:
    PageScrollViewTest() {
        SceneObject& canvas = MakeCanvas("Canvas");
        view = &Box(canvas, "Pages", {100, 100}, {500, 800});
        ScrollRect& scroll = view->AddComponent<ScrollRect>();
        content = &Box(*view, "Content", {0, 0}, {500, 800});
        scroll.SetContent(&RectTransform::Of(*content));
        pager = &view->AddComponent<PageScrollView>();
        for (int i = 0; i < 3; ++i) {
            SceneObject& page = Box(*content, "Page" + std::to_string(i), {0, 0}, {500, 800});
            // The world x grows by 1000 per page, so the centres start at 350, 1350 and 2350, and
            // the view's centre is 350. The content stays 500 wide, so its width says nothing
            // about where the later pages lie.
            page.GetTransform().Translate({500.0f * 2 * i, 0, 0}, Space::World);
        }
        dots = &Box(canvas, "Dots", {100, 0}, {300, 50});
        for (int i = 0; i < 3; ++i) {
            Toggle& dot = Box(*dots, "Dot" + std::to_string(i), {100.0f * i, 0}, {50, 50}).AddComponent<Toggle>();
            // A locked toggle refuses clicks, so the dots follow the pager and not the player.
            dot.SetInteractable(false);
        }
        pager->SetPagination(dots);
        pager->onPageChanged.AddListener([this](int page) { changes.push_back(page); });
    }

    // Needs a Toggle on each dot, so it must not be called once a test has replaced the toggles
    // with images.
    std::vector<bool> Dots() const {
        std::vector<bool> on;
        for (size_t i = 0; i < dots->ChildCount(); ++i) on.push_back(dots->Child(i).GetComponent<Toggle>()->IsOn());
        return on;
    }
    // How far the page's centre is from the view's, along x.
    float OffCentre(int page) const { return Centre(*pager->Pages()[static_cast<size_t>(page)]).x - Centre(*view).x; }

    SceneObject* view;
    SceneObject* content;
    PageScrollView* pager;
    SceneObject* dots;
    std::vector<int> changes;
};

}  // namespace

TEST_F(PageScrollViewTest, PagesSnapIntoViewAndTheDotsFollow) {
    host.StepFrames(1);
    EXPECT_EQ(pager->PageCount(), 3);
    EXPECT_EQ(pager->CurrentPage(), 0);
    EXPECT_NEAR(OffCentre(0), 0, 1e-3);
    EXPECT_EQ(Dots(), (std::vector<bool>{true, false, false}));

    struct Step {
        const char* label;
        bool forward;
        bool moved;
        int page;
    };
    const Step steps[] = {
        {"next", true, true, 1},  {"next again", true, true, 2},         {"past the last", true, false, 2},
        {"back", false, true, 1}, {"back to the first", false, true, 0}, {"before the first", false, false, 0},
    };
    for (const Step& s : steps) {
        // No frame is stepped in this loop, so the page, its position and the dots must be up to
        // date when the call returns.
        EXPECT_EQ(s.forward ? pager->NextPage() : pager->PreviousPage(), s.moved) << s.label;
        EXPECT_EQ(pager->CurrentPage(), s.page) << s.label;
        EXPECT_NEAR(OffCentre(s.page), 0, 1e-3) << s.label;
        std::vector<bool> expected(3, false);
        expected[static_cast<size_t>(s.page)] = true;
        EXPECT_EQ(Dots(), expected) << s.label;
    }
    // The two refused steps add nothing, and neither did settling on page 0 at the start.
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 1, 0}));

    changes.clear();
    EXPECT_FALSE(pager->GoToPage(3));
    EXPECT_FALSE(pager->GoToPage(-1));
    EXPECT_TRUE(pager->GoToPage(0));  // already there: re-centred, no event
    EXPECT_TRUE(pager->GoToPage(2));
    EXPECT_EQ(changes, (std::vector<int>{2}));
    // Pages are the content's children: one more page is one more place to go.
    Box(*content, "Page3", {0, 0}, {500, 800});
    EXPECT_TRUE(pager->NextPage());
}

TEST_F(PageScrollViewTest, ItStartsOnItsStartingPageAndColoursImageDots) {
    for (size_t i = 0; i < dots->ChildCount(); ++i) {
        SceneObject& dot = dots->Child(i);
        // Removed at once, before the pager's first frame, so that it meets dots with an Image and
        // no Toggle.
        dot.GetComponent<Toggle>()->DestroyImmediate();
        dot.AddComponent<Image>();
    }
    // There is no page 7, so the pager takes the last one, index 2, and placing itself there
    // raises no event.
    pager->SetStartingPage(7);
    pager->SetSelectedDotColor({1, 0, 0, 1});
    host.StepFrames(1);
    EXPECT_EQ(pager->CurrentPage(), 2);
    EXPECT_NEAR(OffCentre(2), 0, 1e-3);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(dots->Child(2).GetComponent<Image>()->GetColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(dots->Child(0).GetComponent<Image>()->GetColor(), pager->DotColor());
}
