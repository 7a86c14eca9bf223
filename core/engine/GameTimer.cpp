/*
 * Measures running time by moving a base time forward at each focus gain that follows a loss. The
 * first GetTime queues OnAppFocus, which queues itself again on every call to keep following focus
 * changes.
 */
#include "core/engine/GameTimer.h"

#include "core/engine/MainThreadExecutor.h"
#include "platform/loop/RunState.h"
#include "platform/loop/Time.h"

namespace Orvane::Tools::Engine {

GameTimer::State& GameTimer::ThisRun() {
    static platform::RunState<State> state;
    return state.Get();
}

float GameTimer::GetTime() {
    if (!ThisRun()._isInit) Init();
    return static_cast<float>(platform::Time::RealtimeSinceStartup()) - ThisRun()._baseTime;
}

void GameTimer::Init() {
    ThisRun()._isInit = true;
    MainThreadExecutor::ExecuteOnApplicationFocus(&GameTimer::OnAppFocus);
}

void GameTimer::OnAppFocus(bool hasFocus) {
    State& state = ThisRun();
    const auto now = static_cast<float>(platform::Time::RealtimeSinceStartup());
    if (hasFocus) {
        if (state._focusLostPending) {
            state._focusInTime = now;
            // A loss at 10 s and a gain at 25 s raise the base by 15, so GetTime at 30 s returns
            // 15.
            state._baseTime += now - state._focusOutTime;
            state._focusLostPending = false;
        }
    } else {
        state._focusOutTime = now;
        state._focusLostPending = true;
    }
    // A focus action runs once.
    MainThreadExecutor::ExecuteOnApplicationFocus(&GameTimer::OnAppFocus);
}

}  // namespace Orvane::Tools::Engine
