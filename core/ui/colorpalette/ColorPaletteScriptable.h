#pragma once
// A settings asset that keeps a palette: named materials and named colour presets ("saves"), one of them current,
// and paints the materials with a preset while the assets are edited. The shop, popups and chest-room palettes
// derive from it and extend its validation hook.
//
// Authored palettes may list fewer materials than names (an entry may be missing). Operations that name a preset
// or a material by position check it: an index out of range changes nothing and gives false (or null).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/colorpalette/ColorPaletteSave.h"
#include "platform/math/Color.h"
#include "platform/reflect/SettingsAsset.h"

namespace platform {
template <class T>
class TypeBuilder;
class Material;
}  // namespace platform

namespace Orvane::Tools::UI::ColorPalette {

class ColorPaletteScriptable : public platform::SettingsAsset {
public:
    static void Reflect(platform::TypeBuilder<ColorPaletteScriptable>& type);

    ColorPaletteScriptable() = default;

    // False when the name exists; otherwise appends the name and the material and adds the name in white to every
    // preset.
    bool AddMaterial(const std::string& name, std::shared_ptr<platform::Material> mat = nullptr);
    // False when the name does not exist; otherwise removes its material (when it has one), the name from every
    // preset and from the palette.
    bool RemoveMaterial(const std::string& name);
    // Appends a preset holding each name (the palette's names by default) in that colour.
    void CreateSave(const std::string& name, const platform::Color& color = platform::Color::White(),
                    const std::optional<std::vector<std::string>>& names = std::nullopt);
    // Paints every palette material with the preset's colour for its name, white when the preset lacks the name; a
    // missing material is logged ("Color Palette: Material `<name>` is null, can't apply color.") and skipped.
    bool ApplySave(const ColorPaletteSave& save);
    // Applies that preset and selects it; false when there is none at the index.
    bool ApplySave(int index);
    // Applies the first preset of that name; false when there is none.
    bool ApplySave(const std::string& name);
    // False when the selection is not a preset.
    bool ApplyCurrentSave();
    // Appends a copy of the current preset under the new name and selects it; false without a current preset.
    bool DuplicateCurrentSave(const std::string& name);
    // Removes the current preset and selects the first; false without a current preset.
    bool DeleteCurrentSave();
    // Runs the validation hook first when there are no presets (which makes one); null when the selection is still
    // not a preset.
    ColorPaletteSave* GetCurrentSave();

    const std::vector<ColorPaletteSave>& GetSaves() const { return saves; }
    const std::vector<std::string>& GetMaterialNames() const { return materialNames; }
    const std::vector<std::shared_ptr<platform::Material>>& GetMaterials() const { return materials; }
    // Null out of range, for a name the palette lacks, or where the material is missing.
    std::shared_ptr<platform::Material> GetMaterial(int index) const;
    std::shared_ptr<platform::Material> GetMaterial(const std::string& name) const;

    // Runs whenever the asset is validated while it is edited: with no presets it makes "White" (every name in
    // white); a selection that is not a preset applies preset 0, which selects it.
    virtual void OnValidate();

    int selectedSave = 0;
    std::vector<std::string> materialNames;
    std::vector<std::shared_ptr<platform::Material>> materials;
    std::vector<ColorPaletteSave> saves;

private:
    bool IsPreset(int index) const { return index >= 0 && static_cast<size_t>(index) < saves.size(); }
    std::optional<size_t> IndexOfName(const std::string& name) const;
};

}  // namespace Orvane::Tools::UI::ColorPalette
