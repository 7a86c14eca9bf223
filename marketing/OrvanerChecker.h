#pragma once
// Tells whether the running install or player belongs to the publisher's staff: every install that is not a store
// install does, and on a store install only the staff's own game accounts do. The analytics centre reports it as a
// user property and the developer console unlocks itself with it.

#include <string>
#include <vector>

#include "platform/device/Device.h"

class OrvanerChecker {
public:
    enum class InstallSource : int { Editor = -1, Debug = 0, Test = 1, Store = 2, Unknown = 9999 };

    OrvanerChecker() = delete;

    // The staff accounts of the game service, matched exactly (case counts).
    static std::vector<std::string> OrvanerGameAccounts;

    static bool IsOrvaner(const std::string& GameAccountId);
    // The current device's install mode; Unknown without a device.
    static InstallSource GetInstallSource();
    static InstallSource GetSourceFromEngine(platform::InstallMode mode);
};
