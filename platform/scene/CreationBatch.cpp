/*
 * Ties one level of the lifecycle's batch depth to a scope, so an exception in a builder closes it
 * too.
 */
#include "platform/scene/CreationBatch.h"

#include "platform/scene/Lifecycle.h"
#include "platform/scene/SceneManager.h"

namespace platform {

CreationBatch::CreationBatch(SceneManager& manager) : _manager(manager) {
    _manager.GetLifecycle().BeginBatch();
}

CreationBatch::~CreationBatch() {
    _manager.GetLifecycle().EndBatch();
}

}  // namespace platform
