/*
 * Lists the shadow's colour and offset for reflection and registers the type as a component.
 */
#include "platform/ui/Shadow.h"

#include "platform/reflect/Reflect.h"

namespace platform {

void Shadow::Reflect(TypeBuilder<Shadow>& type) {
    type.Field("effectColor", &Shadow::effectColor).Field("effectDistance", &Shadow::effectDistance);
}

}  // namespace platform

SKYDASH_REGISTER_COMPONENT(platform::Shadow);
