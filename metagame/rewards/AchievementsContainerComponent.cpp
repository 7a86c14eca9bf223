/*
 * Fills a scene's achievement list once the catalogue has arrived. The component's start hands the
 * shared fill two callbacks, one that fetches the catalogue through the subclass and one that
 * makes a cell. The fill clears the container at once, waits for the catalogue, then calls the
 * cell maker per achievement. Since that part can run after the scene has changed, it holds only
 * weak references to the components.
 */
#include "metagame/rewards/AchievementsContainerComponent.h"

#include <stdexcept>
#include <vector>

#include "metagame/rewards/AchievementComponent.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"

namespace Orvane::Services::MetaGame::Achievements::Engine {

void AchievementsContainerComponent::Reflect(platform::TypeBuilder<AchievementsContainerComponent>& type) {
    type.Field("AchievementsContainer", &AchievementsContainerComponent::AchievementsContainer)
        .Field("AchievementBlueprint", &AchievementsContainerComponent::AchievementBlueprint);
}

// The fetching callback may hold a plain this because Fill calls it before returning. The cell
// callback runs later, so it looks the component up again for each row; Fill tests its owner just
// once, before the loop, and a row's set-up could destroy the component halfway.
void AchievementsContainerComponent::Init() {
    Fill(
        *this, AchievementsContainer.Get(), AchievementBlueprint, kNoBlueprint, [this] { return GetAchievements(); },
        [self = platform::Ref<AchievementsContainerComponent>(this)](const Model::AchievementPtr& achievement) {
            if (AchievementsContainerComponent* live = self.Get()) live->InitProduct(achievement);
        });
}

void AchievementsContainerComponent::InitProduct(const Model::AchievementPtr& achievement) {
    platform::SceneObject& cell = MakeRow(AchievementsContainer.Get(), AchievementBlueprint, *achievement);
    AchievementComponent* component = cell.GetComponent<AchievementComponent>();
    // Thrown inside Fill's continuation, this reaches its last Catch: it is logged and no further
    // rows are made.
    if (!component) throw std::logic_error(kNoCell);
    component->Init(achievement);
}

void AchievementsContainerComponent::Fill(platform::Behaviour& owner, platform::SceneObject* container,
                                          const platform::TemplateRef& blueprint, const char* noBlueprint,
                                          const std::function<CataloguePromise()>& getAchievements,
                                          std::function<void(const Model::AchievementPtr&)> makeRow) {
    // Tested before anything is destroyed, so a missing template throws straight to the caller and
    // leaves the old rows standing.
    if (blueprint.IsEmpty()) throw std::logic_error(noBlueprint);
    if (container) {
        for (size_t i = 0; i < container->ChildCount(); ++i) container->Child(i).Destroy();
    }
    platform::Ref<platform::Behaviour> alive(owner);
    getAchievements()
        .Catch([](std::exception_ptr error) {
            // A catalogue that cannot be loaded leaves the list empty.
            platform::Log::Warning(platform::ErrorMessage(error));
            return Model::AchievementsCataloguePtr{};
        })
        .Then([alive, makeRow = std::move(makeRow)](const Model::AchievementsCataloguePtr& catalogue) {
            // The catalogue is null here when the load failed, as the Catch above turns the
            // failure into a null pointer.
            if (!alive || !catalogue) return;
            // A copy: a row's set-up may reach the catalogue.
            const std::vector<Model::AchievementPtr> achievements = [&catalogue] {
                std::vector<Model::AchievementPtr> list;
                // Null entries are dropped because the row makers dereference the achievement
                // without a check.
                for (const auto& [key, achievement] : catalogue->Achievements)
                    if (achievement) list.push_back(achievement);
                return list;
            }();
            for (const auto& achievement : achievements) makeRow(achievement);
        })
        // A template without its component: a set-up error of the scene.
        .Catch([](std::exception_ptr error) { platform::Log::Error(platform::ErrorMessage(error)); });
}

platform::SceneObject& AchievementsContainerComponent::MakeRow(platform::SceneObject* container,
                                                               const platform::TemplateRef& blueprint,
                                                               const Model::Achievement& achievement) {
    platform::SceneObject& row = blueprint.Instantiate(container);
    row.SetName(achievement.Id);
    return row;
}

}  // namespace Orvane::Services::MetaGame::Achievements::Engine
