#pragma once
// A script of developer-console actions by virtual time, one a line, for driving the console headless:
//
//   # seconds action argument
//   0.5 open
//   1 var Coins/Get Coins.coinsToAdd = 500
//   1 run Coins/Get Coins
//   2 inspect UI/Canvas/Button Log
//   2 edit CoinsController/CoinsController Variables/_startCoins = 10
//   2 check Settings/Show base classes = off
//   3 press Settings
//   3 back
//   3 print
//   4 close
//
// Node paths are the plain labels of the top view joined with '/'. ConsoleScriptPlayer runs the actions as their
// time comes and prints each action, its outcome and the view it leaves, as lines.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console/ObjectDetailView.h"
#include "platform/scene/Behaviour.h"

namespace platform {

class DeveloperConsole;

struct ConsoleAction {
    enum class Kind { Open, Close, Run, Var, Inspect, Edit, Check, Press, Back, Print };
    double time = 0;
    Kind kind = Kind::Print;
    std::string target;  // a command, a command's setting, an object or a node path
    std::string value;   // after " = "
    std::string text;    // the line as written, for the output
};

class ConsoleScript {
public:
    ConsoleScript() = delete;

    // Throws std::invalid_argument naming the line for a line it cannot read. The actions come in time order
    // (stable, so lines with one time run as written).
    static std::vector<ConsoleAction> Parse(std::string_view text);
};

class ConsoleScriptPlayer : public Behaviour {
public:
    using Output = std::function<void(const std::string& line)>;
    // Opens an inspector on the object; the default pushes a plain object view.
    using Inspector = std::function<void(DeveloperConsole& console, SceneObject& object)>;

    void Play(std::vector<ConsoleAction> actions) { _actions = std::move(actions), _next = 0; }
    void SetOutput(Output output) { _output = std::move(output); }
    void SetInspector(Inspector inspector) { _inspector = std::move(inspector); }
    bool Done() const { return _next >= _actions.size(); }

    // Runs one action now, whatever its time.
    void Run(const ConsoleAction& action);

protected:
    void OnFrame() override;

private:
    void Print(const std::string& line);
    void PrintView();

    std::vector<ConsoleAction> _actions;
    size_t _next = 0;
    Output _output;
    Inspector _inspector;
    ObjectDetailView _defaultInspector;
};

}  // namespace platform
