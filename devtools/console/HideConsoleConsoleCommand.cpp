/*
 * Passes Enable(false) to each ConsoleDisplayer found when a scene manager exists, then asks for
 * the delayed hiding in either case, so a missing scene manager skips just the first step.
 */
#include "devtools/console/HideConsoleConsoleCommand.h"

#include "devtools/console/ConsoleDisplayer.h"
#include "devtools/console/InGameConsoleAutoSetup.h"
#include "platform/scene/SceneManager.h"

namespace Orvane::DevTools::Console {

void HideConsoleConsoleCommand::Execute() {
    if (platform::SceneManager* scenes = platform::SceneManager::TryCurrent()) {
        for (ConsoleDisplayer* displayer : scenes->FindObjectsOfType<ConsoleDisplayer>(true)) displayer->Enable(false);
    }
    InGameConsoleAutoSetup::HideAllConsoleRelatedStuff();
}

}  // namespace Orvane::DevTools::Console
