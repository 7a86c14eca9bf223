#pragma once
// Base of the native popups' scene objects: the object the Android layer sends the pressed button's index to. A
// popup ends once, with one answer: it raises its completion event and destroys its object. It also ends, CLOSED,
// when the bridge could not show it, or when its object goes before an answer came (a scene load), so whoever waits
// on it always hears back.

#include <optional>
#include <string>

#include "marketing/MESSAGE_STATE.h"
#include "platform/android/MessageTarget.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Signal.h"

class AndroidPopup : public platform::Behaviour, public platform::MessageTarget {
public:
    using CompletionEvent = platform::Signal<MESSAGE_STATE>;

    bool IsFinished() const { return _finished; }

protected:
    // `answerMessage` is the method the Android layer sends the index to.
    explicit AndroidPopup(std::string answerMessage);

    // A new object of that name holding the popup.
    template <class T>
    static T& CreateObject(std::string name) {
        return platform::SceneObject::Create(std::move(name)).AddComponent<T>();
    }

    // The answer to the pressed button; none when the index text is not a whole decimal number.
    virtual MESSAGE_STATE Answer(std::optional<int> index) = 0;
    virtual CompletionEvent& Completion() const = 0;

    // What the bridge said to showing it: a failed call ends the popup at once.
    void Shown(bool called);
    void Finish(MESSAGE_STATE state);
    void OnDestroy() override;

private:
    bool _finished = false;
};
