/*
 * Keeps names and colours as two parallel lists matched by index, with lookups by a linear search
 * for the name. Adding and removing change both lists together so that later pairs stay aligned.
 * The colour list may be shorter than the name list, and the code checks the index before it
 * touches a colour.
 */
#include "core/ui/colorpalette/ColorPaletteSave.h"

#include <algorithm>
#include <iterator>

#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_STRUCT(Orvane::Tools::UI::ColorPalette::ColorPaletteSave);

namespace Orvane::Tools::UI::ColorPalette {

namespace {

std::optional<size_t> IndexOf(const std::vector<std::string>& names, const std::string& name) {
    auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) return std::nullopt;
    return static_cast<size_t>(std::distance(names.begin(), found));
}

}  // namespace

void ColorPaletteSave::Reflect(platform::TypeBuilder<ColorPaletteSave>& type) {
    type.Field("name", &ColorPaletteSave::name)
        .Field("materialNames", &ColorPaletteSave::materialNames)
        .Field("materialColors", &ColorPaletteSave::materialColors);
}

ColorPaletteSave::ColorPaletteSave(std::string saveName, const platform::Color& color,
                                   const std::vector<std::string>& names)
    : name(std::move(saveName)) {
    // Going through AddMaterial drops repeated names, so the preset can hold fewer entries than
    // the list passed in.
    for (const std::string& materialName : names) AddMaterial(materialName, color);
}

// A name already present keeps its colour. Otherwise the colour list is first brought to the
// length of the name list, which also cuts surplus colours: with 3 names and 1 colour, two whites
// are added and the new pair lands at index 3.
bool ColorPaletteSave::AddMaterial(const std::string& materialName, const platform::Color& color) {
    if (IndexOf(materialNames, materialName)) return false;
    // A preset authored short of colours gets white (what applying gives them) for the names before, so the new
    // pair lines up.
    materialColors.resize(materialNames.size(), platform::Color::White());
    materialNames.push_back(materialName);
    materialColors.push_back(color);
    return true;
}

bool ColorPaletteSave::RemoveMaterial(const std::string& materialName) {
    const std::optional<size_t> index = IndexOf(materialNames, materialName);
    if (!index) return false;
    // A name past the end of the colours has none to erase. With names A, B, C and two colours,
    // removing C drops only the name, while removing A shifts both lists so that B keeps its
    // colour.
    if (*index < materialColors.size())
        materialColors.erase(materialColors.begin() + static_cast<std::ptrdiff_t>(*index));
    materialNames.erase(materialNames.begin() + static_cast<std::ptrdiff_t>(*index));
    return true;
}

ColorPaletteSave ColorPaletteSave::Clone(std::string newName) const {
    ColorPaletteSave copy(std::move(newName));
    // Copied as they are, so a preset short of colours gives a clone equally short.
    copy.materialNames = materialNames;
    copy.materialColors = materialColors;
    return copy;
}

std::optional<platform::Color> ColorPaletteSave::ColorOf(const std::string& materialName) const {
    const std::optional<size_t> index = IndexOf(materialNames, materialName);
    // An unknown name and a name without a colour give the same empty result.
    if (!index || *index >= materialColors.size()) return std::nullopt;
    return materialColors[*index];
}

}  // namespace Orvane::Tools::UI::ColorPalette
