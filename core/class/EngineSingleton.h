#pragma once
// Base of single-instance scene components that outlive scene loads (the shop, the popups, the chest room...).
// `Instance()` finds the one component of type T in the loaded scenes or creates it on a holder object named
// "~" + T's full name, kept across scene loads. Once the application quits, or once a persistent instance is
// destroyed, it answers nullptr with a warning for the rest of the run: callers must check.
//
//   class ShopController : public EngineSingleton<ShopController> { ... };

#include <mutex>
#include <string>

#include "core/class/FullTypeName.h"
#include "platform/log/Log.h"
#include "platform/loop/Host.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace Orvane::Tools::Class {

template <class T>
class EngineSingleton : public platform::Behaviour {
public:
    static T* Instance();
    static void SetInstance(T* instance) { _instance = instance ? platform::Ref<T>(instance) : platform::Ref<T>(); }
    // Whether the application is quitting, or a persistent instance was destroyed, in the current run.
    static bool ApplicationIsQuitting();

protected:
    void OnDestroy() override;
    void OnQuit() override { MarkQuitting(); }

private:
    static void MarkQuitting();
    inline static platform::Ref<T> _instance;
    inline static std::recursive_mutex _lock;
    // The run (host) in which quitting was flagged; a later run starts afresh.
    inline static uint64_t _quittingRun = 0;
};

template <class T>
bool EngineSingleton<T>::ApplicationIsQuitting() {
    return _quittingRun != 0 && _quittingRun == platform::Host::CurrentId();
}

template <class T>
void EngineSingleton<T>::MarkQuitting() {
    _quittingRun = platform::Host::CurrentId();
}

template <class T>
T* EngineSingleton<T>::Instance() {
    if (ApplicationIsQuitting()) {
        platform::Log::Warning("[EngineSingleton] Instance '" + FullTypeName<T>() +
                               "' already destroyed on application quit. Won't create again - returning null.");
        return nullptr;
    }
    std::lock_guard lock(_lock);
    if (T* existing = _instance.Get()) return existing;

    auto& scenes = platform::SceneManager::Current();
    auto found = scenes.template FindObjectsOfType<T>(false);
    T* instance = nullptr;
    if (found.size() > 1) {
        platform::Log::Error(
            "[EngineSingleton] Something went really wrong  - there should never be more than 1 singleton! "
            "Reopenning the scene might fix it.");
        instance = found.front();
    } else if (found.empty()) {
        platform::SceneObject& holder = platform::SceneObject::Create("~" + FullTypeName<T>());
        scenes.MakePersistent(holder);
        instance = &holder.AddComponent<T>();
    } else {
        instance = found.front();
        platform::SceneObject& object = instance->Object();
        object.SetParent(nullptr);
        scenes.MakePersistent(object);
    }
    _instance = platform::Ref<T>(instance);
    return instance;
}

template <class T>
void EngineSingleton<T>::OnDestroy() {
    if (Object().OwningScene().IsPersistent()) MarkQuitting();
    if (_instance.Get() == static_cast<T*>(this)) _instance = platform::Ref<T>();
}

}  // namespace Orvane::Tools::Class
