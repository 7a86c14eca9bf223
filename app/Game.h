#pragma once
// Runs `skydash play`: boots the platform, the scene list of the content folder and plays on.

#include <functional>
#include <string>

#include "app/CommandLine.h"
#include "platform/device/Device.h"

namespace platform {
class Host;
}

namespace app {

// What sets one program apart from another built from the same code: the install it reports and what it adds to
// the run once it is up.
struct BuildFlavour {
    platform::InstallMode installMode = platform::InstallMode::Store;
    std::function<void(platform::Host&)> onStart;
};

// Returns the process exit code. The command line, as given, goes into the log's first line for the run.
int Play(const PlayOptions& options, const std::string& commandLine = "play", const BuildFlavour& flavour = {});

}  // namespace app
