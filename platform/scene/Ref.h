#pragma once
// A weak handle to a scene object, a component or a scene: reads empty (null, false) once its target is destroyed.
// Anything kept across frames holds a Ref, never a raw pointer. Cheap to copy; a Ref<Base> is made from a
// Ref<Derived>, and RefCast goes the other way. Using -> or * on an empty Ref throws std::logic_error, which the
// host logs like any other escaped exception.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "platform/scene/Referable.h"

namespace platform {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Assign(target); }
    Ref(T& target) { Assign(&target); }
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other) { Assign(other.Get()); }

    // The target, or null once it was destroyed.
    T* Get() const { return _life.expired() ? nullptr : _target; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    void Reset() {
        _life.reset();
        _target = nullptr;
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    void Assign(T* target) {
        if (!target) return;
        _target = target;
        _life = static_cast<const Referable*>(target)->_life;
    }
    T& Checked() const {
        T* target = Get();
        if (!target) throw std::logic_error("the referenced object has been destroyed");
        return *target;
    }

    std::weak_ptr<char> _life;
    T* _target = nullptr;
};

// The Ref seen as another type of its target (dynamic_cast): empty when the target is not one.
template <class To, class From>
Ref<To> RefCast(const Ref<From>& ref) {
    return Ref<To>(dynamic_cast<To*>(ref.Get()));
}

}  // namespace platform
