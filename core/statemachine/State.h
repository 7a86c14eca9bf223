#pragma once
// One state of a StateManager: it draws itself while active and is told each time it becomes active.

namespace Orvane::Services::DevTools::StateMachine {

class State {
public:
    virtual ~State() = default;
    virtual void OnDraw() = 0;
    // Runs every time the state becomes the active one.
    virtual void Initialize() {}
};

}  // namespace Orvane::Services::DevTools::StateMachine
