#pragma once
// A chainable timeline of steps (actions, routines, waits in game seconds, real seconds or frames, wait-until
// conditions) run once, a given number of times or for ever, as a routine on the main-thread executor's object.
// The publisher's modules use it for every timed step:
//
//   Sequence::Create()->AddAction(a).AddFrameDelay(1).AddAction(b).Run();
//
// With no initial delay the first step starts inside the call that runs it. An action step ends its frame: the next
// step starts in the next one. StopNow ends the run before the next step (never inside one); Stop after the current
// pass. A run that ends abnormally (a step throws, the executor's object goes away) clears IsRunning, so the sequence
// can run again; the exception is logged. A pass that waited on nothing gives the frame back before the next one.
// Steps cannot change while the sequence runs. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/routine/Routine.h"

namespace Orvane::Tools::Engine {
class MainThreadExecutor;
}

namespace Orvane::Services::DevTools {

class Sequence : public std::enable_shared_from_this<Sequence> {
public:
    using Action = std::function<void()>;
    // Called when its step starts: the routine to wait for, or nothing to wait one frame.
    using StepFactory = std::function<std::optional<platform::Routine>()>;

    static constexpr std::string_view IS_RUNNING = "Sequence is already Running";
    static constexpr std::string_view IS_NOT_RUNNING = "Sequence is not Running";

    // A new sequence with no steps, not running.
    static std::shared_ptr<Sequence> Create();
    // A sequence with one step, started at once through the executor.
    static std::shared_ptr<Sequence> Create(StepFactory firstStep, float initialDelay = 0, float repeateRate = -1,
                                            int numberOfRepeat = 1);

    // One-step sequences started at once.
    static std::shared_ptr<Sequence> Run(platform::Routine routine, float delay = 0);
    static std::shared_ptr<Sequence> Run(Action action, float delay = 0);
    static std::shared_ptr<Sequence> RunRepeat(platform::Routine routine, int numberOfRepeat, float initialDelay = 0,
                                               float repeateRate = 0);
    // `step` is an action (returns nothing) or a step factory (returns an optional routine).
    template <class F>
    requires std::is_invocable_v<F&>
    static std::shared_ptr<Sequence> RunRepeat(F step, int numberOfRepeat, float initialDelay = 0,
                                               float repeateRate = 0) {
        if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
            return RunRepeatAction(Action(std::move(step)), numberOfRepeat, initialDelay, repeateRate);
        } else {
            return RunRepeatFactory(StepFactory(std::move(step)), numberOfRepeat, initialDelay, repeateRate);
        }
    }

    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;

    // Every adding call appends a step and returns this sequence; each throws std::logic_error while it runs.
    Sequence& AddAction(Action action);
    // Runs the routine to its end. The step keeps the same routine object for every pass, so after its first pass it
    // has ended and the step goes on at once.
    Sequence& AddAction(platform::Routine routine);
    // Appends the other sequence's steps as they are now; later changes to it do not reach this one.
    Sequence& AddSequence(const Sequence& other);
    Sequence& AddDelay(float time);
    Sequence& AddRealTimeDelay(float time);
    // 0 or less waits no frame.
    Sequence& AddFrameDelay(int frameCount);
    // Tested at once, then once per frame.
    Sequence& WaitUntil(std::function<bool()> condition);
    Sequence& Clear();

    void Run(float delay = 0);
    // Refused with the log line "Sequence is already Running" while running.
    void RunRepeat(int numberOfRepeat, float initialDelay = 0, float repeateRate = 0);
    void Stop();
    void StopNow();
    // Starts the run loop as a routine on the executor's object. Callers go through Run/RunRepeat, which refuse a
    // second run.
    void RunOn(Tools::Engine::MainThreadExecutor& executor, float initialDelay = 0, float repeateRate = -1,
               int numberOfRepeat = 1);

    bool IsRunning() const { return _isRunning; }

private:
    struct PassKey {};

public:
    explicit Sequence(PassKey) {}

private:
    struct Step {
        enum class Kind { Action, Routine, Factory, Delay, RealTimeDelay, FrameDelay, Until };
        Kind kind = Kind::Action;
        Action action;
        // Shared: AddSequence hands the same routine object to the other sequence, as it does every other step.
        std::shared_ptr<platform::Routine> routine;
        StepFactory factory;
        std::function<bool()> condition;
        double seconds = 0;
        int64_t frames = 0;
    };

    static std::shared_ptr<Sequence> RunRepeatAction(Action action, int numberOfRepeat, float initialDelay,
                                                     float repeateRate);
    static std::shared_ptr<Sequence> RunRepeatFactory(StepFactory factory, int numberOfRepeat, float initialDelay,
                                                      float repeateRate);
    Sequence& Append(Step step);
    static platform::Routine RunLoop(std::shared_ptr<Sequence> self, float initialDelay, float repeateRate,
                                     int numberOfRepeat);

    std::vector<Step> _registeredRoutines;
    bool _stopNow = false;
    bool _stop = false;
    bool _isRunning = false;
};

}  // namespace Orvane::Services::DevTools
