#include "app/GameRun.h"

#include <cstdio>
#include <exception>

#include "core/data/DataCache.h"
#include "core/engine/MainThreadExecutor.h"
#include "devtools/console/InGameConsoleAutoSetup.h"
#include "game/race/economy/ClockSettings.h"
#include "game/race/flow/GameController.h"
#include "platform/content/ContentLibrary.h"

namespace app {

using Orvane::Services::DevTools::Cache::DataCache;

GameRun::GameRun(platform::RuntimeSettings settings, platform::DeviceProfile profile, const PlayOptions& options) {
    if (!profile.timeZone.empty()) settings.timeZone = profile.timeZone;
    _runtime = std::make_unique<platform::Runtime>(std::move(settings));
    platform::Host& host = _runtime->GetHost();
    // The channel layer answers the game's channel calls; it goes before the host does.
    _channel = std::make_unique<platform::SimulatedChannelLayer>(host, std::move(profile));
    _installed.emplace(*_channel);

    // The splash starts the trusted clock as it loads; only the first start of a run fetches.
    // Without a header given here the clock asks the network, and without network it falls back to the device clock.
    ClockSettings::Current().DateHeaderOverride = options.clockHeader;
    GameController::SetPrizeEditionOverride(options.prizeEdition);
    platform::ContentLibrary::Shared()->AddBuildList(host.Scenes());
    // Before anything is stored: what the file holds. The store commits at each frame's end, ahead of this hook.
    _stageReadAt = DataCache::Changes();
    _savedStage = GameController::ReadCachedStage();
    _savedStageHook = host.AddFrameEndHook([this] { NoteSavedStage(); }, "saved stage");
    if (options.stage) {
        // Starting from a stage: the game reads it as the stage the player has reached.
        GameController::StoreStage(*options.stage);
    }
    // The app starts as a phone starts it, in the build list's first scene (the splash), which goes on through the
    // loading scene to the game scene.
    if (options.scene.empty()) {
        host.Scenes().LoadScene(kFirstScene);
    } else {
        host.Scenes().LoadScene(options.scene);
    }
    // Work handed over by other threads before the first scene asks for the executor runs from the first frame.
    Orvane::Tools::Engine::MainThreadExecutor::initEngineThread();
    // The developer console's commands and its staff gate, before anything can reach the console.
    Orvane::DevTools::Console::InGameConsoleAutoSetup::SetupIfNeeded();
}

void GameRun::NoteSavedStage() {
    // Read again only after the cache changed: a read builds the store key and looks it up, every frame.
    const uint64_t changes = DataCache::Changes();
    if (changes == _stageReadAt || _runtime->Store().HasPendingChanges()) return;
    _stageReadAt = changes;
    _savedStage = GameController::ReadCachedStage();
}

bool GameRun::Save() {
    const bool saved = _runtime->Store().Commit();
    NoteSavedStage();
    return saved;
}

GameRun::~GameRun() {
    if (_runtime) _runtime->GetHost().RemoveHook(_savedStageHook);
    if (_runtime) _runtime->GetHost().Quit();
    GameController::SetPrizeEditionOverride(false);
    _installed.reset();
    _channel.reset();
    _runtime.reset();
}

std::unique_ptr<GameRun> GameRun::StartOrReport(platform::RuntimeSettings settings, platform::DeviceProfile profile,
                                                const PlayOptions& options) {
    try {
        return std::make_unique<GameRun>(std::move(settings), std::move(profile), options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skydash: cannot start: %s\n", e.what());
        return nullptr;
    }
}

}  // namespace app
