#pragma once
// The native message box on its object "AndroidMessagePopup": one button, so any answer is OK, carried by the static
// onMessagePopupComplete event.

#include <string>

#include "marketing/AndroidPopup.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class AndroidMessage : public AndroidPopup {
public:
    static constexpr const char* kObjectName = "AndroidMessagePopup";
    static constexpr const char* kAnswerMessage = "OnMessagePopUpCallBack";

    static void Reflect(platform::TypeBuilder<AndroidMessage>& type);
    static CompletionEvent& onMessagePopupComplete();

    // Creates the object, keeps the texts and shows the message.
    static AndroidMessage& Create(const std::string& title, const std::string& message, const std::string& ok = "Ok");

    AndroidMessage() : AndroidPopup(kAnswerMessage) {}

    std::string title;
    std::string message;
    std::string ok;

protected:
    MESSAGE_STATE Answer(std::optional<int> /*index*/) override { return MESSAGE_STATE::OK; }
    CompletionEvent& Completion() const override { return onMessagePopupComplete(); }
};
