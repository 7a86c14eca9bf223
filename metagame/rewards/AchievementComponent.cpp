/*
 * Registers the base achievement cell as a component and gives it a reflection hook that describes
 * no fields.
 */
#include "metagame/rewards/AchievementComponent.h"

#include "platform/reflect/Reflect.h"

namespace Orvane::Services::MetaGame::Achievements::Engine {

void AchievementComponent::Reflect(platform::TypeBuilder<AchievementComponent>&) {}

}  // namespace Orvane::Services::MetaGame::Achievements::Engine

SKYDASH_REGISTER_COMPONENT(Orvane::Services::MetaGame::Achievements::Engine::AchievementComponent);
