#pragma once
// Base of the settings' preference buttons: the button's image shows the `on` or `off` sprite, a click flips the
// preference, reports it to the game-play analytics (an event with value 1 for on and 0 for off, and a user
// property, saved at once), and shows the new state. Each time the button is enabled it shows the stored state and
// reports the property again.

#include <memory>
#include <string>

#include "game/screens/settings/SettingsController.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class UIFlowPreferenceToggle : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<UIFlowPreferenceToggle>& type);

    void OnClick();

protected:
    void OnCreate() override;
    void OnEnable() override;

    virtual bool IsOn() const = 0;
    virtual void Flip() = 0;
    // The analytics event and user property of the preference.
    virtual std::string EventName() const = 0;
    virtual std::string PropertyName() const = 0;
    virtual void UpdateUI();
    void SetUserProperty();

    platform::Ref<SettingsController> settingsController;
    platform::Ref<platform::Image> image;
    std::shared_ptr<platform::Sprite> on;
    std::shared_ptr<platform::Sprite> off;
};

class UIFlowSoundToggle : public UIFlowPreferenceToggle {
public:
    static void Reflect(platform::TypeBuilder<UIFlowSoundToggle>& type);

protected:
    bool IsOn() const override { return SettingsController::IsSoundEnabled(); }
    void Flip() override { SettingsController::ToggleSound(); }
    std::string EventName() const override { return "sound toggled"; }
    std::string PropertyName() const override { return "sound enabled"; }
};

class UIFlowHapticToggle : public UIFlowPreferenceToggle {
public:
    static void Reflect(platform::TypeBuilder<UIFlowHapticToggle>& type);

protected:
    bool IsOn() const override { return SettingsController::IsHapticEnabled(); }
    void Flip() override { SettingsController::ToggleHaptic(); }
    std::string EventName() const override { return "haptic toggled"; }
    std::string PropertyName() const override { return "haptic enabled"; }
    // The haptic handler's switch follows what the button shows.
    void UpdateUI() override;
};
