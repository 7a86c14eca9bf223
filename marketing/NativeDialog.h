#pragma once
// A native yes/no dialog: its texts and the page "Yes" opens, shown by Init; the answer comes through
// AndroidDialog::onDialogPopupComplete.

#include <string>

class NativeDialog {
public:
    NativeDialog(std::string title, std::string message, std::string yesButtonText = "Yes",
                 std::string noButtonText = "No");

    void SetUrlString(std::string url) { urlString = std::move(url); }
    // Creates the AndroidDialog with the texts and the page.
    void Init() const;

    std::string title;
    std::string message;
    std::string yesButton;
    std::string noButton;
    std::string urlString;
};
