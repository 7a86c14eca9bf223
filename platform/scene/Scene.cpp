/*
 * Root objects are owned here through unique_ptr: creation appends one to the list, and teardown
 * takes them off again from the back.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace platform {

Scene::Scene(SceneManager& manager, std::string name, int buildIndex)
    : _manager(manager), _name(std::move(name)), _buildIndex(buildIndex) {}

Scene::~Scene() {
    while (!_roots.empty()) {
        // The root leaves the list before it is freed, so code reached from its destructor does
        // not find a half-destroyed object among the roots.
        std::unique_ptr<SceneObject> root = std::move(_roots.back());
        _roots.pop_back();
        root.reset();
    }
}

SceneObject& Scene::CreateObject(std::string name) {
    auto object = std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name), _manager.NextObjectId()));
    SceneObject& created = *object;
    _roots.push_back(std::move(object));
    return created;
}

std::vector<SceneObject*> Scene::RootObjects() const {
    std::vector<SceneObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots) roots.push_back(root.get());
    return roots;
}

}  // namespace platform
