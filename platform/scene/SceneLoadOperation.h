#pragma once
// The progress of one asynchronous scene load, shared by the scene manager and the caller. Progress rises over the
// following frames to 0.9; the scene then activates (at a frame's end) as soon as activation is allowed, after
// which progress is 1, IsDone is true and the completed callbacks run.

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Ref.h"

namespace platform {

class Scene;

class SceneLoadOperation {
public:
    using Callback = std::function<void(SceneLoadOperation&)>;

    SceneLoadOperation(int buildIndex, std::string sceneName)
        : _buildIndex(buildIndex), _sceneName(std::move(sceneName)) {}
    SceneLoadOperation(const SceneLoadOperation&) = delete;
    SceneLoadOperation& operator=(const SceneLoadOperation&) = delete;

    int BuildIndex() const { return _buildIndex; }
    const std::string& SceneName() const { return _sceneName; }
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    bool AllowSceneActivation() const { return _allowActivation; }
    void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }
    // The activated scene once done (empty before, and after it was unloaded).
    Scene* LoadedScene() const { return _scene.Get(); }
    // Runs when the scene has activated; at once when it already has.
    void OnCompleted(Callback callback);

private:
    friend class SceneManager;

    // The last step before activation reads this; activation waits for it.
    static constexpr float kReadyProgress = 0.9f;

    bool IsReady() const { return _progress >= kReadyProgress; }
    void Advance(float step);
    void Complete(Scene& scene);

    int _buildIndex;
    std::string _sceneName;
    float _progress = 0;
    bool _done = false;
    bool _allowActivation = true;
    Ref<Scene> _scene;
    std::vector<Callback> _callbacks;
};

}  // namespace platform
