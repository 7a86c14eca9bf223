#pragma once
// "Shop/Unlock All": unlocks every skin-shop item in shop order, optionally with the "new" badge.

#include "platform/console/ConsoleCommand.h"

namespace Orvane::DevTools::Console {

class ShopUnlockAllItemsConsoleCommand : public platform::ConsoleCommand {
public:
    ShopUnlockAllItemsConsoleCommand();

    std::string Path() const override { return "Shop/Unlock All"; }
    void Execute() override;

    bool markItemsAsNew = false;
};

}  // namespace Orvane::DevTools::Console
