#pragma once
// Shows its object (the daily race's way into the shop) only past the first stages: from stage index 4 on.

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
class SceneObject;
}  // namespace platform

class EnableDailyRaceShop : public platform::Behaviour {
public:
    static constexpr int kAfterStage = 3;

    static void Reflect(platform::TypeBuilder<EnableDailyRaceShop>& type);

protected:
    void OnEnable() override;

private:
    platform::Ref<platform::SceneObject> _dailyGo;
};
