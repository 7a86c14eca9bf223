/*
 * Registers TyrolienneBehaviour as a component; its code is in the header.
 */
#include "game/race/TyrolienneBehaviour.h"

SKYDASH_REGISTER_COMPONENT(TyrolienneBehaviour);
