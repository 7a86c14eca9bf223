#pragma once
// One run of the game, booted as `skydash play` boots it: the runtime over the data folder, the simulated channel
// layer (installed as the channel the game calls), the content's scene list, the stage to start from when one is
// given, the build list's first scene (the splash, which starts the trusted clock and goes on through the loading
// scene to the "Game" scene), or the scene `--scene` names, and the main-thread executor. Torn down in the reverse
// order.

#include <cstdint>
#include <memory>
#include <optional>

#include "app/CommandLine.h"
#include "app/ErrorWatch.h"
#include "platform/android/DeviceProfile.h"
#include "platform/android/JavaBridge.h"
#include "platform/android/SimulatedChannelLayer.h"
#include "platform/runtime/Runtime.h"

namespace app {

class GameRun {
public:
    // The build index the app starts in, and the name of the scene it goes on to, where the races are.
    static constexpr int kFirstScene = 0;
    static constexpr const char* kGameScene = "Game";

    // Throws when the runtime cannot start (an unusable data folder) or the scenes cannot load.
    GameRun(platform::RuntimeSettings settings, platform::DeviceProfile profile, const PlayOptions& options);
    // The same, or null once it has said why on stderr ("skydash: cannot start: ...").
    static std::unique_ptr<GameRun> StartOrReport(platform::RuntimeSettings settings, platform::DeviceProfile profile,
                                                  const PlayOptions& options);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    platform::Runtime& Runtime() { return *_runtime; }
    // The errors logged from the boot on.
    ErrorWatch& Errors() { return _errors; }
    platform::Host& Host() { return _runtime->GetHost(); }
    // The stage the store's file holds: the one it had at the start, then the game's stage after each commit that
    // left nothing unsaved. While the store cannot commit (a full disk), it stays at what was last saved.
    int SavedStage() const { return _savedStage; }
    // Commits what is pending now; false, with the store's error line in the log, when it cannot.
    bool Save();

private:
    void NoteSavedStage();

    ErrorWatch _errors;
    std::unique_ptr<platform::Runtime> _runtime;
    std::unique_ptr<platform::SimulatedChannelLayer> _channel;
    std::optional<platform::JavaBridge::ScopedCurrent> _installed;
    int _savedStage = 0;
    uint64_t _stageReadAt = 0;  // DataCache::Changes() at the last read of the saved stage
    platform::Host::HookId _savedStageHook{};
};

}  // namespace app
