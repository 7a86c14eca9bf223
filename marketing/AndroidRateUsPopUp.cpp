/*
 * Builds the three-button rating popup and maps the pressed index to a MESSAGE_STATE. The shorter
 * Create overloads fill in default texts and end in the longest one, which makes the object and
 * calls the bridge. The answer comes back later through the base class, which calls Answer and
 * raises the shared per-run event.
 */
#include "marketing/AndroidRateUsPopUp.h"

#include "marketing/AndroidNative.h"
#include "platform/loop/RunState.h"
#include "platform/reflect/Reflect.h"

namespace {
platform::RunState<AndroidPopup::CompletionEvent> s_completed;
}

void AndroidRateUsPopUp::Reflect(platform::TypeBuilder<AndroidRateUsPopUp>& type) {
    type.Field("title", &AndroidRateUsPopUp::title)
        .Field("message", &AndroidRateUsPopUp::message)
        .Field("rate", &AndroidRateUsPopUp::rate)
        .Field("remind", &AndroidRateUsPopUp::remind)
        .Field("declined", &AndroidRateUsPopUp::declined)
        .Field("appLink", &AndroidRateUsPopUp::appLink);
}

AndroidPopup::CompletionEvent& AndroidRateUsPopUp::onRateUSPopupComplete() {
    return s_completed.Get();
}

AndroidRateUsPopUp& AndroidRateUsPopUp::Create() {
    return Create("Rate US", "Like the Game?");
}

AndroidRateUsPopUp& AndroidRateUsPopUp::Create(const std::string& title, const std::string& message) {
    return Create(title, message, "Rate Now", "Ask me later", "No, thanks");
}

AndroidRateUsPopUp& AndroidRateUsPopUp::Create(const std::string& title, const std::string& message,
                                               const std::string& rate, const std::string& remind,
                                               const std::string& declined) {
    auto& popup = CreateObject<AndroidRateUsPopUp>(kObjectName);
    popup.title = title;
    popup.message = message;
    popup.rate = rate;
    popup.remind = remind;
    popup.declined = declined;
    // Create leaves appLink empty. The caller sets it on the returned popup, and Answer reads it
    // only when the button is pressed.
    popup.Shown(AndroidNative::showRateUsPopUP(title, message, rate, remind, declined));
    return popup;
}

MESSAGE_STATE AndroidRateUsPopUp::Answer(std::optional<int> index) {
    // A missing index becomes -1 and so falls to the default: "1" gives REMIND, while "7" and
    // "abc" both give CLOSED.
    switch (index.value_or(-1)) {
        case 0:
            AndroidNative::RedirectToAppStoreRatingPage(appLink);
            return MESSAGE_STATE::RATED;
        case 1:
            return MESSAGE_STATE::REMIND;
        case 2:
            return MESSAGE_STATE::DECLINED;
        default:
            // Read as "rated", a dismissal would stop the player from ever being asked again.
            return MESSAGE_STATE::CLOSED;
    }
}

SKYDASH_REGISTER_COMPONENT(AndroidRateUsPopUp);
