/*
 * Forwards the call unchanged to CommonTools, whose function ignores both arguments.
 */
#include "game/race/common/Take2DSprite.h"

#include "game/race/common/CommonTools.h"

void Take2DSprite::SaveRenderToTex2D(const platform::RenderTexture* texture, std::string_view path) {
    CommonTools::SaveRenderToTex2D(texture, path);
}
