#pragma once
// One run of the game as `skydash play` boots it, over a fresh temporary folder, offline and at a fixed date (the
// device clock at 2026-07-01 UTC, an HTTP client that answers as the network does without a connection): the tests
// and benchmarks that play whole races in process start from it. The run starts in the splash and is taken through
// the loading scene until the game scene has loaded (its first frame still to run), unless the options name another
// scene. A test may give its own HTTP client instead (one that reaches its loopback servers). Run from the repository
// root: the run reads the content folder.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/CommandLine.h"
#include "app/GameRun.h"
#include "game/race/flow/GameController.h"
#include "platform/android/DeviceProfile.h"
#include "platform/files/ContentFolder.h"
#include "platform/net/ScriptedHttpClient.h"
#include "platform/runtime/Runtime.h"
#include "tests/support/TemporaryFolder.h"

namespace platform::testing {

class BootedRun {
public:
    // The virtual seconds the splash and the loading scene may take.
    static constexpr double kBootLimit = 60;

    explicit BootedRun(const app::PlayOptions& options, std::shared_ptr<platform::HttpClient> http = nullptr)
        : _dataDir(_folder.Path()), _run(Settings(_dataDir, options, std::move(http)), Profile(), options) {
        if (options.scene.empty()) RunToGameScene(_run);
    }
    // The same over a data folder the test keeps, so that a later run starts from what this one stored.
    BootedRun(const app::PlayOptions& options, const std::filesystem::path& dataDir,
              std::shared_ptr<platform::HttpClient> http = nullptr)
        : _dataDir(dataDir), _run(Settings(_dataDir, options, std::move(http)), Profile(), options) {
        if (options.scene.empty()) RunToGameScene(_run);
    }

    platform::Host& Host() { return _run.Host(); }
    platform::Runtime& Runtime() { return _run.Runtime(); }
    app::ErrorWatch& Errors() { return _run.Errors(); }
    const TemporaryFolder& Folder() const { return _folder; }

    // Steps the run until the game scene has loaded (its first frame still to run).
    static void RunToGameScene(app::GameRun& run) {
        platform::Host& host = run.Host();
        while (host.Scenes().ActiveScene().Name() != app::GameRun::kGameScene || !GameController::Instance()) {
            if (host.UnscaledTime() > kBootLimit) throw std::runtime_error("the game scene did not load");
            host.RunFrame();
        }
    }

    // The settings and the shipped device profile of these runs, for tests that boot a run of their own on a data
    // folder they keep (runs one after another on the same folder).
    static platform::RuntimeSettings Settings(const std::filesystem::path& dataDir, const app::PlayOptions& options,
                                              std::shared_ptr<platform::HttpClient> http) {
        platform::RuntimeSettings settings;
        settings.dataDir = dataDir;
        settings.seed = options.seed;
        settings.deviceStart = platform::DeviceClock::Instant(std::chrono::seconds(1782907200));  // 2026-07-01 UTC
        settings.http = http ? std::move(http) : std::make_shared<platform::ScriptedHttpClient>();
        return settings;
    }
    static platform::DeviceProfile Profile() {
        return platform::LoadDeviceProfile(
            platform::ContentFolder::Locate().Resolve(std::string(platform::DeviceProfile::kDefaultFile)));
    }

private:
    TemporaryFolder _folder;
    std::filesystem::path _dataDir;
    app::GameRun _run;
};

// A session's report that goes nowhere.
inline std::FILE* Discard() {
    static std::FILE* const sink = std::fopen("/dev/null", "w");
    return sink;
}

// One race's options: a fixed seed, the stage and the mode.
inline app::PlayOptions RaceOptions(int stage, app::PlayOptions::Mode mode) {
    app::PlayOptions options;
    options.seed = 1;
    options.stage = stage;
    options.mode = mode;
    options.races = 1;
    return options;
}

}  // namespace platform::testing
