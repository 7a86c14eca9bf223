/*
 * Registers the asset type with no fields bound, so a loaded asset brings in no values.
 */
#include "marketing/MonetizationConfig.h"

#include "platform/reflect/Reflect.h"

void MonetizationConfig::Reflect(platform::TypeBuilder<MonetizationConfig>& /*type*/) {}

SKYDASH_REGISTER_ASSET(MonetizationConfig);
