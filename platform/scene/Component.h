#pragma once
// A part of a scene object, added with SceneObject::AddComponent and owned by the object (destroyed with it). Game
// components derive from Behaviour, which gets the lifecycle calls; a plain Component is a data holder. Object() is
// valid from the constructor on.

#include <cstdint>
#include <string>

#include "platform/scene/Referable.h"

namespace platform {

class Lifecycle;
class SceneManager;
class SceneObject;
class Transform;

class Component : public Referable {
public:
    virtual ~Component();

    SceneObject& Object() const { return *_object; }
    Transform& GetTransform() const;
    // The object's name.
    const std::string& Name() const;

    // Shortcuts to the object's lookups (defined in SceneObject.h).
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Removes the component at the end of the frame (OnDisable, OnDestroy then); lookups skip it from now on.
    void Destroy();
    // Removes it now; for tests and tools, never from game code that runs inside the frame's calls.
    void DestroyImmediate();
    bool IsDestroyPending() const;

    // Where the component stands in creation order across the scene manager; callbacks of one batch run in
    // (execution order, sequence) order.
    uint64_t Sequence() const { return _sequence; }

protected:
    // Throws std::logic_error unless called through SceneObject::AddComponent.
    Component();

private:
    friend class SceneObject;
    friend class Lifecycle;
    friend class Behaviour;

    // True from the moment its OnDisable/OnDestroy calls of a destruction begin.
    bool IsBeingDestroyed() const;

    // The object an AddComponent call is constructing a component for.
    inline static thread_local SceneObject* s_attaching = nullptr;

    SceneObject* _object;
    SceneManager* _manager;
    uint64_t _sequence = 0;
    bool _destroyPending = false;
    bool _destroying = false;
};

}  // namespace platform
