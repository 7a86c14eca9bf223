/*
 * Names the text's own fields for reflection on top of its Graphic base and registers the type as
 * a component.
 */
#include "platform/ui/Text.h"

#include "platform/reflect/Reflect.h"

namespace platform {

void Text::Reflect(TypeBuilder<Text>& type) {
    type.Base<Graphic>()
        .Field("text", &Text::_text)
        .Field("fontSize", &Text::_fontSize)
        .Field("alignment", &Text::_alignment)
        .Field("supportRichText", &Text::_richText);
}

}  // namespace platform

SKYDASH_REGISTER_COMPONENT(platform::Text);
