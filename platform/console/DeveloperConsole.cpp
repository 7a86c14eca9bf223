/*
 * Runs commands, changes settings and acts on nodes, and keeps a stack of pushed views over the
 * command menu. Execute, SetVariable, Toggle, Edit and Press ask the gate first and look up their
 * subject afterwards, so a refusal touches nothing. The menu's buttons and rows lead back into
 * Execute and SetVariable, which find the command by its path. The console owns the commands and
 * the menu; pushed views belong to others, and their _console pointer lets the destructor take
 * them off the stack.
 */
#include "platform/console/DeveloperConsole.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "platform/log/Log.h"
#include "platform/loop/RunState.h"

namespace platform {

// The command menu: a category per path step, a button per command, and a row per setting.
class DeveloperConsole::MenuView : public ConsoleView {
public:
    explicit MenuView(DeveloperConsole& console) : ConsoleView("Commands"), _owner(console) {}

    // The menu follows the order of registration. For 'Coins/Get Coins' the inner loop finds or
    // adds the category 'Coins' and leaves start at 6; the rest, 'Get Coins', names the button and
    // prefixes the settings, as in 'Get Coins.coinsToAdd'.
    void RebuildView() override {
        Clear();
        for (ConsoleCommand* command : _owner.Commands()) {
            const std::string path = command->Path();
            ConsoleNode* parent = &Root();
            size_t start = 0;
            for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', start)) {
                const std::string step = path.substr(start, slash - start);
                ConsoleNode* existing = parent->Find(step);
                // Commands with the same path step share a category. If the node found under that
                // label is of another kind, a category is added beside it to hold the children.
                parent = existing && existing->GetKind() == ConsoleNode::Kind::Category ? existing
                                                                                        : &parent->AddCategory(step);
                start = slash + 1;
            }
            const std::string name = path.substr(start);
            for (ConsoleVariable& variable : command->Variables()) {
                const std::string label = name + "." + variable.Name();
                // Path and name are captured by value, since both locals are gone by the time
                // someone edits the row. The handler returns nothing, so the reason for a refused
                // value goes to the log.
                auto edit = [this, path, variableName = variable.Name()](const std::string& text) {
                    std::string error;
                    if (!_owner.SetVariable(path, variableName, text, error)) Log::Warning(error);
                };
                if (variable.GetKind() == ConsoleVariable::Kind::Bool) {
                    parent->AddCheckbox(label, variable.ValueText() == "true",
                                        [edit](bool on) { edit(on ? "true" : "false"); });
                } else if (variable.GetKind() == ConsoleVariable::Kind::Int) {
                    parent->AddNumberInput(label, variable.ValueText(), edit);
                } else {
                    // Texts and enumerations share this row; a text that is not among the choices
                    // is refused later, in SetFromText.
                    parent->AddTextInput(label, variable.ValueText(), edit);
                }
            }
            parent->AddButton(name, [this, path] { _owner.Execute(path); });
        }
    }

private:
    DeveloperConsole& _owner;
};

DeveloperConsole& DeveloperConsole::Current() {
    static RunState<std::unique_ptr<DeveloperConsole>> console;
    // A reference into the run's state, so the console made on the first call is kept there for
    // later ones.
    std::unique_ptr<DeveloperConsole>& slot = console.Get();
    if (!slot) slot = std::make_unique<DeveloperConsole>();
    return *slot;
}

DeveloperConsole::DeveloperConsole() : _menu(std::make_unique<MenuView>(*this)) {
    // The menu does not go through Push, which sets this pointer for other views.
    _menu->_console = this;
}

// Closing clears the pointers of views still on the stack. They may outlive the console, and their
// destructors would otherwise call Remove on it.
DeveloperConsole::~DeveloperConsole() {
    Close();
}

// Defined here because ConsoleView.h only forward-declares DeveloperConsole, and the call to
// Remove needs the full type.
ConsoleView::~ConsoleView() {
    if (_console) _console->Remove(*this);
}

void DeveloperConsole::Remove(ConsoleView& view) {
    if (&view == _menu.get()) return;
    const auto found = std::find(_stack.begin(), _stack.end(), &view);
    if (found == _stack.end()) return;
    view._console = nullptr;
    _stack.erase(found);
}

// Both checks come before any change, so a throw leaves the registry as it was. The returned
// reference stays valid as _commands grows, because the vector moves its pointers and not the
// commands. While a view covers the menu no rebuild happens here; Pop or Open does it when the
// menu shows again.
ConsoleCommand& DeveloperConsole::Register(std::unique_ptr<ConsoleCommand> command) {
    if (!command) throw std::invalid_argument("no command to register");
    if (FindCommand(command->Path())) {
        throw std::invalid_argument(fmt::format("a console command already has the path '{}'", command->Path()));
    }
    command->_console = this;
    _commands.push_back(std::move(command));
    if (_stack.empty()) _menu->RebuildView();
    return *_commands.back();
}

ConsoleCommand* DeveloperConsole::FindCommand(std::string_view path) const {
    for (const auto& command : _commands) {
        if (command->Path() == path) return command.get();
    }
    return nullptr;
}

std::vector<ConsoleCommand*> DeveloperConsole::Commands() const {
    std::vector<ConsoleCommand*> commands;
    for (const auto& command : _commands) commands.push_back(command.get());
    return commands;
}

// With no gate set this passes silently; only a refusal is logged.
bool DeveloperConsole::Allows(std::string_view action) const {
    if (!_gate || _gate()) return true;
    Log::Warningf("Developer console: {} refused", action);
    return false;
}

bool DeveloperConsole::Open() {
    if (!Allows("open")) return false;
    _open = true;
    _stack.clear();
    _menu->RebuildView();
    return true;
}

// Asks no gate, so it also serves the destructor and commands that close the console after they
// ran. The menu keeps its pointer, as it stays with the console.
void DeveloperConsole::Close() {
    _open = false;
    for (ConsoleView* view : _stack) view->_console = nullptr;
    _stack.clear();
}

bool DeveloperConsole::Execute(std::string_view path) {
    if (!Allows(fmt::format("command '{}'", path))) return false;
    ConsoleCommand* command = FindCommand(path);
    if (!command) {
        Log::Warningf("Developer console: no command '{}'", path);
        return false;
    }
    command->Execute();
    // Asked after the command has run, so an answer that depends on the run is up to date.
    if (command->CloseAfterExecution()) Close();
    return true;
}

bool DeveloperConsole::SetVariable(std::string_view path, std::string_view name, std::string_view text,
                                   std::string& error) {
    if (!Allows(fmt::format("setting '{}.{}'", path, name))) {
        error = "refused";
        return false;
    }
    ConsoleCommand* command = FindCommand(path);
    if (!command) {
        error = fmt::format("no command '{}'", path);
        return false;
    }
    ConsoleVariable* variable = command->FindVariable(name);
    if (!variable) {
        error = fmt::format("command '{}' has no setting '{}'", path, name);
        return false;
    }
    // SetFromText writes the reason itself; the exits above write their own.
    if (!variable->SetFromText(text, error)) return false;
    // The menu shows the settings' values: an open menu shows the new one.
    if (_open && _stack.empty()) _menu->RebuildView();
    return true;
}

// Gives the menu while the console is closed too, so a caller to whom that matters tests IsOpen
// first.
ConsoleView& DeveloperConsole::Top() {
    return _stack.empty() ? *_menu : *_stack.back();
}

void DeveloperConsole::Push(ConsoleView& view) {
    // Set before the rebuild, so that RebuildView can already reach the console.
    view._console = this;
    _stack.push_back(&view);
    // The build here is the one a change asked for before the push (a new object to show).
    view._rebuildRequested = false;
    view.RebuildView();
}

void DeveloperConsole::Pop() {
    if (_stack.empty()) return;
    _stack.back()->_console = nullptr;
    _stack.pop_back();
    // The view below may show values that changed while it was covered.
    Top().RebuildView();
}

ConsoleNode* DeveloperConsole::FindOnTop(std::string_view path, std::string_view action) {
    ConsoleNode* node = Top().Root().Find(path);
    if (!node) Log::Warningf("Developer console: nothing named '{}' to {} in {}", path, action, Top().Title());
    return node;
}

// Called once the node's handler has returned. Top is read afresh because the handler may have
// pushed, popped or closed. The flag drops before the rebuild, so a request made during it is kept
// for the next action.
void DeveloperConsole::RebuildIfRequested() {
    ConsoleView& top = Top();
    if (!top._rebuildRequested) return;
    top._rebuildRequested = false;
    top.RebuildView();
}

bool DeveloperConsole::Toggle(std::string_view path, bool checked) {
    if (!Allows(fmt::format("toggle '{}'", path))) return false;
    ConsoleNode* node = FindOnTop(path, "toggle");
    // A missing node has been logged by FindOnTop; a node of another kind gives false with no log
    // line.
    if (!node || node->GetKind() != ConsoleNode::Kind::Checkbox) return false;
    node->Toggle(checked);
    RebuildIfRequested();
    return true;
}

bool DeveloperConsole::Edit(std::string_view path, const std::string& text) {
    if (!Allows(fmt::format("edit '{}'", path))) return false;
    ConsoleNode* node = FindOnTop(path, "edit");
    if (!node ||
        (node->GetKind() != ConsoleNode::Kind::NumberInput && node->GetKind() != ConsoleNode::Kind::TextInput)) {
        return false;
    }
    // The result tells that an input node was handed the text, not that its value was accepted.
    node->Edit(text);
    RebuildIfRequested();
    return true;
}

bool DeveloperConsole::Press(std::string_view path) {
    if (!Allows(fmt::format("press '{}'", path))) return false;
    ConsoleNode* node = FindOnTop(path, "press");
    // A category takes a press as a button does; other kinds give false.
    if (!node || (node->GetKind() != ConsoleNode::Kind::Button && node->GetKind() != ConsoleNode::Kind::Category)) {
        return false;
    }
    node->Press();
    RebuildIfRequested();
    return true;
}

}  // namespace platform
