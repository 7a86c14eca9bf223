/*
 * Reflects the scene's name under the key sceneName, the only field the struct has.
 */
#include "core/scene/SceneField.h"

#include "platform/reflect/Reflect.h"

namespace Orvane::Tools::Class {

void SceneField::Reflect(platform::TypeBuilder<SceneField>& type) {
    type.Field("sceneName", &SceneField::sceneName);
}

}  // namespace Orvane::Tools::Class

SKYDASH_REGISTER_STRUCT(Orvane::Tools::Class::SceneField);
