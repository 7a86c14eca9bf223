/*
 * Defines the single shared switch, which starts on.
 */
#include "devtools/haptic/FeedbackHapticHandler.h"

namespace Orvane::Services::GameTools::FeedbackHaptic {

bool FeedbackHapticHandler::canHaptic = true;

}  // namespace Orvane::Services::GameTools::FeedbackHaptic
