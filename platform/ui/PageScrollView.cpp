/*
 * Finds the pages among the content's children and moves the content sideways until the chosen
 * page's centre meets the view's. GoToPage stores the index, snaps, refreshes the dots and last
 * runs onPageChanged, so a listener sees the finished state. OnStart does the same for the
 * starting page but without the signal.
 */
#include "platform/ui/PageScrollView.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "platform/reflect/Reflect.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"

namespace platform {
namespace {

// Where an object's rectangle is centred, in world units (its position when it has no rectangle).
glm::vec3 WorldCentre(const SceneObject& object) {
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect) return object.GetTransform().Position();
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 are opposite, so their midpoint is the centre wherever the pivot lies.
    return (corners[0] + corners[2]) * 0.5f;
}

}  // namespace

RectTransform* PageScrollView::Content() const {
    if (RectTransform* content = _content.Get()) return content;
    const ScrollRect* scroll = GetComponent<ScrollRect>();
    return scroll ? scroll->Content() : nullptr;
}

void PageScrollView::SetPagination(SceneObject* dots) {
    _pagination = dots;
    RefreshDots();
}

RectTransform& PageScrollView::ViewRect() const {
    if (const ScrollRect* scroll = GetComponent<ScrollRect>()) return scroll->Viewport();
    return RectTransform::Of(Object());
}

std::vector<SceneObject*> PageScrollView::Pages() const {
    std::vector<SceneObject*> pages;
    const RectTransform* content = Content();
    if (!content) return pages;
    const SceneObject& holder = content->Object();
    for (size_t i = 0; i < holder.ChildCount(); ++i) {
        SceneObject& page = holder.Child(i);
        // Inactive pages still count; a page waiting to be destroyed does not, so later pages move
        // down one index.
        if (!page.IsDestroyPending()) pages.push_back(&page);
    }
    return pages;
}

int PageScrollView::PageCount() const {
    return static_cast<int>(Pages().size());
}

bool PageScrollView::GoToPage(int page) {
    const std::vector<SceneObject*> pages = Pages();
    // With three pages, 3 and -1 fail here, so NextPage and PreviousPage stop at the ends instead
    // of wrapping round.
    if (page < 0 || page >= static_cast<int>(pages.size())) return false;
    const bool changed = page != _currentPage;
    _currentPage = page;
    Snap(*pages[static_cast<size_t>(page)]);
    RefreshDots();
    if (changed) onPageChanged.Invoke(Name(), _currentPage);
    return true;
}

void PageScrollView::Snap(SceneObject& page) {
    RectTransform* content = Content();
    if (!content) return;
    RectTransform& view = ViewRect();
    const glm::mat4 toView = view.GetTransform().WorldToLocalMatrix();
    const glm::vec3 pageCentre(toView * glm::vec4(WorldCentre(page), 1.0f));
    const glm::vec3 viewCentre(toView * glm::vec4(WorldCentre(view.Object()), 1.0f));
    // Worked out in the view's own space, so the content follows the view's horizontal axis even
    // when the view is turned. A page centred at 300 with the view's centre at 0 gives a shift of
    // -300.
    const glm::vec3 shift(viewCentre.x - pageCentre.x, 0.0f, 0.0f);
    Transform& moved = content->GetTransform();
    moved.SetPosition(moved.Position() + view.GetTransform().TransformVector(shift));
}

void PageScrollView::RefreshDots() {
    const SceneObject* dots = _pagination.Get();
    if (!dots) return;
    for (size_t i = 0; i < dots->ChildCount(); ++i) {
        SceneObject& dot = dots->Child(i);
        const bool current = static_cast<int>(i) == _currentPage;
        // The toggle is tried first, so a dot with both a toggle and an image takes no colour
        // here.
        if (Toggle* toggle = dot.GetComponent<Toggle>()) {
            toggle->SetIsOn(current);
        } else if (Image* image = dot.GetComponent<Image>()) {
            image->SetColor(current ? _selectedDotColor : _dotColor);
        }
    }
}

void PageScrollView::OnStart() {
    const std::vector<SceneObject*> pages = Pages();
    // std::clamp needs an upper bound no less than its lower one, and no pages would make it -1.
    // With three pages a starting page of 9 becomes 2.
    if (pages.empty()) {
        _currentPage = 0;
    } else {
        _currentPage = std::clamp(_startingPage, 0, static_cast<int>(pages.size()) - 1);
        Snap(*pages[static_cast<size_t>(_currentPage)]);
    }
    RefreshDots();
}

void PageScrollView::Reflect(TypeBuilder<PageScrollView>& type) {
    type.Field("content", &PageScrollView::_content)
        .Field("pagination", &PageScrollView::_pagination)
        .Field("startingPage", &PageScrollView::_startingPage)
        .Field("dotColor", &PageScrollView::_dotColor)
        .Field("selectedDotColor", &PageScrollView::_selectedDotColor);
}

}  // namespace platform

SKYDASH_REGISTER_COMPONENT(platform::PageScrollView);
