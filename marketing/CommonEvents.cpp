#include "marketing/CommonEvents.h"

#include "core/engine/GameTimer.h"
#include "marketing/AnalyticsCenter.h"

using Orvane::Tools::Engine::GameTimer;

void CommonEvents::OpenMenu(const std::string& menu) {
    if (lastOpenedMenuName && !lastOpenedMenuName->empty()) CloseMenu(*lastOpenedMenuName);
    lastOpenedMenuName = menu;
    lastOpenedMenuTime = GameTimer::GetTime();
    AnalyticsCenter::SendGamePlayEvent("open menu", 1, {{"name", menu}});
}

void CommonEvents::CloseMenu(const std::string& menu) {
    const float seconds = GameTimer::GetTime() - lastOpenedMenuTime;
    AnalyticsCenter::SendGamePlayEvent("close menu", seconds, {{"name", menu}, {"time", seconds}});
}
