#pragma once
// The server's chest service, the counterpart of the local one: every operation is a player route of the data
// loader (refused by this build's offline gate). Nothing in the game calls it.
//
// Buy takes the local payment (price x quantity, checked like the local Buy) before the request and gives it back
// when the request fails, so a refused purchase costs nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "backend/CURRENCY.h"
#include "metagame/rewards/chests/OpenChest.h"
#include "metagame/rewards/chests/UserChest.h"
#include "platform/async/Promise.h"

namespace Orvane::Services::MetaGame::Chest {

class ChestControllerOnline {
public:
    using CURRENCY = Shop::CURRENCY;

    static constexpr const char* GET_MINE_ROUTE = "/chest/get/mine";
    static constexpr const char* ACTIVATE_ROUTE = "/chest/activate";
    static constexpr const char* CLAIM_ROUTE = "/chest/claim";
    static constexpr const char* OPEN_ROUTE = "/chest/open";
    static constexpr const char* CLAIM_FREE_ROUTE = "/chest/claim/free";
    static constexpr const char* BUY_ROUTE = "/chest/buy";

    ChestControllerOnline() = delete;

    static platform::Promise<std::vector<UserChestPtr>> GetMine();
    static platform::Promise<std::vector<UserChestPtr>> ActivateOne(const UserChestPtr& chest);
    static platform::Promise<OpenChestPtr> ClaimOne(const UserChestPtr& chest);
    static platform::Promise<OpenChestPtr> OpenWithCurrency(const UserChestPtr& chest);
    static platform::Promise<OpenChestPtr> ClaimFree();
    static platform::Promise<std::vector<UserChestPtr>> AccelerateOne(const UserChestPtr& chest,
                                                                      const std::string& actionToken);
    static platform::Promise<std::vector<OpenChestPtr>> Buy(const ChestProductPtr& chest, CURRENCY currency,
                                                            int32_t quantity);
};

}  // namespace Orvane::Services::MetaGame::Chest
