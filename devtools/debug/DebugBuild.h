#pragma once
// What the developer program adds to the game: a developer install, and the debug canvas with the four debug
// buttons in each game scene that loads.

#include "platform/device/Device.h"

namespace platform {
class Host;
}

namespace Orvane::DevTools::Debug {

class DebugBuild {
public:
    DebugBuild() = delete;

    static constexpr const char* kCanvasTemplate = "debug/DebugCanvas";
    static constexpr const char* kGameScene = "Game";

    static constexpr platform::InstallMode kInstallMode = platform::InstallMode::Developer;
    // Adds the debug canvas at the end of the first frame of every game scene.
    static void Install(platform::Host& host);
};

}  // namespace Orvane::DevTools::Debug
