#pragma once
// A developer tool: the panel of setter rows, one per achievement of the player's catalogue. It fills itself when
// it is created.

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

namespace Orvane::Template::Achievements {

class CustomAchievementsSetterContainerComponent : public platform::Behaviour {
public:
    static constexpr const char* kNoBlueprint = "Achievement Setter Blueprint was not defined";
    static constexpr const char* kNoRow =
        "The Achivement Setter Blueprint does not have a CustomAchievementSetterComponent script attached";

    static void Reflect(platform::TypeBuilder<CustomAchievementsSetterContainerComponent>& type);

    void Init();
    platform::Promise<Services::MetaGame::Achievements::Model::AchievementsCataloguePtr> GetAchievements();
    void InitProduct(const Services::MetaGame::Achievements::Model::AchievementPtr& achievement);

    platform::Ref<platform::SceneObject> AchievementSettersContainer;
    platform::TemplateRef AchievementSetterBlueprint;  ///< must carry a CustomAchievementSetterComponent

protected:
    void OnCreate() override { Init(); }
};

}  // namespace Orvane::Template::Achievements
