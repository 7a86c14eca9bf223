/*
 * Starts an additive scene load and returns a promise for the loaded scene's first root object.
 * The work after loading happens in a completion callback, which places the root, merges the scene
 * if asked, and resolves the promise last, so whoever waits on it sees the root already in
 * position.
 */
#include "core/scene/ASceneController.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoadOperation.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

namespace Orvane::Tools::Engine {

platform::Promise<platform::Ref<platform::SceneObject>> ASceneController::LoadSceneAsync(const std::string& sceneName,
                                                                                         glm::vec3 position,
                                                                                         bool mergeScene) {
    platform::SceneManager& scenes = platform::SceneManager::Current();
    // Kept as a Ref because the active scene may change or go away during the load. If it is gone
    // by completion, the merge is skipped and the promise still gives the root.
    const platform::Ref<platform::Scene> remembered(scenes.ActiveScene());
    auto operation = scenes.LoadSceneAsync(sceneName, platform::LoadMode::Additive);
    platform::Promise<platform::Ref<platform::SceneObject>> promise;
    // The scene of this load, not one found by name: another scene of that name may be loaded already.
    operation->OnCompleted([promise, remembered, position, mergeScene](platform::SceneLoadOperation& done) mutable {
        platform::Scene* loaded = done.LoadedScene();
        if (!loaded || loaded->RootObjects().empty()) {
            promise.Resolve(platform::Ref<platform::SceneObject>());
            return;
        }
        // Taken before the merge, which may change the root list of `loaded`.
        platform::SceneObject& root = *loaded->RootObjects().front();
        root.GetTransform().SetPosition(position);
        if (mergeScene) {
            if (platform::Scene* target = remembered.Get()) loaded->Manager().MergeScenes(*loaded, *target);
        }
        promise.Resolve(platform::Ref<platform::SceneObject>(root));
    });
    return promise;
}

}  // namespace Orvane::Tools::Engine
