/*
 * Hands the deformation's current field values to its material under the shader's property names
 * whenever the base class asks for them. Offset and Scale fill x and y of a four-part vector whose
 * last two parts are 0.
 */
#include "game/screens/effects/Deform.h"

#include "platform/reflect/Reflect.h"
#include "platform/render/RenderFields.h"

SKYDASH_REGISTER_COMPONENT(Deform);

void Deform::Reflect(platform::TypeBuilder<Deform>& type) {
    type.Base<ScreenEffect>()
        .Field("Progress", &Deform::Progress)
        .Field("Force", &Deform::Force)
        .Field("Gradient", &Deform::Gradient)
        .Field("Offset", &Deform::Offset)
        .Field("Scale", &Deform::Scale)
        .Field("Mask", &Deform::Mask);
}

void Deform::SetProperties(platform::Material& target) {
    target.SetFloat("_Gradient", Gradient);
    target.SetFloat("_Force", Force);
    target.SetFloat("_Progress", Progress);
    target.SetVector("_Offset", glm::vec4(Offset, 0, 0));
    target.SetVector("_Scale", glm::vec4(Scale, 0, 0));
    target.SetTexture("_DeformTexture", Mask);
}
