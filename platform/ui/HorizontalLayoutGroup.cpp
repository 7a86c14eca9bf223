/*
 * Registers the row layout with its base's fields; the direction is fixed by the constructor, not
 * by a field.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

#include "platform/reflect/Reflect.h"

namespace platform {

void HorizontalLayoutGroup::Reflect(TypeBuilder<HorizontalLayoutGroup>& type) {
    type.Base<HorizontalOrVerticalLayoutGroup>();
}

}  // namespace platform

SKYDASH_REGISTER_COMPONENT(platform::HorizontalLayoutGroup);
