/*
 * Names the layout wishes for content files and registers the component. Each value goes straight
 * into its member with no range check, since a negative size has a meaning of its own: unset.
 */
#include "platform/ui/LayoutElement.h"

#include "platform/reflect/Reflect.h"

namespace platform {

void LayoutElement::Reflect(TypeBuilder<LayoutElement>& type) {
    type.Field("ignoreLayout", &LayoutElement::_ignoreLayout)
        .Field("minWidth", &LayoutElement::_minWidth)
        .Field("minHeight", &LayoutElement::_minHeight)
        .Field("preferredWidth", &LayoutElement::_preferredWidth)
        .Field("preferredHeight", &LayoutElement::_preferredHeight)
        .Field("flexibleWidth", &LayoutElement::_flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::_flexibleHeight);
}

}  // namespace platform

SKYDASH_REGISTER_COMPONENT(platform::LayoutElement);
