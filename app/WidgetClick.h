#pragma once
// How the program's pilots press a widget of the running scene by its path, as a player's tap would.

#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/EventSystem.h"

namespace app {

// False when no widget is at the path (inactive ones included) or it does not take the click.
inline bool ClickWidget(const char* path) {
    platform::SceneObject* widget = platform::SceneManager::Current().FindByPath(path, true);
    return widget && platform::EventSystem::Click(*widget);
}

}  // namespace app
