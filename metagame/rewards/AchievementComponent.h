#pragma once
// The base of an achievement's cell: the component that a list makes from its template for one achievement.

#include "metagame/rewards/Achievement.h"
#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Services::MetaGame::Achievements::Engine {

class AchievementComponent : public platform::Behaviour {
public:
    AchievementComponent() = default;
    explicit AchievementComponent(const Model::AchievementPtr& achievement) { Init(achievement); }

    static void Reflect(platform::TypeBuilder<AchievementComponent>& type);

    virtual void Init(const Model::AchievementPtr& achievement) { Achievement = achievement; }

    Model::AchievementPtr Achievement;  ///< the shown achievement
};

}  // namespace Orvane::Services::MetaGame::Achievements::Engine
