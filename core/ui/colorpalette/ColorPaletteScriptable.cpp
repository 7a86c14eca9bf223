/*
 * Keeps material names, materials and colour presets in step, and paints the materials from a
 * chosen preset. A name and its material are linked by position, while presets are looked up by
 * name, so adding or removing a material touches both lists and the presets. The selection is a
 * plain index into saves and is checked before it is used. OnValidate brings an unusable selection
 * back to the first preset.
 */
#include "core/ui/colorpalette/ColorPaletteScriptable.h"

#include <algorithm>
#include <iterator>

#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/Material.h"
#include "platform/render/RenderFields.h"

SKYDASH_REGISTER_ASSET(Orvane::Tools::UI::ColorPalette::ColorPaletteScriptable);

namespace Orvane::Tools::UI::ColorPalette {

void ColorPaletteScriptable::Reflect(platform::TypeBuilder<ColorPaletteScriptable>& type) {
    type.Field("selectedSave", &ColorPaletteScriptable::selectedSave)
        .Field("materialNames", &ColorPaletteScriptable::materialNames)
        .Field("materials", &ColorPaletteScriptable::materials)
        .Field("saves", &ColorPaletteScriptable::saves);
}

std::optional<size_t> ColorPaletteScriptable::IndexOfName(const std::string& name) const {
    auto found = std::find(materialNames.begin(), materialNames.end(), name);
    if (found == materialNames.end()) return std::nullopt;
    return static_cast<size_t>(std::distance(materialNames.begin(), found));
}

bool ColorPaletteScriptable::AddMaterial(const std::string& name, std::shared_ptr<platform::Material> mat) {
    // The optional is tested, not the index in it, so a name found at position 0 still counts as
    // taken.
    if (IndexOfName(name)) return false;
    // Missing entries before it are made explicit, so the new material sits at its name's index.
    materials.resize(materialNames.size());
    // With three names and one material, the resize has just made three slots, so both lists now
    // grow to four and the new pair shares index 3.
    materialNames.push_back(name);
    materials.push_back(std::move(mat));
    for (ColorPaletteSave& save : saves) save.AddMaterial(name, platform::Color::White());
    return true;
}

bool ColorPaletteScriptable::RemoveMaterial(const std::string& name) {
    const std::optional<size_t> index = IndexOfName(name);
    if (!index) return false;
    // The name may have no slot here. With names A, B, C and two materials, removing B erases slot
    // 1, while removing C leaves the materials alone.
    if (*index < materials.size()) materials.erase(materials.begin() + static_cast<std::ptrdiff_t>(*index));
    for (ColorPaletteSave& save : saves) save.RemoveMaterial(name);
    // The palette's own entry goes last: name may refer to an element of materialNames, and the
    // presets still need its text before that.
    materialNames.erase(materialNames.begin() + static_cast<std::ptrdiff_t>(*index));
    return true;
}

void ColorPaletteScriptable::CreateSave(const std::string& name, const platform::Color& color,
                                        const std::optional<std::vector<std::string>>& names) {
    saves.emplace_back(name, color, names ? *names : materialNames);
}

bool ColorPaletteScriptable::ApplySave(const ColorPaletteSave& save) {
    for (size_t i = 0; i < materialNames.size(); ++i) {
        const std::string& name = materialNames[i];
        const platform::Color color = save.ColorOf(name).value_or(platform::Color::White());
        platform::Material* material = i < materials.size() ? materials[i].get() : nullptr;
        if (!material) {
            platform::Log::Info("Color Palette: Material `" + name + "` is null, can't apply color.");
            continue;
        }
        material->SetMainColor(color);
    }
    return true;
}

bool ColorPaletteScriptable::ApplySave(int index) {
    if (!IsPreset(index)) return false;
    ApplySave(saves[static_cast<size_t>(index)]);
    selectedSave = index;
    return true;
}

// Paints without moving selectedSave, unlike the overload that takes an index, so a later
// ApplyCurrentSave paints the selected preset again.
bool ColorPaletteScriptable::ApplySave(const std::string& name) {
    auto found =
        std::find_if(saves.begin(), saves.end(), [&](const ColorPaletteSave& save) { return save.name == name; });
    if (found == saves.end()) return false;
    return ApplySave(*found);
}

bool ColorPaletteScriptable::ApplyCurrentSave() {
    if (!IsPreset(selectedSave)) return false;
    return ApplySave(saves[static_cast<size_t>(selectedSave)]);
}

bool ColorPaletteScriptable::DuplicateCurrentSave(const std::string& name) {
    if (!IsPreset(selectedSave)) return false;
    saves.push_back(saves[static_cast<size_t>(selectedSave)].Clone(name));
    selectedSave = static_cast<int>(saves.size() - 1);
    return true;
}

bool ColorPaletteScriptable::DeleteCurrentSave() {
    if (!IsPreset(selectedSave)) return false;
    saves.erase(saves.begin() + selectedSave);
    // Only the index moves; the materials keep their colours until a preset is applied. After the
    // last preset is deleted, 0 selects nothing until OnValidate makes a new one.
    selectedSave = 0;
    return true;
}

// The pointer refers into saves, so adding or deleting a preset can invalidate it.
ColorPaletteSave* ColorPaletteScriptable::GetCurrentSave() {
    if (saves.empty()) OnValidate();
    return IsPreset(selectedSave) ? &saves[static_cast<size_t>(selectedSave)] : nullptr;
}

std::shared_ptr<platform::Material> ColorPaletteScriptable::GetMaterial(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= materials.size()) return nullptr;
    return materials[static_cast<size_t>(index)];
}

std::shared_ptr<platform::Material> ColorPaletteScriptable::GetMaterial(const std::string& name) const {
    const std::optional<size_t> index = IndexOfName(name);
    return index ? GetMaterial(static_cast<int>(*index)) : nullptr;
}

void ColorPaletteScriptable::OnValidate() {
    if (saves.empty()) CreateSave("White");
    // Runs after the list is known to hold a preset, so index 0 exists. With two presets, a
    // selection of 5 becomes 0 and repaints; a selection of 1 is left as it is, without
    // repainting.
    if (!IsPreset(selectedSave)) ApplySave(0);
}

}  // namespace Orvane::Tools::UI::ColorPalette
