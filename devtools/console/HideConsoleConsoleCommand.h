#pragma once
// "Console/Hide Console": switches off every console displayer of the scene and hides the console's entry points
// until the next start.

#include "platform/console/ConsoleCommand.h"

namespace Orvane::DevTools::Console {

class HideConsoleConsoleCommand : public platform::ConsoleCommand {
public:
    std::string Path() const override { return "Console/Hide Console"; }
    void Execute() override;
};

}  // namespace Orvane::DevTools::Console
