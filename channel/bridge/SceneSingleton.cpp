#include "channel/bridge/SceneSingleton.h"

namespace Zq {

platform::SceneManager& StandInScenes() {
    // Kept for the whole process on purpose: stand-ins are handed out until the very end.
    static platform::SceneManager* scenes = new platform::SceneManager();
    return *scenes;
}

std::string ManagerTag(const std::string& typeName) {
    std::string tag = typeName;
    for (size_t at = tag.find("Manager"); at != std::string::npos; at = tag.find("Manager", at)) tag.erase(at, 7);
    return tag;
}

}  // namespace Zq
