#pragma once
// "Data/Reset Data": reloads the active scene two frames later. It clears no stored data: the name is the
// console's, the effect is a restart of the scene.

#include "platform/console/ConsoleCommand.h"

namespace Orvane::DevTools::Console {

class EraseDataConsoleCommand : public platform::ConsoleCommand {
public:
    static constexpr const char* kDescription = "Reloads the active scene; clears no stored data";

    std::string Path() const override { return "Data/Reset Data"; }
    void Execute() override;
};

}  // namespace Orvane::DevTools::Console
