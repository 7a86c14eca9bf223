/*
 * Draws a progressor's state into the bar once, at the moment Init is called.
 */
#include "metagame/rewards/ProgressBarComponent.h"

#include <string>

#include "platform/reflect/Reflect.h"

namespace Orvane::Services::UI::Engine {

void ProgressBarComponent::Reflect(platform::TypeBuilder<ProgressBarComponent>& type) {
    type.Field("ProgressContent", &ProgressBarComponent::ProgressContent)
        .Field("ProgressText", &ProgressBarComponent::ProgressText);
}

void ProgressBarComponent::Init(std::shared_ptr<const Model::IProgressor> progressor) {
    // Stored before the null check, so a null argument empties Progressor() while fill and text
    // keep their last look. Values that change later show only after another Init.
    _progressor = std::move(progressor);
    if (!_progressor) return;
    if (platform::Image* content = ProgressContent.Get()) content->SetFillAmount(_progressor->Ratio());
    if (platform::Text* text = ProgressText.Get())
        text->SetText(std::to_string(_progressor->Progress()) + " / " + std::to_string(_progressor->Max()));
}

}  // namespace Orvane::Services::UI::Engine

SKYDASH_REGISTER_COMPONENT(Orvane::Services::UI::Engine::ProgressBarComponent);
