#pragma once
// The trusted clock's settings (content/resources/Race/ClockSettings.json): the public page whose reply headers
// give the date. Any HTTPS page whose replies carry a "Date" header serves; the HTTP client refuses plain HTTP to
// anything but the machine itself, so only a loopback test server can be asked without TLS.
//
// The seam for reproducible runs lives here too: DateHeaderOverride, set in memory (never read from the file) by
// `skydash play --clock-header TEXT` and by tests. While it is set, the clock asks no network: the text arrives at
// the next frame as the page's "Date" header would, and is taken or refused by the same rules.

#include <memory>
#include <optional>
#include <string>

#include "platform/reflect/SettingsAsset.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class ClockSettings : public platform::SettingsAsset {
public:
    static constexpr const char* kPath = "Race/ClockSettings";

    static void Reflect(platform::TypeBuilder<ClockSettings>& type);

    // The asset at kPath, loaded on first use; without one (or with a malformed one, logged) the defaults below.
    static ClockSettings& Current();
    // Null makes the next Current load the asset again.
    static void SetCurrent(std::shared_ptr<ClockSettings> settings);

    // Empty: nothing is asked and the clock takes the device time at once.
    std::string TrustedTimeUrl;
    // Set: taken as the page's date header, answered at the next frame, and no request is made.
    std::optional<std::string> DateHeaderOverride;
};
