/*
 * Runs the click and display flow shared by the sound and haptic buttons, while the subclasses
 * supply the preference through virtual calls. A click flips first, so the event, the user
 * property and the sprite all read the new state afterwards. That state comes from
 * SettingsController's static methods; the buttons keep no copy of it.
 */
#include "game/screens/settings/UIFlowPreferenceToggle.h"

#include "marketing/AnalyticsCenter.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/RenderFields.h"
#include "platform/ui/Button.h"

SKYDASH_REGISTER_COMPONENT(UIFlowSoundToggle);
SKYDASH_REGISTER_COMPONENT(UIFlowHapticToggle);

void UIFlowPreferenceToggle::Reflect(platform::TypeBuilder<UIFlowPreferenceToggle>& type) {
    type.Field("settingsController", &UIFlowPreferenceToggle::settingsController)
        .Field("image", &UIFlowPreferenceToggle::image)
        .Field("on", &UIFlowPreferenceToggle::on)
        .Field("off", &UIFlowPreferenceToggle::off);
}

void UIFlowSoundToggle::Reflect(platform::TypeBuilder<UIFlowSoundToggle>& type) {
    type.Base<UIFlowPreferenceToggle>();
}

void UIFlowHapticToggle::Reflect(platform::TypeBuilder<UIFlowHapticToggle>& type) {
    type.Base<UIFlowPreferenceToggle>();
}

void UIFlowPreferenceToggle::OnCreate() {
    if (platform::Button* button = GetComponent<platform::Button>()) {
        // The listener holds a Ref instead of a raw `this`, so a click that arrives after the
        // component is gone finds null and does nothing.
        const platform::Ref<UIFlowPreferenceToggle> self(this);
        button->onClick.AddListener([self] {
            if (UIFlowPreferenceToggle* toggle = self.Get()) toggle->OnClick();
        });
    }
}

void UIFlowPreferenceToggle::OnEnable() {
    UpdateUI();
    SetUserProperty();
}

void UIFlowPreferenceToggle::OnClick() {
    Flip();
    AnalyticsCenter::SendEvent(EventName(), IsOn() ? 1.0f : 0.0f, {}, AnalyticsCenter::GetGamePlayProviders());
    SetUserProperty();
    UpdateUI();
}

void UIFlowPreferenceToggle::UpdateUI() {
    if (platform::Image* shown = image.Get()) shown->SetSprite(IsOn() ? on : off);
}

void UIFlowPreferenceToggle::SetUserProperty() {
    const auto providers = AnalyticsCenter::GetGamePlayProviders();
    AnalyticsCenter::SetUserProperty(PropertyName(), IsOn(), providers);
    AnalyticsCenter::SaveUserProperties(providers);
}

void UIFlowHapticToggle::UpdateUI() {
    // The base's OnEnable also calls this, so enabling the button sets the haptic switch from the
    // stored preference, not just a click.
    UIFlowPreferenceToggle::UpdateUI();
    SettingsController::ApplyHaptic();
}
