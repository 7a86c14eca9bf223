#pragma once
// The phone's input as the frames see it: fingers (finger 0 is the pointer the mouse functions read) and keys,
// advanced once per frame in the host's Input phase. Events come from tests (PointerDown, Tap, ...), from scripts
// (Play) or from the app's autopilot, each due at a time of the unscaled clock; the Input phase applies those that are
// due, in time order, so that a frame sees the state they leave.
//
// Each finger and key changes its press state at most once per frame: a release due in the same frame as its press
// (a tap with no hold, or two script events closer than a frame) waits for the next frame, and so do the later events
// of that finger or key, so game code never misses a press. One input system serves one host; game code reads the
// one of the current host through the Input facade.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/InputScript.h"
#include "platform/input/InputTypes.h"

namespace platform {

class Host;

class InputSystem {
public:
    static constexpr int kFingerCount = InputEvent::kFingerCount;

    // Hooks into the host's Input phase; the host must outlive it.
    explicit InputSystem(Host& host);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The input system of the current host, or null.
    static InputSystem* TryCurrent();

    // What a "click" event does with its widget path; the UI registers it at start-up (input sits below the UI).
    using WidgetClicker = std::function<void(std::string_view path)>;
    static void SetWidgetClicker(WidgetClicker clicker);

    // Schedules the script's events from now on (unscaled time); a script played while another runs mixes with it.
    void Play(const InputScript& script);
    // Schedules one event `event.time` seconds from now (0: the next frame).
    void Queue(const InputEvent& event);
    // Shortcuts for tests, due in the next frame; positions in screen pixels.
    void PointerDown(glm::vec2 screenPosition, int finger = 0);
    void PointerMove(glm::vec2 screenPosition, int finger = 0);
    void PointerUp(int finger = 0);
    void Tap(glm::vec2 screenPosition, int finger = 0);
    void PressBack();
    // Events not yet applied.
    size_t PendingCount() const { return _pending.size(); }
    // Drops every pending event and lifts every finger and key (they read as released in the next frame).
    void Clear();

    // This frame's state.
    bool FingerDown(int finger) const;     // held, including the frame it went down
    bool FingerPressed(int finger) const;  // went down this frame
    bool FingerReleased(int finger) const;
    // Where the finger is, or was last (screen pixels).
    glm::vec2 FingerPosition(int finger) const;
    // Fingers that are down or went up this frame, by finger id.
    const std::vector<Touch>& Touches() const { return _touches; }
    bool KeyHeld(Key key) const { return KeyAt(key).held; }
    bool KeyPressed(Key key) const { return KeyAt(key).pressed; }
    bool KeyReleased(Key key) const { return KeyAt(key).released; }

    // Applies the due events; the host's Input phase calls it.
    void Advance();

private:
    struct Finger {
        bool down = false;
        bool pressed = false;   // went down this frame
        bool released = false;  // went up this frame
        bool moved = false;
        glm::vec2 position{0.0f};
        glm::vec2 previous{0.0f};
    };
    struct KeyState {
        bool held = false;
        bool pressed = false;
        bool released = false;
    };
    enum class Action { Down, Up, Move, KeyDown, KeyUp, Click };
    struct Pending {
        double due;
        uint64_t sequence;
        Action action;
        int channel;  // finger, or key index
        bool hasPosition;
        glm::vec2 screen;  // resolved when applied: viewport units follow the screen size of that moment
        InputUnits units;
        std::string path;  // a click's widget
    };

    const KeyState& KeyAt(Key key) const { return _keys.at(static_cast<size_t>(key)); }
    const Finger& FingerAt(int finger) const;
    double Now() const;
    void Schedule(double due, Action action, int channel, const InputEvent& event);
    void QueueAt(double start, const InputEvent& event);
    // False when the action must wait for the next frame.
    bool Apply(const Pending& pending);
    void RebuildTouches();

    Host& _host;
    uint64_t _hook;
    uint64_t _sequence = 0;
    std::vector<Pending> _pending;  // sorted by (due, sequence)
    std::array<Finger, kFingerCount> _fingers{};
    std::array<KeyState, kKeyCount> _keys{};
    std::vector<Touch> _touches;
};

}  // namespace platform
