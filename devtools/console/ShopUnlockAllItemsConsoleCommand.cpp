#include "devtools/console/ShopUnlockAllItemsConsoleCommand.h"

#include "game/screens/shop/ShopController.h"

namespace Orvane::DevTools::Console {

ShopUnlockAllItemsConsoleCommand::ShopUnlockAllItemsConsoleCommand() {
    AddVariable(platform::ConsoleVariable::Bool("markItemsAsNew", markItemsAsNew));
}

void ShopUnlockAllItemsConsoleCommand::Execute() {
    Orvane::Vorp::Shop::ShopController* shop = Orvane::Vorp::Shop::ShopController::Current();
    if (!shop) return;
    // A copy: an unlock may reach listeners that change the list.
    const auto items = shop->GetAllItems();
    for (const auto& item : items) {
        if (item) item->Unlock(markItemsAsNew);
    }
}

}  // namespace Orvane::DevTools::Console
