#pragma once
// The shop's large figure: wears the selected skin, with the selected trail on its hands and the selected tag, all
// on the renderer layer so that only the preview camera sees them.

#include <memory>

#include "game/race/runners/SkinReferences.h"
#include "platform/anim/Animator.h"
#include "platform/reflect/TemplateRef.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class SkinPreview : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<SkinPreview>& type);

    // The selected skin's figure.
    void UpdateSkin();
    // Replaces the figure's skin; none does nothing.
    void EquipSkin(const platform::TemplateRef& blueprint);
    void UpdateTrail();
    void UpdateTag();
    // The trigger named category + "Trigger".
    void ChangeAnimationPerCategory(const std::string& category);
    platform::Animator* GetAnimator() const { return _currentAnimator.Get(); }
    platform::SceneObject* GetSkin() const { return _currentPlayerSkin.Get(); }

private:
    platform::Ref<platform::SceneObject> _currentPlayerSkin;
    platform::Ref<platform::Animator> _currentAnimator;
    platform::Ref<SkinReferences> _currentSkinReferences;
};
