/*
 * Finds what lies under a pointer and delivers presses, releases and clicks to the components that
 * handle them. Each frame the current event system goes through the touches: a press is remembered
 * with its handlers, and the release is matched to it by finger id and becomes a click if it ends
 * on the same target. Scripted clicks skip the ray and go straight to an object through Click.
 * Both ways share FindClickHandler for the checks and DeliverClick for the call. The lists of
 * event systems and the input gate are shared by the whole process.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"
#include "platform/loop/Host.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace platform {
namespace {

// The gate belongs to the host it was closed under, so that a new run (or the next test) starts with it open.
bool s_gateClosed = false;
// The host id at the last SetInputGate call; the closed flag counts only while this matches the
// current host.
uint64_t s_gateHost = 0;

// The input scripts' "click" events reach widgets by their scene path.
const bool s_widgetClicksRegistered = [] {
    InputSystem::SetWidgetClicker([](std::string_view path) {
        SceneManager* scenes = SceneManager::TryCurrent();
        SceneObject* object = scenes ? scenes->FindByPath(path, true) : nullptr;
        if (!object) {
            Log::Warning(fmt::format("input: no object at '{}' to click", path));
            return;
        }
        // Asked before Click so that the reason for a refusal can be logged with the script's
        // path; Click repeats the checks and reports only true or false.
        if (const ClickRefusal refusal = EventSystem::CheckClick(*object); refusal != ClickRefusal::None) {
            Log::Info(fmt::format("input: click on '{}' refused: {}", path, ClickRefusalName(refusal)));
            return;
        }
        EventSystem::Click(*object);
    });
    return true;
}();

// Every event system that exists, and the enabled ones in the order they were enabled.
std::vector<EventSystem*>& AllSystems() {
    // Built on first use, so the lists do not depend on the order in which static objects of
    // different source files are initialised.
    static std::vector<EventSystem*> systems;
    return systems;
}
std::vector<EventSystem*>& EnabledSystems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

void Erase(std::vector<EventSystem*>& list, EventSystem* system) {
    // Removes every occurrence and does nothing when the system is not in the list, so callers
    // need not check first.
    list.erase(std::remove(list.begin(), list.end(), system), list.end());
}

bool InCurrentScenes(const EventSystem& system) {
    const SceneManager* scenes = SceneManager::TryCurrent();
    return scenes && &system.Object().Manager() == scenes;
}

// The nearest enabled component at or above the object that implements Handler.
template <class Handler>
Component* FindHandler(const SceneObject& object, bool* sawDisabled = nullptr) {
    // A disabled handler does not end the search: it is noted in sawDisabled, and the walk goes on
    // to the other components and then to the parents. Components that are not behaviours have no
    // enabled state to check and count as enabled.
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        for (Component* component : at->GetComponents<Component>()) {
            if (!dynamic_cast<Handler*>(component)) continue;
            const auto* behaviour = dynamic_cast<const Behaviour*>(component);
            if (behaviour && !behaviour->IsEnabled()) {
                if (sawDisabled) *sawDisabled = true;
                continue;
            }
            return component;
        }
    }
    return nullptr;
}

// This canvas and every canvas above it are enabled.
bool CanvasesEnabled(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        for (const Canvas* canvas : at->GetComponents<Canvas>()) {
            if (!canvas->IsEnabled()) return false;
        }
    }
    return true;
}

// A hit with its sort keys: the canvas's sorting order, the canvas's place in the scene search,
// and the running number of the graphic within that canvas.
struct Candidate {
    UiHit hit;
    int order;
    size_t canvasIndex;
    size_t depth;
};

// Depth-first over the part of the tree that `canvas` draws, numbering graphics in drawing order.
void CollectHits(const SceneObject& object, Canvas& canvas, size_t canvasIndex, glm::vec2 point, bool start,
                 size_t& depth, std::vector<Candidate>& hits) {
    if (!object.IsActiveInHierarchy() || object.IsDestroyPending()) return;
    // The starting canvas is its own sorting canvas and would be turned away by this test. Below
    // it, a nested canvas that sorts for itself is left out, because RaycastAll gives it a pass of
    // its own and its graphics would otherwise be hit twice.
    if (!start) {
        for (Canvas* nested : object.GetComponents<Canvas>()) {
            if (!nested->IsEnabled() || &nested->SortingCanvas() == nested) return;
        }
    }
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        // Counted before the filters, so the number is the place in drawing order whether or not
        // the graphics before it can be hit.
        ++depth;
        if (!graphic->IsEnabled() || !graphic->RaycastTarget()) continue;
        const RectTransform* rect = object.GetComponent<RectTransform>();
        if (!rect || !rect->ContainsScreenPoint(point) || !CanvasGroup::AllowsRaycasts(object)) continue;
        hits.push_back(
            Candidate{UiHit{&graphic->Object(), graphic, &canvas}, canvas.SortingOrder(), canvasIndex, depth});
    }
    // The depth is passed by reference and keeps rising through the children, so a child ranks
    // above its parent and a later sibling above an earlier one.
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        CollectHits(object.Child(i), canvas, canvasIndex, point, false, depth, hits);
    }
}

}  // namespace

std::string_view ClickRefusalName(ClickRefusal refusal) {
    switch (refusal) {
        case ClickRefusal::None:
            return "delivered";
        case ClickRefusal::InputBlocked:
            return "UI input is blocked";
        case ClickRefusal::Inactive:
            return "the object is not active";
        case ClickRefusal::NoHandler:
            return "nothing there takes clicks";
        case ClickRefusal::HandlerDisabled:
            return "its click handler is disabled";
        case ClickRefusal::NotInteractable:
            return "it is not interactable";
        case ClickRefusal::GroupNotInteractable:
            return "a canvas group above it is not interactable";
    }
    return "unknown";
}

EventSystem::~EventSystem() {
    // The lists hold plain pointers, so a destroyed system must leave both of them.
    Erase(AllSystems(), this);
    Erase(EnabledSystems(), this);
}

EventSystem::EventSystem() {
    AllSystems().push_back(this);
}

void EventSystem::OnEnable() {
    // Taken out before it is added, so it appears once and moves to the end, where Current looks
    // first.
    Erase(EnabledSystems(), this);
    EnabledSystems().push_back(this);
}

void EventSystem::OnDisable() {
    Erase(EnabledSystems(), this);
    // Forgets the open presses, so a finger lifted after the system is enabled again does not
    // finish an old click.
    _presses.clear();
}

EventSystem* EventSystem::Current() {
    const auto& enabled = EnabledSystems();
    for (auto it = enabled.rbegin(); it != enabled.rend(); ++it) {
        if (InCurrentScenes(**it) && !(*it)->IsDestroyPending()) return *it;
    }
    return nullptr;
}

void EventSystem::SetInputGate(bool open) {
    s_gateClosed = !open;
    s_gateHost = Host::CurrentId();
}

bool EventSystem::InputGateOpen() {
    // If the gate was closed under host 3 and host 4 is running now, it counts as open.
    return !(s_gateClosed && s_gateHost == Host::CurrentId());
}

bool EventSystem::InputAllowed() {
    if (!InputGateOpen()) return false;
    const auto& all = AllSystems();
    const bool anyHere = std::any_of(all.begin(), all.end(), [](EventSystem* s) { return InCurrentScenes(*s); });
    // Scenes without any event system still allow input, which lets Click work there. Once they
    // have one, at least one must be enabled and not about to be destroyed.
    return !anyHere || Current() != nullptr;
}

std::vector<UiHit> EventSystem::RaycastAll(glm::vec2 screenPoint) {
    std::vector<UiHit> result;
    SceneManager* scenes = SceneManager::TryCurrent();
    if (!scenes) return result;
    std::vector<Candidate> hits;
    const std::vector<Canvas*> canvases = scenes->FindObjectsOfType<Canvas>();
    for (size_t i = 0; i < canvases.size(); ++i) {
        Canvas& canvas = *canvases[i];
        // Canvases sorted by another one are covered by that one's pass.
        if (&canvas.SortingCanvas() != &canvas || !CanvasesEnabled(canvas.Object())) continue;
        // Brings the rectangles to the present screen size before they are tested, as the screen
        // may have changed since the canvas's last frame.
        canvas.RootCanvas().SyncToScreen();
        size_t depth = 0;
        CollectHits(canvas.Object(), canvas, i, screenPoint, true, depth, hits);
    }
    // Puts the topmost hit first. With (order, canvasIndex, depth), the hits (0, 2, 3), (1, 0, 1)
    // and (0, 2, 5) come out as (1, 0, 1), (0, 2, 5), (0, 2, 3).
    std::stable_sort(hits.begin(), hits.end(), [](const Candidate& a, const Candidate& b) {
        if (a.order != b.order) return a.order > b.order;
        if (a.canvasIndex != b.canvasIndex) return a.canvasIndex > b.canvasIndex;
        return a.depth > b.depth;
    });
    result.reserve(hits.size());
    for (const Candidate& candidate : hits) result.push_back(candidate.hit);
    return result;
}

bool EventSystem::IsPointerOverUI() {
    const glm::vec3 pointer = Input::MousePosition();
    return IsPointerOverUI(glm::vec2(pointer));
}

ClickRefusal EventSystem::FindClickHandler(const SceneObject& object, PointerClickHandler** handler,
                                           Component** component) {
    bool sawDisabled = false;
    Component* found = FindHandler<PointerClickHandler>(object, &sawDisabled);
    // The two outputs are written only when the result is None; callers must not use them
    // otherwise.
    if (!found) return sawDisabled ? ClickRefusal::HandlerDisabled : ClickRefusal::NoHandler;
    // The nearest enabled handler decides alone: when it is not interactable the click is refused,
    // not passed on to a handler further up.
    if (const auto* selectable = dynamic_cast<const Selectable*>(found); selectable && !selectable->Interactable()) {
        return ClickRefusal::NotInteractable;
    }
    // Starts at the handler's object, not the clicked one, so a group on a child between the two
    // has no say.
    if (!CanvasGroup::AllowsInteraction(found->Object())) return ClickRefusal::GroupNotInteractable;
    *handler = dynamic_cast<PointerClickHandler*>(found);
    *component = found;
    return ClickRefusal::None;
}

ClickRefusal EventSystem::CheckClick(const SceneObject& object) {
    if (!InputAllowed()) return ClickRefusal::InputBlocked;
    if (!object.IsActiveInHierarchy() || object.IsDestroyPending()) return ClickRefusal::Inactive;
    PointerClickHandler* handler = nullptr;
    Component* component = nullptr;
    return FindClickHandler(object, &handler, &component);
}

void EventSystem::DeliverClick(PointerClickHandler& handler, Component& component, int pointerId, glm::vec2 position,
                               glm::vec2 pressPosition) {
    PointerEventData data;
    data.pointerId = pointerId;
    data.position = position;
    data.pressPosition = pressPosition;
    // An exception from game code ends here in the log, so the remaining touches of the frame are
    // still processed. Click returns true even then, since the click was delivered.
    try {
        handler.OnPointerClick(data);
    } catch (const std::exception& error) {
        Log::Errorf("{}: {}", component.Name(), error.what());
    } catch (...) {
        Log::Errorf("{}: unknown exception in a click", component.Name());
    }
}

bool EventSystem::Click(SceneObject& object) {
    ClickRefusal refusal = ClickRefusal::None;
    PointerClickHandler* handler = nullptr;
    Component* component = nullptr;
    // The same checks in the same order as CheckClick, but this keeps the handler that was found.
    // No ray is cast, so an object covered by another one still takes the click.
    if (!InputAllowed()) {
        refusal = ClickRefusal::InputBlocked;
    } else if (!object.IsActiveInHierarchy() || object.IsDestroyPending()) {
        refusal = ClickRefusal::Inactive;
    } else {
        refusal = FindClickHandler(object, &handler, &component);
    }
    if (refusal != ClickRefusal::None) {
        Log::Debug(fmt::format("click on {} refused: {}", object.Name(), ClickRefusalName(refusal)));
        return false;
    }
    glm::vec2 position(0.0f);
    if (const RectTransform* rect = object.GetComponent<RectTransform>()) {
        const auto corners = rect->GetWorldCorners();
        // The midpoint of corners 0 and 2: (100, 50) and (300, 150) give (200, 100). An object
        // without a RectTransform reports (0, 0).
        position = glm::vec2((corners[0] + corners[2]) * 0.5f);
    }
    DeliverClick(*handler, *component, -1, position, position);
    return true;
}

void EventSystem::OnFrame() {
    ProcessPointers();
}

void EventSystem::ProcessPointers() {
    // With several systems enabled, only the current one acts, so a touch is not handled twice.
    if (Current() != this) return;
    const InputSystem* input = InputSystem::TryCurrent();
    if (!input) return;
    if (!InputAllowed()) {
        // A press from before the block must not become a click once input is allowed again.
        _presses.clear();
        return;
    }
    for (const Touch& touch : input->Touches()) {
        if (touch.phase == TouchPhase::Began) {
            // A finger id has at most one open press; one left over without its end is replaced.
            std::erase_if(_presses, [&](const Press& p) { return p.pointerId == touch.fingerId; });
            Press press{touch.fingerId, touch.position, {}, {}};
            const std::vector<UiHit> hits = RaycastAll(touch.position);
            if (!hits.empty()) {
                // Only the topmost hit counts. Handlers are looked for on it and its parents, so a
                // graphic without any handler still covers the widgets behind it.
                const SceneObject& hit = *hits.front().object;
                if (Component* down = FindHandler<PointerDownHandler>(hit)) {
                    press.downHandler = down;
                    PointerEventData data{touch.fingerId, touch.position, touch.position};
                    try {
                        dynamic_cast<PointerDownHandler*>(down)->OnPointerDown(data);
                    } catch (const std::exception& error) {
                        Log::Errorf("{}: {}", down->Name(), error.what());
                    }
                }
                // The handlers for the press and for the click are searched separately and may sit
                // on different objects, such as a child that reacts to the press inside a
                // clickable parent.
                if (Component* click = FindHandler<PointerClickHandler>(hit)) press.clickTarget = &click->Object();
            }
            _presses.push_back(std::move(press));
        } else if (touch.phase == TouchPhase::Ended) {
            auto it = std::find_if(_presses.begin(), _presses.end(),
                                   [&](const Press& p) { return p.pointerId == touch.fingerId; });
            // The press began while input was blocked or was dropped since, so its end means
            // nothing here.
            if (it == _presses.end()) continue;
            // Copied and removed before any handler runs, because a handler may change _presses,
            // as OnDisable does, and leave the iterator invalid.
            const Press press = *it;
            _presses.erase(it);
            PointerEventData data{touch.fingerId, touch.position, press.pressPosition};
            // The release goes to the component that took the press, wherever the pointer is now,
            // provided it still exists and also handles releases.
            if (Component* down = press.downHandler.Get()) {
                try {
                    if (auto* up = dynamic_cast<PointerUpHandler*>(down)) up->OnPointerUp(data);
                } catch (const std::exception& error) {
                    Log::Errorf("{}: {}", down->Name(), error.what());
                }
            }
            SceneObject* target = press.clickTarget.Get();
            if (!target) continue;
            // The ray is cast again because the pointer may have moved and the release handler may
            // have changed the scene.
            const std::vector<UiHit> hits = RaycastAll(touch.position);
            if (hits.empty()) continue;
            Component* click = FindHandler<PointerClickHandler>(*hits.front().object);
            // The handler's object is compared, not the graphic that was hit: pressing a button's
            // label and releasing on its icon is still a click, while releasing on another button
            // is not.
            if (!click || &click->Object() != target) continue;
            PointerClickHandler* handler = nullptr;
            Component* component = nullptr;
            // Whether input is allowed and the target takes clicks may have changed since the
            // press. A result of None also means that the same search below fills both pointers,
            // which is why its own result is not looked at.
            if (CheckClick(*target) != ClickRefusal::None) continue;
            FindClickHandler(*target, &handler, &component);
            DeliverClick(*handler, *component, touch.fingerId, touch.position, press.pressPosition);
        }
    }
}

void EventSystem::Reflect(TypeBuilder<EventSystem>& type) {
    type.Field("pixelDragThreshold", &EventSystem::_pixelDragThreshold);
}

}  // namespace platform

SKYDASH_REGISTER_COMPONENT(platform::EventSystem);
