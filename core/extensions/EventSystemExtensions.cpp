/*
 * Tells whether the pointer is over an active button or image, by casting a ray through the UI and
 * checking the objects hit.
 */
#include "core/extensions/EventSystemExtensions.h"

#include <glm/vec2.hpp>

#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"

namespace Orvane::Tools::Extensions {

bool EventSystemExtensions::IsTouchOverUIObject(const platform::EventSystem* /*eventSystem*/) {
    if (!platform::EventSystem::Current()) return true;
    // With several fingers down only the first touch is tested.
    const glm::vec2 pointer = platform::Input::TouchCount() > 0 ? platform::Input::GetTouch(0).position
                                                                : glm::vec2(platform::Input::MousePosition());
    for (const platform::UiHit& hit : platform::EventSystem::RaycastAll(pointer)) {
        const platform::SceneObject& object = *hit.object;
        if (!object.IsActiveInHierarchy()) continue;
        // Hits on other graphics, such as plain text, do not count, and the search goes on to the
        // next hit.
        if (object.GetComponent<platform::Button>() || object.GetComponent<platform::Image>()) return true;
    }
    return false;
}

}  // namespace Orvane::Tools::Extensions
