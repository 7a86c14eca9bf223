#pragma once
// The haptic test scene's component: one operation per kind of feedback, each bound to a button of the scene.

#include "core/extensions/EventMethodTarget.h"
#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class FeedbackBehaviour : public platform::Behaviour, public Zorbel::Tools::Extensions::EventMethodTarget {
public:
    static void Reflect(platform::TypeBuilder<FeedbackBehaviour>& type);

    FeedbackBehaviour();

    void FeedbackLight();
    void FeedbackMedium();
    void FeedbackHard();
    void FeedbackSelectionChange();
    void FeedbackSucess();
    void FeedbackFailure();
    void FeedbackWarning();
    void FeedbackNone();
};
