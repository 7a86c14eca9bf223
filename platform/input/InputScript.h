#pragma once
// A script of timed input events, for tests and for `skydash play --input FILE`. The file is a JSON array of events:
//
//   [{"t": 0.5, "type": "tap", "x": 0.5, "y": 0.3},
//    {"t": 1.0, "type": "down", "x": 540, "y": 600, "units": "screen"},
//    {"t": 1.2, "type": "move", "x": 0.7, "y": 0.3},
//    {"t": 1.4, "type": "up"},
//    {"t": 2.0, "type": "back", "hold": 0.6},
//    {"t": 3.0, "type": "click", "path": "UI/EndGame/Continue"}]
//
// - "t": seconds of unscaled time after the script starts playing (>= 0; default 0). Events need not be sorted.
// - "type": "down", "up", "move" (a finger), "tap" (down, then up "hold" seconds later), "back" (the back key
//   pressed, then released "hold" seconds later), "click" (a click on the widget at "path", a scene path from one
//   of the roots, as a player's tap would give it). "hold" defaults to 0: released in the next frame.
// - "x", "y": the position, needed by "down", "move" and "tap", optional for "up" (the finger lifts where it is).
//   "units": "viewport" (the default: 0-1 across the screen) or "screen" (pixels); the origin is the bottom left.
// - "finger": 0-9 (default 0); finger 0 is the pointer that the mouse functions of Input read.
// Anything else (an unknown type, unit or field, a missing position, a value out of range) is refused with an
// InputScriptError that names the event's index.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace platform {

class InputScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class InputEventType { Down, Up, Move, Tap, Back, Click };
enum class InputUnits { Viewport, Screen };

struct InputEvent {
    static constexpr int kFingerCount = 10;

    double time = 0;  // seconds after the script starts, or after the moment it is queued
    InputEventType type = InputEventType::Tap;
    bool hasPosition = false;
    glm::vec2 position{0.0f};
    InputUnits units = InputUnits::Viewport;
    int finger = 0;
    double hold = 0;   // tap and back: seconds until the release
    std::string path;  // click: the widget's scene path
};

class InputScript {
public:
    InputScript() = default;
    explicit InputScript(std::vector<InputEvent> events);

    // Throws InputScriptError for anything the form above does not allow (and for malformed JSON).
    static InputScript Parse(std::string_view json);
    // A script is small; a larger file is refused rather than read whole.
    static constexpr size_t kMaxFileBytes = 16 * 1024 * 1024;

    // Throws InputScriptError also when the file cannot be read or is larger than kMaxFileBytes.
    static InputScript Load(const std::filesystem::path& file);

    // Sorted by time; events of the same time keep their order.
    const std::vector<InputEvent>& Events() const { return _events; }
    bool Empty() const { return _events.empty(); }

private:
    std::vector<InputEvent> _events;
};

}  // namespace platform
