/*
 * Keeps the loaded scenes and the persistent one, and decides when a load or unload happens: at
 * once when CanRunNow allows it, otherwise queued for RunPendingLoads, which also moves the
 * asynchronous loads forward one at a time. Both ways end in DoLoad and DoUnload, which share
 * DestroyObjectsOf with Shutdown. The active scene is held by a weak Ref, which empties by itself
 * when that scene is freed; DoUnload then picks another. Object lookups walk the loaded scenes in
 * list order, then the persistent scene, and skip a hidden object together with its subtree.
 */
#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "platform/log/Log.h"
#include "platform/scene/CreationBatch.h"

namespace platform {
namespace {

// Objects that keep making objects while their scene is torn down are cut off after this many rounds.
constexpr int kMaxTeardownRounds = 100;

}  // namespace

// The persistent scene stays out of _scenes, so single loads, the last-scene check and
// LoadedScenes do not count it.
SceneManager::SceneManager() : _persistent(new Scene(*this, "Persistent", Scene::kPersistentIndex)) {
    // Objects made before any load go to an empty start-up scene, which the first single load replaces.
    _scenes.push_back(std::unique_ptr<Scene>(new Scene(*this, "Untitled", Scene::kNotInBuild)));
    _active = Ref<Scene>(*_scenes.back());
}

SceneManager::~SceneManager() {
    Shutdown();
}

SceneManager& SceneManager::Current() {
    if (!s_current) throw std::logic_error("no host is running");
    return *s_current;
}

void SceneManager::AddToBuild(int buildIndex, std::string name, SceneBuilder builder) {
    if (buildIndex < 0) throw std::invalid_argument("build indexes start at 0");
    // Adding an index again replaces its entry. A load still waiting then uses the new builder,
    // since DoLoad looks the entry up when it runs.
    _build[buildIndex] = BuildEntry{std::move(name), std::move(builder)};
}

std::optional<int> SceneManager::BuildIndexOf(std::string_view name) const {
    for (const auto& [index, entry] : _build) {
        if (entry.name == name) return index;
    }
    return std::nullopt;
}

const SceneManager::BuildEntry& SceneManager::EntryOf(int buildIndex) const {
    auto it = _build.find(buildIndex);
    if (it == _build.end()) {
        throw std::invalid_argument("scene build index " + std::to_string(buildIndex) + " is not in the build list");
    }
    return it->second;
}

int SceneManager::IndexOf(std::string_view name) const {
    std::optional<int> index = BuildIndexOf(name);
    if (!index) throw std::invalid_argument("scene '" + std::string(name) + "' is not in the build list");
    return *index;
}

void SceneManager::LoadScene(int buildIndex, LoadMode mode) {
    // Throws for an unknown index here, in the caller's own call, rather than later when the queue
    // is run.
    EntryOf(buildIndex);
    if (CanRunNow()) {
        DoLoad(buildIndex, mode);
    } else {
        _requests.push_back({false, buildIndex, mode, nullptr});
    }
}

void SceneManager::LoadScene(std::string_view name, LoadMode mode) {
    LoadScene(IndexOf(name), mode);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadMode mode) {
    const BuildEntry& entry = EntryOf(buildIndex);
    auto operation = std::make_shared<SceneLoadOperation>(buildIndex, entry.name);
    // Queued even when a load could run now. RunPendingLoads works on the front entry alone, so a
    // load held back by its activation flag keeps those behind it waiting.
    _asyncLoads.push_back({operation, mode});
    return operation;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadMode mode) {
    return LoadSceneAsync(IndexOf(name), mode);
}

bool SceneManager::UnloadScene(Scene& scene) {
    if (scene.IsPersistent()) {
        Log::Warning("the persistent scene cannot be unloaded");
        return false;
    }
    // RunPendingLoads checks this again, because the list may have shrunk in between: of two
    // unloads queued while two scenes are loaded, the first runs and the second is only logged.
    if (_scenes.size() <= 1) {
        Log::Warningf("{}: the last loaded scene cannot be unloaded", scene.Name());
        return false;
    }
    if (CanRunNow()) {
        DoUnload(scene);
    } else {
        // The Ref lets the request lapse if the scene is gone by the time it runs; an unload reads
        // neither the index nor the mode.
        _requests.push_back({true, scene.BuildIndex(), LoadMode::Additive, Ref<Scene>(scene)});
    }
    return true;
}

Scene& SceneManager::CreateScene(std::string name) {
    _scenes.push_back(std::unique_ptr<Scene>(new Scene(*this, std::move(name), Scene::kNotInBuild)));
    return *_scenes.back();
}

Scene& SceneManager::ActiveScene() const {
    // Falls back to the first loaded scene, then to the persistent one, so there is an answer even
    // after Shutdown has cleared the list.
    if (Scene* active = _active.Get()) return *active;
    if (!_scenes.empty()) return *_scenes.front();
    return *_persistent;
}

void SceneManager::SetActiveScene(Scene& scene) {
    _active = Ref<Scene>(scene);
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (const auto& scene : _scenes) {
        if (scene->Name() == name) return scene.get();
    }
    return _persistent->Name() == name ? _persistent.get() : nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    // The persistent scene is not in _scenes, so its index is answered apart. kNotInBuild matches
    // the first scene that did not come from the build list.
    if (buildIndex == Scene::kPersistentIndex) return _persistent.get();
    for (const auto& scene : _scenes) {
        if (scene->BuildIndex() == buildIndex) return scene.get();
    }
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> scenes;
    for (const auto& scene : _scenes) scenes.push_back(scene.get());
    return scenes;
}

void SceneManager::MakePersistent(SceneObject& object) {
    if (object.Parent()) {
        Log::Warningf("{}: only a root object can be kept across scene loads", object.Name());
        return;
    }
    if (object._scene == _persistent.get()) return;
    // The object changes owner without being destroyed: its unique_ptr is lifted from the old
    // owner and appended to the persistent roots before MoveToScene is told of the new scene.
    std::unique_ptr<SceneObject> owned = object.DetachFromOwner();
    _persistent->_roots.push_back(std::move(owned));
    object.MoveToScene(*_persistent);
}

bool SceneManager::MergeScenes(Scene& source, Scene& destination) {
    if (source.IsPersistent() || destination.IsPersistent()) {
        Log::Warning("the persistent scene cannot be merged");
        return false;
    }
    // Without this check the roots would go back into the same scene and be freed with it by the
    // erase below.
    if (&source == &destination) {
        Log::Warningf("{}: a scene cannot be merged into itself", source.Name());
        return false;
    }
    // The roots are taken out before source is erased, since freeing a scene frees the roots it
    // still holds. They follow the destination's own roots, in their old order.
    std::vector<std::unique_ptr<SceneObject>> roots = std::move(source._roots);
    source._roots.clear();
    for (auto& root : roots) {
        SceneObject& object = *root;
        destination._roots.push_back(std::move(root));
        object.MoveToScene(destination);
    }
    // Read before the erase: once source is freed, the Ref reads empty and can no longer tell.
    const bool wasActive = _active.Get() == &source;
    std::erase_if(_scenes, [&source](const auto& s) { return s.get() == &source; });
    if (wasActive || !_active) _active = Ref<Scene>(destination);
    return true;
}

Scene& SceneManager::DoLoad(int buildIndex, LoadMode mode) {
    const BuildEntry entry = EntryOf(buildIndex);  // a copy: the builder may change the build list
    ++_loadDepth;
    std::vector<Ref<Scene>> replaced;
    if (mode == LoadMode::Single) {
        // Listed before the new scene is added, so the load does not unload its own scene. Refs,
        // because game code run by one teardown can free another scene of the list, for instance
        // by merging it.
        for (const auto& scene : _scenes) replaced.emplace_back(*scene);
    }
    _scenes.push_back(std::unique_ptr<Scene>(new Scene(*this, entry.name, buildIndex)));
    Scene& loaded = *_scenes.back();
    Ref<Scene> loadedRef(loaded);
    if (mode == LoadMode::Single) {
        // Set before the old scenes go, so ActiveScene already answers with the new one while
        // their OnDisable and OnDestroy calls run.
        _active = loadedRef;
        for (auto& scene : replaced) {
            if (Scene* old = scene.Get()) DoUnload(*old);
        }
    }
    {
        // Behaviours the builder makes wake together when the batch closes at the end of this
        // block, still within the load depth. A builder that throws is logged, and the scene stays
        // loaded with what was made so far.
        CreationBatch batch(*this);
        try {
            if (entry.builder) entry.builder(loaded);
        } catch (const std::exception& e) {
            Log::Errorf("{}: {}", entry.name, e.what());
        } catch (...) {
            Log::Errorf("{}: unknown exception", entry.name);
        }
    }
    --_loadDepth;
    return loaded;
}

void SceneManager::DoUnload(Scene& scene) {
    Ref<Scene> ref(scene);
    DestroyObjectsOf(scene);
    // The teardown runs game code that may have freed the scene, so the reference is not used
    // again until the Ref confirms it.
    if (!ref) return;
    std::erase_if(_scenes, [&scene](const auto& s) { return s.get() == &scene; });
    if (!_active && !_scenes.empty()) _active = Ref<Scene>(*_scenes.front());
}

void SceneManager::DestroyObjectsOf(Scene& scene) {
    ++_loadDepth;
    // Each round destroys the roots present at its start, and the next takes those made meanwhile:
    // three roots whose OnDestroy calls make one more need two rounds. Roots left at the cut-off
    // stay in the list until the scene itself is freed.
    for (int round = 0; !scene._roots.empty(); ++round) {
        if (round == kMaxTeardownRounds) {
            Log::Errorf("{}: objects keep appearing while the scene is torn down", scene.Name());
            break;
        }
        // Destroying a root changes scene._roots, so the calls go over a list of Refs, and a root
        // that an earlier call already destroyed is skipped.
        std::vector<Ref<SceneObject>> roots;
        for (const auto& root : scene._roots) {
            root->_destroyPending = true;  // hidden from lookups while the calls run
            roots.emplace_back(*root);
        }
        for (auto& root : roots) {
            if (SceneObject* object = root.Get()) _lifecycle.DestroyNow(*object);
        }
    }
    --_loadDepth;
}

void SceneManager::RunPendingLoads() {
    if (!_requests.empty()) {
        // Only those asked so far: a load asked by a scene being built waits for the next frame.
        std::vector<Request> requests = std::move(_requests);
        _requests.clear();
        for (const Request& request : requests) {
            if (!request.unload) {
                DoLoad(request.buildIndex, request.mode);
            } else if (Scene* scene = request.scene.Get()) {
                if (_scenes.size() > 1) {
                    DoUnload(*scene);
                } else {
                    Log::Warningf("{}: the last loaded scene cannot be unloaded", scene->Name());
                }
            }
        }
    }
    if (!_asyncLoads.empty()) {
        SceneLoadOperation& operation = *_asyncLoads.front().operation;
        // With _asyncLoadFrames at 3, each call adds 0.3; the third reaches 0.9 and, if activation
        // is allowed, goes on to build the scene in the same call.
        if (!operation.IsReady()) operation.Advance(SceneLoadOperation::kReadyProgress / float(_asyncLoadFrames));
        if (operation.IsReady() && operation.AllowSceneActivation()) {
            // Taken off the queue before the builder and callbacks run, as they may queue further
            // loads. The local copy keeps the operation alive after the pop.
            AsyncLoad load = std::move(_asyncLoads.front());
            _asyncLoads.pop_front();
            Scene& scene = DoLoad(load.operation->BuildIndex(), load.mode);
            load.operation->Complete(scene);
        }
    }
}

void SceneManager::Shutdown() {
    if (_shutDown) return;
    // Set first, so a second call, such as the destructor's after an explicit shutdown, does
    // nothing. Loads still waiting are dropped and their callbacks do not run.
    _shutDown = true;
    _requests.clear();
    _asyncLoads.clear();
    std::vector<Ref<Scene>> scenes;
    for (const auto& scene : _scenes) scenes.emplace_back(*scene);
    for (auto& scene : scenes) {
        if (Scene* loaded = scene.Get()) DestroyObjectsOf(*loaded);
    }
    // Kept objects go last, so they still exist while the ordinary scenes are torn down. The
    // scenes themselves are freed only after all these calls.
    DestroyObjectsOf(*_persistent);
    _scenes.clear();
}

bool SceneManager::VisitObjects(const std::function<bool(SceneObject&)>& visit, bool includeInactive) const {
    // Parents come before their children, and a true from visit ends the whole walk. The lambda
    // receives itself as an argument because it cannot name itself to recurse.
    auto walk = [&](auto& self, SceneObject& object) -> bool {
        if (object.HiddenFromLookups(includeInactive)) return false;
        if (visit(object)) return true;
        for (const auto& child : object._children) {
            if (self(self, *child)) return true;
        }
        return false;
    };
    auto walkScene = [&](const Scene& scene) {
        for (const auto& root : scene._roots) {
            if (walk(walk, *root)) return true;
        }
        return false;
    };
    for (const auto& scene : _scenes) {
        if (walkScene(*scene)) return true;
    }
    return walkScene(*_persistent);
}

SceneObject* SceneManager::FindByName(std::string_view name, bool includeInactive) const {
    SceneObject* found = nullptr;
    VisitObjects(
        [&](SceneObject& object) {
            if (object.Name() != name) return false;
            found = &object;
            return true;
        },
        includeInactive);
    return found;
}

SceneObject* SceneManager::FindByPath(std::string_view path, bool includeInactive) const {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // "/Canvas/Panel/Title" gives the root name "Canvas" and the rest "Panel/Title"; "Canvas"
    // alone leaves the rest empty, and the root itself is the answer.
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    auto search = [&](const Scene& scene) -> SceneObject* {
        for (const auto& root : scene._roots) {
            if (root->HiddenFromLookups(includeInactive) || root->Name() != rootName) continue;
            if (rest.empty()) return root.get();
            // Roots may share a name, so one that lacks the rest of the path does not end the
            // search.
            if (SceneObject* found = root->FindChild(rest, includeInactive)) return found;
        }
        return nullptr;
    };
    for (const auto& scene : _scenes) {
        if (SceneObject* found = search(*scene)) return found;
    }
    return search(*_persistent);
}

SceneObject* SceneManager::FindWithTag(std::string_view tag) const {
    SceneObject* found = nullptr;
    VisitObjects(
        [&](SceneObject& object) {
            if (!object.CompareTag(tag)) return false;
            found = &object;
            return true;
        },
        false);
    return found;
}

std::vector<SceneObject*> SceneManager::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    VisitObjects(
        [&](SceneObject& object) {
            if (object.CompareTag(tag)) found.push_back(&object);
            // False keeps the walk going, so every visible match is gathered.
            return false;
        },
        false);
    return found;
}

}  // namespace platform
