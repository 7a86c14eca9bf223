/*
 * Listens to the wallet-changed event of three currencies and files each view it receives under
 * its currency, in order of arrival. The callbacks write through the object's own address, so an
 * instance must stay where it was built while they are registered.
 */
#pragma once
// Counts the wallet events of every currency while it lives, keeping the views they carried.

#include <map>
#include <vector>

#include "core/events/EventDispatcher.h"
#include "core/events/ListenerRef.h"
#include "metagame/shop/MoneyController.h"

namespace shoptest {

class WalletEvents {
public:
    using CURRENCY = Orvane::Services::MetaGame::Shop::CURRENCY;
    using WalletView = Orvane::Services::MetaGame::Money::WalletView;

    WalletEvents() {
        using Orvane::Services::DevTools::Event::EventDispatcher;
        using Orvane::Services::MetaGame::Money::MoneyController;
        for (CURRENCY currency : {CURRENCY::COINS, CURRENCY::PREMIUM, CURRENCY::SOFT}) {
            EventDispatcher::Listen<WalletView>(_listener, MoneyController::WalletChangedEvent(currency),
                                                [this, currency](WalletView view) { seen[currency].push_back(view); });
        }
    }

    size_t Count(CURRENCY currency) const {
        auto found = seen.find(currency);
        // A currency without events has no entry in the map, and counts as 0.
        return found == seen.end() ? 0 : found->second.size();
    }
    size_t Total() const { return Count(CURRENCY::COINS) + Count(CURRENCY::PREMIUM) + Count(CURRENCY::SOFT); }

    std::map<CURRENCY, std::vector<WalletView>> seen;

private:
    // Declared after `seen`, so it is destroyed first, while the map the callbacks write to still
    // exists.
    Orvane::Services::DevTools::Event::ListenerRef _listener;
};

}  // namespace shoptest
