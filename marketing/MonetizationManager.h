#pragma once
// The publisher code's advert facade. In this game the channel SDK shows the adverts, so every operation the game
// uses answers without doing anything: adverts are never "conditional", the facade always reads as set up and
// ready, and a rewarded display neither shows anything nor ever grants its reward.

#include <functional>
#include <optional>
#include <string>

#include "core/class/Singleton.h"
#include "platform/async/Promise.h"

class MonetizationManager : public Orvane::Tools::Class::Singleton<MonetizationManager> {
public:
    bool IsConditionalDisplay() const { return false; }
    bool IsCorrectlyInit() const { return true; }
    bool IsRewardedReady() const { return true; }
    void DisplayGDPR(const std::string& /*location*/) {}
    // No promise, and the reward action never runs.
    std::optional<platform::Promise<bool>> DisplayRewarded(const std::string& /*location*/,
                                                           const std::function<void()>& /*rewardAction*/,
                                                           bool /*loadingScreen*/) {
        return std::nullopt;
    }

private:
    friend class Orvane::Tools::Class::Singleton<MonetizationManager>;
    MonetizationManager() = default;
};
