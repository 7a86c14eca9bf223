#pragma once
// Loading a scene of the build list and clicking its widgets as a tester would, for the service scenes' tests.

#include <gtest/gtest.h>

#include <string>

#include "core/engine/MainThreadExecutor.h"
#include "platform/content/ContentLibrary.h"
#include "platform/loop/Host.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"

namespace servicescenes {

// Loads the scene and runs its first two frames, so its components have started.
inline void Load(platform::Host& host, const std::string& scene) {
    platform::ContentLibrary::Shared()->AddBuildList(host.Scenes());
    host.Scenes().LoadScene(scene);
    Orvane::Tools::Engine::MainThreadExecutor::initEngineThread();
    host.StepFrames(2);
    ASSERT_EQ(host.Scenes().ActiveScene().Name(), scene);
}

// Clicks the object at the path and runs one frame.
inline void Click(platform::Host& host, const std::string& path) {
    platform::SceneObject* object = host.Scenes().FindByPath(path, true);
    ASSERT_NE(object, nullptr) << path;
    ASSERT_TRUE(platform::EventSystem::Click(*object)) << path;
    host.StepFrames(1);
}

}  // namespace servicescenes
