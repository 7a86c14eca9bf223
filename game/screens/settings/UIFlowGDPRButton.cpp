/*
 * Hooks the button on its own object at creation, with a listener that captures nothing and so
 * doesn't depend on this component's lifetime.
 */
#include "game/screens/settings/UIFlowGDPRButton.h"

#include "marketing/MonetizationManager.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/Button.h"

SKYDASH_REGISTER_COMPONENT(UIFlowGDPRButton);

void UIFlowGDPRButton::Reflect(platform::TypeBuilder<UIFlowGDPRButton>& /*type*/) {}

void UIFlowGDPRButton::OnCreate() {
    if (platform::Button* button = GetComponent<platform::Button>()) {
        button->onClick.AddListener([] { MonetizationManager::Instance().DisplayGDPR("settings"); });
    }
}
