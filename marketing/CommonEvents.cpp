/*
 * Reports menu, session and network events, with the state of the current run held in one State
 * record. OpenMenu and CloseMenu both go through Init first, which raises the stored session count
 * once per run and saves it. Menu times are differences of GameTimer readings, measured from the
 * last OpenMenu.
 */
#include "marketing/CommonEvents.h"

#include <limits>

#include "core/data/DataCache.h"
#include "core/engine/GameTimer.h"
#include "marketing/AnalyticsCenter.h"
#include "platform/device/Device.h"
#include "platform/json/JSON.h"
#include "platform/log/Log.h"
#include "platform/loop/RunState.h"

using Orvane::Libs::JSON::JSONObject;
using Orvane::Services::DevTools::Cache::DataCache;
using Orvane::Services::DevTools::Cache::TIME_UNIT;
using Orvane::Tools::Engine::GameTimer;
using PROVIDERS = AnalyticsCenter::PROVIDERS;

namespace {

// The count kept under the key, or 0 when there is none; a record of another shape counts as none, with a warning.
int32_t StoredSessionCount() {
    if (!DataCache::HasDataKey(CommonEvents::CACHE_KEY)) return 0;
    auto record = DataCache::GetJSONObject(CommonEvents::CACHE_KEY);
    auto count = record ? record->GetNode("sessionCount") : nullptr;
    // The upper bound leaves room for the 1 that Init adds: 2147483646 is accepted and becomes
    // 2147483647, while 2147483647 itself counts as no record.
    if (!count || !count->IsNumber() || count->AsDouble() < 0 ||
        count->AsDouble() >= std::numeric_limits<int32_t>::max()) {
        platform::Log::Warningf("{}: the kept session count is not a count; sessions are counted afresh",
                                CommonEvents::CACHE_KEY);
        return 0;
    }
    return count->AsInt();
}

}  // namespace

CommonEvents::State& CommonEvents::ThisRun() {
    static platform::RunState<State> state;
    return state.Get();
}

int32_t CommonEvents::SessionCount() {
    return ThisRun().sessionCount;
}

void CommonEvents::Init() {
    State& state = ThisRun();
    if (state.alreadyInit) return;
    // Set before the work below, so a nested or later call returns at once and one run never
    // counts two sessions.
    state.alreadyInit = true;
    // A first run finds 0 and becomes session 1; a kept 4 becomes 5.
    state.sessionCount = StoredSessionCount() + 1;
    auto record = JSONObject::Make();
    record->Add("sessionCount", state.sessionCount);
    DataCache::CacheJSONObject(CACHE_KEY, record, -1, TIME_UNIT::Milliseconds, true);
    Reachability();
    SessionCountEvent();
}

void CommonEvents::OpenMenu(const std::string& menu) {
    Init();
    State& state = ThisRun();
    // Must run before the time is overwritten below, since CloseMenu measures from the old value.
    if (state.lastOpenedMenuName && !state.lastOpenedMenuName->empty()) CloseMenu(*state.lastOpenedMenuName);
    state.lastOpenedMenuName = menu;
    state.lastOpenedMenuTime = GameTimer::GetTime();
    AnalyticsCenter::SendGamePlayEvent("open menu", 1, {{"name", menu}});
}

void CommonEvents::CloseMenu(const std::string& menu) {
    Init();
    State& state = ThisRun();
    // A menu opened at 10 and closed at 25 gives 15. With no menu opened in this run the start is
    // 0, so the whole play time is sent.
    const float seconds = GameTimer::GetTime() - state.lastOpenedMenuTime;
    // Forgotten once closed: otherwise the next OpenMenu would close it a second time, with a wrong time.
    if (state.lastOpenedMenuName == menu) state.lastOpenedMenuName.reset();
    AnalyticsCenter::SendGamePlayEvent("close menu", seconds, {{"name", menu}, {"time", seconds}});
}

void CommonEvents::Reachability() {
    // Without a current device the event still goes out, as NotReachable.
    const platform::NetworkReachability reachability = platform::Device::HasCurrent()
                                                           ? platform::Device::Current().Reachability()
                                                           : platform::NetworkReachability::NotReachable;
    AnalyticsCenter::SendGamePlayEvent("reachability", 1,
                                       {{"status", std::string(platform::ReachabilityName(reachability))}});
}

void CommonEvents::SessionCountEvent() {
    const int32_t count = ThisRun().sessionCount;
    // A float holds whole numbers exactly only up to 16777216; the user property below keeps the
    // integer.
    AnalyticsCenter::SendEvent("session count", static_cast<float>(count), {},
                               AnalyticsCenter::GetGamePlayProviders(PROVIDERS::AMPLITUDE));
    AnalyticsCenter::SetUserProperty("session count", count);
}

void CommonEvents::SessionTimeEvent() {
    AnalyticsCenter::SendGamePlayEvent("session time", GameTimer::GetTime());
}
