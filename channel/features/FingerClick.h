#pragma once
// A finger icon that taps a button for ever: it moves and shrinks from rest to pressed and back, each stroke taking
// clickSpeed seconds of real time.

#include <glm/glm.hpp>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
class Transform;
}  // namespace platform

namespace HongbaoStarter {

class FingerClick : public platform::Behaviour {
public:
    static constexpr float kArrived = 0.00001f;

    static void Reflect(platform::TypeBuilder<FingerClick>& type);

    bool MovingBack() const { return dirClick; }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    platform::Ref<platform::SceneObject> fingerPoint;
    glm::vec2 point0{0};
    glm::vec2 scale0{1};
    glm::vec2 point1{0};
    glm::vec2 scale1{1};
    float clickSpeed = 0.5f;
    bool dirClick = false;
    float deltaDist = 0;
    float deltaScale = 0;
};

}  // namespace HongbaoStarter
