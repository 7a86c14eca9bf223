#pragma once
// Runs `skydash play`: boots the platform, the scene list of the content folder and plays on.

#include <string>

#include "app/CommandLine.h"

namespace app {

// Returns the process exit code. The command line, as given, goes into the log's first line for the run.
int Play(const PlayOptions& options, const std::string& commandLine = "play");

}  // namespace app
