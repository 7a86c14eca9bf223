#pragma once
// The studio SDK manager: talks directly to the app's Android activity for the phone makers' game centres (the Vivo
// game centre, the OPPO cross-promotion push). Made on first access. Without an activity (a device or substitute
// that has none) it says so once in the log and stays unavailable: its questions answer false and its requests do
// nothing, so the game still starts.
//
// The Android side answers through engine messages to this object ("SDKManager"): FromPackageCallBack when the game
// was brought up from the game centre while running, OppoCrossPushCallBack after a push. Only that message path
// reaches them.

#include "channel/features/UvoSingleton.h"
#include "platform/android/MessageTarget.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class SDKManager : public uvo::Singleton<SDKManager>, public platform::MessageTarget {
public:
    static void Reflect(platform::TypeBuilder<SDKManager>& type);

    static constexpr const char* kNoActivity = "AndroidManger curActivity is null !";

    SDKManager();

    void Init() override;
    // Whether the activity was found when the manager was made.
    bool IsAvailable() const { return _available; }
    // The activity's "IsOpenFromVivoCenter" answered "1"; any failure reads as false.
    bool IsOpenFromVivoCenter();
    // The activity's "OpenVivoGameCenter"; failures are ignored.
    void OpenVivoGameCenter();
    // The activity's "OpenOppoCrossPush"; failures are ignored.
    void OpenOppoCrossPush();

private:
    void CallVoid(const char* method);

    bool _available = false;
};
