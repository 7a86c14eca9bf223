/*
 * Forwards template calls to the shared content library, and lets a TemplateRef instantiate the
 * template it names by the same route.
 */
#include "platform/content/Templates.h"

#include <stdexcept>

#include "platform/content/ContentLibrary.h"
#include "platform/reflect/TemplateRef.h"

namespace platform {

SceneObject& Templates::Instantiate(std::string_view name, SceneObject* parent) {
    return ContentLibrary::Shared()->Instantiate(name, parent);
}

bool Templates::Exists(std::string_view name) {
    return ContentLibrary::Shared()->HasTemplate(name);
}

SceneObject& TemplateRef::Instantiate(SceneObject* parent) const {
    // An empty name stops here as a std::logic_error, before the library is asked for a template.
    if (name.empty()) throw std::logic_error("an empty template reference cannot be instantiated");
    return Templates::Instantiate(name, parent);
}

}  // namespace platform
