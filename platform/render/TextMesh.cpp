/*
 * Exposes the text mesh's four private fields by name to reflection and registers the component
 * type.
 */
#include "platform/render/TextMesh.h"

#include "platform/reflect/Reflect.h"

namespace platform {

void TextMesh::Reflect(TypeBuilder<TextMesh>& type) {
    type.Field("text", &TextMesh::_text)
        .Field("fontSize", &TextMesh::_fontSize)
        .Field("characterSize", &TextMesh::_characterSize)
        .Field("color", &TextMesh::_color);
}

}  // namespace platform

SKYDASH_REGISTER_COMPONENT(platform::TextMesh);
