#pragma once
// A computer chick of the chaos modes: a rival runner without the catch-up rule that flees, and that is moved on when
// it gets stuck. An eagle touching it catches it; the player's chick touching it gives it a small push.

#include "game/race/runners/EnemyBehaviour.h"
#include "platform/reflect/Reflect.h"

class ChickBehaviour : public EnemyBehaviour {
public:
    static void Reflect(platform::TypeBuilder<ChickBehaviour>& type);

    void UpdatePlayer() override;
    void Nerf() override {}
    // Chicks have no place label.
    void SetPlace(int /*place*/) override {}

protected:
    void OnTriggerEnter(platform::Collider& other) override;
};
