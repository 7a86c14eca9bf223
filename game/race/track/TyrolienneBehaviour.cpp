/*
 * Registers TyrolienneBehaviour as a component type with the engine.
 */
#include "game/race/track/TyrolienneBehaviour.h"

SKYDASH_REGISTER_COMPONENT(TyrolienneBehaviour);
