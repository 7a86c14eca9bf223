#pragma once
// Test support for the kernel: a behaviour that writes every lifecycle call it gets into a shared list as
// "<label>.<Call>", and can run a test's action inside any of them.

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace kerneltest {

using CallList = std::vector<std::string>;

class Recorder : public platform::Behaviour {
public:
    explicit Recorder(CallList* calls, std::string label = {}) : _calls(calls), _label(std::move(label)) {}

    // Runs after the call is written down, with the call's name ("OnFrame", "OnFocus(false)", ...).
    std::function<void(const std::string&)> inside;

protected:
    void OnCreate() override { Note("OnCreate"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnStart() override { Note("OnStart"); }
    void OnPhysicsStep() override { Note("OnPhysicsStep"); }
    void OnFrame() override { Note("OnFrame"); }
    void OnAfterFrame() override { Note("OnAfterFrame"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnFocus(bool hasFocus) override { Note(hasFocus ? "OnFocus(true)" : "OnFocus(false)"); }
    void OnPause(bool paused) override { Note(paused ? "OnPause(true)" : "OnPause(false)"); }
    void OnQuit() override { Note("OnQuit"); }

private:
    void Note(const std::string& call) {
        _calls->push_back((_label.empty() ? Name() : _label) + "." + call);
        if (inside) inside(call);
    }

    CallList* _calls;
    std::string _label;
};

// A recorder whose type declares an execution order.
template <int Order>
class OrderedRecorder : public Recorder {
public:
    static constexpr int ExecutionOrder = Order;
    using Recorder::Recorder;
};

// Takes the calls written so far, leaving the list empty.
inline CallList Take(CallList& calls) {
    CallList taken = std::move(calls);
    calls.clear();
    return taken;
}

}  // namespace kerneltest
