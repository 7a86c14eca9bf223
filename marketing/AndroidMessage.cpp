/*
 * Shows a one-button native message and keeps its completion event in per-run state shared by the
 * message boxes.
 */
#include "marketing/AndroidMessage.h"

#include "marketing/AndroidNative.h"
#include "platform/loop/RunState.h"
#include "platform/reflect/Reflect.h"

namespace {
platform::RunState<AndroidPopup::CompletionEvent> s_completed;
}

void AndroidMessage::Reflect(platform::TypeBuilder<AndroidMessage>& type) {
    type.Field("title", &AndroidMessage::title)
        .Field("message", &AndroidMessage::message)
        .Field("ok", &AndroidMessage::ok);
}

AndroidPopup::CompletionEvent& AndroidMessage::onMessagePopupComplete() {
    return s_completed.Get();
}

AndroidMessage& AndroidMessage::Create(const std::string& title, const std::string& message, const std::string& ok) {
    auto& box = CreateObject<AndroidMessage>(kObjectName);
    box.title = title;
    box.message = message;
    box.ok = ok;
    // A failed call raises the event and destroys the object before Create returns, so a listener
    // subscribed afterwards misses that CLOSED.
    box.Shown(AndroidNative::showMessage(title, message, ok));
    return box;
}

SKYDASH_REGISTER_COMPONENT(AndroidMessage);
