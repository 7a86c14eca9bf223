/*
 * Shows the rate-us popup and turns its shared completion event into a promise for one request.
 * InitRateUS subscribes and creates the popup; Complete unsubscribes and settles. Both work on the
 * shared Listening record, not on this object.
 */
#include "marketing/NativeRateUS.h"

#include "marketing/AndroidRateUsPopUp.h"

NativeRateUS::NativeRateUS(std::string title, std::string message, std::string yes, std::string later, std::string no)
    : title(std::move(title)),
      message(std::move(message)),
      yes(std::move(yes)),
      later(std::move(later)),
      no(std::move(no)) {}

platform::Promise<MESSAGE_STATE> NativeRateUS::InitRateUS() {
    if (promise.IsPending()) return promise;
    // Listening comes first: a popup the bridge cannot show answers before Create returns.
    auto& event = AndroidRateUsPopUp::onRateUSPopupComplete();
    // Keeps one subscription per object at most, so an answer does not reach the same record
    // twice.
    if (_listening->subscribed) event.RemoveListener(_listening->id);
    promise = platform::Promise<MESSAGE_STATE>();
    _listening->promise = promise;
    // Captures the record by shared pointer instead of this, which may be destroyed before the
    // answer comes.
    _listening->id = event.AddListener([listening = _listening](MESSAGE_STATE state) { Complete(listening, state); });
    _listening->subscribed = true;

    AndroidRateUsPopUp& popup = AndroidRateUsPopUp::Create(title, message, yes, later, no);
    popup.appLink = appLink;
    return promise;
}

void NativeRateUS::CallBack(MESSAGE_STATE state) {
    Complete(_listening, state);
}

void NativeRateUS::Complete(const std::shared_ptr<Listening>& listening, MESSAGE_STATE state) {
    // Unsubscribing precedes Resolve, so the event of a later popup cannot reach a request already
    // answered.
    if (listening->subscribed) {
        AndroidRateUsPopUp::onRateUSPopupComplete().RemoveListener(listening->id);
        listening->subscribed = false;
    }
    listening->promise.Resolve(state);
}
