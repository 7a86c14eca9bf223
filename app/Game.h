#pragma once
// Runs `skydash play`: boots the platform, the scene list of the content folder and plays on.

#include "app/CommandLine.h"

namespace app {

// Returns the process exit code.
int Play(const PlayOptions& options);

}  // namespace app
