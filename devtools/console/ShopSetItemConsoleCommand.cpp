/*
 * The constructor exposes the two fields as console variables, and Execute applies them to the
 * shop that is current at that moment. A missing or empty shop ends the command silently, while an
 * id the shop does not know is logged as a warning.
 */
#include "devtools/console/ShopSetItemConsoleCommand.h"

#include "game/screens/shop/ShopController.h"
#include "platform/log/Log.h"

namespace Orvane::DevTools::Console {

ShopSetItemConsoleCommand::ShopSetItemConsoleCommand() {
    // The choices are passed as a function, not as a list fixed at construction, when a shop need
    // not exist yet.
    AddVariable(platform::ConsoleVariable::Text("itemId", itemId, [] { return GetSkinsIds(); }));
    AddVariable(platform::ConsoleVariable::Enum("status", status));
}

std::vector<std::string> ShopSetItemConsoleCommand::GetSkinsIds() {
    std::vector<std::string> ids;
    if (const auto* shop = Orvane::Vorp::Shop::ShopController::Current()) {
        for (const auto& item : shop->GetAllItems()) {
            // Empty entries are skipped, so positions here can differ from those in the shop.
            if (item) ids.push_back(item->id);
        }
    }
    return ids;
}

void ShopSetItemConsoleCommand::Execute() {
    Orvane::Vorp::Shop::ShopController* shop = Orvane::Vorp::Shop::ShopController::Current();
    if (!shop || shop->GetAllItems().empty()) return;
    const auto item = shop->GetItem(itemId);
    if (!item) {
        platform::Log::Warning("Shop/Set Item: no item '" + itemId + "'");
        return;
    }
    switch (status) {
        case Orvane::Vorp::Shop::ShopItemStatus::Locked:
            item->Lock();
            break;
        case Orvane::Vorp::Shop::ShopItemStatus::Unlocked:
            item->Unlock(true);
            break;
        case Orvane::Vorp::Shop::ShopItemStatus::Selected:
            // Unlocked first, so the selection is made on an item that is already available.
            item->Unlock(true);
            item->Select();
            break;
        case Orvane::Vorp::Shop::ShopItemStatus::Preview:
            break;
    }
}

}  // namespace Orvane::DevTools::Console
