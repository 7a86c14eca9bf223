#pragma once
// The developer tools that stand outside a game run: `skydash symbols` keeps the workspace's define symbols in the
// data folder's cache and prints the define list the editor would apply; `skydash fastlane` writes a build team's
// build-automation files for an application. Both exit 1 with the reason on a failure and 2 on bad arguments.

#include <optional>
#include <string>
#include <vector>

namespace app {

// The exit code when the arguments name a tool command; nothing for any other command.
std::optional<int> RunToolCommand(const std::vector<std::string>& args);

std::string ToolUsageText();

}  // namespace app
