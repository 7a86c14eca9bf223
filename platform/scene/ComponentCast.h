#pragma once

#include <type_traits>
#include <typeinfo>
#include <unordered_set>

#include "platform/scene/Component.h"

namespace platform {

// dynamic_cast<T*> of a component, quick to say no. Lookups across a scene try every component of every object, and
// a failing dynamic_cast searches the component's whole class tree (comparing type names) each time. Whether a
// most-derived type has T as a base never changes, so each thread remembers the types that do not; a type that two
// shared libraries describe with two type_info objects is merely remembered twice.
template <class T>
T* ComponentCast(Component* component) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return component;
    } else {
        if (!component) return nullptr;
        thread_local std::unordered_set<const std::type_info*> notOfType;
        const std::type_info* type = &typeid(*component);
        if (notOfType.contains(type)) return nullptr;
        T* cast = dynamic_cast<T*>(component);
        if (!cast) notOfType.insert(type);
        return cast;
    }
}

}  // namespace platform
