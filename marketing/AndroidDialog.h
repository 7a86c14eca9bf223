#pragma once
// The native yes/no dialog on its object "AndroidDialogPopup", whose answer the static onDialogPopupComplete event
// carries. "Yes" (index 0) opens urlString when it has one; "No" is index 1; anything else is CLOSED and opens
// nothing, so a dismissed dialog never sends the player to a web page.

#include <string>

#include "marketing/AndroidPopup.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class AndroidDialog : public AndroidPopup {
public:
    static constexpr const char* kObjectName = "AndroidDialogPopup";
    static constexpr const char* kAnswerMessage = "OnDialogPopUpCallBack";

    static void Reflect(platform::TypeBuilder<AndroidDialog>& type);
    static CompletionEvent& onDialogPopupComplete();

    // Creates the object, keeps the texts and shows the dialog.
    static AndroidDialog& Create(const std::string& title, const std::string& message, const std::string& yes = "Yes",
                                 const std::string& no = "No");

    AndroidDialog() : AndroidPopup(kAnswerMessage) {}

    std::string title;
    std::string message;
    std::string yes;
    std::string no;
    std::string urlString;

protected:
    MESSAGE_STATE Answer(std::optional<int> index) override;
    CompletionEvent& Completion() const override { return onDialogPopupComplete(); }
};
