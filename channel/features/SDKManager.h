#pragma once
// The studio SDK manager: talks directly to the app's Android activity for the phone makers' game centres (the Vivo
// game centre, the OPPO cross-promotion push). Made on first access; it needs a running activity.

#include "channel/features/UvoSingleton.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class SDKManager : public uvo::Singleton<SDKManager> {
public:
    static void Reflect(platform::TypeBuilder<SDKManager>& type);

    static constexpr const char* kNoActivity = "AndroidManger curActivity is null !";

    // Throws std::runtime_error(kNoActivity) without an activity.
    void Init() override;
    // The activity's "IsOpenFromVivoCenter" answered "1"; any failure reads as false.
    bool IsOpenFromVivoCenter();
    // The activity's "OpenOppoCrossPush"; failures are ignored.
    void OpenOppoCrossPush();
};
