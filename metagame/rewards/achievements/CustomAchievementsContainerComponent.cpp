/*
 * Supplies the two steps the base list leaves open: where the achievements come from and how one
 * cell is built. Each cell is handed the same popup.
 */
#include "metagame/rewards/achievements/CustomAchievementsContainerComponent.h"

#include <stdexcept>

#include "metagame/rewards/AchievementsController.h"
#include "metagame/rewards/achievements/CustomAchievementComponent.h"
#include "platform/reflect/Reflect.h"

namespace Orvane::Template::Achievements {

using Services::MetaGame::Achievements::AchievementsController;

void CustomAchievementsContainerComponent::Reflect(platform::TypeBuilder<CustomAchievementsContainerComponent>& type) {
    type.Base<AchievementsContainerComponent>().Field("Popup", &CustomAchievementsContainerComponent::Popup);
}

CustomAchievementsContainerComponent::CataloguePromise CustomAchievementsContainerComponent::GetAchievements() {
    // The flag is forceReset, so the list does not force a reload.
    return AchievementsController::GetAll(false);
}

void CustomAchievementsContainerComponent::InitProduct(
    const Services::MetaGame::Achievements::Model::AchievementPtr& achievement) {
    platform::SceneObject& cell = MakeRow(AchievementsContainer.Get(), AchievementBlueprint, *achievement);
    auto* component = cell.GetComponent<CustomAchievementComponent>();
    // The cell's component does the binding, so a blueprint without one is an error and not a
    // blank row.
    if (!component) throw std::logic_error(kNoCell);
    // Popup may be unset: the list still fills, and the cell throws only when it is clicked.
    component->Init(achievement, Popup.Get());
}

}  // namespace Orvane::Template::Achievements

SKYDASH_REGISTER_COMPONENT(Orvane::Template::Achievements::CustomAchievementsContainerComponent);
