/*
 * Fills the panel with one setter row per achievement. It is not a list component itself but
 * borrows that class's static helpers: Fill takes the load and the row builder as callbacks, and
 * MakeRow makes the object for a row. Init therefore only hands over the parts, and InitProduct
 * finishes each row.
 */
#include "metagame/rewards/achievements/CustomAchievementsSetterContainerComponent.h"

#include <stdexcept>

#include "metagame/rewards/AchievementsContainerComponent.h"
#include "metagame/rewards/AchievementsController.h"
#include "metagame/rewards/achievements/CustomAchievementSetterComponent.h"
#include "platform/reflect/Reflect.h"

namespace Orvane::Template::Achievements {

using Services::MetaGame::Achievements::AchievementsController;
using Services::MetaGame::Achievements::Engine::AchievementsContainerComponent;

void CustomAchievementsSetterContainerComponent::Reflect(
    platform::TypeBuilder<CustomAchievementsSetterContainerComponent>& type) {
    type.Field("AchievementSettersContainer", &CustomAchievementsSetterContainerComponent::AchievementSettersContainer)
        .Field("AchievementSetterBlueprint", &CustomAchievementsSetterContainerComponent::AchievementSetterBlueprint);
}

void CustomAchievementsSetterContainerComponent::Init() {
    // The error text goes along because the helper is shared and cannot know which blueprint this
    // panel names.
    AchievementsContainerComponent::Fill(
        *this, AchievementSettersContainer.Get(), AchievementSetterBlueprint, kNoBlueprint,
        [this] { return GetAchievements(); },
        [self = platform::Ref<CustomAchievementsSetterContainerComponent>(this)](
            const Services::MetaGame::Achievements::Model::AchievementPtr& achievement) {
            // The catalogue comes through a promise, so the panel may be gone when rows are due;
            // the Ref then gives null and no row is built.
            if (auto* live = self.Get()) live->InitProduct(achievement);
        });
}

platform::Promise<Services::MetaGame::Achievements::Model::AchievementsCataloguePtr>
CustomAchievementsSetterContainerComponent::GetAchievements() {
    return AchievementsController::GetAll(false);
}

void CustomAchievementsSetterContainerComponent::InitProduct(
    const Services::MetaGame::Achievements::Model::AchievementPtr& achievement) {
    // The achievement is dereferenced here, so callers must not pass null.
    platform::SceneObject& row = AchievementsContainerComponent::MakeRow(AchievementSettersContainer.Get(),
                                                                         AchievementSetterBlueprint, *achievement);
    auto* setter = row.GetComponent<CustomAchievementSetterComponent>();
    // Without this component the row could neither show a name nor send a value, so a wrong
    // blueprint stops with an error.
    if (!setter) throw std::logic_error(kNoRow);
    setter->Init(achievement);
}

}  // namespace Orvane::Template::Achievements

SKYDASH_REGISTER_COMPONENT(Orvane::Template::Achievements::CustomAchievementsSetterContainerComponent);
