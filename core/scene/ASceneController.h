#pragma once
// Base of the controller on the root object of an additively loaded scene (the cross-promotion's interstitial), and
// the additive load that hands back that root: LoadSceneAsync resolves, once the scene has loaded, with the first
// root object of that very load (placed at `position`), after merging the scene into the one that was active at the
// call when mergeScene is set; a scene without root objects resolves with an empty reference. It does not run
// InitScene. A scene name the build does not hold throws std::invalid_argument at once, and no promise is made.

#include <string>

#include <glm/vec3.hpp>

#include "platform/async/Promise.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace Orvane::Tools::Engine {

class ASceneController : public platform::Behaviour {
public:
    virtual void InitScene() = 0;

    // The promise gives the root object; its transform is GetTransform() of it.
    static platform::Promise<platform::Ref<platform::SceneObject>> LoadSceneAsync(const std::string& sceneName,
                                                                                  glm::vec3 position = glm::vec3(0.0f),
                                                                                  bool mergeScene = true);
};

}  // namespace Orvane::Tools::Engine
