/*
 * Turns the JSON text of an input script into a time-sorted list of checked events, or throws
 * InputScriptError. Load reads the file and hands its text to Parse, which runs ReadEvent on each
 * array element and passes the results to the constructor for sorting. The helpers that ReadEvent
 * calls check single values and report bad ones through Fail. The first bad event ends the parse,
 * so a caller gets a complete script or none.
 */
#include "platform/input/InputScript.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/files/FileError.h"
#include "platform/files/ReadFileUpTo.h"
#include "platform/json/JSON.h"

namespace platform {
namespace {

using Orvane::Libs::JSON::JSONNode;
using Orvane::Libs::JSON::JSONNodePtr;
using Orvane::Libs::JSON::JSONParseError;

// The index is the event's place in the JSON array as written, counted from 0, since sorting comes
// later. [[noreturn]] lets TypeOf end without a return.
[[noreturn]] void Fail(size_t index, const std::string& what) {
    throw InputScriptError(fmt::format("input event {}: {}", index, what));
}

double Number(const JSONNode& node, size_t index, std::string_view field) {
    if (!node.IsNumber()) Fail(index, fmt::format("\"{}\" must be a number", field));
    const double value = node.AsDouble();
    // Callers compare the result with bounds afterwards, and NaN would pass a test such as `time <
    // 0` unnoticed.
    if (!std::isfinite(value)) Fail(index, fmt::format("\"{}\" must be finite", field));
    return value;
}

// A position is held in single precision: a number finite as a double may not be as a float (1e308).
float Coordinate(const JSONNode& node, size_t index, std::string_view field) {
    const auto value = static_cast<float>(Number(node, index, field));
    if (!std::isfinite(value)) Fail(index, fmt::format("\"{}\" is out of range", field));
    return value;
}

std::string Text(const JSONNode& node, size_t index, std::string_view field) {
    // Checked first because AsString gives text for other nodes too: the number 5 would read as
    // "5".
    if (!node.IsString()) Fail(index, fmt::format("\"{}\" must be a text", field));
    return node.AsString();
}

InputEventType TypeOf(const std::string& name, size_t index) {
    if (name == "down") return InputEventType::Down;
    if (name == "up") return InputEventType::Up;
    if (name == "move") return InputEventType::Move;
    if (name == "tap") return InputEventType::Tap;
    if (name == "back") return InputEventType::Back;
    if (name == "click") return InputEventType::Click;
    Fail(index, fmt::format("unknown type \"{}\"", name));
}

// Fields may come in any order, so the loop checks each value alone, and the rules that link
// fields wait until all are read. A JSON null is refused as a value of the wrong kind, not taken
// as the default.
InputEvent ReadEvent(const JSONNode& node, size_t index) {
    const auto object = node.AsObject();
    if (!object) Fail(index, "an event is a JSON object");
    InputEvent event;
    bool hasType = false;
    bool hasX = false;
    bool hasY = false;
    bool hasHold = false;
    for (const auto& [key, value] : object->Members()) {
        if (key == "t") {
            event.time = Number(*value, index, key);
            if (event.time < 0) Fail(index, "\"t\" must not be negative");
        } else if (key == "type") {
            event.type = TypeOf(Text(*value, index, key), index);
            hasType = true;
        } else if (key == "x") {
            event.position.x = Coordinate(*value, index, key);
            hasX = true;
        } else if (key == "y") {
            event.position.y = Coordinate(*value, index, key);
            hasY = true;
        } else if (key == "units") {
            const std::string units = Text(*value, index, key);
            if (units == "viewport") {
                event.units = InputUnits::Viewport;
            } else if (units == "screen") {
                event.units = InputUnits::Screen;
            } else {
                Fail(index, fmt::format("unknown units \"{}\"", units));
            }
        } else if (key == "finger") {
            const double finger = Number(*value, index, key);
            // Tested on the double, before the cast, so a huge number never reaches the int
            // conversion. 9 passes; 2.5 fails against its floor of 2, and 10 fails the upper
            // bound.
            if (finger != std::floor(finger) || finger < 0 || finger >= InputEvent::kFingerCount) {
                Fail(index,
                     fmt::format("\"finger\" must be a whole number from 0 to {}", InputEvent::kFingerCount - 1));
            }
            event.finger = static_cast<int>(finger);
        } else if (key == "hold") {
            event.hold = Number(*value, index, key);
            if (event.hold < 0) Fail(index, "\"hold\" must not be negative");
            // Remembered apart from the value, since 0 is also the default: "hold": 0 on a "down"
            // event is still refused below.
            hasHold = true;
        } else if (key == "path") {
            event.path = Text(*value, index, key);
        } else {
            Fail(index, fmt::format("unknown field \"{}\"", key));
        }
    }
    if (!hasType) Fail(index, "\"type\" is missing");
    if (hasX != hasY) Fail(index, "a position needs both \"x\" and \"y\"");
    // hasX and hasY are equal from here on, so one stands for both.
    event.hasPosition = hasX;
    const bool needsPosition =
        event.type == InputEventType::Down || event.type == InputEventType::Move || event.type == InputEventType::Tap;
    if (needsPosition && !event.hasPosition) Fail(index, "this type needs \"x\" and \"y\"");
    if (event.type == InputEventType::Back && event.hasPosition) Fail(index, "\"back\" takes no position");
    const bool click = event.type == InputEventType::Click;
    // An empty text counts as no path, so a click with "path": "" is refused too.
    if (click && event.path.empty()) Fail(index, "\"click\" needs a \"path\"");
    if (!click && !event.path.empty()) Fail(index, "only \"click\" takes a \"path\"");
    if (click && event.hasPosition) Fail(index, "\"click\" takes no position");
    if (hasHold && event.type != InputEventType::Tap && event.type != InputEventType::Back) {
        Fail(index, "only \"tap\" and \"back\" take \"hold\"");
    }
    return event;
}

}  // namespace

InputScript::InputScript(std::vector<InputEvent> events) : _events(std::move(events)) {
    // The sort must be stable: a "down" and a "move" both at 1.0 have to reach the input system in
    // the order they were written.
    std::stable_sort(_events.begin(), _events.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.time < b.time; });
}

InputScript InputScript::Parse(std::string_view json) {
    JSONNodePtr document;
    try {
        document = JSONNode::Parse(json);
    } catch (const JSONParseError& error) {
        throw InputScriptError(std::string("input script: ") + error.what());
    }
    // An empty array is valid and gives an empty script; a single event object outside an array is
    // refused.
    const auto array = document->AsArray();
    if (!array) throw InputScriptError("input script: the script is a JSON array of events");
    std::vector<InputEvent> events;
    events.reserve(static_cast<size_t>(array->Count()));
    for (int i = 0; i < array->Count(); ++i) events.push_back(ReadEvent((*array)[i], static_cast<size_t>(i)));
    return InputScript(std::move(events));
}

InputScript InputScript::Load(const std::filesystem::path& file) {
    std::string text;
    try {
        text = ReadFileUpTo(file, kMaxFileBytes);
    } catch (const FileError& error) {
        throw InputScriptError(std::string("input script: ") + error.what());
    }
    // Caught apart from the file errors above, so that only parse errors get the path put in front
    // here, as in `demo.json: input event 2: "type" is missing`.
    try {
        return Parse(text);
    } catch (const InputScriptError& error) {
        throw InputScriptError(file.string() + ": " + error.what());
    }
}

}  // namespace platform
