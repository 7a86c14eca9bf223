#pragma once
// The bridge back to the main thread: any thread hands it work for four moments (the next frame, the end of the next
// frame, the next physics step, the next focus change), and the executor component on the "MainThreadExecuter"
// holder object runs that work on the main thread. It also hosts the routines and sequences that outlive screens.
//
// The four queues are static and filled under a lock, so queueing from any thread only appends. They, the instance
// and the "already instantiated" flag belong to one run of the game (one host): what an earlier run left queued is
// dropped rather than run in the next one, as a new process would never see it. The holder is made
// on the main thread only (by the first main-thread call, or by initEngineThread at start-up) and kept across scene
// loads; work queued before it exists waits for it. Each run takes a snapshot of its queue and runs it outside the
// lock: work queued by that work runs at the next such moment. An action that throws is logged at error level and
// the rest of the snapshot still runs.
//
// The executor drains at host hooks rather than in its own per-frame calls, so every behaviour's OnFrame (or
// OnAfterFrame, OnPhysicsStep) of a frame comes after the run of that moment: work queued there waits for the next.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/loop/Host.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace Orvane::Services::DevTools {
class Sequence;
}

namespace Orvane::Tools::Engine {

class MainThreadExecutor : public platform::Behaviour {
public:
    using Action = std::function<void()>;
    using FocusAction = std::function<void(bool)>;

    static constexpr const char* kHolderName = "MainThreadExecuter";

    MainThreadExecutor() = default;
    ~MainThreadExecutor() override;

    // Queue for the next per-frame run; a missing action throws ArgumentNullException ("action").
    static void ExecuteInUpdate(Action action);
    // Queue for the next end-of-frame run; a missing action throws.
    static void ExecuteInLateUpdate(Action action);
    // Queue for the next physics step; a missing action is ignored without an exception.
    static void ExecuteInFixedUpdate(Action action);
    // Queue for the next focus change; the action receives the new focus state. A missing action throws.
    static void ExecuteOnApplicationFocus(FocusAction action);
    // Starts the routine on the executor's object at the next per-frame run; it lives as long as that object.
    static void ExecuteRoutine(platform::Routine routine);
    // Runs the sequence's loop as a routine on the executor's object, making the executor first when needed.
    static void StartSequence(const std::shared_ptr<Services::DevTools::Sequence>& sequence, int numberOfRepeat,
                              float initialDelay, float repeateRate);

    // Makes the holder and its executor when there is none. Only the main thread of a running host makes it; a call
    // from any other thread does nothing. The holder is kept across scene loads; `visible` is kept for callers that
    // pass it (this scene model has no hidden objects).
    static void initEngineThread(bool visible = false);
    // The executor in use, or null. Main thread only.
    static MainThreadExecutor* instance();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class A>
    struct Queue {
        std::mutex mutex;
        std::vector<A> actions;
        uint64_t run = 0;  // the host that queued them (0: none ran yet; the next one takes them)
        // Read without the lock so that a moment with no work costs one atomic load.
        std::atomic<bool> empty{true};
    };

    template <class A>
    static void Enqueue(Queue<A>& queue, A action);
    template <class A, class... Args>
    void Drain(Queue<A>& queue, std::vector<A>& copy, const Args&... args);
    void RunUpdate();
    void RunLateUpdate();
    void RunFixedUpdate();
    void RunAppFocus(bool hasFocus);
    void RemoveHooks();

    static Queue<Action> s_updateQueue;
    static Queue<Action> s_lateUpdateQueue;
    static Queue<Action> s_fixedUpdateQueue;
    static Queue<FocusAction> s_appFocusQueue;

    struct RunLocal;
    static RunLocal& ThisRun();

    // Working copies, reused so that a run allocates nothing beyond growth.
    std::vector<Action> _copyUpdate;
    std::vector<Action> _copyLateUpdate;
    std::vector<Action> _copyFixedUpdate;
    std::vector<FocusAction> _copyAppFocus;

    platform::Host* _host = nullptr;  // where the hooks below are registered while enabled
    std::vector<platform::Host::HookId> _hooks;
};

}  // namespace Orvane::Tools::Engine
