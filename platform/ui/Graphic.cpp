/*
 * Looks up a graphic's rect transform and canvas through its scene object on each call and stores
 * neither, so moving it under another canvas leaves no stale pointer in the graphic.
 */
#include "platform/ui/Graphic.h"

#include "platform/reflect/Reflect.h"
#include "platform/render/RenderFields.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform {

RectTransform& Graphic::GetRectTransform() const {
    return RectTransform::Of(Object());
}

Canvas* Graphic::GetCanvas() const {
    return Object().GetComponentInParent<Canvas>(true);
}

void Graphic::Reflect(TypeBuilder<Graphic>& type) {
    type.Field("color", &Graphic::_color)
        .Field("material", &Graphic::_material)
        .Field("raycastTarget", &Graphic::_raycastTarget);
}

}  // namespace platform
