#include "app/Game.h"

#include <chrono>
#include <cstdio>

#include "core/engine/MainThreadExecutor.h"
#include "game/race/Clock.h"
#include "game/race/ClockSettings.h"
#include "platform/android/DeviceProfile.h"
#include "platform/android/JavaBridge.h"
#include "platform/android/SimulatedChannelLayer.h"
#include "platform/content/ContentLibrary.h"
#include "platform/files/ContentFolder.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"

namespace app {
namespace {

// How long a run goes on when no limit is given.
constexpr double kDefaultSeconds = 10.0;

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
        platform::ContentLibrary::Shared()->AddBuildList(host.Scenes());
        host.Scenes().LoadScene(0);
        // Work handed over by other threads before the first scene asks for the executor runs from the first frame.
        Orvane::Tools::Engine::MainThreadExecutor::initEngineThread();
        // The splash starts the trusted clock as well; only the first start of a run fetches. Without a header given
        // here the clock asks the network, and without network it falls back to the device clock.
        ClockSettings::Current().DateHeaderOverride = options.clockHeader;
        Clock::Init();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skydash: cannot load the scenes: %s\n", e.what());
        return 1;
    }
    std::printf("scene: %s\n", host.Scenes().ActiveScene().Name().c_str());

    if (options.frames) {
        host.StepFrames(*options.frames);
    } else {
        host.StepSeconds(options.seconds.value_or(kDefaultSeconds));
    }
    host.Quit();

    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf("summary: frames %lld, virtual %.2f s, wall %.2f s\n", static_cast<long long>(host.FrameCount()),
                host.UnscaledTime(), wall);
    return 0;
}

}  // namespace app
