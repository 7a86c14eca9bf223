/*
 * Gives the raw image its content names, the Graphic base's fields included, and registers it as a
 * component.
 */
#include "platform/ui/RawImage.h"

#include "platform/reflect/Reflect.h"
#include "platform/render/RenderFields.h"

namespace platform {

void RawImage::Reflect(TypeBuilder<RawImage>& type) {
    type.Base<Graphic>().Field("texture", &RawImage::_texture).Field("uvRect", &RawImage::_uvRect);
}

}  // namespace platform

SKYDASH_REGISTER_COMPONENT(platform::RawImage);
