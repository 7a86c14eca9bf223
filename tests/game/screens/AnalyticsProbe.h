/*
 * Collects in memory the events and user properties that AnalyticsCenter sends to its game-play
 * provider, so that a test can run game code and then check what was reported. Install prepares
 * the engine thread and the centre before it registers the probe, and the caller shares ownership,
 * so the records stay readable through the returned pointer.
 */
#pragma once
// A game-play analytics provider that keeps what it is sent: events by key and user properties by name.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/MainThreadExecutor.h"
#include "marketing/AnalyticsCenter.h"
#include "marketing/IAnalyticsProvider.h"

namespace screenstest {

class AnalyticsProbe : public IAnalyticsProvider {
public:
    struct Event {
        std::string key;
        float value;
        AnalyticsParameters parameters;
    };

    // Registered as the game-play provider of the current run.
    static std::shared_ptr<AnalyticsProbe> Install() {
        auto probe = std::make_shared<AnalyticsProbe>();
        Orvane::Tools::Engine::MainThreadExecutor::initEngineThread();
        AnalyticsCenter::Init();
        AnalyticsCenter::RegisterProvider(AnalyticsCenter::PROVIDERS::GAME_ANALYTICS, probe);
        return probe;
    }

    bool IsReady() const override { return true; }
    void SendEvent(const std::string& key, float value, const AnalyticsParameters& parameters) override {
        events.push_back({key, value, parameters});
    }
    void SetUserProperty(const std::string& name, bool value) override { flags[name] = value; }
    void SaveUserProperties() override { ++saves; }

    // The pointers lead into events, so a later SendEvent may reallocate the vector and leave them
    // dangling: ask again after more events. They come in sending order, and an unknown key gives
    // an empty list.
    std::vector<const Event*> Of(std::string_view key) const {
        std::vector<const Event*> found;
        for (const Event& event : events) {
            if (event.key == key) found.push_back(&event);
        }
        return found;
    }

    std::vector<Event> events;
    std::map<std::string, bool> flags;
    int saves = 0;
};

}  // namespace screenstest
