/*
 * Gives a rectangle's position and size their content names, with no check on negative sizes.
 */
#include "platform/ui/Rect.h"

#include "platform/reflect/Reflect.h"

namespace platform {

void Rect::Reflect(TypeBuilder<Rect>& type) {
    type.Field("x", &Rect::x).Field("y", &Rect::y).Field("width", &Rect::width).Field("height", &Rect::height);
}

}  // namespace platform
