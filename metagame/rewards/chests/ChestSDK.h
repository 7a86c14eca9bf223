#pragma once
// The chest products of the catalogue's "chests" category, for the player (isAdmin false) or the back office. The
// chests stand on the player's shop: its catalogue service is brought up on first use when the start-up chain has
// not done it yet.

#include <string>
#include <vector>

#include "metagame/rewards/chests/ChestProduct.h"
#include "platform/async/Promise.h"

namespace Orvane::Services::MetaGame::Chest {

class ChestSDK {
public:
    ChestSDK() = delete;

    // Resolves once the shop's catalogue service stands.
    static platform::Promise<void> Init();
    // In the category's order; products of another kind are left out.
    static platform::Promise<std::vector<ChestProductPtr>> GetChests(bool isAdmin);
    static platform::Promise<ChestProductPtr> GetChest(const std::string& productId, bool isAdmin);
};

}  // namespace Orvane::Services::MetaGame::Chest
