#pragma once
// A command of the developer console: its place in the command menu ("Shop/Unlock All"), its editable settings,
// and what it does. The program adds commands by subclassing.

#include <string>
#include <vector>

#include "platform/console/ConsoleVariable.h"

namespace platform {

class DeveloperConsole;

class ConsoleCommand {
public:
    virtual ~ConsoleCommand() = default;

    // The menu path, categories joined with '/'.
    virtual std::string Path() const = 0;
    virtual void Execute() = 0;

    std::vector<ConsoleVariable>& Variables() { return _variables; }
    const ConsoleVariable* FindVariable(std::string_view name) const;
    ConsoleVariable* FindVariable(std::string_view name);

    // Whether the console closes once the command has run (on by default).
    bool CloseAfterExecution() const { return _closeAfterExecution; }
    void SetCloseAfterExecution(bool close) { _closeAfterExecution = close; }

    // The console that runs it; set when it is registered.
    DeveloperConsole* Console() const { return _console; }

protected:
    // Settings are declared in the constructor, bound to the command's own members.
    void AddVariable(ConsoleVariable variable) { _variables.push_back(std::move(variable)); }

private:
    friend class DeveloperConsole;

    std::vector<ConsoleVariable> _variables;
    bool _closeAfterExecution = true;
    DeveloperConsole* _console = nullptr;
};

}  // namespace platform
