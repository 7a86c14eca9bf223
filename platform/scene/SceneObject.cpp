/*
 * Keeps the tree of scene objects and the state derived from it. Each object is owned by its
 * parent's child list or, for a root, by its scene's root list, while the parent and scene links
 * are plain pointers that must be updated together with that ownership. SetActive and SetParent
 * end the same way: they refresh the cached hierarchy flag down the subtree and call Lifecycle
 * only if this object's own flag flipped. Destruction requests and component attachment also go
 * through Lifecycle, reached through the owning scene's manager.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "platform/log/Log.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace platform {

SceneObject::SceneObject(Scene& scene, std::string name, uint64_t id)
    : _name(std::move(name)), _id(id), _scene(&scene), _transform(*this) {}

SceneObject::~SceneObject() {
    // One at a time and out of the list first, so that a destructor that looks around finds only live parts.
    while (!_children.empty()) {
        std::unique_ptr<SceneObject> child = std::move(_children.back());
        _children.pop_back();
        child.reset();
    }
    // Components go after the whole subtree, last one first, so a component's destructor can still
    // reach the components listed before it.
    while (!_components.empty()) {
        std::unique_ptr<Component> component = std::move(_components.back());
        _components.pop_back();
        component.reset();
    }
}

SceneObject& SceneObject::Create(std::string name) {
    return SceneManager::Current().ActiveScene().CreateObject(std::move(name));
}

SceneObject& SceneObject::CreateChild(std::string name) {
    auto child = std::unique_ptr<SceneObject>(new SceneObject(*_scene, std::move(name), Manager().NextObjectId()));
    child->_parent = this;
    // The child's own flag starts true, so its hierarchy flag equals the parent's. Without this
    // copy a child made under an inactive parent would count as active.
    child->_activeInHierarchy = _activeInHierarchy;
    SceneObject& created = *child;
    _children.push_back(std::move(child));
    return created;
}

SceneManager& SceneObject::Manager() const {
    return _scene->Manager();
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) throw std::out_of_range("layer " + std::to_string(layer) + " is not 0-31");
    if (_layer == layer) return;
    _layer = layer;
    // Bumped only on a real change, so setting the same layer again does not invalidate caches.
    // Relaxed order keeps the count exact but orders no other memory.
    _layerChanges.fetch_add(1, std::memory_order_relaxed);
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    const bool before = _activeInHierarchy;
    RefreshActive();
    // Under an inactive parent only the own flag changes and the effective state stays false, so
    // there is nothing to reconcile.
    if (before != _activeInHierarchy) Manager().GetLifecycle().Reconcile(*this);
}

// Parents are computed before children because each child reads its parent's fresh flag. A child
// switched off itself stays inactive when its parent comes back on.
void SceneObject::RefreshActive() {
    _activeInHierarchy = _activeSelf && (!_parent || _parent->_activeInHierarchy);
    for (auto& child : _children) child->RefreshActive();
}

SceneObject& SceneObject::Root() {
    SceneObject* object = this;
    while (object->_parent) object = object->_parent;
    return *object;
}

bool SceneObject::IsDescendantOf(const SceneObject& ancestor) const {
    for (const SceneObject* object = _parent; object; object = object->_parent) {
        if (object == &ancestor) return true;
    }
    return false;
}

const std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : _scene->_roots;
}

size_t SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& s) { return s.get() == this; });
    return static_cast<size_t>(it - siblings.begin());
}

void SceneObject::SetSiblingIndex(size_t index) {
    auto& siblings = const_cast<std::vector<std::unique_ptr<SceneObject>>&>(Siblings());
    const size_t from = SiblingIndex();
    // The list holds at least this object, so size() - 1 cannot wrap; an index past the end means
    // the last place.
    const size_t to = std::min(index, siblings.size() - 1);
    if (from == to) return;
    auto first = siblings.begin();
    if (from < to) {
        // Moving A from 0 to 2 in [A, B, C, D] rotates the first three entries left by one, giving
        // [B, C, A, D].
        std::rotate(first + static_cast<std::ptrdiff_t>(from), first + static_cast<std::ptrdiff_t>(from) + 1,
                    first + static_cast<std::ptrdiff_t>(to) + 1);
    } else {
        // Moving D from 3 to 1 in [A, B, C, D] rotates the last three entries right by one, giving
        // [A, D, B, C].
        std::rotate(first + static_cast<std::ptrdiff_t>(to), first + static_cast<std::ptrdiff_t>(from),
                    first + static_cast<std::ptrdiff_t>(from) + 1);
    }
}

// The caller must keep the returned pointer, or the object dies with it. The list is looked up
// before _parent is cleared, since Siblings() chooses it by _parent; _scene is left as it was.
std::unique_ptr<SceneObject> SceneObject::DetachFromOwner() {
    auto& siblings = const_cast<std::vector<std::unique_ptr<SceneObject>>&>(Siblings());
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& s) { return s.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    _parent = nullptr;
    Transform::NoteParentChange();
    return self;
}

void SceneObject::MoveToScene(Scene& scene) {
    _scene = &scene;
    for (auto& child : _children) child->MoveToScene(scene);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
    if (parent == _parent) return;
    if (parent && (parent == this || parent->IsDescendantOf(*this))) {
        throw std::invalid_argument(_name + ": an object cannot become a child of itself or of its own descendant");
    }
    if (_destroying || (parent && parent->_destroying)) {
        Log::Errorf("{}: the parent cannot change while the object or the new parent is being destroyed", _name);
        return;
    }
    // Taken while the old parent is still linked, because detaching changes what the local values
    // are relative to.
    const Transform::World world = _transform.CaptureWorld();
    Scene& target = parent ? *parent->_scene : *_scene;
    std::unique_ptr<SceneObject> self = DetachFromOwner();
    if (parent) {
        _parent = parent;
        Transform::NoteParentChange();
        parent->_children.push_back(std::move(self));
    } else {
        target._roots.push_back(std::move(self));
    }
    // Runs before Manager() is used below, which finds the manager through _scene.
    if (&target != _scene) MoveToScene(target);
    // Needs the new parent already linked, since the local values are worked out against it.
    if (keepWorld) _transform.RestoreWorld(world);
    const bool before = _activeInHierarchy;
    RefreshActive();
    if (before != _activeInHierarchy) Manager().GetLifecycle().Reconcile(*this);
}

// Empty steps are skipped, so "/arm//hand" equals "arm/hand", and a path with no names gives null.
// Each step takes the first matching child and never backtracks: with two children named "arm", a
// "hand" under the second is not found.
SceneObject* SceneObject::FindChild(std::string_view path, bool includeInactive) const {
    const SceneObject* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (step.empty()) continue;
        const SceneObject* next = nullptr;
        for (const auto& child : current->_children) {
            if (child->_destroyPending || child->_destroying) continue;
            // Tests the child's own flag, not the hierarchy one, so a search that starts at an
            // inactive object still works.
            if (!includeInactive && !child->_activeSelf) continue;
            if (child->_name == step) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return current == this ? nullptr : const_cast<SceneObject*>(current);
}

void SceneObject::Attach(std::unique_ptr<Component> component, int executionOrder) {
    Component& added = *component;
    added._sequence = Manager().GetLifecycle().NextSequence();
    // Listed before OnAttached, so that calls run from there can already find the component on its
    // object.
    _components.push_back(std::move(component));
    if (auto* behaviour = dynamic_cast<Behaviour*>(&added)) {
        behaviour->_executionOrder = executionOrder;
        Manager().GetLifecycle().OnAttached(*behaviour);
    }
}

// Hands ownership to the caller with the component already out of the list; null when it is not on
// this object.
std::unique_ptr<Component> SceneObject::RemoveComponent(const Component& component) {
    auto it = std::find_if(_components.begin(), _components.end(),
                           [&component](const auto& c) { return c.get() == &component; });
    if (it == _components.end()) return nullptr;
    std::unique_ptr<Component> removed = std::move(*it);
    _components.erase(it);
    return removed;
}

void SceneObject::Destroy() {
    Manager().GetLifecycle().RequestDestroy(*this);
}

void SceneObject::DestroyImmediate() {
    Manager().GetLifecycle().DestroyNow(*this);
}

// The flags are read up the parent chain, so a child of a doomed object answers true without being
// marked itself. It stays true while the destruction is running.
bool SceneObject::IsDestroyPending() const {
    for (const SceneObject* object = this; object; object = object->_parent) {
        if (object->_destroyPending || object->_destroying) return true;
    }
    return false;
}

}  // namespace platform
