#pragma once
// The try-on button of the shop's preview: a locked item can be worn for a few minutes after an advert. While the
// current item's try-on count-down ("TrialItem_" + id, a persisted count-down of the game's timer) has time left the
// button shows its trying state and the time left; an item found in preview after its try-on ended is locked again.

#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class TrialButton : public platform::Behaviour {
public:
    static constexpr const char* TrialItemKey = "TrialItem_";
    static constexpr const char* kAdvert = "shop_mfzs";

    static void Reflect(platform::TypeBuilder<TrialButton>& type);

    // For the shop's current item: the trying state while its try-on runs; otherwise (a previewed item locked
    // again first) shown only when value is set, the item is locked and the advert is ready.
    void SetActive(bool value);
    // The trying state and the time left while the current item's try-on runs, else the offer state.
    void SetText();

    bool IsTrying() const { return _isTrying; }

private:
    void SetIsTrying(bool value);
    void SetButtonShown(bool shown);
    static double RemainingFor(const std::string& id);

    platform::Ref<platform::SceneObject> _button;
    platform::Ref<platform::SceneObject> _objTryingPart;
    platform::Ref<platform::SceneObject> _objTryPart;
    platform::Ref<platform::Text> _txtCountDownTime;
    bool _isTrying = false;
};
