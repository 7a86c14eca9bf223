#pragma once
// The single entry through which the game reports analytics events and user properties. A caller names the kinds of
// provider that should receive a call; the call waits until the centre exists (Init; until then one routine checks
// every 0.2 s for all waiting calls, of which the newest 64 are kept) and each named provider is ready, then reaches
// every registered provider of those kinds. Every operation is fire and forget: nothing is reported back, and a call
// for a kind nobody registered reaches nobody.
//
// The waiting and the provider calls run as routines of the main-thread executor, so a call made now reaches a ready
// provider in the next frame at the earliest. The centre belongs to one run of the game (one host).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "marketing/IAnalyticsProvider.h"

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

    AnalyticsCenter() = delete;

    // Creates the centre once; calls waiting for it go on from their next check.
    static void Init();
    static bool Exists();
    // Registers the provider of a kind (replacing any earlier one of that kind).
    static void RegisterProvider(PROVIDERS kind, std::shared_ptr<IAnalyticsProvider> provider);

    // The event, its value and its parameters to every registered provider of the listed kinds. An empty list logs
    // the warning under the analytics tag and sends nothing.
    static void SendEvent(const std::string& key, float value, const AnalyticsParameters& parameters,
                          const ProviderList& providers);
    static void SendGamePlayEvent(const std::string& key, float value, const AnalyticsParameters& parameters = {});
    // The game-play providers of the provider configuration.
    static ProviderList GetGamePlayProviders();

    // Once the centre exists, the property on each listed provider that is registered; no list reaches nobody.
    static void SetUserProperty(const std::string& key, bool value,
                                const std::optional<ProviderList>& providers = std::nullopt);
    static void SetUserProperty(const std::string& key, int32_t value,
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
};
