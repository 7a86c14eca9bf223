#include "marketing/AnalyticsCenter.h"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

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

// The centre of the current run: a new run starts without one.
struct Centre {
    bool exists = false;
    std::map<PROVIDERS, std::shared_ptr<IAnalyticsProvider>> providers;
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

platform::Routine Dispatch(AnalyticsCenter::ProviderList kinds, ProviderCall call) {
    while (!AnalyticsCenter::Exists()) co_await platform::WaitRealSeconds(kCentreCheckSeconds);
    for (PROVIDERS kind : kinds) {
        const auto& providers = State().providers;
        auto found = providers.find(kind);
        if (found == providers.end() || !found->second) continue;
        MainThreadExecutor::ExecuteRoutine(CallWhenReady(found->second, call));
    }
}

void Fan(const std::optional<AnalyticsCenter::ProviderList>& providers, ProviderCall call) {
    MainThreadExecutor::ExecuteRoutine(
        Dispatch(Expand(providers.value_or(AnalyticsCenter::ProviderList{})), std::move(call)));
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
