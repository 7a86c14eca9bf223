/*
 * Maps the light's fields to their names in content files and registers the component;
 * RenderFields.h supplies the spellings of the two enums.
 */
#include "platform/render/Light.h"

#include "platform/reflect/Reflect.h"
#include "platform/render/RenderFields.h"

namespace platform {

void Light::Reflect(TypeBuilder<Light>& type) {
    type.Field("type", &Light::_type)
        .Field("color", &Light::_color)
        .Field("intensity", &Light::_intensity)
        .Field("range", &Light::_range)
        .Field("shadows", &Light::_shadows);
}

}  // namespace platform

SKYDASH_REGISTER_COMPONENT(platform::Light);
