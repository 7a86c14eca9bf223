#pragma once
// The settings panel and the player's sound and haptic preferences. The preferences are stored in the data cache
// ("SoundEnabled", "HapticEnabled", JSON booleans, never expiring) and read as on until stored otherwise. When the
// panel starts it applies them: the sound preference mutes the audio layer, the haptic one sets the haptic
// handler's switch.

#include <string>

#include "platform/anim/Animator.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class SettingsController : public platform::Behaviour {
public:
    static constexpr const char* soundEnabledKey = "SoundEnabled";
    static constexpr const char* hapticEnabledKey = "HapticEnabled";

    static void Reflect(platform::TypeBuilder<SettingsController>& type);

    static bool IsSoundEnabled();
    static bool IsHapticEnabled();
    // Store the opposite of the current preference and apply it.
    static void ToggleSound();
    static void ToggleHaptic();
    // The audio layer and the haptic switch follow the stored preferences.
    static void ApplySound();
    static void ApplyHaptic();

    // Opens or closes the panel (the animator's bool "status").
    void ToggleSettings();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    static bool ReadPreference(const std::string& key);
    static void StorePreference(const std::string& key, bool value);

    platform::Ref<platform::Animator> settingsAnimator;
    int settingsStatusHash = platform::Animator::StringToHash("status");
};
