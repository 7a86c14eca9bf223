/*
 * Keeps a button's picture in step with the sound manager, which holds the real mute state.
 * OnFrame copies that state into IsMute every frame, so a change made elsewhere, by another button
 * for example, shows here too. A click acts on the copy and updates it and the picture at once.
 */
#include "devtools/sound/MuteButtonComponent.h"

#include "devtools/sound/SoundManager.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/RenderFields.h"
#include "platform/ui/Image.h"

namespace Orvane::Services::GameTools::Sound {

void MuteButtonComponent::Reflect(platform::TypeBuilder<MuteButtonComponent>& type) {
    type.Field("ActiveMute", &MuteButtonComponent::ActiveMute)
        .Field("IsMute", &MuteButtonComponent::IsMute)
        .Field("MuteSoundImage", &MuteButtonComponent::MuteSoundImage)
        .Field("UnMuteSoundImage", &MuteButtonComponent::UnMuteSoundImage);
}

MuteButtonComponent::MuteButtonComponent() {
    OnEventMethod("OnClick", [this] { OnClick(); });
}

void MuteButtonComponent::OnFrame() {
    switch (ActiveMute) {
        case MuteType::Music:
            IsMute = SoundManager::IsMusicMuted();
            break;
        case MuteType::FX:
            IsMute = SoundManager::IsFXMuted();
            break;
        case MuteType::All:
            // With the music muted and the effects still on, this is false, so the next click
            // mutes both; only the click after that unmutes them.
            IsMute = SoundManager::IsMusicMuted() && SoundManager::IsFXMuted();
            break;
    }
    RefreshImage();
}

void MuteButtonComponent::RefreshImage() {
    // The picture shows what a click would do, not the present state, hence the un-mute sprite
    // while muted. An object without an image is left as it is.
    if (auto* image = GetComponent<platform::Image>()) image->SetSprite(IsMute ? UnMuteSoundImage : MuteSoundImage);
}

void MuteButtonComponent::OnClick() {
    IsMute ? UnMute() : Mute();
}

void MuteButtonComponent::Mute() {
    switch (ActiveMute) {
        case MuteType::Music:
            SoundManager::MuteMusic();
            break;
        case MuteType::FX:
            SoundManager::MuteFX();
            break;
        case MuteType::All:
            SoundManager::MuteAll();
            break;
    }
    // Set without waiting for OnFrame, so that a second click within the same frame already
    // unmutes.
    IsMute = true;
    RefreshImage();
}

void MuteButtonComponent::UnMute() {
    switch (ActiveMute) {
        case MuteType::Music:
            SoundManager::UnMuteMusic();
            break;
        case MuteType::FX:
            SoundManager::UnMuteFX();
            break;
        case MuteType::All:
            SoundManager::UnMuteAll();
            break;
    }
    IsMute = false;
    RefreshImage();
}

}  // namespace Orvane::Services::GameTools::Sound

SKYDASH_REGISTER_COMPONENT(Orvane::Services::GameTools::Sound::MuteButtonComponent);
