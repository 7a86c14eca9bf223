#include "app/Game.h"

#include <chrono>
#include <cstdio>

#include "app/RaceSession.h"
#include "core/data/DataCache.h"
#include "core/engine/MainThreadExecutor.h"
#include "game/race/Clock.h"
#include "game/race/ClockSettings.h"
#include "game/race/GameController.h"
#include "platform/android/DeviceProfile.h"
#include "platform/android/JavaBridge.h"
#include "platform/android/SimulatedChannelLayer.h"
#include "platform/content/ContentLibrary.h"
#include "platform/files/ContentFolder.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"

namespace app {
namespace {

// The scene the game starts in.
constexpr std::string_view kGameScene = "Game";

}  // namespace

int Play(const PlayOptions& options) {
    platform::RuntimeSettings settings;
    settings.dataDir =
        options.dataDir.empty() ? platform::DataFolder::DefaultRoot() : std::filesystem::path(options.dataDir);
    settings.seed = options.seed;
    settings.realtime = options.realtime;
    settings.deviceStart = options.deviceTime;

    platform::DeviceProfile profile;
    try {
        profile = platform::LoadDeviceProfile(
            options.device.empty()
                ? platform::ContentFolder::Locate().Resolve(std::string(platform::DeviceProfile::kDefaultFile))
                : std::filesystem::path(options.device));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skydash: %s\n", e.what());
        return 2;
    }
    if (!profile.timeZone.empty()) settings.timeZone = profile.timeZone;
    std::optional<platform::InputScript> script;
    if (!options.input.empty()) {
        try {
            script = platform::InputScript::Load(options.input);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "skydash: %s\n", e.what());
            return 2;
        }
    }

    const auto wallStart = std::chrono::steady_clock::now();
    std::unique_ptr<platform::Runtime> runtime;
    try {
        runtime = std::make_unique<platform::Runtime>(settings);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skydash: cannot start: %s\n", e.what());
        return 1;
    }
    platform::Host& host = runtime->GetHost();
    // The channel layer answers the game's channel calls; it goes before the host does.
    platform::SimulatedChannelLayer channel(host, std::move(profile));
    platform::JavaBridge::ScopedCurrent installedChannel(channel);
    std::printf("start: seed %llu, data %s\n", static_cast<unsigned long long>(runtime->Seed()),
                settings.dataDir.string().c_str());

    try {
        // The game controller starts the trusted clock as the scene loads; only the first start of a run fetches.
        // Without a header given here the clock asks the network, and without network it falls back to the device
        // clock.
        ClockSettings::Current().DateHeaderOverride = options.clockHeader;
        platform::ContentLibrary::Shared()->AddBuildList(host.Scenes());
        if (options.stage) {
            // Starting from a stage: the game reads it as the stage the player has reached.
            Orvane::Services::DevTools::Cache::DataCache::CacheValue(
                GameController::kSaveCurrentStage,
                std::make_shared<Orvane::Libs::JSON::JSONNumber>(static_cast<int64_t>(*options.stage)), -1);
        }
        host.Scenes().LoadScene(kGameScene);
        // Work handed over by other threads before the first scene asks for the executor runs from the first frame.
        Orvane::Tools::Engine::MainThreadExecutor::initEngineThread();
        Clock::Init();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skydash: cannot load the scenes: %s\n", e.what());
        return 1;
    }
    std::printf("scene: %s\n", host.Scenes().ActiveScene().Name().c_str());

    RaceSession::Outcome outcome = RaceSession::Outcome::Failed;
    std::string results;
    int races = 0;
    try {
        RaceSession session(host, options, stdout, script ? &*script : nullptr);
        outcome = session.Run(options.frames, options.seconds);
        races = session.RacesRun();
        for (const std::string& result : session.Results()) results += (results.empty() ? "" : " ") + result;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skydash: %s\n", e.what());
    }
    const int stage = GameController::ReadCachedStage();
    host.Quit();

    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf("summary: races %d, places %s, stage %d, frames %lld, virtual %.2f s\n", races,
                results.empty() ? "-" : results.c_str(), stage, static_cast<long long>(host.FrameCount()),
                host.UnscaledTime());
    std::printf("wall: %.2f s\n", wall);
    switch (outcome) {
        case RaceSession::Outcome::Done:
            return 0;
        case RaceSession::Outcome::TimedOut:
            return 3;
        case RaceSession::Outcome::Running:
        case RaceSession::Outcome::Failed:
            break;
    }
    return 1;
}

}  // namespace app
