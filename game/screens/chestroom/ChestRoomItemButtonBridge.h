#pragma once
// Connects a chest's button to its view: a click opens the chest (when it can be opened).

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Vorp::ChestRoom {

class ChestRoomItemUI;

class ChestRoomItemButtonBridge : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<ChestRoomItemButtonBridge>& type);

    void OnClick();

protected:
    // Listens to the button on its object.
    void OnCreate() override;

private:
    platform::Ref<ChestRoomItemUI> _chestRoomItemUI;
};

}  // namespace Orvane::Vorp::ChestRoom
