#pragma once
// The haptic feedback handler's switch: while it is off, no haptic trigger or vibration of the handler does
// anything. The settings' haptic toggle sets it from the stored preference; until then it stays on.

namespace Orvane::Services::GameTools::FeedbackHaptic {

class FeedbackHapticHandler {
public:
    static bool canHaptic;
};

}  // namespace Orvane::Services::GameTools::FeedbackHaptic
