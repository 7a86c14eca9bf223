#pragma once
// Runs the game: owns the scenes and the virtual clock and runs each frame in a fixed order:
//   time advances; Input hooks; OnStart of behaviours that are due; physics steps at the fixed step (each:
//   PhysicsStep hooks, OnPhysicsStep, Simulate hooks, PhysicsEvents hooks); Frame hooks, OnFrame, FrameDone hooks;
//   frame-wait routines; AfterFrame hooks, OnAfterFrame, AfterFrameDone hooks; end-of-frame routines; deferred
//   destructions; scene loads; FrameEnd hooks; then OnQuit and the Quit hooks when Quit was asked in the frame.
// Headless (the default), a frame is 1/60 s of virtual time and frames run as fast as the machine goes, with the
// real clock equal to unscaled time so that runs repeat exactly; SetRealtime(true) paces frames to the wall clock at
// the target frame rate. An exception escaping any call is logged as "<name>: <what>" and the frame goes on.
// One host is current at a time (the last one made, and the one running a frame); tests make their own.

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/loop/FramePhase.h"
#include "platform/scene/SceneManager.h"

namespace platform {

// Base of a facility that lives as long as one host (the physics world); see Host::Service.
class HostService {
public:
    virtual ~HostService() = default;
};

class Host {
public:
    using HookId = uint64_t;

    static constexpr double kHeadlessFrameTime = 1.0 / 60.0;
    static constexpr double kDefaultFixedDeltaTime = 0.02;
    // A slow frame never advances scaled time by more than this, so physics cannot fall into a spiral.
    static constexpr double kMaxDeltaTime = 1.0 / 3.0;
    static constexpr int kDefaultFrameRate = 60;

    Host();
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Throws std::logic_error when no host exists.
    static Host& Current();
    static Host* TryCurrent() { return s_current.load(); }
    // Whether the calling thread is the one that made or runs the current host; false without a host.
    static bool IsMainThread();

    SceneManager& Scenes() { return _scenes; }
    // Unique per host made in this process; state that must not outlive one run of the game compares it.
    uint64_t Id() const { return _id; }
    // The current host's id, 0 without a host.
    static uint64_t CurrentId() {
        Host* host = TryCurrent();
        return host ? host->Id() : 0;
    }

    void RunFrame();
    void StepFrames(int64_t frames);
    // Frames until at least `seconds` of unscaled time have passed.
    void StepSeconds(double seconds);
    // Frames until Quit.
    void Run();

    bool IsRealtime() const { return _realtime; }
    void SetRealtime(bool realtime);

    // During a physics step, DeltaTime and ScaledTime read the fixed step and the fixed clock.
    double DeltaTime() const { return _inPhysicsStep ? _fixedDeltaTime : _deltaTime; }
    double UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    double ScaledTime() const { return _inPhysicsStep ? _fixedTime : _time; }
    double UnscaledTime() const { return _unscaledTime; }
    double RealtimeSinceStartup() const;
    // Frames begun so far: 1 during the first frame.
    int64_t FrameCount() const { return _frameCount; }
    double TimeScale() const { return _timeScale; }
    // 0 stops scaled time (and physics); throws std::invalid_argument below 0.
    void SetTimeScale(double scale);
    double FixedDeltaTime() const { return _fixedDeltaTime; }
    void SetFixedDeltaTime(double seconds);
    // Paces real-time mode; 0 or less means the default of 60.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    bool InPhysicsStep() const { return _inPhysicsStep; }
    bool InFrame() const { return _inFrame; }

    // Each change sends OnFocus/OnPause to every live behaviour, then runs the event's hooks. Frames keep running
    // either way: whoever drives the host decides whether to stop stepping.
    bool HasFocus() const { return _hasFocus; }
    void SetFocus(bool hasFocus);
    bool IsPaused() const { return _paused; }
    void SetPaused(bool paused);
    // IsQuitting is true from now on; OnQuit on every live behaviour and the Quit hooks follow at the end of the
    // frame (at once between frames), and Run returns.
    void Quit();
    bool IsQuitting() const { return _quitting; }

    // Hooks run in the order added; one added while its phase runs starts at the next one. `label` names the hook
    // in error lines.
    HookId AddHook(FramePhase phase, std::function<void()> hook, std::string label = "hook");
    HookId AddEventHook(HostEvent event, std::function<void(bool)> hook, std::string label = "hook");
    HookId AddFrameEndHook(std::function<void()> hook, std::string label = "frame end hook") {
        return AddHook(FramePhase::FrameEnd, std::move(hook), std::move(label));
    }
    void RemoveHook(HookId id);

    // The host's one T, made as T(host) on first use. Services are freed by the host's destructor after every
    // object is gone (so components can still reach them while they are torn down), the newest first.
    template <class T>
    T& Service();

private:
    struct Hook {
        HookId id;
        std::function<void()> run;
        std::function<void(bool)> runWith;
        std::string label;
        bool removed = false;
    };
    using HookList = std::vector<std::unique_ptr<Hook>>;
    using Clock = std::chrono::steady_clock;

    // Makes this host current while it runs a frame or an event.
    class CurrentScope {
    public:
        explicit CurrentScope(Host& host);
        ~CurrentScope();

    private:
        Host* _previous;
        SceneManager* _previousScenes;
    };

    void AdvanceClock();
    void RunHooks(FramePhase phase);
    void RunEventHooks(HostEvent event, bool value);
    void RunList(HookList& list, bool value);
    void CompactHooks();
    void DeliverQuit();

    inline static std::atomic<Host*> s_current{nullptr};
    inline static std::vector<Host*> s_hosts;  // alive, in creation order; the last one is current between frames

    inline static std::atomic<uint64_t> s_nextId{1};
    const uint64_t _id = s_nextId++;
    std::vector<std::pair<std::type_index, std::unique_ptr<HostService>>> _services;  // before _scenes: outlives it
    SceneManager _scenes;
    std::atomic<std::thread::id> _mainThread;

    std::array<HookList, kFramePhaseCount> _hooks;
    std::array<HookList, kHostEventCount> _eventHooks;
    HookId _nextHookId = 0;
    int _hookDepth = 0;
    bool _hooksRemoved = false;

    int64_t _frameCount = 0;
    double _deltaTime = 0;
    double _unscaledDeltaTime = 0;
    double _time = 0;
    double _unscaledTime = 0;
    double _realTime = 0;
    double _fixedTime = 0;
    double _fixedDeltaTime = kDefaultFixedDeltaTime;
    double _timeScale = 1;
    int _targetFrameRate = -1;
    bool _inPhysicsStep = false;
    bool _inFrame = false;

    bool _realtime = false;
    Clock::time_point _wallBase;  // wall time when real-time mode began
    double _realBase = 0;         // real clock at that moment
    Clock::time_point _lastFrameWall;
    Clock::time_point _nextFrameDue;

    bool _hasFocus = true;
    bool _paused = false;
    bool _quitting = false;
    bool _quitDelivered = false;
};

template <class T>
T& Host::Service() {
    static_assert(std::is_base_of_v<HostService, T>, "a host service derives from HostService");
    for (auto& [type, service] : _services) {
        if (type == typeid(T)) return static_cast<T&>(*service);
    }
    auto made = std::make_unique<T>(*this);
    T& service = *made;
    _services.emplace_back(typeid(T), std::move(made));
    return service;
}

}  // namespace platform
