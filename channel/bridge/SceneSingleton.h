#pragma once
// Base of the channel SDK's managers (CoreManager, ADManager, TjManager...): one component per manager type on a
// scene object named exactly after the type, made on first access and kept across scene loads, so that the
// channel layer can address its answers to that object by name. Each manager forwards its operations to its
// platform implementation (`I`, for example CoreBase), which its `init` makes once.
//
//   class TjManager : public SceneSingleton<TjManager, TjBase> { void init() override; ... };
//   TjManager::Instance().StartLevel("L_1");
//
// Instance never answers null. A manager found in a scene is adopted and initialised on its first use. Once a
// manager's object has been destroyed (the application quits), Instance answers, for the rest of that run, a
// stand-in whose implementation is the empty base: every operation does nothing and answers false, 0 or "". The
// stand-in lives on an inactive object outside every host, so it gets no calls and no messages.
//
// Main thread only.

#include <memory>
#include <string>

#include "platform/android/MessageTarget.h"
#include "platform/log/Log.h"
#include "platform/loop/Host.h"
#include "platform/reflect/TypeName.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneManager.h"

namespace Zq {

// The scenes that hold the managers' stand-ins; never run, never destroyed.
platform::SceneManager& StandInScenes();
// "CoreManager" -> "Core": the type name with every "Manager" taken out.
std::string ManagerTag(const std::string& typeName);

// An attribute of the SDK that names where a manager's object would sit; Instance does not consult it.
struct SceneSingletonPath {
    explicit SceneSingletonPath(std::string path) : mPathInHierarchy(std::move(path)) {}
    const std::string& PathInHierarchy() const { return mPathInHierarchy; }
    std::string mPathInHierarchy;
};

template <class T, class I>
class SceneSingleton : public platform::Behaviour, public platform::MessageTarget {
public:
    static T& Instance();
    // Whether the manager's object has been destroyed in this run, so that Instance answers the stand-in.
    static bool ApplicationIsQuitting() { return s_quittingRun != 0 && s_quittingRun == platform::Host::CurrentId(); }
    // The type's name, which is also its object's name ("CoreManager").
    static const std::string& TypeName();

    const std::string& Tag() const { return mTag; }
    bool IsStandIn() const { return _standIn; }

protected:
    SceneSingleton() = default;

    // Makes the platform implementation when there is none yet.
    virtual void init() = 0;
    // The implementation, made first when it is missing, so a manager that was never initialised still works.
    I& Api() {
        if (!mInterface) init();
        if (!mInterface) mInterface = std::make_unique<I>();
        return *mInterface;
    }
    void OnDestroy() override;

    std::string mTag;
    std::unique_ptr<I> mInterface;

private:
    static T& StandIn();

    bool _standIn = false;

    inline static platform::Ref<T> mInstance;
    inline static uint64_t s_quittingRun = 0;
    inline static uint64_t s_warnedRun = ~uint64_t{0};
};

template <class T, class I>
const std::string& SceneSingleton<T, I>::TypeName() {
    static const std::string name(platform::ShortTypeName(platform::DottedTypeName(typeid(T))));
    return name;
}

template <class T, class I>
T& SceneSingleton<T, I>::Instance() {
    const uint64_t run = platform::Host::CurrentId();
    if (run == 0 || ApplicationIsQuitting()) {
        if (s_warnedRun != run) {
            s_warnedRun = run;
            platform::Log::Warning(TypeName() + (run == 0 ? ": no game is running" : ": its object is gone") +
                                   "; its operations answer empty");
        }
        return StandIn();
    }
    if (T* existing = mInstance.Get()) return *existing;

    platform::SceneManager& scenes = platform::SceneManager::Current();
    std::vector<T*> found = scenes.template FindObjectsOfType<T>(false);
    if (found.size() > 1) platform::Log::Error("More than 1!");
    if (!found.empty()) {
        T& manager = *found.front();
        SceneSingleton& base = manager;
        if (base.mTag.empty()) base.mTag = ManagerTag(TypeName());
        mInstance = platform::Ref<T>(manager);
        return manager;
    }

    platform::Log::Info("Instance Name: " + TypeName());
    platform::SceneObject* object = scenes.FindByName(TypeName());
    if (!object) object = &platform::SceneObject::Create(TypeName());
    T& manager = object->AddComponent<T>();
    SceneSingleton& base = manager;
    base.mTag = ManagerTag(TypeName());
    mInstance = platform::Ref<T>(manager);
    base.Api();
    if (!object->Parent()) scenes.MakePersistent(*object);
    return manager;
}

template <class T, class I>
T& SceneSingleton<T, I>::StandIn() {
    static T* standIn = [] {
        platform::SceneObject& object = StandInScenes().PersistentScene().CreateObject(TypeName());
        object.SetActive(false);
        T& manager = object.template AddComponent<T>();
        SceneSingleton& base = manager;
        base.mTag = ManagerTag(TypeName());
        base.mInterface = std::make_unique<I>();
        base._standIn = true;
        return &manager;
    }();
    return *standIn;
}

template <class T, class I>
void SceneSingleton<T, I>::OnDestroy() {
    platform::Log::Info("OnDestroy~~~~~~~");
    if (mInstance.Get() == static_cast<T*>(this)) {
        s_quittingRun = platform::Host::CurrentId();
        mInstance = platform::Ref<T>();
    }
}

}  // namespace Zq
