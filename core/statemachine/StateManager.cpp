/*
 * Key lookups and steps back both end in the pointer overload of SetState, which keeps the active
 * state equal to the last history entry. Drawing goes to that state alone. The shared data is a
 * separate keyed store that no change of state touches.
 */
#include "core/statemachine/StateManager.h"

#include <stdexcept>

#include "core/log/ZorbelLog.h"

namespace Orvane::Services::DevTools::StateMachine {

using UI::Console::LogSource;
using UI::Console::ZorbelLog;

void StateManager::RegisterState(const std::string& key, std::shared_ptr<State> newState) {
    if (!_states.try_emplace(key, std::move(newState)).second) {
        throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
    }
}

bool StateManager::SetState(const std::string& stateKey, bool clearStack) {
    auto found = _states.find(stateKey);
    if (found == _states.end()) throw std::runtime_error("State " + stateKey + " not found");
    return SetState(found->second, clearStack);
}

bool StateManager::SetState(const std::shared_ptr<State>& state, bool clearStack) {
    // Refusing the active state also keeps equal neighbours out of the history, so the entry
    // SetToPreviousState returns to always differs from the active one.
    if (state == _activeState) return false;
    _activeState = state;
    if (clearStack) _statesStack.clear();
    _statesStack.push_back(state);
    // Last, so that an Initialize which itself switches state finds this one already active and in
    // the history.
    if (state) state->Initialize();
    return true;
}

bool StateManager::SetToPreviousState() {
    if (!CanGoBack()) return false;
    std::shared_ptr<State> previous = _statesStack[_statesStack.size() - 2];
    // Drops the active state and the previous one, because SetState appends the latter again: A,
    // B, C becomes A, then A, B.
    _statesStack.resize(_statesStack.size() - 2);
    SetState(previous);
    return true;
}

bool StateManager::IsState(const std::string& key) const {
    auto found = _states.find(key);
    // Without the null test, a key registered with a null state would match before a state is set.
    return found != _states.end() && _activeState && found->second == _activeState;
}

void StateManager::OnDraw() {
    if (_activeState) _activeState->OnDraw();
}

void StateManager::StoreData(const std::string& key, std::any data) {
    _sharedData.insert_or_assign(key, std::move(data));
}

void StateManager::RemoveData(const std::string& key) {
    _sharedData.erase(key);
}

std::any StateManager::GetData(const std::string& key) const {
    auto found = _sharedData.find(key);
    return found == _sharedData.end() ? std::any() : found->second;
}

std::vector<std::string> StateManager::GetDataKeys() const {
    std::vector<std::string> keys;
    std::string line = "DataKeys : ";
    for (const auto& [key, value] : _sharedData) {
        keys.push_back(key);
        line += " " + key;
    }
    ZorbelLog::Log(LogSource::Zorbel, line);
    return keys;
}

}  // namespace Orvane::Services::DevTools::StateMachine
