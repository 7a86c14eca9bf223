#pragma once
// The daily race teaser: the day's skin reward as a live figure. Closing it takes the game back to the menu, into
// the daily view when asked. Scene bindings open it ("Show") and close it ("Hide", "HideDaily").

#include "core/extensions/EventMethodTarget.h"
#include "game/screens/popups/PopupSkinPreview.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Signal.h"

class SubPopupDailyRace : public platform::Behaviour, public Zorbel::Tools::Extensions::EventMethodTarget {
public:
    static void Reflect(platform::TypeBuilder<SubPopupDailyRace>& type);

    SubPopupDailyRace();

    platform::Ref<platform::Animator> animator;
    platform::Signal<> OnPopupShow, OnPopupHide;

    void Show();
    void Hide(bool openDaily);
    void LaterSay() {}

private:
    PopupSkinPreview _preview;
};
