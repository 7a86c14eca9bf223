/*
 * Reads a console script into actions and plays them through a component on a scene object of its
 * own. Load needs no host, so a bad script can be refused before the game boots. The constructor
 * then creates the object, wires the player's output and inspector and starts it; the destructor
 * destroys the object.
 */
#include "app/ConsoleSession.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "devtools/console/OrvaneSearchActorCommand.h"
#include "platform/console/DeveloperConsole.h"
#include "platform/loop/Host.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace app {

using Orvane::DevTools::Console::OrvaneSearchActorCommand;

std::vector<platform::ConsoleAction> ConsoleSession::Load(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read the console script " + file);
    std::stringstream text;
    text << in.rdbuf();
    try {
        return platform::ConsoleScript::Parse(text.str());
    } catch (const std::invalid_argument& e) {
        // Parse sees only the text, so the file's name is put in front of its message here.
        throw std::runtime_error(file + ": " + e.what());
    }
}

ConsoleSession::ConsoleSession(platform::Host& host, std::vector<platform::ConsoleAction> actions, std::FILE* out)
    : _host(host) {
    // Kept across scene loads, so that one script reaches the splash, the loading scene and the game.
    platform::SceneObject& holder = host.Scenes().PersistentScene().CreateObject("ConsoleScript");
    _holder = platform::Ref<platform::SceneObject>(holder);
    auto& player = holder.AddComponent<platform::ConsoleScriptPlayer>();
    // One text may hold several lines: each non-empty one is printed with its own time, so 12.5
    // shows as "12.50" padded to nine columns. The lambda keeps a reference to the host, which
    // must outlive the player.
    player.SetOutput([&host, out](const std::string& text) {
        std::istringstream lines(text);
        std::string line;
        while (std::getline(lines, line)) {
            if (!line.empty()) std::fprintf(out, "%9.2f  console %s\n", host.UnscaledTime(), line.c_str());
        }
    });
    // The game's own inspector, the one its search command opens.
    player.SetInspector([](platform::DeveloperConsole& console, platform::SceneObject& object) {
        if (auto* search =
                dynamic_cast<OrvaneSearchActorCommand*>(console.FindCommand(OrvaneSearchActorCommand::kPath))) {
            search->View().Inspect(object);
        }
    });
    player.Play(std::move(actions));
}

ConsoleSession::~ConsoleSession() {
    if (platform::SceneObject* holder = _holder.Get()) holder->Destroy();
}

}  // namespace app
