/*
 * Registers the zipline component, whose accessors and reflection are inline in its header.
 */
#include "game/race/runners/TyrolienneBehaviour.h"

SKYDASH_REGISTER_COMPONENT(TyrolienneBehaviour);
