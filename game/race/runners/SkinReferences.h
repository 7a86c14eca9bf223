#pragma once
// The references a skin figure carries for the rest of the game: its hands (a trail item is worn as a bracelet on
// each), its body mesh and which material slot shows the tag picture (or a separate tag renderer), its trail effect,
// and the parts the chest room hides. The runner dresses through it, and so do the shop's previews.

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "game/race/runners/RunnerSkin.h"
#include "platform/reflect/Reflect.h"
#include "platform/reflect/TemplateRef.h"
#include "platform/render/RenderFields.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

class SkinReferences : public platform::Behaviour, public RunnerSkin {
public:
    static void Reflect(platform::TypeBuilder<SkinReferences>& type);

    // The bone names the hands are looked up by when the figure does not name them.
    static constexpr const char* kLeftHandName = "mixamorig:LeftHand";
    static constexpr const char* kRightHandName = "mixamorig:RightHand";

    platform::SceneObject* GetCurrentLeftBracelet() const { return _currentLeftBracelet.Get(); }
    platform::SceneObject* GetCurrentRightBracelet() const { return _currentRightBracelet.Get(); }
    platform::SceneObject* GetLeftHandTransform() override { return _leftHand.Get(); }
    platform::SceneObject* GetRightHandTransform() override { return _rightHand.Get(); }
    platform::SkinnedMeshRenderer* GetSkinnedMeshRenderer() override { return _skinnedMeshRenderer.Get(); }
    int GetTagIndex() const override { return _tagIndex; }
    glm::vec3 GetBraceletScale() const override { return _braceletScale; }
    platform::Renderer* GetCustomTag() override { return _customTag.Get(); }
    int GetCustomTagIndex() const override { return _customTagIndex; }

    // Replaces the worn bracelets with a copy of the trail on each hand.
    void EquipTrail(const platform::TemplateRef& trail);
    // Shows the tag's picture on the body's tag slot, or on the separate tag renderer when the body has none; a
    // slot the figure does not have shows nothing.
    void EquipTag(const std::shared_ptr<platform::Sprite>& tag);
    void ActivateTrailEffect() override;
    // Shows (true) or hides the parts the chest room switches.
    void TempChestRoom(bool active);
    // The editor's hook: missing hands are found by their bone names, a missing body mesh among the children.
    void OnValidate();

protected:
    void OnCreate() override;

private:
    platform::Ref<platform::SceneObject> _leftHand;                     ///< where the left bracelet is made
    platform::Ref<platform::SceneObject> _rightHand;                    ///< where the right bracelet is made
    platform::Ref<platform::SkinnedMeshRenderer> _skinnedMeshRenderer;  ///< the body, whose slots take the tag
    // The bracelets EquipTrail made; the next call replaces them.
    platform::Ref<platform::SceneObject> _currentLeftBracelet;
    platform::Ref<platform::SceneObject> _currentRightBracelet;
    std::vector<platform::Ref<platform::SceneObject>> _tempGoToDesactivate;  ///< parts TempChestRoom shows or hides
    platform::Ref<platform::TrailRenderer> _trailEffect;                     ///< switched on when a race starts
    // -1 the body's last slot, 0 or more that slot, -2 or less none of the body's slots.
    int _tagIndex = -1;
    glm::vec3 _braceletScale{1.0f};                    ///< local scale each bracelet takes
    platform::Ref<platform::MeshRenderer> _customTag;  ///< a tag renderer of its own, used when _tagIndex is -2 or less
    int _customTagIndex = 0;                           ///< _customTag's material slot that takes the tag
};
