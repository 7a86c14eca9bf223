#pragma once
// Whether the player's touch is on the UI, so that a tap meant for a button does not also act on the game (a tap
// that launches a race ignores taps over buttons and images).

namespace platform {
class EventSystem;
}

namespace Orvane::Tools::Extensions {

class EventSystemExtensions {
public:
    // At the current pointer (the first touch, else the mouse), against every UI graphic: true when a hit object is
    // active and carries a button or an image. True when there is no current event system, as then no tap can be
    // told apart from the UI. The event system it is called on is the caller's; the current one is used.
    static bool IsTouchOverUIObject(const platform::EventSystem* eventSystem);
};

}  // namespace Orvane::Tools::Extensions
