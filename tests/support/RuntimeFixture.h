#pragma once
// A test fixture with a whole run of the platform over a fresh data folder: the store, the device, its clock at a
// fixed date in UTC, a fixed seed, a scripted HTTP client (no outside traffic) and the host. Game-code tests derive
// from it and step `host()`.

#include <gtest/gtest.h>

#include <memory>

#include "platform/net/ScriptedHttpClient.h"
#include "platform/runtime/Runtime.h"
#include "tests/support/TemporaryFolder.h"

namespace platform::testing {

class RuntimeFixture : public ::testing::Test {
protected:
    static RuntimeSettings DefaultSettings(const std::filesystem::path& dataDir) {
        RuntimeSettings settings;
        settings.dataDir = dataDir;
        settings.seed = 1;
        settings.timeZone = "UTC";
        settings.deviceStart = DeviceClock::Instant(std::chrono::seconds(1782907200));  // 2026-07-01T12:00:00Z
        settings.logToFile = false;
        return settings;
    }

    RuntimeFixture() : RuntimeFixture(DefaultSettings) {}

    template <class MakeSettings>
    explicit RuntimeFixture(MakeSettings makeSettings) {
        RuntimeSettings settings = makeSettings(folder.Path());
        if (!settings.http) {
            http = std::make_shared<ScriptedHttpClient>();
            settings.http = http;
        }
        runtime = std::make_unique<Runtime>(std::move(settings));
    }

    Host& host() { return runtime->GetHost(); }
    KeyValueStore& store() { return runtime->Store(); }

    TemporaryFolder folder;
    std::shared_ptr<ScriptedHttpClient> http;
    std::unique_ptr<Runtime> runtime;
};

}  // namespace platform::testing
