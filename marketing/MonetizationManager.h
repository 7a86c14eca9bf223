#pragma once
// The advert and privacy-consent facade the game's popups ask. In this game the channel SDK shows the adverts, so the
// facade is inert: it reads as set up and ready, adverts are never "conditional", the display requests show nothing
// and settle at once with false, and a rewarded display never grants its reward. Init settles at once with true.
//
// One per process (Instance); constructing a second throws std::logic_error.

#include <functional>
#include <optional>
#include <string>

#include "core/class/Singleton.h"
#include "platform/async/Promise.h"

class MonetizationManager : public Orvane::Tools::Class::Singleton<MonetizationManager> {
public:
    static constexpr const char* kSecondInstanceError = "You shouldn't create a new instance of this class";

    // Throws kSecondInstanceError once one exists.
    MonetizationManager();
    MonetizationManager(const MonetizationManager&) = delete;
    MonetizationManager& operator=(const MonetizationManager&) = delete;

    bool IsCorrectlyInit() const { return true; }
    bool IsRewardedReady() const { return true; }
    bool IsInterstitialReady() const { return true; }
    bool IsDisplayingBanner() const { return true; }
    bool IsConditionalDisplay() const { return false; }

    // Starts nothing.
    platform::Promise<bool> Init() { return platform::Promise<bool>::Resolved(true); }
    platform::Promise<bool> DisplayInterstitial(const std::string& /*location*/, bool /*conditionalDisplay*/ = false,
                                                bool /*loadingScreen*/ = false) {
        return platform::Promise<bool>::Resolved(false);
    }
    // The reward action never runs.
    platform::Promise<bool> DisplayRewarded(const std::string& /*location*/,
                                            const std::function<void()>& /*rewardCallback*/,
                                            bool /*loadingScreen*/ = false) {
        return platform::Promise<bool>::Resolved(false);
    }
    platform::Promise<bool> DisplayBanner() { return platform::Promise<bool>::Resolved(false); }
    platform::Promise<bool> ReDisplayBanner() { return platform::Promise<bool>::Resolved(false); }
    void HideBanner() {}
    void DisplayGDPR(const std::string& /*location*/) {}

    // The service's type name and what is wrong with its start, or none when it started.
    template <class Container>
    static std::optional<std::string> CheckService(const Container& container) {
        if (container.CorrectlyInit == -1) return Container::ServiceTypeName() + "Didn't initialized correctly";
        if (container.CorrectlyInit == 0) return Container::ServiceTypeName() + "Not initialized";
        return std::nullopt;
    }
};
