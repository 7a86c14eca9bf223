#pragma once
// The native rate-us popup on its object "AndroidRateUsPopUp": three buttons (rate, remind later, decline) whose
// answer the static onRateUSPopupComplete event carries. Rating opens the app's store page. An index the popup has no
// button for, or a text that is no index, is CLOSED: it is no final answer, so the player may be asked again.

#include <string>

#include "marketing/AndroidPopup.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class AndroidRateUsPopUp : public AndroidPopup {
public:
    static constexpr const char* kObjectName = "AndroidRateUsPopUp";
    static constexpr const char* kAnswerMessage = "OnRatePopUpCallBack";

    static void Reflect(platform::TypeBuilder<AndroidRateUsPopUp>& type);
    static CompletionEvent& onRateUSPopupComplete();

    // "Rate US", "Like the Game?".
    static AndroidRateUsPopUp& Create();
    // With the buttons "Rate Now", "Ask me later" and "No, thanks".
    static AndroidRateUsPopUp& Create(const std::string& title, const std::string& message);
    // Creates the object, keeps the texts and shows the popup.
    static AndroidRateUsPopUp& Create(const std::string& title, const std::string& message, const std::string& rate,
                                      const std::string& remind, const std::string& declined);

    AndroidRateUsPopUp() : AndroidPopup(kAnswerMessage) {}

    std::string title;
    std::string message;
    std::string rate;
    std::string remind;
    std::string declined;
    // The store page "rate" opens.
    std::string appLink;

protected:
    MESSAGE_STATE Answer(std::optional<int> index) override;
    CompletionEvent& Completion() const override { return onRateUSPopupComplete(); }
};
