#include "devtools/console/CoinsConsoleCommand.h"

#include <algorithm>

#include "game/race/economy/CoinsController.h"

namespace Orvane::DevTools::Console {

CoinsConsoleCommand::CoinsConsoleCommand() {
    AddVariable(platform::ConsoleVariable::Int("coinsToAdd", coinsToAdd));
}

void CoinsConsoleCommand::Execute() {
    CoinsController* coins = CoinsController::Instance();
    if (!coins) return;
    int32_t amount = coinsToAdd;
    // A tool that takes coins away removes at most what the wallet holds.
    if (amount < 0) amount = std::max(amount, -std::max(coins->GetCurrentCoins(), int32_t{0}));
    coins->AddCoins(amount);
}

}  // namespace Orvane::DevTools::Console
