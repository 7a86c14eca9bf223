#pragma once
// "Coins/Get Coins": adds coins to the wallet; a negative amount takes coins away, never below an empty wallet.

#include <cstdint>

#include "platform/console/ConsoleCommand.h"

namespace Orvane::DevTools::Console {

class CoinsConsoleCommand : public platform::ConsoleCommand {
public:
    CoinsConsoleCommand();

    std::string Path() const override { return "Coins/Get Coins"; }
    void Execute() override;

    int32_t coinsToAdd = 0;
};

}  // namespace Orvane::DevTools::Console
