#include "platform/ui/RawImage.h"

#include "platform/reflect/Reflect.h"

namespace platform {

void RawImage::Reflect(TypeBuilder<RawImage>& type) {
    type.Base<Graphic>();
}

}  // namespace platform

SKYDASH_REGISTER_COMPONENT(platform::RawImage);
