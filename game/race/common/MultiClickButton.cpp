/*
 * Counts clicks that follow one another closely enough and calls Press only for the one that
 * completes the burst.
 */
#include "game/race/common/MultiClickButton.h"

#include "platform/loop/Time.h"
#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(MultiClickButton);

void MultiClickButton::Reflect(platform::TypeBuilder<MultiClickButton>& type) {
    type.Base<platform::Button>()
        .Field("RequiredTapCount", &MultiClickButton::RequiredTapCount)
        .Field("ResetTime", &MultiClickButton::ResetTime);
}

void MultiClickButton::OnPointerClick(const platform::PointerEventData& /*data*/) {
    const auto now = static_cast<float>(platform::Time::UnscaledTime());
    // A gap of exactly ResetTime still continues the burst.
    if (now - _lastTap > ResetTime) _tapCount = 0;
    ++_tapCount;
    _lastTap = now;
    if (_tapCount < RequiredTapCount) return;
    // Cleared before Press, so the next click starts a new burst at one.
    _tapCount = 0;
    Press();
}
