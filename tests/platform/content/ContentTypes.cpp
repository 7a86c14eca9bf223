/*
 * Registers the test components and settings assets, so that content files can name them as types.
 */
#include "tests/platform/content/ContentTestSupport.h"

SKYDASH_REGISTER_COMPONENT(contenttest::Mover);
SKYDASH_REGISTER_COMPONENT(contenttest::Marker);
SKYDASH_REGISTER_COMPONENT(contenttest::NeedsArgs);
SKYDASH_REGISTER_ASSET(contenttest::Tuning);
SKYDASH_REGISTER_ASSET(contenttest::OtherTuning);
