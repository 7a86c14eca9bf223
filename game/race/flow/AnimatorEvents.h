#pragma once
// Hands the closing animations of the menu and of the end screen back to the game controller: the menu's
// "LaunchGame" event starts play, the end screen's "LaunchMenu" event returns to the menu.

#include "platform/anim/AnimationEventTarget.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

class GameController;

namespace platform {
template <class T>
class TypeBuilder;
}

class AnimatorEvents : public platform::Behaviour, public platform::AnimationEventTarget {
public:
    static void Reflect(platform::TypeBuilder<AnimatorEvents>& type);

    AnimatorEvents();

    void LaunchGame();
    void LaunchMenu();

private:
    GameController* Game() const;

    platform::Ref<GameController> _gameController;
};
