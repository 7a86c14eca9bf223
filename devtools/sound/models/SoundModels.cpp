// Registers the sound manager's records, so that scene files can list them.
#include "devtools/sound/models/AudioClipsCategory.h"
#include "devtools/sound/models/IdentifiedAudioClip.h"
#include "devtools/sound/models/IdentifiedMixer.h"
#include "devtools/sound/models/IdentifiedSnapshot.h"
#include "platform/reflect/Reflect.h"

// The names are written in full because these lines stand outside any namespace.
SKYDASH_REGISTER_STRUCT(Orvane::Services::GameTools::Sound::models::IdentifiedAudioClip);
// Its clip list is made of the record registered above, so a scene file that lists categories uses
// both.
SKYDASH_REGISTER_STRUCT(Orvane::Services::GameTools::Sound::models::AudioClipsCategory);
SKYDASH_REGISTER_STRUCT(Orvane::Services::GameTools::Sound::models::IdentifiedMixer);
SKYDASH_REGISTER_STRUCT(Orvane::Services::GameTools::Sound::models::IdentifiedSnapshot);
