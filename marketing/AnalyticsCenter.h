#pragma once
// The single entry through which the game reports analytics events, purchases and user properties. A caller names
// the kinds of provider that should receive a call; the call waits until the centre exists (Init) and each named
// provider is ready, then reaches every registered provider of those kinds. Every operation is fire and forget:
// nothing is reported back, and a call for a kind nobody registered reaches nobody.
//
// Waiting costs one host hook, not a routine per call: calls made before Init wait in one queue of the centre (the
// newest kMaxWaiting are kept; past that the oldest is dropped, with one warning per run), checked every 0.2 s of
// unscaled time, and each provider has its own queue of calls waiting for it to be ready, checked every 0.05 s (bounded
// the same way once a check found the provider not ready), so a time scale of 0 does not hold analytics back. A call
// made now reaches a ready provider in the next frame at the earliest; calls made once the centre exists reach a ready
// provider in call order. The parameters are copied when the call is made, so a caller may reuse its map at once. The
// centre belongs to one run of the game (one host).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "marketing/IAnalyticsProvider.h"
#include "platform/reflect/EnumNames.h"

class AnalyticsCenter {
public:
    // The kinds of provider; ALL anywhere in a list stands for every kind.
    enum class PROVIDERS : int32_t {
        ALL = 0,
        FACEBOOK = 1,
        TENJIN = 2,
        WEB_GL = 3,
        GAME_ANALYTICS = 4,
        FIREBASE = 5,
        AMPLITUDE = 6,
        COUNTLY = 7,
        FLURRY = 8,
        ADJUST = 9,
    };
    using ProviderList = std::vector<PROVIDERS>;

    static constexpr const char* kNoProvidersWarning = "No providers defined, not sending anything!";
    // Calls that may wait for the centre, and for one provider, at once.
    static constexpr size_t kMaxWaiting = 1000;
    static constexpr double kCentreCheckSeconds = 0.2;
    static constexpr double kProviderCheckSeconds = 0.05;

    virtual ~AnalyticsCenter() = default;

    // Creates the centre once: the user-data record, then the providers (DefineProviders). Calls waiting for it go
    // on from their next check. A second call does nothing.
    static void Init();
    static bool Exists();
    // Registers the provider of a kind, replacing any earlier one: how a host or a test puts its own provider in.
    // One registered before Init is kept over the centre's own of that kind.
    static void RegisterProvider(PROVIDERS kind, std::shared_ptr<IAnalyticsProvider> provider);

    // The event, its value and its parameters to every registered provider of the listed kinds. An empty list logs
    // the warning under the analytics tag, and another once the centre exists, and sends nothing.
    static void SendEvent(const std::string& key, float value, const AnalyticsParameters& parameters,
                          const ProviderList& providers);
    static void SendGamePlayEvent(const std::string& key, float value, const AnalyticsParameters& parameters = {});
    static void SendUAEvent(const std::string& key, float value, const AnalyticsParameters& parameters = {});
    // One purchase to every registered provider. The unit price is sent as is; the quantity reaches the providers,
    // which may leave it out.
    static void SendTransaction(const std::string& productId, const std::string& currencyCode, int32_t quantity,
                                double unitPrice, const std::string& transactionId, const std::string& receipt,
                                const std::string& signature);

    // The provider configuration's game-play list itself; with `exclude`, a copy without its first occurrence.
    static ProviderList GetGamePlayProviders();
    static ProviderList GetGamePlayProviders(PROVIDERS exclude);
    static ProviderList GetUAProviders();
    // Every kind but ALL, FACEBOOK to ADJUST.
    static ProviderList GetAllProviders();

    // Once the centre exists, the property on each listed provider that is registered; no list reaches nobody.
    static void SetUserProperty(const std::string& key, bool value,
                                const std::optional<ProviderList>& providers = std::nullopt);
    static void SetUserProperty(const std::string& key, int32_t value,
                                const std::optional<ProviderList>& providers = std::nullopt);
    static void SetUserProperty(const std::string& key, float value,
                                const std::optional<ProviderList>& providers = std::nullopt);
    static void SetUserProperty(const std::string& key, const std::string& value,
                                const std::optional<ProviderList>& providers = std::nullopt);
    // A text literal is a text, not a flag.
    static void SetUserProperty(const std::string& key, const char* value,
                                const std::optional<ProviderList>& providers = std::nullopt) {
        SetUserProperty(key, std::string(value ? value : ""), providers);
    }
    // Once the centre exists, each listed registered provider saves its user properties.
    static void SaveUserProperties(const std::optional<ProviderList>& providers = std::nullopt);

    // Calls waiting for the centre, and for providers that are not ready (for tests and measurements).
    static size_t WaitingCount();

protected:
    AnalyticsCenter() = default;
    // The providers of this build: the game-analytics one, then the "is Orvaner" user property.
    virtual void DefineProviders();
    // Registers the provider of a kind unless one is registered already.
    static void DefineProvider(PROVIDERS kind, std::shared_ptr<IAnalyticsProvider> provider);
};

template <>
struct platform::EnumNames<AnalyticsCenter::PROVIDERS> {
    using P = AnalyticsCenter::PROVIDERS;
    static constexpr EnumEntry<P> Entries[] = {
        {P::ALL, "ALL"},
        {P::FACEBOOK, "FACEBOOK"},
        {P::TENJIN, "TENJIN"},
        {P::WEB_GL, "WEB_GL"},
        {P::GAME_ANALYTICS, "GAME_ANALYTICS"},
        {P::FIREBASE, "FIREBASE"},
        {P::AMPLITUDE, "AMPLITUDE"},
        {P::COUNTLY, "COUNTLY"},
        {P::FLURRY, "FLURRY"},
        {P::ADJUST, "ADJUST"},
    };
};
