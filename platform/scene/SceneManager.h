#pragma once
// The scenes of one host: the build list (build index -> name and builder; the app registers splash 0, loading 1,
// game 2), loading at once or asynchronously, single (replacing every scene but the persistent one) or additive,
// unloading, the active scene (where Create puts new objects), the persistent scene (build index -1) that keeps
// objects across loads, and lookups across every loaded scene (load order, persistent scene last; depth first;
// skipping objects waiting for their deferred destruction, and inactive ones unless asked).
//
// A load or unload asked during a frame, or from inside a lifecycle call, runs at that frame's end after the
// deferred destructions; asked between frames it runs at once. A single load first destroys every object of the
// scenes it replaces, then builds the new scene in one creation batch.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoadOperation.h"
#include "platform/scene/SceneObject.h"

namespace platform {

enum class LoadMode { Single, Additive };

// Fills a freshly made scene with its objects: the reader of its scene file (platform/content), or code.
using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
public:
    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // The scene manager of the current host; throws std::logic_error when no host exists.
    static SceneManager& Current();
    static SceneManager* TryCurrent() { return s_current; }

    void AddToBuild(int buildIndex, std::string name, SceneBuilder builder);
    bool IsInBuild(int buildIndex) const { return _build.count(buildIndex) > 0; }
    std::optional<int> BuildIndexOf(std::string_view name) const;

    // Throw std::invalid_argument for a scene that is not in the build list.
    void LoadScene(int buildIndex, LoadMode mode = LoadMode::Single);
    void LoadScene(std::string_view name, LoadMode mode = LoadMode::Single);
    // Asynchronous loads activate one at a time, in the order asked.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex, LoadMode mode = LoadMode::Single);
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name, LoadMode mode = LoadMode::Single);
    // Refused (warning, false) for the persistent scene and for the last loaded scene.
    bool UnloadScene(Scene& scene);
    // A new empty scene, loaded additively, not in the build list.
    Scene& CreateScene(std::string name);

    Scene& ActiveScene() const;
    void SetActiveScene(Scene& scene);
    Scene* GetSceneByName(std::string_view name) const;
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    Scene& PersistentScene() const { return *_persistent; }
    // In load order, without the persistent scene.
    std::vector<Scene*> LoadedScenes() const;
    // Moves a root object (with its subtree) into the persistent scene; a child is refused with a warning.
    void MakePersistent(SceneObject& object);
    // Moves every root object of `source` to the end of `destination`'s roots, then removes the empty source scene
    // (its objects live on, with their calls undisturbed). Refused (warning, false) for the persistent scene on
    // either side and for a scene merged into itself.
    bool MergeScenes(Scene& source, Scene& destination);

    // The first component that is a T on an object of any loaded scene.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    SceneObject* FindByName(std::string_view name, bool includeInactive = false) const;
    // Names from a root down, joined with '/' ("Canvas/Menu/Play"); a leading '/' is allowed.
    SceneObject* FindByPath(std::string_view path, bool includeInactive = false) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;

    // How many frames an asynchronous load takes to reach 0.9.
    int AsyncLoadFrames() const { return _asyncLoadFrames; }
    void SetAsyncLoadFrames(int frames) { _asyncLoadFrames = frames < 1 ? 1 : frames; }

    Lifecycle& GetLifecycle() { return _lifecycle; }
    RoutineScheduler& Routines() { return _routines; }
    uint64_t NextObjectId() { return ++_nextObjectId; }

    // For the host.
    void SetInFrame(bool inFrame) { _inFrame = inFrame; }
    // Runs the loads and unloads asked during the frame and moves the asynchronous loads on.
    void RunPendingLoads();
    // Destroys every object (with their calls), loaded scenes first, the persistent scene last.
    void Shutdown();

private:
    friend class Host;

    struct BuildEntry {
        std::string name;
        SceneBuilder builder;
    };
    struct Request {
        bool unload;
        int buildIndex;
        LoadMode mode;
        Ref<Scene> scene;
    };
    struct AsyncLoad {
        std::shared_ptr<SceneLoadOperation> operation;
        LoadMode mode;
    };

    inline static SceneManager* s_current = nullptr;

    bool CanRunNow() const { return !_inFrame && _loadDepth == 0 && !_lifecycle.IsBusy(); }
    const BuildEntry& EntryOf(int buildIndex) const;
    int IndexOf(std::string_view name) const;
    Scene& DoLoad(int buildIndex, LoadMode mode);
    void DoUnload(Scene& scene);
    void DestroyObjectsOf(Scene& scene);
    // Visits objects depth first until `visit` answers true; answers whether it did.
    bool VisitObjects(const std::function<bool(SceneObject&)>& visit, bool includeInactive) const;

    RoutineScheduler _routines;  // first, so that it outlives every behaviour
    Lifecycle _lifecycle;
    std::map<int, BuildEntry> _build;
    std::unique_ptr<Scene> _persistent;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Ref<Scene> _active;
    std::vector<Request> _requests;
    std::deque<AsyncLoad> _asyncLoads;
    int _asyncLoadFrames = 5;
    uint64_t _nextObjectId = 0;
    int _loadDepth = 0;
    bool _inFrame = false;
    bool _shutDown = false;
};

template <class T>
T* SceneManager::FindObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    VisitObjects(
        [&found](SceneObject& object) {
            found = object.GetComponent<T>();
            return found != nullptr;
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> SceneManager::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    VisitObjects(
        [&found](SceneObject& object) {
            object.AppendComponents(found);
            return false;
        },
        includeInactive);
    return found;
}

}  // namespace platform
