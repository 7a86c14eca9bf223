/*
 * Registers the Stage struct, declared in its header, for reflection.
 */
#include "game/race/Stage.h"

SKYDASH_REGISTER_STRUCT(Stage);
