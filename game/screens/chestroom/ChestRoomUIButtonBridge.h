#pragma once
// Connects the chest room's buttons to its view, each by the action the scene gives it: the advert for more keys,
// closing at once (Close2), or closing with the "game_in" interstitial 0.4 s later (Close).

#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Vorp::ChestRoom {

class ChestRoomUI;

class ChestRoomUIButtonBridge : public platform::Behaviour {
public:
    static constexpr float kInterstitialDelay = 0.4f;
    static constexpr const char* kInterstitial = "game_in";

    static void Reflect(platform::TypeBuilder<ChestRoomUIButtonBridge>& type);

    void WatchRewarded();
    void Close2();
    void Close();

protected:
    // Listens to the button on its object with the action named in `action` ("WatchRewarded", "Close2", "Close").
    void OnCreate() override;

private:
    ChestRoomUI* View();

    platform::Ref<ChestRoomUI> _chestRoomUI;
    std::string action;
};

}  // namespace Orvane::Vorp::ChestRoom
