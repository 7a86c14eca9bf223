#include "marketing/CommonEvents.h"

#include "core/engine/GameTimer.h"
#include "marketing/AnalyticsCenter.h"
#include "platform/loop/RunState.h"

using Orvane::Tools::Engine::GameTimer;

CommonEvents::LastMenu& CommonEvents::State() {
    static platform::RunState<LastMenu> menu;
    return menu.Get();
}

void CommonEvents::OpenMenu(const std::string& menu) {
    LastMenu& state = State();
    if (state.lastOpenedMenuName && !state.lastOpenedMenuName->empty()) CloseMenu(*state.lastOpenedMenuName);
    state.lastOpenedMenuName = menu;
    state.lastOpenedMenuTime = GameTimer::GetTime();
    AnalyticsCenter::SendGamePlayEvent("open menu", 1, {{"name", menu}});
}

void CommonEvents::CloseMenu(const std::string& menu) {
    const float seconds = GameTimer::GetTime() - State().lastOpenedMenuTime;
    AnalyticsCenter::SendGamePlayEvent("close menu", seconds, {{"name", menu}, {"time", seconds}});
}
