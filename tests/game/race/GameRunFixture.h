#pragma once
// A run of the game's platform for the wallet, timer and clock tests, which a test can restart over the same data
// folder (the store closed and opened again, a new host: what a new process would see), with other settings for
// the new run (a later device clock, another zone, another HTTP client). The clock's settings point at nothing
// unless a test says otherwise.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "core/engine/MainThreadExecutor.h"
#include "game/race/economy/ClockSettings.h"
#include "platform/device/DeviceClock.h"
#include "tests/support/RuntimeFixture.h"

namespace gametest {

using Instant = platform::DeviceClock::Instant;

// 2026-07-01T12:00:00Z, the fixture's device start.
inline const Instant kStart{std::chrono::seconds(1782907200)};

class GameRunFixture : public platform::testing::RuntimeFixture {
protected:
    using Change = std::function<void(platform::RuntimeSettings&)>;

    GameRunFixture() {
        ClockSettings::SetCurrent(std::make_shared<ClockSettings>());
        Orvane::Tools::Engine::MainThreadExecutor::initEngineThread();
    }
    ~GameRunFixture() override {
        runtime.reset();
        ClockSettings::SetCurrent(nullptr);
    }

    // A new run over the same data folder: the fixture's settings, then the change (kept for later restarts
    // unless another one is given).
    void Restart(Change change = {}) {
        if (change) _change = std::move(change);
        runtime.reset();
        platform::RuntimeSettings settings = DefaultSettings(folder.Path());
        settings.http = http;
        if (_change) _change(settings);
        runtime = std::make_unique<platform::Runtime>(std::move(settings));
        Orvane::Tools::Engine::MainThreadExecutor::initEngineThread();
    }
    // A run that starts at that device time in that zone.
    void RestartAt(Instant start, std::string zone = "UTC") {
        Restart([start, zone](platform::RuntimeSettings& settings) {
            settings.deviceStart = start;
            settings.timeZone = zone;
        });
    }

    platform::DeviceClock& deviceClock() { return runtime->Clock(); }
    void Frames(int64_t count) { host().StepFrames(count); }
    void Seconds(double seconds) { host().StepSeconds(seconds); }

private:
    Change _change;
};

}  // namespace gametest
