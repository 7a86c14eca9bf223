#pragma once
// The kinds of haptic feedback a screen can ask for; each maps to one vibration of the phone.

#include <string_view>

namespace Orvane::Services::GameTools::FeedbackHaptic {

enum class FeedbackHapticType {
    SelectionChange = 0,
    ImpactLight = 1,
    ImpactMedium = 2,
    ImpactHeavy = 3,
    Success = 4,
    Warning = 5,
    Failure = 6,
    None = 7,
};

// The member's name ("ImpactLight"), as log lines write it.
std::string_view FeedbackHapticTypeName(FeedbackHapticType type);

}  // namespace Orvane::Services::GameTools::FeedbackHaptic
