#pragma once
// The finish line: reports each runner to the race director the first time it crosses in a race, in the order
// they reach it. The director empties the list when a race starts. A line without a director of its own (the
// finish template, placed in a scene) reports to the scene's.

#include <vector>

#include "game/race/common/RaceSeam.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

class PlayerBehaviour;
class PlayerController;

class FinishLineBehaviour : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<FinishLineBehaviour>& type);

    void SetPlayerController(platform::Ref<PlayerController> controller) { _playerController = std::move(controller); }

    // The runners that crossed in the current race, in crossing order.
    std::vector<platform::Ref<PlayerBehaviour>> ListAllBehavoiour;

protected:
    void OnTriggerEnter(platform::Collider& other) override;

private:
    PlayerController* Director();

    platform::Ref<PlayerController> _playerController;  ///< the race director told of each crossing
    RaceSeam<PlayerController> _sceneDirector;          ///< the scene's director, when _playerController is unset
};
