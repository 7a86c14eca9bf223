/*
 * Carries one play command from its options to an exit code. Everything the options name is loaded
 * first, then the data folder is locked and, if need be, its store copied; GameRun boots on the
 * result and RaceSession plays. Whatever the races did, the run is then saved and summed up. The
 * code is 0 for finished races, 2 for a profile or script that cannot be used, 3 for a timeout,
 * the stop signal's own code for a stop and 1 for other failures; a scene run returns PlayScene's
 * code instead.
 */
#include "app/Game.h"

#include <chrono>
#include <cstdio>

#include "app/ConsoleSession.h"
#include "app/DataFolderLock.h"
#include "app/GameRun.h"
#include "app/ProgressCopy.h"
#include "app/RaceSession.h"
#include "app/RunLog.h"
#include "app/RunSummary.h"
#include "app/ScenePlay.h"
#include "app/StopSignal.h"
#include "game/race/flow/GameController.h"
#include "platform/android/DeviceProfile.h"
#include "platform/files/ContentFolder.h"
#include "platform/files/DataFolder.h"
#include "platform/input/InputScript.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/runtime/Runtime.h"

namespace app {
namespace {

// The device profile, with its time zone checked here: an unknown one is the profile's fault, not the run's.
platform::DeviceProfile LoadProfile(const PlayOptions& options) {
    // A profile given by the user is taken as a plain path; only the default one is looked up in
    // the content folder.
    const std::filesystem::path file =
        options.device.empty()
            ? platform::ContentFolder::Locate().Resolve(std::string(platform::DeviceProfile::kDefaultFile))
            : std::filesystem::path(options.device);
    platform::DeviceProfile profile = platform::LoadDeviceProfile(file);
    if (!profile.timeZone.empty()) {
        try {
            // The clock is a temporary, used only to see whether the zone is accepted; GameRun
            // puts the zone into the runtime's settings later.
            platform::DeviceClock().SetTimeZone(profile.timeZone);
        } catch (const std::exception& e) {
            throw std::runtime_error(file.string() + ": timeZone: " + e.what());
        }
    }
    return profile;
}

}  // namespace

int Play(const PlayOptions& options, const std::string& commandLine, const BuildFlavour& flavour) {
    platform::RuntimeSettings settings;
    try {
        settings.dataDir =
            options.dataDir.empty() ? platform::DataFolder::DefaultRoot() : std::filesystem::path(options.dataDir);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skydash: %s\n", e.what());
        return 1;
    }
    // Drawn here rather than by the runtime, so that the log's first line can name it.
    settings.seed = options.seed ? *options.seed : platform::Random::SeedFromDevice();
    settings.realtime = options.realtime;
    settings.deviceStart = options.deviceTime;
    settings.device.installMode = flavour.installMode;

    platform::DeviceProfile profile;
    try {
        profile = LoadProfile(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skydash: %s\n", e.what());
        return 2;
    }
    // Settings and profile are moved away here, so nothing below may run for a scene.
    if (!options.scene.empty()) return PlayScene(options, std::move(settings), std::move(profile));
    std::optional<platform::InputScript> script;
    // Both scripts are read before the folder is locked, so a bad one ends with 2 and leaves the
    // store untouched.
    if (!options.input.empty()) {
        try {
            script = platform::InputScript::Load(options.input);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "skydash: %s\n", e.what());
            return 2;
        }
    }

    std::vector<platform::ConsoleAction> consoleActions;
    if (!options.console.empty()) {
        try {
            consoleActions = ConsoleSession::Load(options.console);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "skydash: %s\n", e.what());
            return 2;
        }
    }

    // The wall time counts from here: locking, copying, boot, races and the save, but not the
    // reading of profile and scripts.
    const auto wallStart = std::chrono::steady_clock::now();
    // Taken now because settings.dataDir may be pointed at the copy and settings itself is moved
    // into the run.
    const std::filesystem::path dataDir = settings.dataDir;
    // Held until the process ends: the lock first, then the copy made under it, and the log of the real folder.
    std::optional<DataFolderLock> lock;
    // Locals go in reverse order, so the run is torn down before its copy is deleted, and the lock
    // is released last.
    std::optional<ProgressCopy> copy;
    try {
        platform::DataFolder(dataDir).CheckWritable();
        lock.emplace(dataDir);
        // Stage 7 alone plays on a copy; stage 7 with keepProgress, or no stage at all, plays on
        // the folder's own store.
        if (options.stage && !options.keepProgress) copy.emplace(dataDir);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skydash: cannot start: %s\n", e.what());
        return 1;
    }
    if (copy) settings.dataDir = copy->Path();
    // RunLog writes the log file itself. A log in the settings' folder would be deleted along with
    // the copy.
    settings.logToFile = false;
    RunLog log(dataDir / platform::Runtime::kLogFile, *settings.seed, commandLine);

    std::unique_ptr<GameRun> run = GameRun::StartOrReport(std::move(settings), std::move(profile), options);
    if (!run) return 1;
    platform::Host& host = run->Host();
    // By now GameRun has loaded its first scene, but the race session does not exist yet.
    if (flavour.onStart) flavour.onStart(host);
    RunLog::Follow(host);
    std::printf("start: seed %llu, data %s%s\n", static_cast<unsigned long long>(run->Runtime().Seed()),
                dataDir.string().c_str(), copy ? ", played on a copy of its store" : "");
    std::printf("scene: %s\n", host.Scenes().ActiveScene().Name().c_str());

    // Stays Failed when the session throws. The catch below does not return, so such a run is
    // still saved and summed up before it ends with 1.
    RaceSession::Outcome outcome = RaceSession::Outcome::Failed;
    RunFacts facts;
    std::optional<ConsoleSession> console;
    if (!options.console.empty()) console.emplace(host, std::move(consoleActions), stdout);
    try {
        RaceSession session(host, options, stdout, script ? &*script : nullptr, &run->Errors());
        outcome = session.Run(options.frames, options.seconds);
        facts.races = session.Counts();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skydash: %s\n", e.what());
    }
    // What the summary gives is what was saved: a store that cannot commit fails the run (its error line is in the
    // log) and the stage is the one its file still holds.
    const bool saved = run->Save();
    if (!saved) std::fprintf(stderr, "skydash: the store could not save the run's changes\n");
    // Read after Save, which refreshes the stage once its commit has left nothing pending.
    const int stage = run->SavedStage();
    facts.stage = stage;
    facts.progressKept = !copy;
    ReadGameClock(facts);
    facts.frames = host.FrameCount();
    facts.virtualSeconds = host.UnscaledTime();

    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf("%s\n%s\n", SummaryLine(facts).c_str(), ClockLine(facts).c_str());
    std::printf("wall: %.2f s\n", wall);
    // A failed save outranks the outcome: races that ended as Done still give 1, not 0.
    if (!saved) return 1;
    switch (outcome) {
        case RaceSession::Outcome::Done:
            return 0;
        case RaceSession::Outcome::TimedOut:
            return 3;
        case RaceSession::Outcome::Stopped:
            return StopSignal::kExitCode;
        case RaceSession::Outcome::Running:
        case RaceSession::Outcome::Failed:
            break;
    }
    return 1;
}

}  // namespace app
