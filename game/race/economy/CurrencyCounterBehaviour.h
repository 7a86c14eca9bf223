#pragma once
// A text that shows the wallet's balance: it registers with the wallet while enabled (waiting for the wallet to
// exist first) and lays its row out again after a change, so that a surrounding layout fits the new width.

#include <cstdint>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class CurrencyCounterBehaviour : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<CurrencyCounterBehaviour>& type);

    // Plain decimal digits, a minus sign when negative, no grouping.
    void UpdateUI(int32_t money);

    platform::Ref<platform::Text> counterText;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;

private:
    bool _rebuildLayout = false;  ///< the text changed: lay out this row and its parent after the frame
};
