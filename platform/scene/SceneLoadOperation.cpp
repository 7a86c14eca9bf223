/*
 * The manager moves a load forward with Advance until it reaches the ready mark, then calls
 * Complete, which publishes the scene and drains the callbacks gathered by OnCompleted.
 */
#include "platform/scene/SceneLoadOperation.h"

#include <algorithm>
#include <exception>

#include "platform/log/Log.h"
#include "platform/scene/Scene.h"

namespace platform {

void SceneLoadOperation::OnCompleted(Callback callback) {
    if (!callback) return;
    if (_done) {
        callback(*this);
        return;
    }
    _callbacks.push_back(std::move(callback));
}

void SceneLoadOperation::Advance(float step) {
    _progress = std::min(kReadyProgress, _progress + step);
    // Float steps may land a hair short of the mark on the last frame.
    if (kReadyProgress - _progress < 1e-4f) _progress = kReadyProgress;
}

void SceneLoadOperation::Complete(Scene& scene) {
    _scene = Ref<Scene>(scene);
    _progress = 1.0f;
    _done = true;
    // The list is moved out after _done is set, so a callback registered from inside a callback
    // runs at once instead of growing the vector under the loop.
    std::vector<Callback> callbacks = std::move(_callbacks);
    _callbacks.clear();
    for (auto& callback : callbacks) {
        try {
            callback(*this);
        } catch (const std::exception& e) {
            Log::Errorf("{}: {}", _sceneName, e.what());
        } catch (...) {
            Log::Errorf("{}: unknown exception", _sceneName);
        }
    }
}

}  // namespace platform
