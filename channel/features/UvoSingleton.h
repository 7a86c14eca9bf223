#pragma once
// The studio utilities' single-instance scene component: Instance() makes the component on a new scene object named
// after its full type name the first time, runs its Init once, and hands back the same component while it lives.
// The object does not survive a scene load; the next access after one makes a new one. An Init that throws leaves
// no instance behind, so the error reaches the caller and a later access tries again.

#include <exception>
#include <mutex>

#include "core/class/FullTypeName.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace uvo {

template <class T>
class Singleton : public platform::Behaviour {
public:
    static T& Instance() {
        std::lock_guard lock(_lock);
        if (T* live = _instance.Get(); live && !live->IsDestroyPending()) return *live;
        platform::SceneObject& holder = platform::SceneObject::Create(Orvane::Tools::Class::FullTypeName<T>());
        T& made = holder.AddComponent<T>();
        try {
            made.Init();
        } catch (...) {
            holder.Destroy();
            throw;
        }
        _instance = &made;
        return made;
    }

    // Runs once, when the instance is made.
    virtual void Init() {}
    // A step for callers that only want the instance made.
    virtual void Build() {}

private:
    inline static platform::Ref<T> _instance;
    inline static std::recursive_mutex _lock;
};

}  // namespace uvo
