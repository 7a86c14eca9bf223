#pragma once
// Asks the player to rate the app, until a final answer: rating or declining is remembered in the custom user data
// ("alreadyRatedApp"), and every later request is refused with "Already rated app.". "Ask me later" and a popup that
// ended without an answer leave the player to be asked again.

#include <string>

#include "marketing/MESSAGE_STATE.h"
#include "platform/async/Promise.h"

class RatingPopUp {
public:
    static constexpr const char* kAlreadyRatedKey = "alreadyRatedApp";
    static constexpr const char* kAlreadyRated = "Already rated app.";

    RatingPopUp() = delete;

    // Sends the popup's analytics event first, whatever follows; the rate-us popup's link is the settings' store
    // page of this app's package id.
    static platform::Promise<MESSAGE_STATE> ShowRatePopUp(const std::string& title, const std::string& message,
                                                          const std::string& location);
};
