/*
 * Finds a skin figure's hands and body mesh, then dresses the figure with bracelets and a tag
 * picture. OnCreate runs the lookup first, since bracelets need hands and a body-slot tag needs
 * the mesh. The bracelet references carry state from one EquipTrail call to the next, whereas a
 * tag lives only in the material it was put on.
 */
#include "game/race/runners/SkinReferences.h"

#include <cstddef>
#include <string_view>

#include "platform/render/RenderFields.h"

SKYDASH_REGISTER_COMPONENT(SkinReferences);

namespace {

// A slot of the renderer's own materials: the tag's picture goes on it; one the renderer does not have is left be.
void ShowTag(platform::Renderer& renderer, int slot, const std::shared_ptr<platform::Texture>& texture,
             bool assignBack) {
    // The vector is local but its pointers share the materials, so the texture reaches the
    // material object itself; assignBack also hands the list back to the renderer.
    std::vector<std::shared_ptr<platform::Material>> materials = renderer.Materials();
    if (slot < 0 || static_cast<size_t>(slot) >= materials.size() || !materials[static_cast<size_t>(slot)]) return;
    materials[static_cast<size_t>(slot)]->SetMainTexture(texture);
    if (assignBack) renderer.SetMaterials(std::move(materials));
}

// Depth first, without testing the root itself; a child awaiting destruction is skipped with
// everything below it.
platform::SceneObject* FindDescendant(platform::SceneObject& root, std::string_view name) {
    for (size_t i = 0; i < root.ChildCount(); ++i) {
        platform::SceneObject& child = root.Child(i);
        if (child.IsDestroyPending()) continue;
        if (child.Name() == name) return &child;
        if (platform::SceneObject* found = FindDescendant(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void SkinReferences::Reflect(platform::TypeBuilder<SkinReferences>& type) {
    type.Field("_leftHand", &SkinReferences::_leftHand)
        .Field("_rightHand", &SkinReferences::_rightHand)
        .Field("_skinnedMeshRenderer", &SkinReferences::_skinnedMeshRenderer)
        .Field("_currentLeftBracelet", &SkinReferences::_currentLeftBracelet)
        .Field("_currentRightBracelet", &SkinReferences::_currentRightBracelet)
        .Field("_tempGoToDesactivate", &SkinReferences::_tempGoToDesactivate)
        .Field("_trailEffect", &SkinReferences::_trailEffect)
        .Field("_tagIndex", &SkinReferences::_tagIndex)
        .Field("_braceletScale", &SkinReferences::_braceletScale)
        .Field("_customTag", &SkinReferences::_customTag)
        .Field("_customTagIndex", &SkinReferences::_customTagIndex);
}

void SkinReferences::OnCreate() {
    // Figures are authored without an editor to fill these in.
    OnValidate();
}

// Fills only references that are unset, so values from the editor win and repeated calls are
// harmless.
void SkinReferences::OnValidate() {
    if (!_leftHand) _leftHand = FindDescendant(Object(), kLeftHandName);
    if (!_rightHand) _rightHand = FindDescendant(Object(), kRightHandName);
    if (!_skinnedMeshRenderer)
        _skinnedMeshRenderer = Object().GetComponentInChildren<platform::SkinnedMeshRenderer>(true);
}

void SkinReferences::EquipTrail(const platform::TemplateRef& trail) {
    // Old bracelets go before the empty check, so an empty trail simply takes them off.
    for (platform::Ref<platform::SceneObject>* worn : {&_currentLeftBracelet, &_currentRightBracelet}) {
        if (platform::SceneObject* bracelet = worn->Get()) bracelet->Destroy();
        worn->Reset();
    }
    if (trail.IsEmpty()) return;
    const auto wear = [&](platform::SceneObject* hand, platform::Ref<platform::SceneObject>& worn) {
        // A figure lacking one hand still gets the other bracelet.
        if (!hand) return;
        platform::SceneObject& bracelet = trail.Instantiate(hand);
        bracelet.GetTransform().SetLocalScale(_braceletScale);
        worn = bracelet;
    };
    wear(_leftHand.Get(), _currentLeftBracelet);
    wear(_rightHand.Get(), _currentRightBracelet);
}

void SkinReferences::EquipTag(const std::shared_ptr<platform::Sprite>& tag) {
    // No tag leaves the previous picture in place.
    if (!tag) return;
    const std::shared_ptr<platform::Texture> texture = tag->GetTexture();
    if (_tagIndex > -2) {
        platform::SkinnedMeshRenderer* body = _skinnedMeshRenderer.Get();
        if (!body) return;
        // With three materials, -1 gives slot 2; with none it stays -1, which ShowTag rejects.
        const int slot = _tagIndex == -1 ? static_cast<int>(body->Materials().size()) - 1 : _tagIndex;
        ShowTag(*body, slot, texture, true);
    } else if (platform::MeshRenderer* custom = _customTag.Get()) {
        ShowTag(*custom, _customTagIndex, texture, false);
    }
}

void SkinReferences::ActivateTrailEffect() {
    if (platform::TrailRenderer* trail = _trailEffect.Get()) trail->SetEnabled(true);
}

void SkinReferences::TempChestRoom(bool active) {
    // Unset entries are passed over.
    for (const auto& part : _tempGoToDesactivate) {
        if (platform::SceneObject* object = part.Get()) object->SetActive(active);
    }
}
