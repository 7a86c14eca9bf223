#pragma once
// A small stack-based state machine with data shared between its states. States are registered by key; each
// successful SetState makes a state active, appends it to the history and runs its Initialize; SetToPreviousState
// goes back one step. Main thread only.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/statemachine/State.h"
#include "platform/collections/OrderedMap.h"

namespace Orvane::Services::DevTools::StateMachine {

class StateManager {
public:
    // Throws std::invalid_argument for a key registered already.
    void RegisterState(const std::string& key, std::shared_ptr<State> newState);
    // The registered state of the key; throws std::runtime_error "State <key> not found" for an unknown key.
    bool SetState(const std::string& stateKey, bool clearStack = false);
    // False, with nothing changed, when the state already is the active one; otherwise it becomes active (after the
    // history is emptied when clearStack is set), joins the history and its Initialize runs.
    bool SetState(const std::shared_ptr<State>& state, bool clearStack = false);
    // Back to the state before the active one (its Initialize runs again); false when there is none.
    bool SetToPreviousState();
    // Whether the active state is the one registered under the key (false for an unknown key).
    bool IsState(const std::string& key) const;
    void OnDraw();

    void StoreData(const std::string& key, std::any data);
    void RemoveData(const std::string& key);
    // An empty value when the key is absent.
    std::any GetData(const std::string& key) const;
    // Every key of the shared data in the order stored, also logged as one "DataKeys : " line under the Zorbel tag.
    std::vector<std::string> GetDataKeys() const;

    bool CanGoBack() const { return _statesStack.size() > 1; }
    bool IsInitialized() const { return _activeState != nullptr; }
    const std::shared_ptr<State>& ActiveState() const { return _activeState; }
    // Oldest first; the last is the active state.
    const std::vector<std::shared_ptr<State>>& History() const { return _statesStack; }

private:
    std::shared_ptr<State> _activeState;
    platform::OrderedMap<std::string, std::shared_ptr<State>> _states;
    std::vector<std::shared_ptr<State>> _statesStack;
    platform::OrderedMap<std::string, std::any> _sharedData;
};

}  // namespace Orvane::Services::DevTools::StateMachine
