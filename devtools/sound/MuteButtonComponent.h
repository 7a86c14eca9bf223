#pragma once
// A mute button on a UI image: it mutes or unmutes the music, the effects or both when clicked, and shows the
// un-mute sprite while what it controls is muted (for both, only while both are) and the mute sprite otherwise.

#include <memory>

#include "core/extensions/EventMethodTarget.h"
#include "platform/reflect/EnumNames.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"

namespace Orvane::Services::GameTools::Sound {

enum class MuteType { Music = 0, FX = 1, All = 2 };

class MuteButtonComponent : public platform::Behaviour, public Zorbel::Tools::Extensions::EventMethodTarget {
public:
    static void Reflect(platform::TypeBuilder<MuteButtonComponent>& type);

    MuteButtonComponent();

    MuteType ActiveMute = MuteType::All;
    bool IsMute = false;
    std::shared_ptr<platform::Sprite> MuteSoundImage;
    std::shared_ptr<platform::Sprite> UnMuteSoundImage;

    void OnClick();
    void Mute();
    void UnMute();

protected:
    void OnFrame() override;

private:
    void RefreshImage();
};

}  // namespace Orvane::Services::GameTools::Sound

template <>
struct platform::EnumNames<Orvane::Services::GameTools::Sound::MuteType> {
    using E = Orvane::Services::GameTools::Sound::MuteType;
    static constexpr platform::EnumEntry<E> Entries[] = {{E::Music, "Music"}, {E::FX, "FX"}, {E::All, "All"}};
};
