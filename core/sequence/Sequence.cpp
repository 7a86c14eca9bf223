/*
 * Builds lists of steps and plays them as a coroutine on the main-thread executor. A run goes from
 * RunRepeat through StartSequence and RunOn into RunLoop, which walks the list once per pass and
 * waits between steps. Stopping is cooperative: Stop and StopNow only set flags, which the loop
 * reads at the end of a pass or before each step. The running flag guards the list, so steps have
 * to be added before the run starts or after it ends.
 */
#include "core/sequence/Sequence.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "core/engine/ArgumentNullException.h"
#include "core/engine/MainThreadExecutor.h"
#include "core/log/ZorbelLog.h"
#include "platform/log/Log.h"
#include "platform/loop/Host.h"
#include "platform/loop/Time.h"

namespace Orvane::Services::DevTools {

using Orvane::Services::UI::Console::LogSource;
using Orvane::Services::UI::Console::ZorbelLog;
using Orvane::Tools::Engine::MainThreadExecutor;

namespace {

// The run walks the list across frames; a list changed under it would run the wrong steps or none.
void RequireStopped(bool running) {
    if (running) throw std::logic_error("the steps of a running sequence cannot change");
}

}  // namespace

std::shared_ptr<Sequence> Sequence::Create() {
    // make_shared needs a constructor it can reach, so the key argument is there to steer creation
    // through here. Shared ownership is required, because starting a run calls shared_from_this.
    return std::make_shared<Sequence>(PassKey{});
}

std::shared_ptr<Sequence> Sequence::Create(StepFactory firstStep, float initialDelay, float repeateRate,
                                           int numberOfRepeat) {
    auto sequence = Create();
    // An empty factory yields a sequence with no steps that is not started, ready to be filled by
    // the caller.
    if (firstStep) {
        Step step;
        step.kind = Step::Kind::Factory;
        step.factory = std::move(firstStep);
        sequence->Append(std::move(step));
        // The order of the count and the two times differs between this call, Create and RunOn;
        // the numeric types convert silently, so a swap would still compile.
        MainThreadExecutor::StartSequence(sequence, numberOfRepeat, initialDelay, repeateRate);
    }
    return sequence;
}

std::shared_ptr<Sequence> Sequence::Run(platform::Routine routine, float delay) {
    auto sequence = Create();
    sequence->AddAction(std::move(routine));
    sequence->Run(delay);
    return sequence;
}

std::shared_ptr<Sequence> Sequence::Run(Action action, float delay) {
    auto sequence = Create();
    sequence->AddAction(std::move(action));
    sequence->Run(delay);
    return sequence;
}

std::shared_ptr<Sequence> Sequence::RunRepeat(platform::Routine routine, int numberOfRepeat, float initialDelay,
                                              float repeateRate) {
    auto sequence = Create();
    sequence->AddAction(std::move(routine));
    sequence->RunRepeat(numberOfRepeat, initialDelay, repeateRate);
    return sequence;
}

std::shared_ptr<Sequence> Sequence::RunRepeatAction(Action action, int numberOfRepeat, float initialDelay,
                                                    float repeateRate) {
    auto sequence = Create();
    sequence->AddAction(std::move(action));
    sequence->RunRepeat(numberOfRepeat, initialDelay, repeateRate);
    return sequence;
}

std::shared_ptr<Sequence> Sequence::RunRepeatFactory(StepFactory factory, int numberOfRepeat, float initialDelay,
                                                     float repeateRate) {
    auto sequence = Create();
    Step step;
    // The factory is called anew on each pass, so each pass gets the routine made for it.
    step.kind = Step::Kind::Factory;
    step.factory = std::move(factory);
    sequence->Append(std::move(step));
    sequence->RunRepeat(numberOfRepeat, initialDelay, repeateRate);
    return sequence;
}

Sequence& Sequence::Append(Step step) {
    RequireStopped(_isRunning);
    _registeredRoutines.push_back(std::move(step));
    return *this;
}

Sequence& Sequence::AddAction(Action action) {
    Step step;
    step.kind = Step::Kind::Action;
    step.action = std::move(action);
    return Append(std::move(step));
}

Sequence& Sequence::AddAction(platform::Routine routine) {
    Step step;
    step.kind = Step::Kind::Routine;
    // Copies of the step, such as those AddSequence makes, share this one routine object.
    step.routine = std::make_shared<platform::Routine>(std::move(routine));
    return Append(std::move(step));
}

Sequence& Sequence::AddSequence(const Sequence& other) {
    RequireStopped(_isRunning);
    const std::vector<Step> steps = other._registeredRoutines;  // a copy: `other` may be this sequence
    for (const Step& step : steps) _registeredRoutines.push_back(step);
    return *this;
}

Sequence& Sequence::AddDelay(float time) {
    Step step;
    step.kind = Step::Kind::Delay;
    step.seconds = time;
    return Append(std::move(step));
}

Sequence& Sequence::AddRealTimeDelay(float time) {
    Step step;
    step.kind = Step::Kind::RealTimeDelay;
    step.seconds = time;
    return Append(std::move(step));
}

Sequence& Sequence::AddFrameDelay(int frameCount) {
    Step step;
    step.kind = Step::Kind::FrameDelay;
    step.frames = frameCount;
    return Append(std::move(step));
}

Sequence& Sequence::WaitUntil(std::function<bool()> condition) {
    Step step;
    step.kind = Step::Kind::Until;
    step.condition = std::move(condition);
    return Append(std::move(step));
}

Sequence& Sequence::Clear() {
    RequireStopped(_isRunning);
    _registeredRoutines.clear();
    return *this;
}

void Sequence::Run(float delay) {
    // One pass, so the repeat interval of 0 is never waited for.
    RunRepeat(1, delay, 0);
}

void Sequence::RunRepeat(int numberOfRepeat, float initialDelay, float repeateRate) {
    // Starting twice only logs a warning and leaves the current run as it is, whereas changing the
    // steps during a run throws.
    if (_isRunning) {
        ZorbelLog::LogWarning(IS_RUNNING);
        return;
    }
    // Clears requests left from an earlier run, or from a stop made while idle, which would
    // otherwise end this run early.
    _stop = false;
    _stopNow = false;
    MainThreadExecutor::StartSequence(shared_from_this(), numberOfRepeat, initialDelay, repeateRate);
}

// Lets the current pass finish with all its steps. A stop that arrives during the initial delay or
// between two passes therefore takes effect after the pass that follows.
void Sequence::Stop() {
    if (!_isRunning) ZorbelLog::LogWarning(IS_NOT_RUNNING);
    _stop = true;
}

// Skips the steps still to come, but a step already waiting runs to its end first. During the
// initial delay it means that no step runs at all.
void Sequence::StopNow() {
    if (!_isRunning) ZorbelLog::LogWarning(LogSource::Sequence, IS_NOT_RUNNING);
    _stopNow = true;
}

void Sequence::RunOn(MainThreadExecutor& executor, float initialDelay, float repeateRate, int numberOfRepeat) {
    // The loop receives a shared pointer by value, so the coroutine keeps the sequence alive even
    // when the caller drops its own.
    executor.StartRoutine(RunLoop(shared_from_this(), initialDelay, repeateRate, numberOfRepeat));
}

platform::Routine Sequence::RunLoop(std::shared_ptr<Sequence> self, float initialDelay, float repeateRate,
                                    int numberOfRepeat) {
    // Lives in the routine's frame: however the run ends (normally, by an exception, or stopped with the executor's
    // object), the sequence stops reading as running. The scheduler logs an exception with the executor's name.
    struct RunningFlag {
        explicit RunningFlag(Sequence& sequence) : sequence(sequence) { sequence._isRunning = true; }
        RunningFlag(const RunningFlag&) = delete;
        RunningFlag& operator=(const RunningFlag&) = delete;
        ~RunningFlag() { sequence._isRunning = false; }
        Sequence& sequence;
    };
    // Declared as a local, it is destroyed before the frame's copy of self, so its reference is
    // still valid when it clears the flag.
    RunningFlag running(*self);
    int remaining = numberOfRepeat;
    if (initialDelay > 0) co_await platform::WaitSeconds(initialDelay);
    for (;;) {
        // Compared at the end of the pass to tell whether any step let a frame go by.
        const int64_t passBegan = platform::Time::FrameCount();
        for (size_t i = 0; i < self->_registeredRoutines.size(); ++i) {
            if (self->_stopNow) break;
            Step& step = self->_registeredRoutines[i];  // the list cannot change while the run goes on
            switch (step.kind) {
                case Step::Kind::Action:
                    step.action();
                    // An action takes at least one frame, so two actions in a row never run in the
                    // same frame. A StopNow called inside the action is seen after this wait.
                    co_await platform::NextFrame{};
                    break;
                case Step::Kind::Routine:
                    co_await std::move(*step.routine);
                    break;
                case Step::Kind::Factory: {
                    std::optional<platform::Routine> routine = step.factory();
                    // A factory may return no routine; the step then costs one frame, like an
                    // action.
                    if (routine) {
                        co_await std::move(*routine);
                    } else {
                        co_await platform::NextFrame{};
                    }
                    break;
                }
                case Step::Kind::Delay:
                    co_await platform::WaitSeconds(step.seconds);
                    break;
                case Step::Kind::RealTimeDelay:
                    co_await platform::WaitRealSeconds(step.seconds);
                    break;
                case Step::Kind::FrameDelay:
                    co_await platform::WaitFrames(step.frames);
                    break;
                case Step::Kind::Until:
                    co_await platform::WaitUntil(step.condition);
                    break;
            }
        }
        if (self->_stop || self->_stopNow) break;
        if (numberOfRepeat != -1) {
            // The count is of passes and includes the first: 3 goes 3, 2, 1 and ends after the
            // third pass. 0, and negatives other than the endless -1, still give one pass.
            if (remaining <= 1) break;
            --remaining;
        }
        // Reached only when another pass follows, so the last one has no trailing wait.
        if (repeateRate > 0) co_await platform::WaitSeconds(repeateRate);
        // Without this an endless run of steps that wait for nothing would never give the frame back.
        if (platform::Time::FrameCount() == passBegan) co_await platform::NextFrame{};
    }
}

}  // namespace Orvane::Services::DevTools

namespace Orvane::Tools::Engine {

// Defined beside the sequence it runs, so that the executor's folder needs nothing of this one.
void MainThreadExecutor::StartSequence(const std::shared_ptr<Services::DevTools::Sequence>& sequence,
                                       int numberOfRepeat, float initialDelay, float repeateRate) {
    if (!sequence) throw ArgumentNullException("sequence");
    initEngineThread(false);
    // Off the main thread the instance is not even asked for. Both that case and a missing
    // executor end in a logged error and no run, with nothing thrown, so the caller can tell only
    // by IsRunning.
    MainThreadExecutor* executor = platform::Host::IsMainThread() ? instance() : nullptr;
    if (!executor) {
        platform::Log::Errorf("{}: a sequence runs on the main thread of a running host", kHolderName);
        return;
    }
    sequence->RunOn(*executor, initialDelay, repeateRate, numberOfRepeat);
}

}  // namespace Orvane::Tools::Engine
