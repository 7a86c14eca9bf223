#pragma once
// Greys out the daily race's coin button when the balance is below the price of a daily try. It looks once, when
// enabled; later changes of the balance show at its next enable.

#include "platform/anim/Animator.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class CoinButtonQuickFix : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<CoinButtonQuickFix>& type);

    static inline const int Disabled = platform::Animator::StringToHash("Disabled");
    static inline const int Normal = platform::Animator::StringToHash("Normal");

protected:
    void OnEnable() override;

private:
    // Its own object's animator when none is set.
    platform::Ref<platform::Animator> _animator;
};
