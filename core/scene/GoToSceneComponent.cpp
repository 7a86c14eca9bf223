/*
 * Ties a button's click to a scene load: the start finds or adds the button and registers a
 * listener, which goes back through a reference to this component when the click comes.
 */
#include "core/scene/GoToSceneComponent.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"

namespace Orvane::Services::DevTools::SceneNavigation::Engine {

void GoToSceneComponent::Reflect(platform::TypeBuilder<GoToSceneComponent>& type) {
    type.Field("TargetSceneName", &GoToSceneComponent::TargetSceneName);
}

void GoToSceneComponent::OnStart() {
    platform::Button* button = GetComponent<platform::Button>();
    if (!button) button = &Object().AddComponent<platform::Button>();
    // The button may outlive this component; the click then does nothing.
    platform::Ref<GoToSceneComponent> self(this);
    // The scene's name is read at the click and not captured here, so a later change of
    // TargetSceneName still counts.
    button->onClick.AddListener([self] {
        if (GoToSceneComponent* component = self.Get()) {
            platform::SceneManager::Current().LoadScene(component->TargetSceneName, platform::LoadMode::Single);
        }
    });
}

}  // namespace Orvane::Services::DevTools::SceneNavigation::Engine

SKYDASH_REGISTER_COMPONENT(Orvane::Services::DevTools::SceneNavigation::Engine::GoToSceneComponent);
