#pragma once
// Brings input to the UI. Three things:
// - The hit test: which UI objects are under a screen point. Candidates are the enabled raycast-target graphics in
//   active trees whose canvases are all enabled and whose canvas groups all block raycasts (see CanvasGroup.h), and
//   whose rectangle holds the point. The topmost comes first: higher canvas sorting order first, then (for equal
//   orders) the canvas found later in the scenes, then the graphic drawn later (later in depth-first child order).
// - Click(object): a click as a player's tap would give it, for tests and the command line. It is delivered to the
//   nearest enabled click handler at or above the object (a button, a toggle, an input field, or a game component),
//   and only while UI input is allowed (below), the object is active in the hierarchy, and the handler takes input:
//   a selectable must be interactable (its own flag and every canvas group above it; a group that ignores its
//   parents ends the walk), any other handler needs the canvas groups' interactable flags.
// - Pointer clicks: on its frame the current event system sends presses to the nearest down handler above the
//   topmost hit, and a click when a finger goes down and up over the same click handler, with the same rules.
//
// UI input is allowed while the input gate is open (a global switch, SetInputGate, that opens again with a new
// host) and, when the scenes hold an event system at all, while one of them is enabled (disabling the event system is
// how game code blocks touches). The current event system is the last one enabled.

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace platform {

template <class T>
class TypeBuilder;
class Canvas;
class Graphic;
class PointerClickHandler;
class PointerDownHandler;

struct UiHit {
    SceneObject* object;
    Graphic* graphic;
    Canvas* canvas;  // the canvas whose sorting order placed it
};

enum class ClickRefusal {
    None,                  // delivered
    InputBlocked,          // the gate is closed or every event system is disabled
    Inactive,              // the object is not active in the hierarchy, or is being destroyed
    NoHandler,             // nothing at or above it takes clicks
    HandlerDisabled,       // the click handler found is disabled
    NotInteractable,       // the selectable's own interactable flag is off
    GroupNotInteractable,  // a canvas group above the handler is not interactable
};
std::string_view ClickRefusalName(ClickRefusal refusal);

class EventSystem : public Behaviour {
public:
    // Its fields for content files and the inspector.
    static void Reflect(TypeBuilder<EventSystem>& type);
    // Pointer clicks are handled before the game's OnFrame reads the same frame's input.
    static constexpr int ExecutionOrder = -1000;

    EventSystem();
    ~EventSystem() override;

    // The current event system of the current host's scenes, or null.
    static EventSystem* Current();

    static void SetInputGate(bool open);
    static bool InputGateOpen();
    static bool InputAllowed();

    // The hit test at a point in screen pixels, topmost first.
    static std::vector<UiHit> RaycastAll(glm::vec2 screenPoint);
    static bool IsPointerOverUI(glm::vec2 screenPoint) { return !RaycastAll(screenPoint).empty(); }
    // At the current pointer (finger 0).
    static bool IsPointerOverUI();

    // Delivers a click to the object as described above; false when refused (the reason is logged at debug level).
    static bool Click(SceneObject& object);
    // Why a click on the object would be refused now (None when it would be delivered).
    static ClickRefusal CheckClick(const SceneObject& object);

    // How far (pixels) a finger may travel and still count as a tap; state for the game's density setting.
    int PixelDragThreshold() const { return _pixelDragThreshold; }
    void SetPixelDragThreshold(int pixels) { _pixelDragThreshold = pixels; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    struct Press {
        int pointerId;
        glm::vec2 pressPosition;
        Ref<Component> downHandler;
        Ref<SceneObject> clickTarget;  // the object of the click handler found at the press
    };

    static ClickRefusal FindClickHandler(const SceneObject& object, PointerClickHandler** handler,
                                         Component** component);
    static void DeliverClick(PointerClickHandler& handler, Component& component, int pointerId, glm::vec2 position,
                             glm::vec2 pressPosition);
    void ProcessPointers();

    int _pixelDragThreshold = 10;
    std::vector<Press> _presses;
};

}  // namespace platform
