#pragma once
// A boost pad of the track: every runner that enters its volume, or whose body collides with it, gets the pad's
// kind of boost with the pad as the source (so touching the same pad twice in a row boosts once).

#include "game/race/runners/BoostType.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

class BoostBehaviour : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<BoostBehaviour>& type) {
        type.Field("_boostType", &BoostBehaviour::_boostType);
    }

    BoostType GetBoostType() const { return _boostType; }
    void SetBoostType(BoostType type) { _boostType = type; }

protected:
    void OnTriggerEnter(platform::Collider& other) override;
    void OnCollisionEnter(const platform::Collision& collision) override;

private:
    void BoostRunnerOf(platform::SceneObject* object);

    BoostType _boostType = BoostType::WALL_BOOST;  ///< what the pad gives, set per pad
};
