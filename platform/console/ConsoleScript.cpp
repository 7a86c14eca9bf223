/*
 * Turns a text script into a time-ordered list of console actions, then plays that list against
 * the current DeveloperConsole as unscaled time passes. Parse checks the form of a line and throws
 * at the first bad one, so nothing of a malformed script reaches the player. Commands, nodes and
 * objects are looked up only in Run, since what exists then depends on the actions before. Run
 * prints the action, its outcome or an error, and then the view on top, whose lines come from
 * ConsoleText. Play, OnFrame and Done share _next, the index of the first action not yet started.
 */
#include "platform/console/ConsoleScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "platform/console/ConsoleText.h"
#include "platform/console/DeveloperConsole.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "platform/scene/SceneManager.h"

namespace platform {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// One row of the script's grammar. Parse holds a line against the two flags, so a new action needs
// a row here and a case in the switch of Run.
struct Verb {
    std::string_view name;
    ConsoleAction::Kind kind;
    bool target;  // takes an argument
    bool value;   // takes " = value"
};

constexpr Verb kVerbs[] = {
    {"open", ConsoleAction::Kind::Open, false, false},      {"close", ConsoleAction::Kind::Close, false, false},
    {"run", ConsoleAction::Kind::Run, true, false},         {"var", ConsoleAction::Kind::Var, true, true},
    {"inspect", ConsoleAction::Kind::Inspect, true, false}, {"edit", ConsoleAction::Kind::Edit, true, true},
    {"check", ConsoleAction::Kind::Check, true, true},      {"press", ConsoleAction::Kind::Press, true, false},
    {"back", ConsoleAction::Kind::Back, false, false},      {"print", ConsoleAction::Kind::Print, false, false},
};

}  // namespace

std::vector<ConsoleAction> ConsoleScript::Parse(std::string_view text) {
    std::vector<ConsoleAction> actions;
    size_t lineNumber = 0;
    size_t start = 0;
    // The loop also runs when start equals the size, which covers an empty last line; after the
    // last line start becomes size + 1 and ends it. Blank lines and comments still raise
    // lineNumber, so an error names the line as an editor counts it.
    while (start <= text.size()) {
        const size_t end = text.find('\n', start);
        const std::string_view line = Trim(text.substr(start, end == std::string_view::npos ? text.npos : end - start));
        ++lineNumber;
        start = end == std::string_view::npos ? text.size() + 1 : end + 1;
        if (line.empty() || line.front() == '#') continue;
        auto fail = [&](const std::string& why) {
            throw std::invalid_argument(fmt::format("line {}: {}", lineNumber, why));
        };

        ConsoleAction action;
        action.text = std::string(line);
        const size_t timeEnd = line.find(' ');
        const std::string_view timeText = line.substr(0, timeEnd);
        const auto [timeStop, timeError] =
            std::from_chars(timeText.data(), timeText.data() + timeText.size(), action.time);
        // from_chars stops at the first character it cannot use, so '1s' reads as 1 and is refused
        // only because the stop is not at the end. It also reads 'inf' and 'nan', hence the finite
        // check.
        if (timeError != std::errc() || timeStop != timeText.data() + timeText.size() || !std::isfinite(action.time) ||
            action.time < 0) {
            fail(fmt::format("'{}' is not a time in seconds", timeText));
        }
        // For '1 var Coins/Get Coins.coinsToAdd = 500' this leaves the text from 'var' on. Only
        // the first space after the verb cuts again, so a target may contain spaces.
        std::string_view rest = timeEnd == std::string_view::npos ? std::string_view() : Trim(line.substr(timeEnd));
        const size_t verbEnd = rest.find(' ');
        const std::string_view verbText = rest.substr(0, verbEnd);
        rest = verbEnd == std::string_view::npos ? std::string_view() : Trim(rest.substr(verbEnd));
        const Verb* verb = nullptr;
        for (const Verb& candidate : kVerbs) {
            if (candidate.name == verbText) verb = &candidate;
        }
        // fail throws, so verb is not null below this line. A line with nothing but a time ends
        // here with an empty verb.
        if (!verb) fail(fmt::format("unknown action '{}'", verbText));
        action.kind = verb->kind;
        if (verb->value) {
            // The first ' = ' splits, so a value may contain another one but a target may not. The
            // line was trimmed at its end, so a line that stops after the equals sign has lost its
            // last space and fails here instead of giving an empty value.
            const size_t equals = rest.find(" = ");
            if (equals == std::string_view::npos) fail(fmt::format("'{}' needs ' = ' and a value", verb->name));
            action.target = std::string(Trim(rest.substr(0, equals)));
            action.value = std::string(Trim(rest.substr(equals + 3)));
        } else {
            action.target = std::string(rest);
        }
        if (verb->target && action.target.empty()) fail(fmt::format("'{}' needs what it acts on", verb->name));
        if (!verb->target && !action.target.empty()) fail(fmt::format("'{}' takes nothing after it", verb->name));
        actions.push_back(std::move(action));
    }
    // OnFrame relies on this order, as it stops at the first action that is not due yet.
    std::stable_sort(actions.begin(), actions.end(),
                     [](const ConsoleAction& a, const ConsoleAction& b) { return a.time < b.time; });
    return actions;
}

// Runs all actions that have come due, several in one frame if need be: with times 0.5, 1, 1 and 2
// and the clock at 1.2, three run and _next ends at 3. _next moves on before Run starts, so an
// action that throws is not tried again.
void ConsoleScriptPlayer::OnFrame() {
    while (_next < _actions.size() && _actions[_next].time <= Time::UnscaledTime()) Run(_actions[_next++]);
}

void ConsoleScriptPlayer::Print(const std::string& line) {
    if (_output) {
        _output(line);
    } else {
        Log::Info(line);
    }
}

void ConsoleScriptPlayer::PrintView() {
    DeveloperConsole& console = DeveloperConsole::Current();
    // Top gives the menu even while the console is closed, so this test is what keeps a closed
    // console from being printed.
    if (!console.IsOpen()) return;
    for (const std::string& line : ConsoleText::Lines(console.Top())) Print(line);
}

// Cases that break go on to print the view they leave; cases that return have printed an error or
// a refused inspection and skip it. A refused open, run, edit, check or press still breaks, so the
// view follows 'refused' if the console is open.
void ConsoleScriptPlayer::Run(const ConsoleAction& action) {
    DeveloperConsole& console = DeveloperConsole::Current();
    Print("> " + action.text);
    auto outcome = [&](bool done) { Print(done ? "ok" : "refused"); };
    // Looks the node up ahead of the console's own call, because Toggle, Edit and Press return the
    // same false for a missing node as for a refusal. A node of the wrong kind passes this test
    // and ends as 'refused'.
    auto nodeExists = [&] {
        if (!console.IsOpen()) {
            Print("error: the console is closed");
            return false;
        }
        if (console.Top().Root().Find(action.target)) return true;
        Print(fmt::format("error: nothing named '{}' in {}", action.target, console.Top().Title()));
        return false;
    };
    switch (action.kind) {
        case ConsoleAction::Kind::Open:
            outcome(console.Open());
            break;
        case ConsoleAction::Kind::Close:
            console.Close();
            break;
        case ConsoleAction::Kind::Back:
            console.Pop();
            break;
        case ConsoleAction::Kind::Print:
            break;
        case ConsoleAction::Kind::Run:
            // Execute also returns false for an unknown path, so the lookup comes first to tell
            // that apart from a refusal.
            if (!console.FindCommand(action.target)) {
                Print(fmt::format("error: no command '{}'", action.target));
                return;
            }
            outcome(console.Execute(action.target));
            break;
        case ConsoleAction::Kind::Var: {
            // The last dot splits, so a command path may contain dots but a setting name may not:
            // 'A.B.c' is setting 'c' of command 'A.B'.
            const size_t dot = action.target.rfind('.');
            std::string error;
            if (dot == std::string::npos) {
                Print(fmt::format("error: '{}' is not <command>.<setting>", action.target));
                return;
            }
            if (!console.SetVariable(action.target.substr(0, dot), action.target.substr(dot + 1), action.value,
                                     error)) {
                Print("error: " + error);
                return;
            }
            Print("ok");
            break;
        }
        case ConsoleAction::Kind::Inspect: {
            SceneManager* manager = SceneManager::TryCurrent();
            SceneObject* object = manager ? manager->FindByPath(action.target, true) : nullptr;
            if (!object) {
                Print(fmt::format("error: no object '{}'", action.target));
                return;
            }
            if (!console.IsOpen()) {
                Print("error: the console is closed");
                return;
            }
            // Push does not ask the gate, so it is asked here.
            if (!console.Allows(fmt::format("inspect '{}'", action.target))) {
                outcome(false);
                return;
            }
            if (_inspector) {
                _inspector(console, *object);
            } else {
                // The object is set first because Push rebuilds the view at once.
                _defaultInspector.SetObject(object);
                console.Push(_defaultInspector);
            }
            break;
        }
        case ConsoleAction::Kind::Edit:
            if (!nodeExists()) return;
            outcome(console.Edit(action.target, action.value));
            break;
        case ConsoleAction::Kind::Check:
            // Parse accepts any value for a check, so the word is tested here.
            if (action.value != "on" && action.value != "off") {
                Print(fmt::format("error: check takes on or off, not '{}'", action.value));
                return;
            }
            if (!nodeExists()) return;
            outcome(console.Toggle(action.target, action.value == "on"));
            break;
        case ConsoleAction::Kind::Press:
            if (!nodeExists()) return;
            outcome(console.Press(action.target));
            break;
    }
    PrintView();
}

}  // namespace platform
