/*
 * Subscribes three static handlers to the native popups' completion events while the component is
 * enabled, and logs the answers. The listener ids kept by OnEnable are what OnDisable needs to
 * unsubscribe, so the two must stay paired.
 */
#include "marketing/PopupView.h"

#include "core/log/ZorbelLog.h"
#include "marketing/AndroidDialog.h"
#include "marketing/AndroidMessage.h"
#include "marketing/AndroidRateUsPopUp.h"
#include "platform/reflect/Reflect.h"

using Orvane::Services::UI::Console::ZorbelLog;

void PopupView::Reflect(platform::TypeBuilder<PopupView>& type) {
    type.Field("gameLink", &PopupView::gameLink);
}

void PopupView::OnEnable() {
    _rate = AndroidRateUsPopUp::onRateUSPopupComplete().AddListener(&PopupView::OnRateUSPopupComplete);
    _dialog = AndroidDialog::onDialogPopupComplete().AddListener(&PopupView::OnDialogPopupComplete);
    _message = AndroidMessage::onMessagePopupComplete().AddListener(&PopupView::OnMessagePopupComplete);
}

// The events are reached through static accessors and do not belong to this component, so a
// handler left subscribed would go on logging after the disable.
void PopupView::OnDisable() {
    AndroidRateUsPopUp::onRateUSPopupComplete().RemoveListener(_rate);
    AndroidDialog::onDialogPopupComplete().RemoveListener(_dialog);
    AndroidMessage::onMessagePopupComplete().RemoveListener(_message);
}

// States without a line here, such as CLOSED, log nothing.
void PopupView::OnRateUSPopupComplete(MESSAGE_STATE state) {
    if (state == MESSAGE_STATE::RATED) ZorbelLog::Log("Rate Button pressed");
    if (state == MESSAGE_STATE::DECLINED) ZorbelLog::Log("Declined Button pressed");
    if (state == MESSAGE_STATE::REMIND) ZorbelLog::Log("Remind Button pressed");
}

void PopupView::OnDialogPopupComplete(MESSAGE_STATE state) {
    if (state == MESSAGE_STATE::YES) ZorbelLog::Log("Yes button pressed");
    if (state == MESSAGE_STATE::NO) ZorbelLog::Log("No button pressed");
}

// The state is ignored: whatever ends the message box logs this one line.
void PopupView::OnMessagePopupComplete(MESSAGE_STATE /*state*/) {
    ZorbelLog::Log("Ok button Clicked");
}

SKYDASH_REGISTER_COMPONENT(PopupView);
