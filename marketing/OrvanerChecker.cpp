/*
 * Maps the device's install mode to an install source and decides from its numeric order whether
 * the account list has to be consulted.
 */
#include "marketing/OrvanerChecker.h"

#include <algorithm>

std::vector<std::string> OrvanerChecker::OrvanerGameAccounts = {
    "gp1000417", "gp1000532", "gp1000688", "gp1000921", "gp1001140", "gp1001376", "gp1001802", "gp1002254", "gp1002619",
};

OrvanerChecker::InstallSource OrvanerChecker::GetSourceFromEngine(platform::InstallMode mode) {
    switch (mode) {
        case platform::InstallMode::Store:
            return InstallSource::Store;
        case platform::InstallMode::Developer:
            return InstallSource::Debug;
        case platform::InstallMode::AdHoc:
            return InstallSource::Test;
        case platform::InstallMode::Editor:
            return InstallSource::Editor;
        // These modes have no source of their own and end as Unknown.
        case platform::InstallMode::Enterprise:
        case platform::InstallMode::Unknown:
            break;
    }
    return InstallSource::Unknown;
}

OrvanerChecker::InstallSource OrvanerChecker::GetInstallSource() {
    if (!platform::Device::HasCurrent()) return InstallSource::Unknown;
    return GetSourceFromEngine(platform::Device::Current().GetInstallMode());
}

bool OrvanerChecker::IsOrvaner(const std::string& GameAccountId) {
    // Relies on the enum's values: Editor (-1), Debug (0) and Test (1) lie below Store (2) and
    // pass for any account. Store and Unknown (9999) go on to the list, so with no current device
    // the account alone decides.
    if (static_cast<int>(GetInstallSource()) < static_cast<int>(InstallSource::Store)) return true;
    return std::find(OrvanerGameAccounts.begin(), OrvanerGameAccounts.end(), GameAccountId) !=
           OrvanerGameAccounts.end();
}
