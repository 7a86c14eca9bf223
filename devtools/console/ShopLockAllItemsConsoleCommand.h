#pragma once
// "Shop/Lock All": back to each category's default selection, then every item but the shop's first locked again.

#include "platform/console/ConsoleCommand.h"

namespace Orvane::DevTools::Console {

class ShopLockAllItemsConsoleCommand : public platform::ConsoleCommand {
public:
    std::string Path() const override { return "Shop/Lock All"; }
    void Execute() override;
};

}  // namespace Orvane::DevTools::Console
