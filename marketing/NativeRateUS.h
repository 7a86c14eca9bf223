#pragma once
// Asks the player to rate the app through the native rate-us popup and hands back the answer as a promise. The promise
// always settles: with the pressed button, or CLOSED when the popup could not be shown or went without an answer.
//
//   NativeRateUS rate("Enjoying it?", "Tell the others");
//   rate.SetAppLink(storePage);
//   rate.InitRateUS().Then([](MESSAGE_STATE answer) { ... });

#include <memory>
#include <string>

#include "marketing/MESSAGE_STATE.h"
#include "platform/async/Promise.h"
#include "platform/ui/Signal.h"

class NativeRateUS {
public:
    NativeRateUS(std::string title, std::string message, std::string yes = "Rate app", std::string later = "Later",
                 std::string no = "No, thanks");

    void SetAppLink(std::string link) { appLink = std::move(link); }
    // Shows the popup with the five texts and the app link and listens for its answer (once, however often it is
    // called). While an earlier answer is awaited, that promise is handed back again.
    platform::Promise<MESSAGE_STATE> InitRateUS();
    // Settles the promise with the answer and stops listening.
    void CallBack(MESSAGE_STATE state);

    std::string title;
    std::string message;
    std::string yes;
    std::string later;
    std::string no;
    std::string appLink;
    platform::Promise<MESSAGE_STATE> promise = platform::Promise<MESSAGE_STATE>::Resolved(MESSAGE_STATE::CLOSED);

private:
    // What the popup's event reaches, shared with the subscription, so that an answer settles the promise even when
    // this object is gone.
    struct Listening {
        platform::Promise<MESSAGE_STATE> promise;
        platform::Signal<MESSAGE_STATE>::ListenerId id = 0;
        bool subscribed = false;
    };
    static void Complete(const std::shared_ptr<Listening>& listening, MESSAGE_STATE state);

    std::shared_ptr<Listening> _listening = std::make_shared<Listening>();
};
