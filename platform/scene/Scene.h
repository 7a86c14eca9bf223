#pragma once
// One loaded scene: a name, a build index and the root objects it owns. Scenes are made by the scene manager (from
// the build list, empty with CreateScene, and the persistent scene for objects kept across loads); unloading one
// destroys its objects and the scene itself, so keep a Ref<Scene> across frames.

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Referable.h"

namespace platform {

class SceneManager;
class SceneObject;

class Scene : public Referable {
public:
    // The build index of the scene that holds objects kept across scene loads.
    static constexpr int kPersistentIndex = -1;
    // The build index of a scene that is not in the build list (the start-up scene, CreateScene).
    static constexpr int kNotInBuild = -2;

    ~Scene();

    const std::string& Name() const { return _name; }
    int BuildIndex() const { return _buildIndex; }
    bool IsPersistent() const { return _buildIndex == kPersistentIndex; }
    SceneManager& Manager() const { return _manager; }

    // A new root object at the end of the roots.
    SceneObject& CreateObject(std::string name);
    // Every root, in order, also those waiting for their deferred destruction.
    std::vector<SceneObject*> RootObjects() const;

private:
    friend class SceneManager;
    friend class SceneObject;
    friend class Lifecycle;

    Scene(SceneManager& manager, std::string name, int buildIndex);

    SceneManager& _manager;
    std::string _name;
    int _buildIndex;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};

}  // namespace platform
