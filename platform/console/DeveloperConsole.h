#pragma once
// The in-game developer console, headless: a registry of commands shown as a menu, a stack of views (the menu at
// the bottom, inspectors pushed over it), and the actions a person takes on them: open, run a command, toggle,
// edit, press, go back. A gate, which the program sets, is asked before every action; a refused action logs one
// line and changes nothing. There is one console per run of the game.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console/ConsoleCommand.h"
#include "platform/console/ConsoleView.h"

namespace platform {

class DeveloperConsole {
public:
    using Gate = std::function<bool()>;

    static DeveloperConsole& Current();

    DeveloperConsole();
    ~DeveloperConsole();
    DeveloperConsole(const DeveloperConsole&) = delete;
    DeveloperConsole& operator=(const DeveloperConsole&) = delete;

    // Throws std::invalid_argument when a command already has its path.
    ConsoleCommand& Register(std::unique_ptr<ConsoleCommand> command);
    ConsoleCommand* FindCommand(std::string_view path) const;
    std::vector<ConsoleCommand*> Commands() const;

    // Empty: every action is allowed.
    void SetGate(Gate gate) { _gate = std::move(gate); }
    // Asks the gate; a refusal logs "<action> refused" once.
    bool Allows(std::string_view action) const;

    bool IsOpen() const { return _open; }
    // Shows the console at its command menu; false when the gate refuses.
    bool Open();
    void Close();

    // Runs the command at `path` (and closes the console when the command says so); false when the gate refuses or
    // no command has that path (logged).
    bool Execute(std::string_view path);
    // Sets a command's setting from text; false, with the reason in `error`, when the command, the setting or the
    // value is refused.
    bool SetVariable(std::string_view path, std::string_view name, std::string_view text, std::string& error);

    // The view on top (the command menu when nothing was pushed).
    ConsoleView& Top();
    // The view must outlive its time on the stack; pushing rebuilds it.
    void Push(ConsoleView& view);
    // Back to the view below; the menu stays.
    void Pop();
    size_t Depth() const { return _stack.size(); }
    // Takes the view off the stack wherever it is (a view that is going away).
    void Remove(ConsoleView& view);

    // Actions on the nodes of the top view, by plain label path; false when refused or no node matches (logged).
    bool Toggle(std::string_view path, bool checked);
    bool Edit(std::string_view path, const std::string& text);
    bool Press(std::string_view path);

private:
    class MenuView;
    ConsoleNode* FindOnTop(std::string_view path, std::string_view action);
    void RebuildIfRequested();

    std::vector<std::unique_ptr<ConsoleCommand>> _commands;
    std::unique_ptr<MenuView> _menu;
    std::vector<ConsoleView*> _stack;
    Gate _gate;
    bool _open = false;
};

}  // namespace platform
