#include "devtools/console/ShopLockAllItemsConsoleCommand.h"

#include "game/screens/shop/ShopController.h"

namespace Orvane::DevTools::Console {

void ShopLockAllItemsConsoleCommand::Execute() {
    Orvane::Vorp::Shop::ShopController* shop = Orvane::Vorp::Shop::ShopController::Current();
    if (!shop || shop->GetAllItems().empty()) return;
    for (const auto& category : shop->categories) shop->SelectDefaultItem(category);
    const auto items = shop->GetAllItems();
    // The first item keeps its state, so the shop always has something to wear.
    for (size_t i = 1; i < items.size(); ++i) {
        if (items[i]) items[i]->Lock();
    }
}

}  // namespace Orvane::DevTools::Console
