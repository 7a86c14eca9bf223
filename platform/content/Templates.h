#pragma once
// Instantiates templates of the content folder (content/templates/<name>.json: track pieces, runners, cells)
// through the shared content library. See ContentLibrary for the file form.

#include <string_view>

namespace platform {

class SceneObject;

class Templates {
public:
    // A new instance as the last child of `parent`, or a root of the active scene when parent is null. Throws
    // ContentError for a missing or bad template, leaving nothing of the instance behind.
    static SceneObject& Instantiate(std::string_view name, SceneObject* parent = nullptr);
    static bool Exists(std::string_view name);
};

}  // namespace platform
