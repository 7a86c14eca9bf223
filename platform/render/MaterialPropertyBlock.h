#pragma once
// Values a renderer draws with on top of its materials' own, without making material copies: the engine's way to
// give many renderers of one shared material their own colour. A renderer keeps a copy of the block it is given.

#include "platform/render/MaterialProperties.h"

namespace platform {

class MaterialPropertyBlock : public MaterialProperties {};

}  // namespace platform
