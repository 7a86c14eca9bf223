#include "core/engine/GameTimer.h"

#include "core/engine/MainThreadExecutor.h"
#include "platform/loop/Time.h"

namespace Orvane::Tools::Engine {

float GameTimer::GetTime() {
    if (!_isInit) Init();
    return static_cast<float>(platform::Time::RealtimeSinceStartup()) - _baseTime;
}

void GameTimer::Init() {
    _isInit = true;
    MainThreadExecutor::ExecuteOnApplicationFocus(&GameTimer::OnAppFocus);
}

void GameTimer::OnAppFocus(bool hasFocus) {
    const auto now = static_cast<float>(platform::Time::RealtimeSinceStartup());
    if (hasFocus) {
        if (_focusLostPending) {
            _focusInTime = now;
            _baseTime += now - _focusOutTime;
            _focusLostPending = false;
        }
    } else {
        _focusOutTime = now;
        _focusLostPending = true;
    }
    // A focus action runs once.
    MainThreadExecutor::ExecuteOnApplicationFocus(&GameTimer::OnAppFocus);
}

}  // namespace Orvane::Tools::Engine
