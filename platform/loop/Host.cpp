/*
 * Drives the frame loop and the clocks behind it. RunFrame makes its host current, advances time,
 * then alternates hook lists with the lifecycle and routine calls of the scenes, fitting in as
 * many fixed physics steps as scaled time allows. Focus, pause and quit go to the behaviours first
 * and then to the event hooks. Hook lists may change while they run, because removal only marks an
 * entry and the outermost run sweeps the marked ones.
 */
#include "platform/loop/Host.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "platform/log/Log.h"
#include "platform/scene/Lifecycle.h"

namespace platform {
namespace {

// Absorbs the rounding of accumulated frame times, so that a physics step falls on the frame where it is due.
constexpr double kTimeEpsilon = 1e-9;

}  // namespace

// The host and its scene manager are switched as a pair, and the old pair is kept so that nested
// scopes unwind in order.
Host::CurrentScope::CurrentScope(Host& host) : _previous(s_current.load()), _previousScenes(SceneManager::s_current) {
    s_current = &host;
    SceneManager::s_current = &host._scenes;
}

Host::CurrentScope::~CurrentScope() {
    s_current = _previous;
    SceneManager::s_current = _previousScenes;
}

Host::Host() : _mainThread(std::this_thread::get_id()) {
    s_hosts.push_back(this);
    s_current = this;
    SceneManager::s_current = &_scenes;
}

Host::~Host() {
    // The teardown calls (OnDisable, OnDestroy) see this host as current.
    s_current = this;
    SceneManager::s_current = &_scenes;
    // Goes first, while the services still exist. They are then popped from the back one by one,
    // because clearing a vector promises no order of destruction.
    _scenes.Shutdown();
    while (!_services.empty()) _services.pop_back();
    std::erase(s_hosts, this);
    // The newest host still alive takes over, or none.
    Host* next = s_hosts.empty() ? nullptr : s_hosts.back();
    s_current = next;
    SceneManager::s_current = next ? &next->_scenes : nullptr;
}

Host& Host::Current() {
    Host* host = s_current.load();
    if (!host) throw std::logic_error("no host is running");
    return *host;
}

bool Host::IsMainThread() {
    const Host* host = s_current.load();
    return host && host->_mainThread.load() == std::this_thread::get_id();
}

void Host::RunFrame() {
    // Checked before anything changes, so the outer frame is not disturbed by the throw.
    if (_inFrame) throw std::logic_error("a frame cannot start inside another frame");
    CurrentScope scope(*this);
    // The main thread follows whichever thread runs the frames.
    _mainThread = std::this_thread::get_id();
    AdvanceClock();
    _scenes.Routines().SetClock(_frameCount, _time, _realTime);

    struct FrameFlag {
        explicit FrameFlag(Host& host) : _host(host) {
            _host._inFrame = true;
            _host._scenes.SetInFrame(true);
        }
        // As a destructor this also resets the flags when an exception leaves the frame, even from
        // the middle of a physics step; otherwise the next RunFrame would refuse to start.
        ~FrameFlag() {
            _host._inFrame = false;
            _host._inPhysicsStep = false;
            _host._scenes.SetInFrame(false);
        }
        Host& _host;
    };
    {
        FrameFlag frame(*this);
        Lifecycle& lifecycle = _scenes.GetLifecycle();
        RunHooks(FramePhase::Input);
        lifecycle.RunStarts();
        // Headless, with a step of 0.02, frame 1 (0.0167) runs no step and frames 2 to 6 run one
        // each, the sixth being due at exactly 0.1, where the epsilon matters. The cap on scaled
        // time limits a frame to 17 steps at this size.
        while (_fixedTime + _fixedDeltaTime <= _time + kTimeEpsilon) {
            // Moved before the hooks, so they read the time at the end of their step.
            _fixedTime += _fixedDeltaTime;
            _inPhysicsStep = true;
            RunHooks(FramePhase::PhysicsStep);
            lifecycle.RunPhysicsStep();
            RunHooks(FramePhase::Simulate);
            RunHooks(FramePhase::PhysicsEvents);
            _inPhysicsStep = false;
        }
        RunHooks(FramePhase::Frame);
        lifecycle.RunFrame();
        RunHooks(FramePhase::FrameDone);
        _scenes.Routines().ResumeFrameWaits();
        RunHooks(FramePhase::AfterFrame);
        lifecycle.RunAfterFrame();
        RunHooks(FramePhase::AfterFrameDone);
        _scenes.Routines().ResumeEndOfFrameWaits();
        lifecycle.FlushDestroys();
        _scenes.RunPendingLoads();
        lifecycle.FlushDestroys();  // those asked by the scenes just built
        RunHooks(FramePhase::FrameEnd);
    }
    // The frame's flags are cleared by now, so quit handlers run outside the frame.
    if (_quitting && !_quitDelivered) DeliverQuit();
}

void Host::AdvanceClock() {
    double unscaled = kHeadlessFrameTime;
    if (_realtime) {
        const double frameTime = 1.0 / (_targetFrameRate > 0 ? _targetFrameRate : kDefaultFrameRate);
        Clock::time_point now = Clock::now();
        if (now < _nextFrameDue) {
            std::this_thread::sleep_until(_nextFrameDue);
            now = Clock::now();
        }
        // Counted from the previous due time, not from now, so oversleeping does not add up:
        // waking 1 ms late at 60 frames per second shortens the next wait to about 15.7 ms.
        _nextFrameDue += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameTime));
        // Behind schedule: start afresh rather than rush a burst of frames.
        if (_nextFrameDue < now) _nextFrameDue = now;
        unscaled = std::chrono::duration<double>(now - _lastFrameWall).count();
        _lastFrameWall = now;
        // Derived from the base rather than summed, so rounding does not build up and it agrees
        // with RealtimeSinceStartup.
        _realTime = _realBase + std::chrono::duration<double>(now - _wallBase).count();
    } else {
        _realTime += unscaled;
    }
    ++_frameCount;
    _unscaledDeltaTime = unscaled;
    _unscaledTime += unscaled;
    // Scaled first, then capped: a 2 s stall at scale 1 adds 2 s of unscaled time but only 1/3 s
    // of scaled time.
    _deltaTime = std::min(unscaled * _timeScale, kMaxDeltaTime);
    _time += _deltaTime;
}

void Host::StepFrames(int64_t frames) {
    for (int64_t i = 0; i < frames; ++i) RunFrame();
}

void Host::StepSeconds(double seconds) {
    // Headless, 0.1 s takes 6 frames; the tolerance prevents a seventh when the sum rounds just
    // below the target. Quit does not end the stepping early.
    const double target = _unscaledTime + seconds;
    while (_unscaledTime + kTimeEpsilon < target) RunFrame();
}

void Host::Run() {
    while (!_quitting) RunFrame();
    if (!_quitDelivered) DeliverQuit();
}

void Host::SetRealtime(bool realtime) {
    if (_realtime == realtime) return;
    if (realtime) {
        const Clock::time_point now = Clock::now();
        const double frameTime = 1.0 / (_targetFrameRate > 0 ? _targetFrameRate : kDefaultFrameRate);
        _wallBase = now;
        // The real clock carries on from its present value instead of jumping when the mode
        // changes.
        _realBase = _realTime;
        _lastFrameWall = now;
        _nextFrameDue = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameTime));
    } else {
        // Needs _realtime still true to read the wall clock, so the flag is changed last.
        _realTime = RealtimeSinceStartup();
    }
    _realtime = realtime;
}

double Host::RealtimeSinceStartup() const {
    if (!_realtime) return _realTime;
    return _realBase + std::chrono::duration<double>(Clock::now() - _wallBase).count();
}

void Host::SetTimeScale(double scale) {
    // Written as a negation so that NaN is refused too.
    if (!(scale >= 0)) throw std::invalid_argument("the time scale cannot be below 0");
    _timeScale = scale;
}

void Host::SetFixedDeltaTime(double seconds) {
    // A step of 0 would keep the physics loop in RunFrame from ever ending.
    if (!(seconds > 0)) throw std::invalid_argument("the fixed step must be above 0");
    _fixedDeltaTime = seconds;
}

void Host::SetFocus(bool hasFocus) {
    if (_hasFocus == hasFocus) return;
    // Set before anyone is told, so handlers read the new state and a repeated call from one of
    // them returns at once.
    _hasFocus = hasFocus;
    CurrentScope scope(*this);
    _scenes.GetLifecycle().SendFocus(hasFocus);
    RunEventHooks(HostEvent::Focus, hasFocus);
}

void Host::SetPaused(bool paused) {
    if (_paused == paused) return;
    _paused = paused;
    CurrentScope scope(*this);
    _scenes.GetLifecycle().SendPause(paused);
    RunEventHooks(HostEvent::Pause, paused);
}

void Host::Quit() {
    if (_quitting) return;
    _quitting = true;
    // Inside a frame only the flag is set, and RunFrame delivers the quit when the frame is over.
    if (!_inFrame) DeliverQuit();
}

void Host::DeliverQuit() {
    // Marked first, so a frame run by a quit handler does not deliver it again.
    _quitDelivered = true;
    CurrentScope scope(*this);
    _scenes.GetLifecycle().SendQuit();
    RunEventHooks(HostEvent::Quit, true);
}

Host::HookId Host::AddHook(FramePhase phase, std::function<void()> hook, std::string label) {
    auto entry = std::make_unique<Hook>();
    // Ids start at 1 and are shared by phase and event hooks, so RemoveHook needs only the id.
    entry->id = ++_nextHookId;
    entry->run = std::move(hook);
    entry->label = std::move(label);
    _hooks[static_cast<size_t>(phase)].push_back(std::move(entry));
    return _nextHookId;
}

Host::HookId Host::AddEventHook(HostEvent event, std::function<void(bool)> hook, std::string label) {
    auto entry = std::make_unique<Hook>();
    entry->id = ++_nextHookId;
    entry->runWith = std::move(hook);
    entry->label = std::move(label);
    _eventHooks[static_cast<size_t>(event)].push_back(std::move(entry));
    return _nextHookId;
}

// A hook may remove itself or another while lists are running. Erasing at once would destroy a
// function in use and shift the indexes of RunList, so entries are only marked until the depth is
// 0. An unknown id marks nothing.
void Host::RemoveHook(HookId id) {
    auto mark = [&](auto& lists) {
        for (auto& list : lists) {
            for (auto& hook : list) {
                if (hook->id == id) hook->removed = true;
            }
        }
    };
    mark(_hooks);
    mark(_eventHooks);
    _hooksRemoved = true;
    if (_hookDepth == 0) CompactHooks();
}

void Host::RunHooks(FramePhase phase) {
    HookList& list = _hooks[static_cast<size_t>(phase)];
    if (!list.empty()) RunList(list, false);
}

void Host::RunEventHooks(HostEvent event, bool value) {
    HookList& list = _eventHooks[static_cast<size_t>(event)];
    if (!list.empty()) RunList(list, value);
}

void Host::RunList(HookList& list, bool value) {
    // Hooks can nest, as when a frame hook calls SetFocus; the depth then reaches 2 and only the
    // outer run compacts.
    ++_hookDepth;
    // Taken once, so hooks added during this run wait for the next.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Hook& hook = *list[i];  // hooks live on the heap: adding one while this runs moves only the pointers
        if (hook.removed) continue;
        // Caught per hook, so the rest still run and the depth is always brought back down.
        try {
            if (hook.run) {
                hook.run();
            } else if (hook.runWith) {
                hook.runWith(value);
            }
        } catch (const std::exception& e) {
            Log::Errorf("{}: {}", hook.label, e.what());
        } catch (...) {
            Log::Errorf("{}: unknown exception", hook.label);
        }
    }
    --_hookDepth;
    if (_hookDepth == 0 && _hooksRemoved) CompactHooks();
}

// Call only at depth 0, as it frees hooks and moves the others; those left keep their order.
void Host::CompactHooks() {
    _hooksRemoved = false;
    auto compact = [](auto& lists) {
        for (auto& list : lists) std::erase_if(list, [](const auto& hook) { return hook->removed; });
    };
    compact(_hooks);
    compact(_eventHooks);
}

}  // namespace platform
