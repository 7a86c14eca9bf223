/*
 * Keeps the dialog's texts until Init passes them to AndroidDialog::Create; the page is set
 * afterwards, on the dialog Create returns.
 */
#include "marketing/NativeDialog.h"

#include "marketing/AndroidDialog.h"

NativeDialog::NativeDialog(std::string title, std::string message, std::string yesButtonText, std::string noButtonText)
    : title(std::move(title)),
      message(std::move(message)),
      yesButton(std::move(yesButtonText)),
      noButton(std::move(noButtonText)) {}

void NativeDialog::Init() const {
    AndroidDialog::Create(title, message, yesButton, noButton).urlString = urlString;
}
