#pragma once
// The far side of the Java bridge on Linux: our stand-in for the channel SDK's Android layer (the class
// com.lorvex.game.AndroidBridge and the activity). It answers every method the channel managers call from a device
// profile, records every call as it came, and sends the callback messages the managers expect (an advert's start
// and end, the game configuration, logins...) to the named scene objects after the profile's delays on the host's
// real clock, delivered in the host's Frame phase (never inside the call that caused them).
//
// Install it with JavaBridge::ScopedCurrent. It must not outlive its host. Besides its answers it does what a phone
// would: "d" writes a debug line "<tag>: <message>", "showToast" an info line "toast: <text>", and
// "applicationExit" quits the host. Arguments are recorded but never logged: they can carry passwords and keys.
//
// It also stands for the app's native popup bridge (SimulatedPopupBridge, the class the profile's "popups" name):
// calls made inside RunOnUiThread are recorded as run on the user-interface thread, and a popup's answer is sent like
// any other message.

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/android/DeviceProfile.h"
#include "platform/android/JavaBridge.h"
#include "platform/android/MessageDispatcher.h"
#include "platform/android/SimulatedJavaObjects.h"
#include "platform/android/SimulatedPopupBridge.h"
#include "platform/loop/Host.h"

namespace platform {

class SimulatedChannelLayer : public JavaBridge {
public:
    static constexpr std::string_view kClassName = "com.lorvex.game.AndroidBridge";
    // What call records name as the class of activity calls.
    static constexpr std::string_view kActivity = "activity";
    // Records kept of calls and of deliveries each; the oldest go first, so a long run stays small.
    static constexpr size_t kMaxRecords = 10000;

    struct Call {
        std::string className;
        std::string method;
        JavaArgs args;
        double time = 0;        // the host's real clock
        bool uiThread = false;  // made inside RunOnUiThread

        std::string ArgsText() const { return JavaArgsText(args); }
    };

    SimulatedChannelLayer(Host& host, DeviceProfile profile);
    ~SimulatedChannelLayer() override;
    SimulatedChannelLayer(const SimulatedChannelLayer&) = delete;
    SimulatedChannelLayer& operator=(const SimulatedChannelLayer&) = delete;

    // The profile answers are read from at each call, so a change takes effect at once.
    const DeviceProfile& Profile() const { return _profile; }
    DeviceProfile& Profile() { return _profile; }

    bool HasClass(std::string_view className) const override {
        return className == kClassName || SimulatedJavaObjects::IsObjectClass(className) ||
               _popups.IsBridgeClass(className);
    }
    JavaValue CallStatic(std::string_view className, std::string_view method, const JavaArgs& args,
                         JavaType result) override;
    bool HasActivity() const override { return _profile.activity; }
    JavaValue CallActivity(std::string_view method, const JavaArgs& args, JavaType result) override;
    // The player class, its activity and the vibrator (SimulatedJavaObjects); each call is recorded under the
    // object's class name, a field read with the field's name as its method.
    JavaValue GetStaticField(std::string_view className, std::string_view field) override;
    JavaValue CallObject(const JavaValue& object, std::string_view method, const JavaArgs& args,
                         JavaType result) override;
    // Recorded as the activity's "runOnUiThread"; what the work calls is recorded as run on that thread.
    void RunOnUiThread(const std::function<void()>& work) override;

    // Queues a message, delivered in the first frame whose real clock has reached now + delaySeconds (the next
    // frame for 0). Messages due together go in the order sent. Safe from any thread.
    void Send(std::string objectName, std::string method, std::string payload, double delaySeconds = 0);
    size_t PendingMessages() const;
    // What happened to each message delivered so far, in order.
    struct Delivery {
        EngineMessage message;
        MessageDispatcher::Outcome outcome;
    };
    const std::deque<Delivery>& Deliveries() const { return _deliveries; }

    const std::deque<Call>& Calls() const { return _calls; }
    std::vector<Call> CallsTo(std::string_view method) const;
    // The latest call of the method, if any.
    std::optional<Call> LastCall(std::string_view method) const;
    void ClearCalls() { _calls.clear(); }

private:
    struct Queued {
        EngineMessage message;
        double due;
        uint64_t order;
    };

    JavaValue Answer(std::string_view method, const JavaArgs& args, JavaType type);
    void Act(std::string_view method, const JavaArgs& args);
    void SendReplies(std::string_view method, const JavaArgs& args);
    void DeliverDue();
    double Now() const { return _host.RealtimeSinceStartup(); }

    Host& _host;
    Host::HookId _hook;
    DeviceProfile _profile;
    SimulatedJavaObjects _objects{_profile};
    SimulatedPopupBridge _popups{_profile.popups};
    int _uiThreadDepth = 0;
    void Record(Call call);

    std::deque<Call> _calls;
    std::deque<Delivery> _deliveries;
    mutable std::mutex _queueMutex;
    std::vector<Queued> _queue;
    uint64_t _nextOrder = 0;
};

}  // namespace platform
