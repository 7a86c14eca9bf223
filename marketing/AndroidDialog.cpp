/*
 * Shows a native yes/no dialog through a component that keeps its texts and turns the answer's
 * index into a message state.
 */
#include "marketing/AndroidDialog.h"

#include "marketing/AndroidNative.h"
#include "platform/loop/RunState.h"
#include "platform/reflect/Reflect.h"

namespace {
// One completion event shared by every dialog, not one per object.
platform::RunState<AndroidPopup::CompletionEvent> s_completed;
}

void AndroidDialog::Reflect(platform::TypeBuilder<AndroidDialog>& type) {
    type.Field("title", &AndroidDialog::title)
        .Field("message", &AndroidDialog::message)
        .Field("yes", &AndroidDialog::yes)
        .Field("no", &AndroidDialog::no)
        .Field("urlString", &AndroidDialog::urlString);
}

AndroidPopup::CompletionEvent& AndroidDialog::onDialogPopupComplete() {
    return s_completed.Get();
}

AndroidDialog& AndroidDialog::Create(const std::string& title, const std::string& message, const std::string& yes,
                                     const std::string& no) {
    auto& dialog = CreateObject<AndroidDialog>(kObjectName);
    dialog.title = title;
    dialog.message = message;
    dialog.yes = yes;
    dialog.no = no;
    // Runs after the texts are stored. urlString is not set here, so a caller that wants a page
    // opened sets it on the returned dialog.
    dialog.Shown(AndroidNative::showDialog(title, message, yes, no));
    return dialog;
}

MESSAGE_STATE AndroidDialog::Answer(std::optional<int> index) {
    // A missing index becomes -1 and ends as CLOSED, as does an unexpected one such as 2.
    switch (index.value_or(-1)) {
        case 0:
            if (!urlString.empty()) AndroidNative::RedirectToWebPage(urlString);
            return MESSAGE_STATE::YES;
        case 1:
            return MESSAGE_STATE::NO;
        default:
            return MESSAGE_STATE::CLOSED;
    }
}

SKYDASH_REGISTER_COMPONENT(AndroidDialog);
