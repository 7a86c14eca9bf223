#pragma once
// A horizontal scroll view that rests on whole pages: the pages are the children of its content (in child order),
// one page shows at a time, centred in the viewport (the scroll rect's on the same object, else the view's own
// rectangle). Changing the page snaps the content at once, updates the page dots and runs onPageChanged with the new
// index. The dots are the children of the pagination object, one per page: a dot with a toggle is on exactly for the
// current page; a dot with only an image takes the selected or the normal dot colour.

#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Signal.h"

namespace platform {

template <class T>
class TypeBuilder;
class PageScrollView : public Behaviour {
public:
    // Its fields for content files and the inspector.
    static void Reflect(TypeBuilder<PageScrollView>& type);
    Signal<int> onPageChanged;

    // The content set here, else the scroll rect's on the same object.
    RectTransform* Content() const;
    void SetContent(RectTransform* content) { _content = content; }
    SceneObject* Pagination() const { return _pagination.Get(); }
    void SetPagination(SceneObject* dots);
    // The page shown when the view starts (clamped to the pages there are then).
    int StartingPage() const { return _startingPage; }
    void SetStartingPage(int page) { _startingPage = page; }
    const Color& DotColor() const { return _dotColor; }
    void SetDotColor(const Color& color) { _dotColor = color; }
    const Color& SelectedDotColor() const { return _selectedDotColor; }
    void SetSelectedDotColor(const Color& color) { _selectedDotColor = color; }

    std::vector<SceneObject*> Pages() const;
    int PageCount() const;
    int CurrentPage() const { return _currentPage; }
    // False, with nothing changed, for a page that does not exist. The current page again re-centres it quietly.
    bool GoToPage(int page);
    bool NextPage() { return GoToPage(_currentPage + 1); }
    bool PreviousPage() { return GoToPage(_currentPage - 1); }
    // Makes the dots show the current page (after dots were added or removed).
    void RefreshDots();

protected:
    void OnStart() override;

private:
    RectTransform& ViewRect() const;
    void Snap(SceneObject& page);

    Ref<RectTransform> _content;
    Ref<SceneObject> _pagination;
    int _startingPage = 0;
    int _currentPage = 0;
    Color _dotColor{1.0f, 1.0f, 1.0f, 0.5f};
    Color _selectedDotColor{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace platform
