/*
 * Picks between the channel's exit dialog and the scene's own panels.
 */
#include "channel/bridge/pay/PayManager.h"

#include "channel/bridge/extend/Sys.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"

namespace Zq {

void PayManager::ShowExitPanel() {
    if (IsSupportExit()) {
        OpenExitGame();
        // Without this return the game's panels would open along with the channel's dialog.
        return;
    }
    for (platform::Canvas* canvas : platform::SceneManager::Current().FindObjectsOfType<platform::Canvas>(true)) {
        // A canvas without such a panel is skipped.
        if (platform::SceneObject* panel = Extend::Sys::FindChild(canvas->Object(), "ExitPanel")) {
            panel->SetActive(true);
        }
    }
}

}  // namespace Zq
