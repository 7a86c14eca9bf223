/*
 * Passes the dissolve's fields to its material after working out the mask's offset from the
 * position of the object it sits on.
 */
#include "game/screens/effects/Dissolve.h"

#include "platform/reflect/Reflect.h"
#include "platform/render/RenderFields.h"
#include "platform/scene/Transform.h"

SKYDASH_REGISTER_COMPONENT(Dissolve);

void Dissolve::Reflect(platform::TypeBuilder<Dissolve>& type) {
    type.Base<ScreenEffect>()
        .Field("Progress", &Dissolve::Progress)
        .Field("Gradient", &Dissolve::Gradient)
        .Field("Offset", &Dissolve::Offset)
        .Field("Scale", &Dissolve::Scale)
        .Field("DissolveMask", &Dissolve::DissolveMask)
        .Field("DissolveColor", &Dissolve::DissolveColor)
        .Field("PerspectiveFactor", &Dissolve::PerspectiveFactor);
}

void Dissolve::SetProperties(platform::Material& target) {
    const glm::vec3 camera = GetTransform().Position();
    // Offset is overwritten on each call, so a value set from outside lasts only until the next
    // one. A position of x 4, y 2 with PerspectiveFactor 0.5 gives (2, 1).
    Offset = glm::vec2(camera.x, camera.y) * PerspectiveFactor;
    target.SetFloat("_Gradient", Gradient);
    target.SetFloat("_Progress", Progress);
    target.SetVector("_Offset", glm::vec4(Offset, 0, 0));
    target.SetVector("_Scale", glm::vec4(Scale, 0, 0));
    target.SetTexture("_Mask", DissolveMask);
    target.SetColor("_DissolveColor", DissolveColor);
}
