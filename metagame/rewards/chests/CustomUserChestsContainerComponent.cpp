/*
 * Turns one owned chest into one slot view: MakeView supplies the object, and the
 * CustomChestComponent found on it receives the chest.
 */
#include "metagame/rewards/chests/CustomUserChestsContainerComponent.h"

#include <stdexcept>

#include "metagame/rewards/chests/CustomChestComponent.h"
#include "platform/reflect/Reflect.h"

namespace Zorbel::Template::Chests::UserChests {

void CustomUserChestsContainerComponent::Reflect(platform::TypeBuilder<CustomUserChestsContainerComponent>& type) {
    type.Base<ChestsContainerComponent>();
}

void CustomUserChestsContainerComponent::InitChest(const Orvane::Services::MetaGame::Chest::UserChestPtr& chest) {
    auto* component = MakeView().GetComponent<CustomChestComponent>();
    // The view is made before this test, so a view without the component stops here, before any
    // chest is bound.
    if (!component) throw std::runtime_error(kNoComponent);
    component->Init(chest);
}

}  // namespace Zorbel::Template::Chests::UserChests

SKYDASH_REGISTER_COMPONENT(Zorbel::Template::Chests::UserChests::CustomUserChestsContainerComponent);
