#pragma once
// The egg the track builder hides on a boost pad while a redeem-code skin is still locked. The player's runner (the
// collider tagged "Player") that touches it finds it: the game flow's egg event runs and the egg goes. Anything
// else passes through it.

#include <string_view>

#include "game/race/common/RaceSeam.h"
#include "game/race/track/TrackFlow.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

class EggBehaviour : public platform::Behaviour {
public:
    static constexpr std::string_view kPlayerTag = "Player";

    static void Reflect(platform::TypeBuilder<EggBehaviour>&) {}

protected:
    void OnTriggerEnter(platform::Collider& other) override;

private:
    RaceSeam<TrackFlow> _flow;
};
