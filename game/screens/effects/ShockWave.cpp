/*
 * Copies the wave's progress, width, force and origin into its material whenever the base class
 * asks; Origin fills x and y of a four-part vector whose other parts are 0.
 */
#include "game/screens/effects/ShockWave.h"

#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(ShockWave);

void ShockWave::Reflect(platform::TypeBuilder<ShockWave>& type) {
    type.Base<ScreenEffect>()
        .Field("Progress", &ShockWave::Progress)
        .Field("WaveWidth", &ShockWave::WaveWidth)
        .Field("Force", &ShockWave::Force)
        .Field("Origin", &ShockWave::Origin);
}

void ShockWave::SetProperties(platform::Material& target) {
    target.SetFloat("_Progress", Progress);
    target.SetFloat("_Width", WaveWidth);
    target.SetFloat("_Force", Force);
    target.SetVector("_Origin", glm::vec4(Origin, 0, 0));
}
