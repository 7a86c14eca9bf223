#pragma once
// Puts the developer console in place at start-up: registers the game's commands, gates every console action on
// the staff check (with the logged-in player, once a session opens), and hides the console's entry points ("Button
// Log" and the frame-rate counter) from everyone else.

namespace Orvane::DevTools::Console {

class InGameConsoleAutoSetup {
public:
    InGameConsoleAutoSetup() = delete;

    static constexpr const char* kButtonLog = "Button Log";

    // Called once when the program starts (again in a later run: each run has its own console).
    static void SetupIfNeeded();
    // One frame later: "Button Log" and the frame-rate counter's object switched off, when shown.
    static void HideAllConsoleRelatedStuff();
    // Whether this run hides the entry points (set by SetupIfNeeded and by "Console/Hide Console").
    static bool IsHidden();

    // The commands, once per console; SetupIfNeeded calls it.
    static void RegisterCommands();
};

}  // namespace Orvane::DevTools::Console
