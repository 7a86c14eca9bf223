/*
 * Turns each analytics call into a stored closure and delivers it later from a per-frame hook. Fan
 * is the common path: it expands the provider list, then holds the call while there is no centre
 * or puts it in the queues of the registered providers. Check first releases held calls into those
 * queues, then empties the queue of each provider that is due and ready. The centre, the providers
 * and both kinds of queue belong to the current host, so a call made without a host is dropped.
 */
#include "marketing/AnalyticsCenter.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "backend/UserDataInfos.h"
#include "core/log/ZorbelLog.h"
#include "marketing/AnalyticsProviderConfig.h"
#include "marketing/GameAnalyticsProvider.h"
#include "marketing/OrvanerChecker.h"
#include "platform/log/Log.h"
#include "platform/loop/Host.h"

using Orvane::Services::UI::Console::LogSource;
using Orvane::Services::UI::Console::ZorbelLog;

namespace {

using PROVIDERS = AnalyticsCenter::PROVIDERS;
using ProviderCall = std::function<void(IAnalyticsProvider&)>;
// One call, shared by every provider it goes to, so its parameters are copied once.
using SharedCall = std::shared_ptr<const ProviderCall>;

// A call made before the centre existed: the kinds it names, and for an event the key its warning names.
struct HeldCall {
    // Already expanded by Fan, so ALL does not occur here.
    AnalyticsCenter::ProviderList kinds;
    SharedCall call;
    std::optional<std::string> eventKey;
};

// The calls waiting for one provider to be ready, in call order.
struct ProviderQueue {
    std::shared_ptr<IAnalyticsProvider> provider;
    std::deque<SharedCall> calls;
    // The unscaled time before which the provider is not asked again; 0 makes it due at the next
    // check.
    double nextCheck = 0;
    // Set when a check found the provider not ready: only then is its queue bounded, so a ready provider gets
    // every call of a busy frame.
    bool notReady = false;
    bool droppedSaid = false;
};

// The centre of one host: it goes with the host, and its one hook checks both kinds of waiting call.
class CentreState : public platform::HostService {
public:
    explicit CentreState(platform::Host& host) : _host(host) {
        _hook = host.AddHook(
            platform::FramePhase::Frame, [this] { Check(); }, "analytics centre");
    }
    ~CentreState() override = default;

    std::unique_ptr<AnalyticsCenter> centre;
    // True while Init builds the centre, so an Init reached from that construction returns instead
    // of building a second one.
    bool constructing = false;
    // May be filled before the centre exists. An entry can hold null, which Dispatch treats like a
    // missing one.
    std::map<PROVIDERS, std::shared_ptr<IAnalyticsProvider>> providers;

    void Hold(HeldCall held) {
        // Making room comes before the push: with 1000 calls waiting, one is dropped and the new
        // one brings the count back to 1000.
        if (_held.size() >= AnalyticsCenter::kMaxWaiting) {
            _held.pop_front();
            if (!_heldDroppedSaid) {
                _heldDroppedSaid = true;
                ZorbelLog::LogWarning(
                    LogSource::Analytics,
                    fmt::format("No analytics centre: more than {} calls wait, the oldest are dropped",
                                AnalyticsCenter::kMaxWaiting));
            }
        }
        if (_held.empty()) _nextCentreCheck = 0;  // the first check comes in the next frame
        _held.push_back(std::move(held));
    }

    // Hands the call to each registered provider of the kinds, in list order, to wait until it is ready.
    void Dispatch(const AnalyticsCenter::ProviderList& kinds, const SharedCall& call) {
        // Duplicates are not removed: a kind listed twice gets the call twice, and one object
        // registered under two kinds gets both calls through its single queue.
        for (PROVIDERS kind : kinds) {
            auto found = providers.find(kind);
            if (found == providers.end() || !found->second) continue;
            ProviderQueue& queue = QueueOf(found->second);
            // The queue can be far over the limit here, since it grows freely until a check finds
            // the provider not ready. With 1500 calls waiting, the loop drops 501 and the push
            // below makes 1000, which a single pop would not achieve.
            if (queue.notReady && queue.calls.size() >= AnalyticsCenter::kMaxWaiting) {
                while (queue.calls.size() >= AnalyticsCenter::kMaxWaiting) queue.calls.pop_front();
                if (!queue.droppedSaid) {
                    queue.droppedSaid = true;
                    ZorbelLog::LogWarning(LogSource::Analytics,
                                          fmt::format("An analytics provider is not ready: more than {} calls wait for "
                                                      "it, the oldest are dropped",
                                                      AnalyticsCenter::kMaxWaiting));
                }
            }
            // Only a queue that was empty becomes due at once. One that already waits keeps its
            // 0.05 s rhythm, so a burst of calls does not make IsReady run more often.
            if (queue.calls.empty()) queue.nextCheck = 0;
            queue.calls.push_back(call);
        }
    }

    // A held call counts once, but after dispatch it counts once in each queue it sits in, so one
    // call for three registered providers goes from 1 to 3.
    size_t WaitingCount() const {
        size_t count = _held.size();
        for (const ProviderQueue& queue : _queues) count += queue.calls.size();
        return count;
    }

private:
    // Queues are matched by provider object, not by kind, and are never removed, so a replaced
    // provider still gets what was queued for it. Use the returned reference before another queue
    // is added, as growth of the vector can invalidate it.
    ProviderQueue& QueueOf(const std::shared_ptr<IAnalyticsProvider>& provider) {
        for (ProviderQueue& queue : _queues) {
            if (queue.provider == provider) return queue;
        }
        _queues.push_back(ProviderQueue{provider, {}, 0, false, false});
        return _queues.back();
    }

    void Check() {
        if (_held.empty() && _queues.empty()) return;
        const double now = _host.UnscaledTime();
        // Held calls go first so that the loop below finds them in the queues and a ready provider
        // gets them in this same frame.
        if (!_held.empty() && now >= _nextCentreCheck) {
            if (centre) {
                std::deque<HeldCall> released = std::move(_held);
                // A moved-from deque has no guaranteed content, so it is emptied explicitly.
                _held.clear();
                for (const HeldCall& held : released) Release(held);
            } else {
                _nextCentreCheck = now + AnalyticsCenter::kCentreCheckSeconds;
            }
        }
        // The size is read again on each pass, so a queue added by a delivery is visited in this
        // same loop.
        for (size_t i = 0; i < _queues.size(); ++i) {
            // Delivery may queue more calls (a provider that reports), which can move the queues.
            if (_queues[i].calls.empty() || now < _queues[i].nextCheck) continue;
            if (!centre || !_queues[i].provider->IsReady()) {
                // The calls stay queued. A provider found not ready at 5.00 s is asked again in
                // the first frame from 5.05 s on.
                _queues[i].nextCheck = now + AnalyticsCenter::kProviderCheckSeconds;
                _queues[i].notReady = true;
                continue;
            }
            _queues[i].notReady = false;
            // The batch is taken out before delivery because a provider may report a call of its
            // own, and pushing to the deque being iterated would invalidate the loop. Such a call
            // lands in the emptied queue and waits for a later check.
            std::deque<SharedCall> calls = std::move(_queues[i].calls);
            _queues[i].calls.clear();
            // A copy of the pointer, since a reference into the vector would dangle if a delivery
            // added a queue.
            std::shared_ptr<IAnalyticsProvider> provider = _queues[i].provider;
            for (const SharedCall& call : calls) {
                // Caught per call, so one that fails is logged and not retried while the rest of
                // the batch still goes out.
                try {
                    (*call)(*provider);
                } catch (const std::exception& e) {
                    platform::Log::Errorf("analytics provider: {}", e.what());
                }
            }
        }
    }

public:
    // An event with an empty list gets this far just for its warning; Dispatch then has nothing to
    // loop over.
    void Release(const HeldCall& held) {
        if (held.kinds.empty() && held.eventKey) {
            platform::Log::Warning("Event " + *held.eventKey + " couldn't be sent because no provider was given.");
        }
        Dispatch(held.kinds, held.call);
    }

private:
    platform::Host& _host;
    platform::Host::HookId _hook = 0;
    std::deque<HeldCall> _held;
    double _nextCentreCheck = 0;
    bool _heldDroppedSaid = false;
    std::vector<ProviderQueue> _queues;
};

// Null when there is no current host; callers then do nothing, or answer false or 0.
CentreState* State() {
    platform::Host* host = platform::Host::TryCurrent();
    return host ? &host->Service<CentreState>() : nullptr;
}

// ALL replaces the whole list instead of adding to it: {ALL, FACEBOOK} becomes the nine kinds,
// with FACEBOOK once.
AnalyticsCenter::ProviderList Expand(AnalyticsCenter::ProviderList kinds) {
    if (std::find(kinds.begin(), kinds.end(), PROVIDERS::ALL) != kinds.end()) return AnalyticsCenter::GetAllProviders();
    return kinds;
}

// A call waits for the centre while it does not exist, and is handed to the providers at once when it does.
void Fan(AnalyticsCenter::ProviderList kinds, ProviderCall call, std::optional<std::string> eventKey = std::nullopt) {
    CentreState* state = State();
    if (!state) return;
    HeldCall held{Expand(std::move(kinds)), std::make_shared<const ProviderCall>(std::move(call)), std::move(eventKey)};
    // A call for nobody that has no warning to give would only take a place in the queue.
    if (held.kinds.empty() && !held.eventKey) return;
    // A call made after Init can overtake held ones. If a check at 10.0 s found no centre and Init
    // runs at 10.05 s, the held calls wait until 10.2 s, while a call made at 10.06 s goes
    // straight to its queue.
    if (state->centre) {
        state->Release(held);
    } else {
        state->Hold(std::move(held));
    }
}

// An omitted list becomes an empty one, not every kind. Fan drops such a call silently, because
// property calls carry no event key.
AnalyticsCenter::ProviderList ListOf(const std::optional<AnalyticsCenter::ProviderList>& providers) {
    return providers.value_or(AnalyticsCenter::ProviderList{});
}

}  // namespace

void AnalyticsCenter::Init() {
    CentreState* state = State();
    if (!state || state->centre || state->constructing) return;
    state->constructing = true;
    // The centre is stored only once built: calls its construction makes wait like any other.
    std::unique_ptr<AnalyticsCenter> centre(new AnalyticsCenter());
    Orvane::Services::Backend::UserDataInfos::Instance();
    centre->DefineProviders();
    // Stored after the providers are defined: from here on Fan dispatches directly, and Dispatch
    // skips an unregistered kind without keeping the call for later.
    state->centre = std::move(centre);
    state->constructing = false;
}

bool AnalyticsCenter::Exists() {
    CentreState* state = State();
    return state && state->centre;
}

void AnalyticsCenter::DefineProviders() {
    DefineProvider(PROVIDERS::GAME_ANALYTICS, std::make_shared<GameAnalyticsProvider>());
    SetUserProperty("is Orvaner", OrvanerChecker::IsOrvaner(""));
}

void AnalyticsCenter::DefineProvider(PROVIDERS kind, std::shared_ptr<IAnalyticsProvider> provider) {
    // try_emplace leaves an earlier entry alone, even a null one, so registering null before Init
    // keeps that kind switched off.
    if (CentreState* state = State()) state->providers.try_emplace(kind, std::move(provider));
}

void AnalyticsCenter::RegisterProvider(PROVIDERS kind, std::shared_ptr<IAnalyticsProvider> provider) {
    // Affects calls dispatched from now on; those already queued stay with the provider they were
    // queued for.
    if (CentreState* state = State()) state->providers.insert_or_assign(kind, std::move(provider));
}

void AnalyticsCenter::SendEvent(const std::string& key, float value, const AnalyticsParameters& parameters,
                                const ProviderList& providers) {
    if (providers.empty()) ZorbelLog::LogWarning(LogSource::Analytics, kNoProvidersWarning);
    // The map is copied now: a caller that reuses it changes nothing already sent.
    Fan(
        providers,
        [key, value, parameters](IAnalyticsProvider& provider) { provider.SendEvent(key, value, parameters); }, key);
}

void AnalyticsCenter::SendGamePlayEvent(const std::string& key, float value, const AnalyticsParameters& parameters) {
    SendEvent(key, value, parameters, GetGamePlayProviders());
}

void AnalyticsCenter::SendUAEvent(const std::string& key, float value, const AnalyticsParameters& parameters) {
    SendEvent(key, value, parameters, GetUAProviders());
}

void AnalyticsCenter::SendTransaction(const std::string& productId, const std::string& currencyCode, int32_t quantity,
                                      double unitPrice, const std::string& transactionId, const std::string& receipt,
                                      const std::string& signature) {
    // Captures by value because the closure runs in a later check, when the caller's strings may
    // be gone.
    Fan(GetAllProviders(), [=](IAnalyticsProvider& provider) {
        provider.SendTransaction(productId, currencyCode, quantity, unitPrice, transactionId, receipt, signature);
    });
}

AnalyticsCenter::ProviderList AnalyticsCenter::GetGamePlayProviders() {
    // Returned by value, so a caller can edit its list without changing the configuration.
    return AnalyticsProviderConfig::Instance().gamePlayProvidersConfig;
}

AnalyticsCenter::ProviderList AnalyticsCenter::GetGamePlayProviders(PROVIDERS exclude) {
    ProviderList list = GetGamePlayProviders();
    auto found = std::find(list.begin(), list.end(), exclude);
    if (found != list.end()) list.erase(found);
    return list;
}

AnalyticsCenter::ProviderList AnalyticsCenter::GetUAProviders() {
    return AnalyticsProviderConfig::Instance().uaProvidersConfig;
}

AnalyticsCenter::ProviderList AnalyticsCenter::GetAllProviders() {
    ProviderList all;
    // Relies on the kinds being numbered without gaps from FACEBOOK (1) to ADJUST (9). A kind
    // added after ADJUST is left out until this bound moves.
    for (int32_t kind = static_cast<int32_t>(PROVIDERS::FACEBOOK); kind <= static_cast<int32_t>(PROVIDERS::ADJUST);
         ++kind) {
        all.push_back(static_cast<PROVIDERS>(kind));
    }
    return all;
}

void AnalyticsCenter::SetUserProperty(const std::string& key, bool value,
                                      const std::optional<ProviderList>& providers) {
    // The captured copy keeps this overload's type, and that type selects the overload called on
    // the provider.
    Fan(ListOf(providers), [key, value](IAnalyticsProvider& provider) { provider.SetUserProperty(key, value); });
}

void AnalyticsCenter::SetUserProperty(const std::string& key, int32_t value,
                                      const std::optional<ProviderList>& providers) {
    Fan(ListOf(providers), [key, value](IAnalyticsProvider& provider) { provider.SetUserProperty(key, value); });
}

void AnalyticsCenter::SetUserProperty(const std::string& key, float value,
                                      const std::optional<ProviderList>& providers) {
    Fan(ListOf(providers), [key, value](IAnalyticsProvider& provider) { provider.SetUserProperty(key, value); });
}

void AnalyticsCenter::SetUserProperty(const std::string& key, const std::string& value,
                                      const std::optional<ProviderList>& providers) {
    Fan(ListOf(providers), [key, value](IAnalyticsProvider& provider) { provider.SetUserProperty(key, value); });
}

void AnalyticsCenter::SaveUserProperties(const std::optional<ProviderList>& providers) {
    // Takes the same queue as the property calls, so with the centre up a provider saves after the
    // properties set before this call.
    Fan(ListOf(providers), [](IAnalyticsProvider& provider) { provider.SaveUserProperties(); });
}

size_t AnalyticsCenter::WaitingCount() {
    CentreState* state = State();
    return state ? state->WaitingCount() : 0;
}
