/*
 * Decides once, at creation, from showOnAndroid alone; the flag is false by default, so an object
 * with an unconfigured component is destroyed whole, not just the component.
 */
#include "core/scene/Disabler.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

namespace Orvane::Tools::Engine {

void Disabler::Reflect(platform::TypeBuilder<Disabler>& type) {
    type.Field("showOnIOS", &Disabler::showOnIOS)
        .Field("showOnAndroid", &Disabler::showOnAndroid)
        .Field("showOnWebGL", &Disabler::showOnWebGL);
}

void Disabler::OnCreate() {
    if (!showOnAndroid) Object().Destroy();
}

}  // namespace Orvane::Tools::Engine

SKYDASH_REGISTER_COMPONENT(Orvane::Tools::Engine::Disabler);
