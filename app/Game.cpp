#include "app/Game.h"

#include <chrono>
#include <cstdio>

#include "app/GameRun.h"
#include "app/RaceSession.h"
#include "app/ScenePlay.h"
#include "game/race/flow/GameController.h"
#include "platform/android/DeviceProfile.h"
#include "platform/files/ContentFolder.h"
#include "platform/files/DataFolder.h"
#include "platform/input/InputScript.h"
#include "platform/log/Log.h"

namespace app {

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
    if (!options.scene.empty()) return PlayScene(options, std::move(settings), std::move(profile));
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
    const std::filesystem::path dataDir = settings.dataDir;
    std::unique_ptr<GameRun> run;
    try {
        run = std::make_unique<GameRun>(std::move(settings), std::move(profile), options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skydash: cannot start: %s\n", e.what());
        return 1;
    }
    platform::Host& host = run->Host();
    std::printf("start: seed %llu, data %s\n", static_cast<unsigned long long>(run->Runtime().Seed()),
                dataDir.string().c_str());
    std::printf("scene: %s\n", host.Scenes().ActiveScene().Name().c_str());

    RaceSession::Outcome outcome = RaceSession::Outcome::Failed;
    std::string results;
    int races = 0;
    try {
        RaceSession session(host, options, stdout, script ? &*script : nullptr, &run->Errors());
        outcome = session.Run(options.frames, options.seconds);
        races = session.RacesRun();
        for (const std::string& result : session.Results()) results += (results.empty() ? "" : " ") + result;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skydash: %s\n", e.what());
    }
    // What the summary gives is what was saved: a store that cannot commit fails the run (its error line is in the
    // log) and the stage is the one its file still holds.
    const bool saved = run->Save();
    if (!saved) std::fprintf(stderr, "skydash: the store could not save the run's changes\n");
    const int stage = run->SavedStage();

    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf("summary: races %d, places %s, stage %d, frames %lld, virtual %.2f s\n", races,
                results.empty() ? "-" : results.c_str(), stage, static_cast<long long>(host.FrameCount()),
                host.UnscaledTime());
    std::printf("wall: %.2f s\n", wall);
    if (!saved) return 1;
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
