#include "core/engine/MainThreadExecutor.h"

#include <exception>
#include <utility>

#include "core/engine/ArgumentNullException.h"
#include "platform/log/Log.h"
#include "platform/loop/RunState.h"
#include "platform/scene/SceneManager.h"

namespace Orvane::Tools::Engine {

constinit MainThreadExecutor::Queue<MainThreadExecutor::Action> MainThreadExecutor::s_updateQueue;
constinit MainThreadExecutor::Queue<MainThreadExecutor::Action> MainThreadExecutor::s_lateUpdateQueue;
constinit MainThreadExecutor::Queue<MainThreadExecutor::Action> MainThreadExecutor::s_fixedUpdateQueue;
constinit MainThreadExecutor::Queue<MainThreadExecutor::FocusAction> MainThreadExecutor::s_appFocusQueue;

// What belongs to the main thread of one run.
struct MainThreadExecutor::RunLocal {
    platform::Ref<MainThreadExecutor> instance;
    bool alreadyInstantiate = false;
};

MainThreadExecutor::RunLocal& MainThreadExecutor::ThisRun() {
    static platform::RunState<RunLocal> run;
    return run.Get();
}

MainThreadExecutor* MainThreadExecutor::instance() {
    return ThisRun().instance.Get();
}

namespace {

// Work a queue holds from another run than the current one is left out: it belongs to a game that has ended.
bool SameRun(uint64_t queued, uint64_t current) {
    return queued == current || queued == 0;
}

// The queueing calls make the executor on the main thread; elsewhere they only append, and never read the instance,
// which belongs to the main thread.
void EnsureExecutor() {
    if (platform::Host::IsMainThread() && !MainThreadExecutor::instance()) MainThreadExecutor::initEngineThread(true);
}

}  // namespace

MainThreadExecutor::~MainThreadExecutor() {
    RemoveHooks();
}

template <class A>
void MainThreadExecutor::Enqueue(Queue<A>& queue, A action) {
    std::vector<A> stale;  // destroyed outside the lock: a capture's destructor may queue again
    std::lock_guard lock(queue.mutex);
    const uint64_t run = platform::Host::CurrentId();
    if (queue.run != run) {
        if (!SameRun(queue.run, run)) stale.swap(queue.actions);
        queue.run = run;
    }
    queue.actions.push_back(std::move(action));
    queue.empty.store(false, std::memory_order_release);
}

void MainThreadExecutor::ExecuteInUpdate(Action action) {
    EnsureExecutor();
    if (!action) throw ArgumentNullException("action");
    Enqueue(s_updateQueue, std::move(action));
}

void MainThreadExecutor::ExecuteInLateUpdate(Action action) {
    EnsureExecutor();
    if (!action) throw ArgumentNullException("action");
    Enqueue(s_lateUpdateQueue, std::move(action));
}

void MainThreadExecutor::ExecuteInFixedUpdate(Action action) {
    EnsureExecutor();
    if (!action) return;
    Enqueue(s_fixedUpdateQueue, std::move(action));
}

void MainThreadExecutor::ExecuteOnApplicationFocus(FocusAction action) {
    EnsureExecutor();
    if (!action) throw ArgumentNullException("action");
    Enqueue(s_appFocusQueue, std::move(action));
}

void MainThreadExecutor::ExecuteRoutine(platform::Routine routine) {
    // A std::function must be copyable; the routine itself is not.
    auto pending = std::make_shared<platform::Routine>(std::move(routine));
    ExecuteInUpdate([pending] {
        MainThreadExecutor* executor = instance();
        if (!executor) {
            platform::Log::Errorf("{}: no executor to start a routine on", kHolderName);
            return;
        }
        executor->StartRoutine(std::move(*pending));
    });
}

void MainThreadExecutor::initEngineThread(bool /*visible*/) {
    if (!platform::Host::IsMainThread() || instance()) return;
    RunLocal& run = ThisRun();
    run.alreadyInstantiate = true;
    platform::SceneObject& holder = platform::SceneObject::Create(kHolderName);
    holder.Manager().MakePersistent(holder);
    run.instance = &holder.AddComponent<MainThreadExecutor>();
}

void MainThreadExecutor::OnCreate() {
    // A component placed in a scene makes sure the shared holder exists too.
    if (!ThisRun().alreadyInstantiate) initEngineThread(true);
}

void MainThreadExecutor::OnEnable() {
    RemoveHooks();
    _host = &platform::Host::Current();
    _hooks = {
        _host->AddHook(
            platform::FramePhase::Frame, [this] { RunUpdate(); }, kHolderName),
        _host->AddHook(
            platform::FramePhase::AfterFrame, [this] { RunLateUpdate(); }, kHolderName),
        _host->AddHook(
            platform::FramePhase::PhysicsStep, [this] { RunFixedUpdate(); }, kHolderName),
        _host->AddEventHook(
            platform::HostEvent::Focus, [this](bool hasFocus) { RunAppFocus(hasFocus); }, kHolderName),
    };
}

void MainThreadExecutor::OnDisable() {
    RemoveHooks();
    RunLocal& run = ThisRun();
    if (run.instance.Get() == this) run.instance.Reset();
}

void MainThreadExecutor::RemoveHooks() {
    if (!_host) return;
    for (platform::Host::HookId id : _hooks) _host->RemoveHook(id);
    _hooks.clear();
    _host = nullptr;
}

template <class A, class... Args>
void MainThreadExecutor::Drain(Queue<A>& queue, std::vector<A>& copy, const Args&... args) {
    if (queue.empty.load(std::memory_order_acquire)) return;
    // The snapshot is a local: an action may destroy this executor, or make the same moment run again inside it
    // (a focus action that changes focus).
    platform::Ref<MainThreadExecutor> self(this);
    std::vector<A> batch = std::move(copy);
    batch.clear();
    bool thisRun = true;
    {
        std::lock_guard lock(queue.mutex);
        batch.swap(queue.actions);
        queue.empty.store(true, std::memory_order_release);
        const uint64_t run = platform::Host::CurrentId();
        thisRun = SameRun(queue.run, run);
        queue.run = run;
    }
    if (!thisRun) batch.clear();  // an earlier run's work: dropped unrun, outside the lock
    for (A& action : batch) {
        try {
            action(args...);
        } catch (const std::exception& e) {
            platform::Log::Errorf("{}: {}", kHolderName, e.what());
        } catch (...) {
            platform::Log::Errorf("{}: unknown exception", kHolderName);
        }
    }
    batch.clear();
    if (self) copy = std::move(batch);
}

void MainThreadExecutor::RunUpdate() {
    Drain(s_updateQueue, _copyUpdate);
}

void MainThreadExecutor::RunLateUpdate() {
    Drain(s_lateUpdateQueue, _copyLateUpdate);
}

void MainThreadExecutor::RunFixedUpdate() {
    Drain(s_fixedUpdateQueue, _copyFixedUpdate);
}

void MainThreadExecutor::RunAppFocus(bool hasFocus) {
    Drain(s_appFocusQueue, _copyAppFocus, hasFocus);
}

}  // namespace Orvane::Tools::Engine
