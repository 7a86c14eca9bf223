#pragma once
// A thing in a scene: name, tag, layer (0-31), active flag, one Transform, ordered children and ordered components.
// Objects are created in a scene (Scene::CreateObject, CreateChild, or Create for the active scene) and owned by
// their parent or their scene; code that keeps one across frames holds a Ref<SceneObject>.
//
// Structural listings (ChildCount/Child, ComponentCount/ComponentAt) show everything that still exists; lookups
// (GetComponent*, FindChild, the scene manager's Find*) skip what is waiting for its deferred destruction, except
// that a lookup starting at such an object still sees its own components and children.

#include <atomic>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentCast.h"
#include "platform/scene/ExecutionOrders.h"
#include "platform/scene/Referable.h"
#include "platform/scene/Transform.h"

namespace platform {

class Scene;
class SceneManager;

class SceneObject : public Referable {
public:
    static constexpr int kLayerCount = 32;
    static constexpr std::string_view kUntagged = "Untagged";

    // A new root object in the active scene of the current host.
    static SceneObject& Create(std::string name);
    // A new child at the end of this object's children, with an identity local transform.
    SceneObject& CreateChild(std::string name);
    ~SceneObject();

    // Unique within the scene manager, increasing in creation order.
    uint64_t Id() const { return _id; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    // How many times any object's layer has changed, in any host: what caches by layer compare to know they hold.
    static uint64_t LayerChanges() { return _layerChanges.load(std::memory_order_relaxed); }
    // Throws std::out_of_range outside 0-31.
    void SetLayer(int layer);

    bool IsActiveSelf() const { return _activeSelf; }
    // Active itself and every ancestor active.
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    Scene& OwningScene() const { return *_scene; }
    SceneManager& Manager() const;

    SceneObject* Parent() const { return _parent; }
    SceneObject& Root();
    // Null makes it a root of its scene; a parent in another scene moves it (and its subtree) there. keepWorld keeps
    // the world position and rotation by changing the local values, and the world scale as far as a scale along the
    // object's own axes can (a non-uniform or one-axis-mirrored parent turned against the object would need skew).
    // Throws std::invalid_argument for itself or a descendant.
    void SetParent(SceneObject* parent, bool keepWorld = true);
    size_t ChildCount() const { return _children.size(); }
    SceneObject& Child(size_t index) const { return *_children.at(index); }
    // The place among its parent's children (or its scene's roots).
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    bool IsDescendantOf(const SceneObject& ancestor) const;
    // A descendant by names joined with '/' ("arm/hand/finger"); an inactive step only when includeInactive.
    SceneObject* FindChild(std::string_view path, bool includeInactive = false) const;

    // Constructs a T on this object. Outside a creation batch and on an active object, OnCreate and OnEnable of a
    // behaviour run before this returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    // The first component that is a T (T may be a base class or an interface).
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    size_t ComponentCount() const { return _components.size(); }
    Component& ComponentAt(size_t index) const { return *_components.at(index); }

    // Destroys the object and its subtree at the end of the frame; lookups skip them from now on.
    void Destroy();
    // Destroys it now; for tests and tools, never from game code that runs inside the frame's calls.
    void DestroyImmediate();
    // Destroy was called on it or an ancestor, and the destruction has not run yet.
    bool IsDestroyPending() const;

private:
    friend class Component;
    friend class Lifecycle;
    friend class Scene;
    friend class SceneManager;

    SceneObject(Scene& scene, std::string name, uint64_t id);

    void Attach(std::unique_ptr<Component> component, int executionOrder);
    std::unique_ptr<SceneObject> DetachFromOwner();
    std::unique_ptr<Component> RemoveComponent(const Component& component);
    void RefreshActive();
    void MoveToScene(Scene& scene);
    const std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    // Whether a lookup below the starting object passes over this one (and its subtree).
    bool HiddenFromLookups(bool includeInactive) const {
        return _destroyPending || _destroying || (!includeInactive && !_activeInHierarchy);
    }

    // Adds this object's components that are a T to `found`, so that a walk over many objects fills one list.
    template <class T>
    void AppendComponents(std::vector<T*>& found) const;
    template <class T>
    T* FindInChildren(bool includeInactive) const;
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const;

    std::string _name;
    std::string _tag{kUntagged};
    int _layer = 0;
    static inline std::atomic<uint64_t> _layerChanges{0};
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyPending = false;  // Destroy called on this object
    bool _destroying = false;      // its destruction is running
    uint64_t _id;
    Scene* _scene;
    SceneObject* _parent = nullptr;
    Transform _transform;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
    struct AttachScope {
        explicit AttachScope(SceneObject* object) { Component::s_attaching = object; }
        ~AttachScope() { Component::s_attaching = nullptr; }
    };
    std::unique_ptr<T> component;
    {
        AttachScope scope(this);
        component = std::make_unique<T>(std::forward<Args>(args)...);
    }
    T& added = *component;
    int order = 0;
    if constexpr (requires {
                      { T::ExecutionOrder } -> std::convertible_to<int>;
                  }) {
        order = T::ExecutionOrder;
    } else {
        order = ExecutionOrders::Find(typeid(T)).value_or(0);
    }
    Attach(std::move(component), order);
    return added;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& component : _components) {
        if (component->_destroyPending) continue;
        if (auto* found = ComponentCast<T>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
void SceneObject::AppendComponents(std::vector<T*>& found) const {
    for (const auto& component : _components) {
        if (component->_destroyPending) continue;
        if (auto* one = ComponentCast<T>(component.get())) found.push_back(one);
    }
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    AppendComponents(found);
    return found;
}

template <class T>
T* SceneObject::FindInChildren(bool includeInactive) const {
    for (const auto& child : _children) {
        if (child->HiddenFromLookups(includeInactive)) continue;
        if (T* found = child->GetComponent<T>()) return found;
        if (T* found = child->FindInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
void SceneObject::CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    for (const auto& child : _children) {
        if (child->HiddenFromLookups(includeInactive)) continue;
        child->AppendComponents(found);
        child->CollectInChildren(found, includeInactive);
    }
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    return FindInChildren<T>(includeInactive);
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !_activeInHierarchy) return found;
    AppendComponents(found);
    CollectInChildren(found, includeInactive);
    return found;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* object = this; object; object = object->_parent) {
        if (!includeInactive && !object->_activeInHierarchy) continue;
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return _object->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _object->GetComponentInChildren<T>(includeInactive);
}

template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _object->GetComponentInParent<T>(includeInactive);
}

}  // namespace platform
