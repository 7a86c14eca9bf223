/*
 * Registers the column layout as a component whose reflected fields are just those of its base.
 */
#include "platform/ui/VerticalLayoutGroup.h"

#include "platform/reflect/Reflect.h"

namespace platform {

void VerticalLayoutGroup::Reflect(TypeBuilder<VerticalLayoutGroup>& type) {
    type.Base<HorizontalOrVerticalLayoutGroup>();
}

}  // namespace platform

SKYDASH_REGISTER_COMPONENT(platform::VerticalLayoutGroup);
