/*
 * Turns named scene events into haptic triggers. The constructor registers one handler per method
 * under a string, and each method passes a fixed feedback type to the static haptic handler. The
 * component keeps no state of its own, so calls may come in any order and any number of times.
 */
#include "devtools/samples/FeedbackBehaviour.h"

#include "devtools/haptic/FeedbackHapticHandler.h"
#include "platform/reflect/Reflect.h"

using Orvane::Services::GameTools::FeedbackHaptic::FeedbackHapticHandler;
using Orvane::Services::GameTools::FeedbackHaptic::FeedbackHapticType;

void FeedbackBehaviour::Reflect(platform::TypeBuilder<FeedbackBehaviour>& /*type*/) {}

FeedbackBehaviour::FeedbackBehaviour() {
    // These strings are the names a scene uses to reach the methods, so they must match the
    // scene's spelling exactly, "FeedbackSucess" included. Renaming only the C++ method leaves the
    // scene's calls working; renaming the string does not.
    OnEventMethod("FeedbackLight", [this] { FeedbackLight(); });
    OnEventMethod("FeedbackMedium", [this] { FeedbackMedium(); });
    OnEventMethod("FeedbackHard", [this] { FeedbackHard(); });
    OnEventMethod("FeedbackSelectionChange", [this] { FeedbackSelectionChange(); });
    OnEventMethod("FeedbackSucess", [this] { FeedbackSucess(); });
    OnEventMethod("FeedbackFailure", [this] { FeedbackFailure(); });
    OnEventMethod("FeedbackWarning", [this] { FeedbackWarning(); });
    OnEventMethod("FeedbackNone", [this] { FeedbackNone(); });
}

void FeedbackBehaviour::FeedbackLight() {
    FeedbackHapticHandler::Trigger(FeedbackHapticType::ImpactLight);
}
void FeedbackBehaviour::FeedbackMedium() {
    FeedbackHapticHandler::Trigger(FeedbackHapticType::ImpactMedium);
}
void FeedbackBehaviour::FeedbackHard() {
    FeedbackHapticHandler::Trigger(FeedbackHapticType::ImpactHeavy);
}
void FeedbackBehaviour::FeedbackSelectionChange() {
    FeedbackHapticHandler::Trigger(FeedbackHapticType::SelectionChange);
}
void FeedbackBehaviour::FeedbackSucess() {
    FeedbackHapticHandler::Trigger(FeedbackHapticType::Success);
}
void FeedbackBehaviour::FeedbackFailure() {
    FeedbackHapticHandler::Trigger(FeedbackHapticType::Failure);
}
void FeedbackBehaviour::FeedbackWarning() {
    FeedbackHapticHandler::Trigger(FeedbackHapticType::Warning);
}
void FeedbackBehaviour::FeedbackNone() {
    FeedbackHapticHandler::Trigger(FeedbackHapticType::None);
}

SKYDASH_REGISTER_COMPONENT(FeedbackBehaviour);
