/*
 * Holds a queue of timed input actions and, once per frame, turns those that are due into finger,
 * key and touch state. Play and Queue pass events to QueueAt, which splits them into single
 * actions that Schedule inserts in due order. Advance, run by the host's hook, clears the last
 * frame's flags, lets Apply carry out or put off the due actions, then rebuilds the touch list.
 * The queries read that state, so a newly queued event shows only after the next Advance.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>
#include <stdexcept>

#include "platform/device/Screen.h"
#include "platform/loop/Host.h"

namespace platform {
namespace {

// Frame times are sums of 1/60; an event due "now" must not slip a frame on rounding.
constexpr double kDueSlack = 1e-9;
// Key indices start at 0 like finger ids, so Advance adds this base to tell them apart: Escape
// becomes 1000. Without it a waiting back key would hold up finger 0 as well.
constexpr int kKeyChannelBase = 1000;
// Clicks keep their order among themselves, apart from the fingers and keys.
constexpr int kClickChannel = 2000;

// One clicker serves every input system; it is empty until SetWidgetClicker fills it.
InputSystem::WidgetClicker& Clicker() {
    static InputSystem::WidgetClicker clicker;
    return clicker;
}

// Non-owning: the constructor adds each system and the destructor takes it out again.
std::vector<InputSystem*>& Instances() {
    static std::vector<InputSystem*> instances;
    return instances;
}

}  // namespace

InputSystem::InputSystem(Host& host) : _host(host) {
    _hook = _host.AddHook(
        FramePhase::Input, [this] { Advance(); }, "input");
    Instances().push_back(this);
}

InputSystem::~InputSystem() {
    _host.RemoveHook(_hook);
    auto& instances = Instances();
    instances.erase(std::remove(instances.begin(), instances.end(), this), instances.end());
}

InputSystem* InputSystem::TryCurrent() {
    Host* host = Host::TryCurrent();
    if (!host) return nullptr;
    auto& instances = Instances();
    // Searched from the newest, so if two systems share a host, the one built last answers.
    for (auto it = instances.rbegin(); it != instances.rend(); ++it) {
        if (&(*it)->_host == host) return *it;
    }
    return nullptr;
}

double InputSystem::Now() const {
    return _host.UnscaledTime();
}

void InputSystem::Play(const InputScript& script) {
    // Read once, so every event of the script counts from the same moment.
    const double start = Now();
    for (const InputEvent& event : script.Events()) QueueAt(start, event);
}

void InputSystem::Queue(const InputEvent& event) {
    if (event.finger < 0 || event.finger >= kFingerCount) throw std::out_of_range("no such finger");
    // Written as a negated >= so that NaN, for which >= is false, is refused too.
    if (!(event.time >= 0) || !(event.hold >= 0)) throw std::invalid_argument("input times must not be negative");
    QueueAt(Now(), event);
}

void InputSystem::QueueAt(double start, const InputEvent& event) {
    const double due = start + event.time;
    switch (event.type) {
        case InputEventType::Down:
            Schedule(due, Action::Down, event.finger, event);
            break;
        case InputEventType::Up:
            Schedule(due, Action::Up, event.finger, event);
            break;
        case InputEventType::Move:
            Schedule(due, Action::Move, event.finger, event);
            break;
        case InputEventType::Tap:
            Schedule(due, Action::Down, event.finger, event);
            // With a hold of 0 both halves fall due together; the sequence number keeps the press
            // first and Apply puts the release off to the next frame. The release carries the
            // tap's position, so the finger lifts there even if it moved meanwhile.
            Schedule(due + event.hold, Action::Up, event.finger, event);
            break;
        case InputEventType::Click:
            Schedule(due, Action::Click, kClickChannel, event);
            break;
        case InputEventType::Back:
            Schedule(due, Action::KeyDown, static_cast<int>(Key::Escape), event);
            Schedule(due + event.hold, Action::KeyUp, static_cast<int>(Key::Escape), event);
            break;
    }
}

// The sequence number grows with each call, so a new action lands behind those with the same due
// time: one due at 1.0 goes between earlier ones at 1.0 and 2.0.
void InputSystem::Schedule(double due, Action action, int channel, const InputEvent& event) {
    Pending pending{due, _sequence++, action, channel, event.hasPosition, event.position, event.units, event.path};
    auto at = std::upper_bound(_pending.begin(), _pending.end(), pending, [](const Pending& a, const Pending& b) {
        return a.due < b.due || (a.due == b.due && a.sequence < b.sequence);
    });
    _pending.insert(at, pending);
}

namespace {

InputEvent AtScreenPosition(InputEventType type, glm::vec2 screenPosition, int finger) {
    InputEvent event;
    event.type = type;
    event.hasPosition = true;
    event.position = screenPosition;
    // Needed because the default is viewport units, for which Apply would multiply these pixels by
    // the screen size.
    event.units = InputUnits::Screen;
    event.finger = finger;
    return event;
}

}  // namespace

void InputSystem::PointerDown(glm::vec2 screenPosition, int finger) {
    Queue(AtScreenPosition(InputEventType::Down, screenPosition, finger));
}

void InputSystem::PointerMove(glm::vec2 screenPosition, int finger) {
    Queue(AtScreenPosition(InputEventType::Move, screenPosition, finger));
}

void InputSystem::PointerUp(int finger) {
    InputEvent event;
    event.type = InputEventType::Up;
    event.finger = finger;
    Queue(event);
}

void InputSystem::Tap(glm::vec2 screenPosition, int finger) {
    Queue(AtScreenPosition(InputEventType::Tap, screenPosition, finger));
}

void InputSystem::PressBack() {
    InputEvent event;
    event.type = InputEventType::Back;
    Queue(event);
}

void InputSystem::Clear() {
    // Emptied first, because the releases queued below have to stay in it.
    _pending.clear();
    for (int finger = 0; finger < kFingerCount; ++finger) {
        if (_fingers[static_cast<size_t>(finger)].down) PointerUp(finger);
    }
    for (int key = 0; key < kKeyCount; ++key) {
        if (!_keys[static_cast<size_t>(key)].held) continue;
        InputEvent event;
        // Schedule takes the action from its argument and reads only position, units and path from
        // the event, so this type does not affect the release.
        event.type = InputEventType::Back;
        Schedule(Now(), Action::KeyUp, key, event);
    }
}

const InputSystem::Finger& InputSystem::FingerAt(int finger) const {
    if (finger < 0 || finger >= kFingerCount) throw std::out_of_range("no such finger");
    return _fingers[static_cast<size_t>(finger)];
}

bool InputSystem::FingerDown(int finger) const {
    return FingerAt(finger).down;
}
bool InputSystem::FingerPressed(int finger) const {
    return FingerAt(finger).pressed;
}
bool InputSystem::FingerReleased(int finger) const {
    return FingerAt(finger).released;
}
glm::vec2 InputSystem::FingerPosition(int finger) const {
    return FingerAt(finger).position;
}

void InputSystem::Advance() {
    // Must come before any action is applied: Apply reads pressed and released to see whether a
    // finger has already changed in this frame, and previous is the base of this frame's
    // deltaPosition.
    for (Finger& finger : _fingers) {
        finger.pressed = false;
        finger.released = false;
        finger.moved = false;
        finger.previous = finger.position;
    }
    for (KeyState& key : _keys) {
        key.pressed = false;
        key.released = false;
    }

    // A channel whose event had to wait keeps its later events waiting too, so their order holds.
    std::vector<int> waiting;
    const double now = Now() + kDueSlack;
    for (auto it = _pending.begin(); it != _pending.end() && it->due <= now;) {
        const int channel =
            it->action == Action::KeyDown || it->action == Action::KeyUp ? kKeyChannelBase + it->channel : it->channel;
        // An action put off keeps its place in the queue and is tried again next frame. Two taps
        // with no hold, due together on finger 0, thus take four frames: down, up, down, up.
        if (std::find(waiting.begin(), waiting.end(), channel) != waiting.end() || !Apply(*it)) {
            waiting.push_back(channel);
            ++it;
            continue;
        }
        it = _pending.erase(it);
    }
    RebuildTouches();
}

void InputSystem::SetWidgetClicker(WidgetClicker clicker) {
    Clicker() = std::move(clicker);
}

bool InputSystem::Apply(const Pending& pending) {
    if (pending.action == Action::Click) {
        // Without a registered clicker the click is dropped, not kept for later.
        if (Clicker()) Clicker()(pending.path);
        return true;
    }
    glm::vec2 screen = pending.screen;
    // On a screen of 1000 x 2000 pixels, viewport (0.5, 0.25) becomes (500, 500).
    if (pending.units == InputUnits::Viewport) {
        screen *= glm::vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    }
    if (pending.action == Action::KeyDown || pending.action == Action::KeyUp) {
        KeyState& key = _keys.at(static_cast<size_t>(pending.channel));
        if (key.pressed || key.released) return false;
        // Pressing a held key or releasing a free one changes nothing but still counts as applied,
        // so it leaves the queue.
        if (pending.action == Action::KeyDown && !key.held) {
            key.held = true;
            key.pressed = true;
        } else if (pending.action == Action::KeyUp && key.held) {
            key.held = false;
            key.released = true;
        }
        return true;
    }

    Finger& finger = _fingers.at(static_cast<size_t>(pending.channel));
    switch (pending.action) {
        case Action::Down:
            if (finger.pressed || finger.released) return false;
            if (finger.down) {
                // Already down: the finger only moves there.
                finger.moved = finger.moved || finger.position != screen;
                finger.position = screen;
                return true;
            }
            finger.down = true;
            finger.pressed = true;
            finger.position = screen;
            // A new press starts with no delta, rather than a jump from where the finger last was.
            finger.previous = screen;
            return true;
        case Action::Up:
            if (finger.pressed || finger.released) return false;
            if (!finger.down) return true;
            if (pending.hasPosition) finger.position = screen;
            finger.down = false;
            finger.released = true;
            return true;
        case Action::Move:
            // Waits so that the release frame keeps the position where the finger lifted.
            if (finger.released) return false;
            // Several moves can apply in one frame: x going from 100 to 120 and back to 100 leaves
            // moved set with a delta of 0.
            finger.moved = finger.moved || finger.position != screen;
            finger.position = screen;
            if (finger.pressed) finger.previous = screen;
            return true;
        default:
            return true;
    }
}

void InputSystem::RebuildTouches() {
    _touches.clear();
    for (int id = 0; id < kFingerCount; ++id) {
        const Finger& finger = _fingers[static_cast<size_t>(id)];
        // A finger that went up is no longer down, but must be listed once more to carry its Ended
        // phase.
        if (!finger.down && !finger.released) continue;
        Touch touch;
        touch.fingerId = id;
        touch.position = finger.position;
        touch.deltaPosition = finger.position - finger.previous;
        // pressed and released are never both set, as Apply makes the second change wait. A finger
        // pressed and moved in one frame reads as Began.
        if (finger.pressed) {
            touch.phase = TouchPhase::Began;
        } else if (finger.released) {
            touch.phase = TouchPhase::Ended;
        } else {
            touch.phase = finger.moved ? TouchPhase::Moved : TouchPhase::Stationary;
        }
        _touches.push_back(touch);
    }
}

}  // namespace platform
