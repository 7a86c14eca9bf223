#pragma once
// A button that fires only after a burst of taps (RequiredTapCount taps, each within ResetTime seconds of unscaled
// time of the one before): the hidden entrance of developer screens.

#include "platform/ui/Button.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class MultiClickButton : public platform::Button {
public:
    static void Reflect(platform::TypeBuilder<MultiClickButton>& type);

    void OnPointerClick(const platform::PointerEventData& data) override;

    int RequiredTapCount = 10;  ///< taps of one burst that fire the button
    float ResetTime = 1.0f;     ///< seconds of unscaled time after a tap within which the next one counts

private:
    // Unscaled time of the last tap.
    float _lastTap = 0;
    int _tapCount = 0;  ///< taps so far in the current burst
};
