#pragma once
// The splash scene's component: the studio logo shows while the trusted clock makes its first stamp, and after
// 6 s of game time the app moves on to the scene of build index 1, the loading scene.

#include "platform/routine/Routine.h"
#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class KineticSplash : public platform::Behaviour {
public:
    static constexpr double kShowSeconds = 6;
    static constexpr int kNextScene = 1;

    static void Reflect(platform::TypeBuilder<KineticSplash>& type);

    void ShowNextScene();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    platform::Routine ShowNextSceneLater();
};
