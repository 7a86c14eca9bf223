/*
 * Keeps one live canvas per run and routes the opening and closing of its windows through it.
 * ShowWindow and Hide compare isShowingAny before and after the change, and raise a signal only
 * when the answer flips. The canvas registers itself in s_state, either through inst or through
 * its own OnCreate, and clears that entry when destroyed. Calling Show or Hide directly on a
 * window bypasses the signals.
 */
#include "channel/features/HongbaoUIs.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/content/Templates.h"
#include "platform/loop/RunState.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace HongbaoStarter {
namespace {

// The signals sit beside the canvas reference rather than inside the canvas, so listeners can
// subscribe before a canvas exists and stay subscribed when it is replaced.
struct CanvasState {
    platform::Ref<HongbaoUIs> inst;
    platform::Signal<> shown;
    platform::Signal<> hidden;
};
platform::RunState<CanvasState> s_state;

}  // namespace

void HongbaoUIs::Reflect(platform::TypeBuilder<HongbaoUIs>& type) {
    type.Field("uis", &HongbaoUIs::uis)
        .Field("canvas", &HongbaoUIs::canvas)
        .Field("sortingOrder", &HongbaoUIs::sortingOrder);
}

HongbaoUIs* HongbaoUIs::Existing() {
    HongbaoUIs* live = s_state.Get().inst.Get();
    // A canvas already marked for destruction counts as absent, so inst makes a new one instead of
    // returning it.
    return live && !live->IsDestroyPending() ? live : nullptr;
}

HongbaoUIs& HongbaoUIs::inst() {
    if (HongbaoUIs* live = Existing()) {
        live->init();
        return *live;
    }
    platform::SceneObject& object = platform::Templates::Instantiate(kTemplate);
    HongbaoUIs* made = object.GetComponent<HongbaoUIs>();
    if (!made) throw std::runtime_error(std::string("The template ") + kTemplate + " has no HongbaoUIs");
    s_state.Get().inst = made;
    made->init();
    return *made;
}

platform::Signal<>& HongbaoUIs::onHongbaoUIShow() {
    return s_state.Get().shown;
}

platform::Signal<>& HongbaoUIs::onHongbaoUIHide() {
    return s_state.Get().hidden;
}

void HongbaoUIs::OnCreate() {
    init();
    if (!Existing()) {
        s_state.Get().inst = this;
    } else if (Existing() != this) {
        // Another canvas is already registered, so this duplicate removes itself.
        Object().Destroy();
    }
}

void HongbaoUIs::OnStart() {
    init();
    // The last place among its siblings (the scene's roots, for the template's instance): drawn over the rest.
    Object().SetSiblingIndex(std::numeric_limits<size_t>::max());
    if (platform::Canvas* own = canvas.Get()) own->SetSortingOrder(kStartSortingOrder);
}

void HongbaoUIs::OnDestroy() {
    // The check keeps a dying duplicate from clearing the entry of the registered canvas.
    if (s_state.Get().inst.Get() == this) s_state.Get().inst = nullptr;
}

// Reached from inst, OnCreate and OnStart, whichever comes first; the flag lets the body run once,
// so windows opened later are not closed again.
void HongbaoUIs::init() {
    if (inited) return;
    inited = true;
    if (!canvas.Get()) canvas = Object().GetComponent<platform::Canvas>();
    for (const auto& ui : uis) {
        if (HongbaoUI* window = ui.Get()) window->Hide(true);
    }
}

void HongbaoUIs::ShowWindow(HongbaoUI& window, std::function<void()> handlerBack, int t) {
    const bool anyBefore = isShowingAny();
    window.Show(std::move(handlerBack), t);
    // Asked again after Show because a window may close itself while opening, as HongbaoWin does
    // when no node is left; then no signal is raised. A second window opened over a first raises
    // none either.
    if (!anyBefore && isShowingAny()) onHongbaoUIShow().Invoke("HongbaoUIs");
}

void HongbaoUIs::Hide(HongbaoUI& ui) {
    const bool anyBefore = isShowingAny();
    ui.Hide(true);
    if (anyBefore && !isShowingAny()) onHongbaoUIHide().Invoke("HongbaoUIs");
}

bool HongbaoUIs::isShowingAny() const {
    return std::any_of(uis.begin(), uis.end(), [](const platform::Ref<HongbaoUI>& ui) {
        const HongbaoUI* window = ui.Get();
        return window && window->IsOpen();
    });
}

void HongbaoUIs::HideAll() {
    const bool anyBefore = isShowingAny();
    for (const auto& ui : uis) {
        HongbaoUI* window = ui.Get();
        // Windows already closed are skipped, so their Hide is not called a second time.
        if (window && window->IsOpen()) window->Hide(true);
    }
    if (anyBefore) onHongbaoUIHide().Invoke("HongbaoUIs");
}

void HongbaoUIs::SetVisible(bool vis) {
    // Only the canvas component is switched: the windows stay active, so IsOpen keeps its answer
    // and no signal is raised.
    if (platform::Canvas* own = canvas.Get()) own->SetEnabled(vis);
}

}  // namespace HongbaoStarter

SKYDASH_REGISTER_COMPONENT(HongbaoStarter::HongbaoUIs);
