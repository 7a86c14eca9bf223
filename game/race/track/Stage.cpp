/*
 * Registers the stage record for reflection, so stage files can fill it.
 */
#include "game/race/track/Stage.h"

SKYDASH_REGISTER_STRUCT(Stage);
