/*
 * Registers the palette as an asset type whose fields are reached by name, and supplies the loader
 * that turns a path into a shared palette.
 */
#include "game/race/view/ColorPalette.h"

#include "platform/content/Resources.h"

SKYDASH_REGISTER_ASSET(ColorPalette);

void ColorPalette::Reflect(platform::TypeBuilder<ColorPalette>& type) {
    type.Field("TownName", &ColorPalette::TownName)
        .Field("VerticalFogColor", &ColorPalette::VerticalFogColor)
        .Field("FogColor", &ColorPalette::FogColor)
        .Field("SkyboxTopColor", &ColorPalette::SkyboxTopColor)
        .Field("SkyboxBotColor", &ColorPalette::SkyboxBotColor)
        .Field("BuildingColor", &ColorPalette::BuildingColor)
        .Field("SkyboxIntensity", &ColorPalette::SkyboxIntensity)
        .Field("SkyboxExponent", &ColorPalette::SkyboxExponent);
}

// Since a palette's name is its path, what NameOf returns can be passed back in here.
std::shared_ptr<ColorPalette> ColorPaletteNaming::Load(const std::string& path) {
    return platform::Resources::Load<ColorPalette>(path);
}
