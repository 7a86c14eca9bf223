#pragma once
// A field that names a template of the content folder (content/templates/<name>.json), such as a track piece or a
// runner, to instantiate later. A file checks that the template exists when it is read.

#include <string>

namespace platform {

class SceneObject;

struct TemplateRef {
    std::string name;

    TemplateRef() = default;
    explicit TemplateRef(std::string templateName) : name(std::move(templateName)) {}

    bool IsEmpty() const { return name.empty(); }
    // Templates::Instantiate(name, parent); throws std::logic_error when empty, ContentError for bad content.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;

    bool operator==(const TemplateRef&) const = default;
};

}  // namespace platform
