#pragma once
// The ready-made list of the player's chest slots: one CustomChestComponent view per chest.

#include "metagame/rewards/chests/ChestsContainerComponent.h"

namespace Zorbel::Template::Chests::UserChests {

class CustomUserChestsContainerComponent : public Orvane::Services::MetaGame::Chest::Engine::ChestsContainerComponent {
public:
    static void Reflect(platform::TypeBuilder<CustomUserChestsContainerComponent>& type);

    void InitChest(const Orvane::Services::MetaGame::Chest::UserChestPtr& chest) override;
};

}  // namespace Zorbel::Template::Chests::UserChests
