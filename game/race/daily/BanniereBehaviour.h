#pragma once
// A banner of the daily race in another screen: the day's town logo, its reward slots (a slot whose reward pays
// coins shows the coin picture), the time left in the day, and a click that enters the daily view (or, inside it,
// closes the shop). Banners register with the daily race controller, which keeps them up to date.

#include <memory>
#include <vector>

#include "platform/routine/Routine.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
class Image;
class RawImage;
class SceneObject;
class Sprite;
class Text;
}  // namespace platform

// One reward slot of a banner: its picture and the raw image a rendered item would show in.
struct PreviewRef {
    static void Reflect(platform::TypeBuilder<PreviewRef>& type);
    platform::Ref<platform::Image> Image;
    platform::Ref<platform::RawImage> RawImage;
};

class BanniereBehaviour : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<BanniereBehaviour>& type);

    // Gates the remaining-time text: it is written only while this is active (or absent).
    platform::Ref<platform::SceneObject> Parent;
    platform::Ref<platform::Text> RemainingText;
    platform::Ref<platform::Image> Logo;
    std::vector<PreviewRef> PreviewRefs;

    virtual void ClickOnBanniere();
    virtual void SetLogo();
    virtual void SetCoinImage(int index, const std::shared_ptr<platform::Sprite>& sprite);
    virtual void SetReward(int winTimes, int nbGet);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    // Registers with the controller once it exists.
    platform::Routine Register();
    void CreationStep();
};
