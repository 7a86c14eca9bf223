#include "core/ui/UIRotator.h"

#include "platform/loop/Time.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Transform.h"

SKYDASH_REGISTER_COMPONENT(Orvane::Tools::UI::UIRotator);

namespace Orvane::Tools::UI {

void UIRotator::Reflect(platform::TypeBuilder<UIRotator>& type) {
    type.Field("rotationSpeed", &UIRotator::rotationSpeed);
}

UIRotator::UIRotator() : t(GetTransform()) {}

void UIRotator::OnFrame() {
    // Euler angles read back in [0, 360), so the sum never grows without bound.
    t.SetEulerAngles(t.EulerAngles() + rotationSpeed * static_cast<float>(platform::Time::DeltaTime()));
}

}  // namespace Orvane::Tools::UI
