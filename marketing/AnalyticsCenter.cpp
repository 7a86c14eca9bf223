#include "marketing/AnalyticsCenter.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "core/engine/MainThreadExecutor.h"
#include "core/log/ZorbelLog.h"
#include "platform/loop/RunState.h"
#include "platform/routine/Routine.h"
#include "platform/routine/Waits.h"

using Orvane::Services::UI::Console::LogSource;
using Orvane::Services::UI::Console::ZorbelLog;
using Orvane::Tools::Engine::MainThreadExecutor;

namespace {

using PROVIDERS = AnalyticsCenter::PROVIDERS;
using ProviderCall = std::function<void(IAnalyticsProvider&)>;

constexpr double kCentreCheckSeconds = 0.2;
constexpr double kProviderCheckSeconds = 0.05;
// Calls that may wait for the centre at once. Only the service test scenes create it, so in a game run every call
// waits for good: past this many the oldest waiting call is dropped, and a long run keeps its memory.
constexpr size_t kMaxWaiting = 64;

struct Waiting {
    AnalyticsCenter::ProviderList kinds;
    ProviderCall call;
};

// The centre of the current run: a new run starts without one.
struct Centre {
    bool exists = false;
    std::map<PROVIDERS, std::shared_ptr<IAnalyticsProvider>> providers;
    // Calls made before the centre exists, in order, and whether a routine checks for the centre on their behalf.
    std::deque<Waiting> waiting;
    bool checking = false;
    bool droppedSaid = false;
};

Centre& State() {
    static platform::RunState<Centre> centre;
    return centre.Get();
}

AnalyticsCenter::ProviderList AllKinds() {
    AnalyticsCenter::ProviderList all;
    for (int32_t kind = static_cast<int32_t>(PROVIDERS::FACEBOOK); kind <= static_cast<int32_t>(PROVIDERS::ADJUST);
         ++kind) {
        all.push_back(static_cast<PROVIDERS>(kind));
    }
    return all;
}

AnalyticsCenter::ProviderList Expand(AnalyticsCenter::ProviderList kinds) {
    if (std::find(kinds.begin(), kinds.end(), PROVIDERS::ALL) != kinds.end()) return AllKinds();
    return kinds;
}

platform::Routine CallWhenReady(std::shared_ptr<IAnalyticsProvider> provider, ProviderCall call) {
    while (!AnalyticsCenter::Exists() || !provider->IsReady())
        co_await platform::WaitRealSeconds(kProviderCheckSeconds);
    call(*provider);
}

// Hands the call to each registered provider of the kinds, once that provider is ready.
void Dispatch(const AnalyticsCenter::ProviderList& kinds, const ProviderCall& call) {
    for (PROVIDERS kind : kinds) {
        const auto& providers = State().providers;
        auto found = providers.find(kind);
        if (found == providers.end() || !found->second) continue;
        MainThreadExecutor::ExecuteRoutine(CallWhenReady(found->second, call));
    }
}

platform::Routine DispatchNextFrame(AnalyticsCenter::ProviderList kinds, ProviderCall call) {
    Dispatch(kinds, call);
    co_return;
}

// One routine checks for the centre for every waiting call, and hands them on in order once it exists.
platform::Routine AwaitCentre() {
    while (!AnalyticsCenter::Exists()) co_await platform::WaitRealSeconds(kCentreCheckSeconds);
    Centre& centre = State();
    std::deque<Waiting> waiting = std::move(centre.waiting);
    centre.waiting.clear();
    centre.checking = false;
    for (const Waiting& one : waiting) Dispatch(one.kinds, one.call);
}

void Fan(const std::optional<AnalyticsCenter::ProviderList>& providers, ProviderCall call) {
    AnalyticsCenter::ProviderList kinds = Expand(providers.value_or(AnalyticsCenter::ProviderList{}));
    Centre& centre = State();
    if (centre.exists) {
        MainThreadExecutor::ExecuteRoutine(DispatchNextFrame(std::move(kinds), std::move(call)));
        return;
    }
    if (centre.waiting.size() >= kMaxWaiting) {
        centre.waiting.pop_front();
        if (!centre.droppedSaid) {
            centre.droppedSaid = true;
            ZorbelLog::LogWarning(
                LogSource::Analytics,
                fmt::format("No analytics centre: more than {} calls wait, the oldest are dropped", kMaxWaiting));
        }
    }
    centre.waiting.push_back({std::move(kinds), std::move(call)});
    if (!centre.checking) {
        centre.checking = true;
        MainThreadExecutor::ExecuteRoutine(AwaitCentre());
    }
}

}  // namespace

void AnalyticsCenter::Init() {
    State().exists = true;
}

bool AnalyticsCenter::Exists() {
    return State().exists;
}

void AnalyticsCenter::RegisterProvider(PROVIDERS kind, std::shared_ptr<IAnalyticsProvider> provider) {
    State().providers.insert_or_assign(kind, std::move(provider));
}

void AnalyticsCenter::SendEvent(const std::string& key, float value, const AnalyticsParameters& parameters,
                                const ProviderList& providers) {
    if (providers.empty()) {
        ZorbelLog::LogWarning(LogSource::Analytics, kNoProvidersWarning);
        return;
    }
    Fan(providers,
        [key, value, parameters](IAnalyticsProvider& provider) { provider.SendEvent(key, value, parameters); });
}

void AnalyticsCenter::SendGamePlayEvent(const std::string& key, float value, const AnalyticsParameters& parameters) {
    SendEvent(key, value, parameters, GetGamePlayProviders());
}

AnalyticsCenter::ProviderList AnalyticsCenter::GetGamePlayProviders() {
    return {PROVIDERS::FACEBOOK, PROVIDERS::GAME_ANALYTICS, PROVIDERS::COUNTLY, PROVIDERS::FLURRY};
}

void AnalyticsCenter::SetUserProperty(const std::string& key, bool value,
                                      const std::optional<ProviderList>& providers) {
    Fan(providers, [key, value](IAnalyticsProvider& provider) { provider.SetUserProperty(key, value); });
}

void AnalyticsCenter::SetUserProperty(const std::string& key, int32_t value,
                                      const std::optional<ProviderList>& providers) {
    Fan(providers, [key, value](IAnalyticsProvider& provider) { provider.SetUserProperty(key, value); });
}

void AnalyticsCenter::SetUserProperty(const std::string& key, const std::string& value,
                                      const std::optional<ProviderList>& providers) {
    Fan(providers, [key, value](IAnalyticsProvider& provider) { provider.SetUserProperty(key, value); });
}

void AnalyticsCenter::SaveUserProperties(const std::optional<ProviderList>& providers) {
    Fan(providers, [](IAnalyticsProvider& provider) { provider.SaveUserProperties(); });
}
