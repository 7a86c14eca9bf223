#pragma once
// Hides a logo while the channel's configuration asks for it ("vlogo" = "0") and shows it again once this component
// is disabled. With `delay`, the logo is also hidden for one frame and then shown again unless the channel asks to
// hide it, which restarts the logo's animation.

#include "platform/routine/Routine.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
class SceneObject;
}  // namespace platform

class VideoLogoConfig : public platform::Behaviour {
public:
    static constexpr const char* kSwitch = "vlogo";

    static void Reflect(platform::TypeBuilder<VideoLogoConfig>& type);

    void SetLogo(platform::SceneObject* target);
    bool HasSetInactive() const { return hasSetInactive; }

    platform::Ref<platform::SceneObject> logo;
    bool delay = false;
    bool useScale = false;
    bool debug = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();
    platform::Routine HideForOneFrame(bool hide);

    bool hasSetInactive = false;
};
