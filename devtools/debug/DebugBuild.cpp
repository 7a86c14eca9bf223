/*
 * At a frame's end the hook adds the canvas if the game scene is active and no DebugMode is found.
 * The template must therefore bring a DebugMode, or each later frame would add another canvas.
 */
#include "devtools/debug/DebugBuild.h"

#include "devtools/debug/DebugMode.h"
#include "platform/content/Templates.h"
#include "platform/loop/Host.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace Orvane::DevTools::Debug {

void DebugBuild::Install(platform::Host& host) {
    host.AddFrameEndHook(
        [&host] {
            platform::SceneManager& scenes = host.Scenes();
            if (scenes.ActiveScene().Name() != kGameScene || scenes.FindObjectOfType<DebugMode>(true)) return;
            platform::Templates::Instantiate(kCanvasTemplate);
        },
        "debug canvas");
}

}  // namespace Orvane::DevTools::Debug
