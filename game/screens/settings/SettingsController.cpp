/*
 * Keeps two boolean preferences in the data cache and pushes each one to the system it governs. A
 * toggle stores the negated value first, and the matching Apply method then reads it back from the
 * cache, so storing has to come before applying. The cache is the only holder of the preferences,
 * which is why their methods can be static. The panel itself only rebinds and flips its animator.
 */
#include "game/screens/settings/SettingsController.h"

#include "core/data/DataCache.h"
#include "devtools/haptic/FeedbackHapticHandler.h"
#include "platform/audio/AudioListener.h"
#include "platform/json/JSON.h"
#include "platform/reflect/Reflect.h"

SKYDASH_REGISTER_COMPONENT(SettingsController);

using Orvane::Services::DevTools::Cache::DataCache;
using Orvane::Services::GameTools::FeedbackHaptic::FeedbackHapticHandler;

void SettingsController::Reflect(platform::TypeBuilder<SettingsController>& type) {
    type.Field("settingsAnimator", &SettingsController::settingsAnimator);
}

bool SettingsController::ReadPreference(const std::string& key) {
    const auto value = DataCache::GetValue(key);
    // A missing entry, or one that isn't a JSON boolean, reads as true, so the first toggle on an
    // empty cache stores false.
    if (!value || !value->IsBoolean()) return true;
    return value->AsBool();
}

void SettingsController::StorePreference(const std::string& key, bool value) {
    DataCache::CacheValue(key, std::make_shared<Orvane::Libs::JSON::JSONBool>(value), -1);
}

bool SettingsController::IsSoundEnabled() {
    return ReadPreference(soundEnabledKey);
}

bool SettingsController::IsHapticEnabled() {
    return ReadPreference(hapticEnabledKey);
}

void SettingsController::ToggleSound() {
    StorePreference(soundEnabledKey, !IsSoundEnabled());
    ApplySound();
}

void SettingsController::ToggleHaptic() {
    StorePreference(hapticEnabledKey, !IsHapticEnabled());
    ApplyHaptic();
}

void SettingsController::ApplySound() {
    platform::AudioListener::SetVolume(IsSoundEnabled() ? 1.0f : 0.0f);
}

void SettingsController::ApplyHaptic() {
    FeedbackHapticHandler::canHaptic = IsHapticEnabled();
}

void SettingsController::OnCreate() {
    ApplySound();
    ApplyHaptic();
}

void SettingsController::OnEnable() {
    if (platform::Animator* animator = settingsAnimator.Get()) animator->Rebind();
}

void SettingsController::ToggleSettings() {
    platform::Animator* animator = settingsAnimator.Get();
    if (!animator) return;
    // The open state lives in the animator's bool alone; no member mirrors it.
    animator->SetBool(settingsStatusHash, !animator->GetBool(settingsStatusHash));
}
