#pragma once
// "Shop/Set Item": puts one skin-shop item, chosen among the shop's ids, into a status: locked, unlocked (with the
// notification), unlocked and selected; a preview is left as it is.

#include <string>
#include <vector>

#include "game/screens/shop/ShopTypes.h"
#include "platform/console/ConsoleCommand.h"

namespace Orvane::DevTools::Console {

class ShopSetItemConsoleCommand : public platform::ConsoleCommand {
public:
    ShopSetItemConsoleCommand();

    std::string Path() const override { return "Shop/Set Item"; }
    void Execute() override;

    // The ids of the skin shop's items in shop order; empty without a shop.
    static std::vector<std::string> GetSkinsIds();

    std::string itemId;
    Orvane::Vorp::Shop::ShopItemStatus status = Orvane::Vorp::Shop::ShopItemStatus::Unlocked;
};

}  // namespace Orvane::DevTools::Console
