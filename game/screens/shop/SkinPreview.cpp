/*
 * Dresses the preview figure from the shop controller's current selections. EquipSkin swaps the
 * skin object and refreshes the animator and skin references, which UpdateTrail and UpdateTag then
 * rely on; until a skin is equipped, those two do nothing. Each update reads the selection afresh,
 * so callers pass no item.
 */
#include "game/screens/shop/SkinPreview.h"

#include "game/screens/shop/Renderer3DController.h"
#include "game/screens/shop/SubShopController.h"
#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(SkinPreview);

using Orvane::Tools::UI::Renderer3DController;

void SkinPreview::Reflect(platform::TypeBuilder<SkinPreview>& /*type*/) {}

void SkinPreview::UpdateSkin() {
    SubShopController* shop = SubShopController::Instance();
    const auto item = shop ? shop->GetSelectedItem(std::string("Skins")) : nullptr;
    if (item) EquipSkin(item->blueprint);
}

void SkinPreview::EquipSkin(const platform::TemplateRef& blueprint) {
    // An empty template leaves the present skin on, since the old one is destroyed only after this
    // test.
    if (blueprint.IsEmpty()) return;
    if (platform::SceneObject* old = _currentPlayerSkin.Get()) old->Destroy();
    platform::SceneObject& skin = blueprint.Instantiate(&Object());
    _currentPlayerSkin = platform::Ref<platform::SceneObject>(&skin);
    _currentAnimator = platform::Ref<platform::Animator>(skin.GetComponentInChildren<platform::Animator>(true));
    _currentSkinReferences = platform::Ref<SkinReferences>(skin.GetComponentInChildren<SkinReferences>(true));
    // A new skin comes without the player's trail and tag, so both are put on again. The
    // references must be refreshed first, or they would go to the old skin.
    UpdateTrail();
    UpdateTag();
    // Done last so that it also covers what the trail and tag have added beneath the skin.
    Renderer3DController::SetLayerToAll(skin, Renderer3DController::kRendererLayer);
}

void SkinPreview::UpdateTrail() {
    SkinReferences* skin = _currentSkinReferences.Get();
    SubShopController* shop = SubShopController::Instance();
    if (!skin || !shop) return;
    const auto selected = shop->GetSelectedItem(std::string("Trails"));
    // The selected item is looked up again by id to get the shop item whose trail field is needed.
    const auto trail = selected ? shop->GetSubShopItem(selected->id) : nullptr;
    if (!trail) return;
    skin->EquipTrail(trail->trail);
    // A trail can change without a new skin, so EquipSkin's layer pass cannot be relied on for the
    // bracelets. Either hand may have none.
    for (platform::SceneObject* bracelet : {skin->GetCurrentLeftBracelet(), skin->GetCurrentRightBracelet()}) {
        if (bracelet) Renderer3DController::SetLayerToAll(*bracelet, Renderer3DController::kRendererLayer);
    }
}

void SkinPreview::UpdateTag() {
    SkinReferences* skin = _currentSkinReferences.Get();
    SubShopController* shop = SubShopController::Instance();
    if (!skin || !shop) return;
    if (const auto tag = shop->GetSelectedItem(std::string("Tags"))) skin->EquipTag(tag->previewImage);
}

void SkinPreview::ChangeAnimationPerCategory(const std::string& category) {
    platform::Animator* animator = _currentAnimator.Get();
    // "Skins" becomes "SkinsTrigger"; a controller without that parameter is left alone.
    const std::string trigger = category + "Trigger";
    if (animator && animator->HasController() && animator->HasParameter(platform::Animator::StringToHash(trigger)))
        animator->SetTrigger(trigger);
}
