#pragma once
// Everything a type needs to list its fields and register itself: TypeBuilder (the Reflect function's argument),
// the field kinds (FieldTraits, EnumNames), the registry and the SKYDASH_REGISTER_* macros.

#include "platform/reflect/EnumNames.h"
#include "platform/reflect/FieldTraits.h"
#include "platform/reflect/LoadContext.h"
#include "platform/reflect/SettingsAsset.h"
#include "platform/reflect/TemplateRef.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/reflect/TypeRegistry.h"
