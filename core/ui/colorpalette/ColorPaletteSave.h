#pragma once
// One named colour preset of a colour palette: a colour for each of the palette's material names, in the same order.
// Authored presets may hold fewer colours than names; a name without its colour counts as missing from the preset.

#include <optional>
#include <string>
#include <vector>

#include "platform/math/Color.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Tools::UI::ColorPalette {

struct ColorPaletteSave {
    static void Reflect(platform::TypeBuilder<ColorPaletteSave>& type);

    ColorPaletteSave() = default;
    explicit ColorPaletteSave(std::string saveName) : name(std::move(saveName)) {}
    // Every name with that colour.
    ColorPaletteSave(std::string saveName, const platform::Color& color, const std::vector<std::string>& names);

    // False when the name is there already; otherwise appends the name and its colour.
    bool AddMaterial(const std::string& materialName, const platform::Color& color = platform::Color::White());
    // Removes the name and its colour; false when the name is not there.
    bool RemoveMaterial(const std::string& materialName);
    // A preset of the new name with copies of both lists.
    ColorPaletteSave Clone(std::string newName) const;
    // The colour of that name, or none when the preset lacks it.
    std::optional<platform::Color> ColorOf(const std::string& materialName) const;

    std::string name;
    std::vector<std::string> materialNames;
    std::vector<platform::Color> materialColors;
};

}  // namespace Orvane::Tools::UI::ColorPalette
