#pragma once
// A demonstration of the native popups: while enabled it logs which button each popup's answer stands for.

#include <string>

#include "marketing/MESSAGE_STATE.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Signal.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class PopupView : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<PopupView>& type);

    // A store link of an app, for the demo scene's buttons.
    std::string gameLink;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void OnRateUSPopupComplete(MESSAGE_STATE state);
    static void OnDialogPopupComplete(MESSAGE_STATE state);
    static void OnMessagePopupComplete(MESSAGE_STATE state);

    platform::Signal<MESSAGE_STATE>::ListenerId _rate = 0;
    platform::Signal<MESSAGE_STATE>::ListenerId _dialog = 0;
    platform::Signal<MESSAGE_STATE>::ListenerId _message = 0;
};
