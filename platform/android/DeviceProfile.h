#pragma once
// What the simulated channel layer answers, read from a JSON file (content/devices/default.json; the app takes
// another with `skydash play --device FILE`). Every key may be left out: a file states only what differs from the
// default profile, a plain channel named "default" with every feature switch empty and every advert ready and
// succeeding after one second.
//
//   { "channel": "vivo", "country": "CN", "language": "zh", "timeZone": "Asia/Shanghai",
//     "configValues":   { "hbsh": "1" },              getConfigValue (the fetched game configuration)
//     "miraboValues":   { "Hongbao": "1" },           getConfigMiraboValue (the channel server's values)
//     "customSwitches": { "vlogo": "0" },             getCustomSwitch
//     "assets":         { "GameConfig.xml": "<root>...</root>" },   getAssetsFileData
//     "adverts": { "endTimeout": 120,
//                  "default":    { "ready": true, "result": 0, "delay": 1.0 },
//                  "placements": { "fast_mfzs": { "ready": false }, "skin": { "result": 1, "delay": 3 },
//                                  "banner": { "end": false } } },
//     "answers": { "getAppid": "10086", "isSupportExit": true, "getNetState": 1 },
//     "replies": { "gameSystemLogin": [ { "to": "CoreManager", "message": "ReportUserDataCallBack",
//                                         "payload": "login#true#{}", "delay": 0.5 } ] },
//     "popups": { "className": "com.orvane.nativepopups.NativePopups", "delay": 0.5,
//                 "answers": { "ShowRatePopup": 2, "ShowDialogPopup": "0" } },
//     "vibrator": false, "activity": true }
//
// Adverts: `result` is the ADParam adResult of the end message (0 watched, 1 failed, anything else not ready);
// `delay` is the real-clock seconds from opening to that message; `end` false sends none (banners). `endTimeout` is
// how long the game waits for an end before it takes its sound back (the device's setting, which the layer sets
// when it is made). `answers` gives
// the result of any other method by name, checked against the type the game reads. `replies` lists the messages a
// method sends back; "{0}", "{1}"... in a payload stand for the call's arguments; a method named there replaces its
// built-in replies (initGameConfig, login, getUserInfo, openWxCustomer), an empty list sends nothing.
// `popups` is the native popup bridge of the app's Android layer (SimulatedPopupBridge): the Java class it answers
// as, and the button the player presses in each popup, by the method that shows it (an index, or any text the
// Java layer might send), `delay` real-clock seconds after the popup was shown; a popup without an answer stays open.
// `activity` false gives a device without an activity: the player class's "currentActivity" reads null and every
// activity call fails. The activity's own methods answer from `answers` and send their `replies` like the others.
// Unknown keys are errors, so a misspelt key does not pass silently.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/android/JavaValue.h"
#include "platform/collections/OrderedMap.h"
#include "platform/device/Device.h"

namespace platform {

// A profile that cannot be used; the message reads "<source>: <where>: <what>".
class DeviceProfileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct AdvertPlacement {
    bool ready = true;
    int result = 0;
    double delay = 1.0;
    bool end = true;
};

struct ChannelReply {
    std::string to;       // the scene object
    std::string message;  // its method
    std::string payload;  // with {0}, {1}... for the call's arguments
    double delay = 0;     // real-clock seconds after the call
};

struct PopupBridgeProfile {
    static constexpr std::string_view kDefaultClass = "com.orvane.nativepopups.NativePopups";

    std::string className = std::string(kDefaultClass);
    // The pressed button's index text by the method that showed the popup.
    OrderedMap<std::string, std::string> answers;
    // Real-clock seconds from showing a popup to its answer.
    double delay = 1.0;
};

struct DeviceProfile {
    // Where the shipped default sits in the content folder.
    static constexpr std::string_view kDefaultFile = "devices/default.json";

    std::string channel = "default";
    std::string country = "CN";
    std::string language = "zh";
    // The device's IANA time zone for the run; empty: the system's.
    std::string timeZone;
    OrderedMap<std::string, std::string> configValues;
    OrderedMap<std::string, std::string> miraboValues;
    OrderedMap<std::string, std::string> customSwitches;
    OrderedMap<std::string, std::string> assets;
    AdvertPlacement defaultAdvert;
    // Real-clock seconds; positive.
    double advertEndTimeout = DeviceSettings{}.advertEndTimeout;
    OrderedMap<std::string, AdvertPlacement> placements;
    OrderedMap<std::string, JavaValue> answers;
    OrderedMap<std::string, std::vector<ChannelReply>> replies;
    PopupBridgeProfile popups;
    // Whether the activity's system service "vibrator" gives a vibrator (false: null, as on a device without one).
    bool vibrator = true;
    // Whether the player class has a current activity.
    bool activity = true;

    // The plain channel every run without options plays on.
    static DeviceProfile Default();
    // The default profile with what the text states on top. `source` names the text in error messages.
    static DeviceProfile Parse(std::string_view text, const std::string& source);

    // The placement's settings: its own entry, else the default advert.
    const AdvertPlacement& Advert(std::string_view placement) const;
};

// Reads a profile file; throws DeviceProfileError naming the file for a missing, unreadable, malformed or oversized
// (over 1 MiB) one.
DeviceProfile LoadDeviceProfile(const std::filesystem::path& path);

}  // namespace platform
