#pragma once
// A scene named in a settings asset or a component's fields; it reads as the scene's name.

#include <string>

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Tools::Class {

struct SceneField {
    std::string sceneName;

    operator std::string() const { return sceneName; }

    // The serialisation hooks of the engine's editor; nothing to do at run time.
    void OnBeforeSerialize() {}
    void OnAfterDeserialize() {}

    static void Reflect(platform::TypeBuilder<SceneField>& type);
};

// Marks a type that has an editor of its own; no effect at run time.
struct CustomEditor {};

}  // namespace Orvane::Tools::Class
