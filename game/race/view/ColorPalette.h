#pragma once
// One town's look: fog, vertical fog, the skybox's gradient and the buildings' glow. The town backgrounds apply it.
// Palettes are settings assets; a field holding one is written in files as its path under resources/, and palettes
// sit at the top of resources/ ("Tokyo"), so that a palette's name is its path.

#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/AssetFieldTraits.h"

class ColorPalette : public platform::SettingsAsset {
public:
    static void Reflect(platform::TypeBuilder<ColorPalette>& type);

    std::string TownName = "Tokyo";  ///< the town the background shows
    platform::Color VerticalFogColor = platform::Color::White();
    platform::Color FogColor = platform::Color::White();
    platform::Color SkyboxTopColor = platform::Color::White();
    platform::Color SkyboxBotColor = platform::Color::White();
    platform::Color BuildingColor = platform::Color::White();
    float SkyboxIntensity = 1.414f;  ///< the skybox gradient's brightness
    float SkyboxExponent = 1.5f;     ///< the skybox gradient's falloff exponent
};

struct ColorPaletteNaming {
    static constexpr const char* kTypeName = "colour palette";
    static std::string NameOf(const ColorPalette& palette) { return palette.AssetName(); }
    static std::shared_ptr<ColorPalette> Load(const std::string& path);
};

template <>
struct platform::FieldTraits<std::shared_ptr<ColorPalette>>
    : platform::AssetFieldTraits<std::shared_ptr<ColorPalette>, ColorPaletteNaming> {};
