/*
 * Logs the command's description, then reloads the active scene by name from a sequence that first
 * waits two frames.
 */
#include "devtools/console/EraseDataConsoleCommand.h"

#include <string>

#include "core/sequence/Sequence.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace Orvane::DevTools::Console {

void EraseDataConsoleCommand::Execute() {
    platform::Log::Info(std::string("Data/Reset Data: ") + kDescription);
    auto sequence = Orvane::Services::DevTools::Sequence::Create();
    sequence->AddFrameDelay(2).AddAction([] {
        platform::SceneManager* scenes = platform::SceneManager::TryCurrent();
        if (!scenes) return;
        // Read when the action runs, so the scene active after the delay is the one reloaded.
        const std::string name = scenes->ActiveScene().Name();
        scenes->LoadScene(name);
    });
    sequence->Run();
}

}  // namespace Orvane::DevTools::Console
