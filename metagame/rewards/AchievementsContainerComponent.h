#pragma once
// The base of an achievement list: it empties its container and makes one cell per achievement of the catalogue,
// in the catalogue's order, from a template that carries the cell component. Each cell is named after its
// achievement's key.

#include <functional>

#include "metagame/rewards/Achievement.h"
#include "metagame/rewards/AchievementsCatalogue.h"
#include "platform/async/Promise.h"
#include "platform/reflect/TemplateRef.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Services::MetaGame::Achievements::Engine {

class AchievementsContainerComponent : public platform::Behaviour {
public:
    using CataloguePromise = platform::Promise<Model::AchievementsCataloguePtr>;

    static constexpr const char* kNoBlueprint = "Achievements Blueprint was not defined";
    static constexpr const char* kNoCell =
        "The Achievement Blueprint does not have a AchievementComponent script attached";

    static void Reflect(platform::TypeBuilder<AchievementsContainerComponent>& type);

    // Throws kNoBlueprint without a template.
    void Init();
    virtual CataloguePromise GetAchievements() = 0;
    // One cell under the container; throws kNoCell when the template lacks the cell component.
    virtual void InitProduct(const Model::AchievementPtr& achievement);

    // The fill that every achievement list shares: the template checked, the container's children destroyed, then
    // one row per achievement once the catalogue is in (none when it fails), while the owner lives.
    static void Fill(platform::Behaviour& owner, platform::SceneObject* container,
                     const platform::TemplateRef& blueprint, const char* noBlueprint,
                     const std::function<CataloguePromise()>& getAchievements,
                     std::function<void(const Model::AchievementPtr&)> makeRow);
    // A new object from the template under the container, named after the achievement.
    static platform::SceneObject& MakeRow(platform::SceneObject* container, const platform::TemplateRef& blueprint,
                                          const Model::Achievement& achievement);

    platform::Ref<platform::SceneObject> AchievementsContainer;
    platform::TemplateRef AchievementBlueprint;  ///< must carry an AchievementComponent
};

}  // namespace Orvane::Services::MetaGame::Achievements::Engine
