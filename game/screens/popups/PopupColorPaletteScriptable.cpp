/*
 * Extends the base palette's validation with a check on the number of materials.
 */
#include "game/screens/popups/PopupColorPaletteScriptable.h"

#include "platform/reflect/Reflect.h"

namespace Orvane::Vorp::PopupsManager {

SKYDASH_REGISTER_ASSET(PopupColorPaletteScriptable);

void PopupColorPaletteScriptable::Reflect(platform::TypeBuilder<PopupColorPaletteScriptable>& type) {
    type.Base<Orvane::Tools::UI::ColorPalette::ColorPaletteScriptable>();
}

void PopupColorPaletteScriptable::OnValidate() {
    ColorPaletteScriptable::OnValidate();
    // Only the count is compared, not the names: twelve or more entries stay untouched, while
    // eleven cause both lists to be cleared together.
    if (materials.size() >= kMaterialNames.size()) return;
    materials.clear();
    materialNames.clear();
    for (const char* name : kMaterialNames) SubAddMaterial(name);
}

void PopupColorPaletteScriptable::SubAddMaterial(const std::string& /*name*/) {}

}  // namespace Orvane::Vorp::PopupsManager
