#pragma once
// A zipline: its collider is what a runner's ray meets; its first transform is where the ride starts, the second
// where it ends (and what the camera looks at).

#include <vector>

#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

class TyrolienneBehaviour : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<TyrolienneBehaviour>& type) {
        type.Field("_transforms", &TyrolienneBehaviour::_transforms);
    }

    const std::vector<platform::Ref<platform::SceneObject>>& GetTransfs() const { return _transforms; }
    void SetTransfs(std::vector<platform::Ref<platform::SceneObject>> transforms) {
        _transforms = std::move(transforms);
    }

private:
    std::vector<platform::Ref<platform::SceneObject>> _transforms;  ///< the ride's start, then its end
};
