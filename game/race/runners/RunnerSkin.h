#pragma once
// What the runner reads of a skin figure when it dresses (the skin figure's references component implements it):
// where the hands are, the body mesh and which of its material slots shows the tag, the bracelets' scale, and the
// figure's trail effect.

#include <glm/vec3.hpp>

namespace platform {
class Renderer;
class SceneObject;
class SkinnedMeshRenderer;
}  // namespace platform

class RunnerSkin {
public:
    virtual ~RunnerSkin() = default;

    virtual platform::SceneObject* GetLeftHandTransform() = 0;
    virtual platform::SceneObject* GetRightHandTransform() = 0;
    virtual platform::SkinnedMeshRenderer* GetSkinnedMeshRenderer() = 0;
    // The body's material slot that shows the tag: -1 the last, 0 or more that slot, -2 or less none.
    virtual int GetTagIndex() const = 0;
    // The local scale each worn bracelet gets.
    virtual glm::vec3 GetBraceletScale() const = 0;
    // A separate renderer for the tag and its slot, used when the body shows none; null when the figure has none.
    virtual platform::Renderer* GetCustomTag() = 0;
    virtual int GetCustomTagIndex() const = 0;
    // Switches the figure's trail effect on (a race starts).
    virtual void ActivateTrailEffect() = 0;
};
