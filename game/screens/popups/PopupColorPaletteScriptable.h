#pragma once
// The popups module's colour palette: the palette asset with the twelve materials the popups paint, by name. A
// palette that holds fewer materials than that is emptied when validated, so that the materials are added again by
// name.

#include <array>
#include <string>

#include "core/ui/colorpalette/ColorPaletteScriptable.h"

namespace Orvane::Vorp::PopupsManager {

class PopupColorPaletteScriptable : public Orvane::Tools::UI::ColorPalette::ColorPaletteScriptable {
public:
    static constexpr std::array<const char*, 12> kMaterialNames = {
        "BgOverlayMat",       "BgPopupMat",           "BgShadowMat",       "BtnBuyMat",
        "BtnConfirmMat",      "BtnRewardedBg1Mat",    "BtnRewardedBg2Mat", "BtnRewardedIconMat",
        "NoAdsSubtitleBgMat", "NoAdsSubtitleTextMat", "TextAndStrokeMat",  "TextSecondaryMat"};

    static void Reflect(platform::TypeBuilder<PopupColorPaletteScriptable>& type);

    void OnValidate() override;

private:
    // Adds the material of that name; nothing in this game.
    void SubAddMaterial(const std::string& name);
};

}  // namespace Orvane::Vorp::PopupsManager
