#pragma once
// The far side of the native popup bridge on Linux: our stand-in for the Java class of the app's Android layer that
// shows the rate-us, yes/no and message popups and opens the store's rating page and web pages. It answers as the
// class the device profile names. Like Android, it shows popups only from the user-interface thread (from another
// thread they fail as Android's Looper check does), and it answers a shown popup as the Java layer does: the pressed
// button's index, as decimal text, sent to the popup's scene object. Which button is pressed, and when, is the
// profile's; a popup it has no answer for stays open. The pages go to the device's URL opener.
//
// The channel layer owns it, records its calls with the rest and sends its answers (SimulatedChannelLayer).

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/android/DeviceProfile.h"
#include "platform/android/JavaValue.h"
#include "platform/android/MessageDispatcher.h"

namespace platform {

class SimulatedPopupBridge {
public:
    struct Popup {
        std::string_view method;
        std::string_view object;   // the scene object the answer goes to
        std::string_view message;  // the object's method that takes it
        size_t texts;              // the popup's text arguments: title, message, then one per button
    };
    static constexpr std::array<Popup, 3> kPopups{{
        {"ShowRatePopup", "AndroidRateUsPopUp", "OnRatePopUpCallBack", 5},
        {"ShowDialogPopup", "AndroidDialogPopup", "OnDialogPopUpCallBack", 4},
        {"ShowMessagePopup", "AndroidMessagePopup", "OnMessagePopUpCallBack", 3},
    }};
    static constexpr std::string_view kOpenRatingPage = "OpenAppRatingPage";
    static constexpr std::string_view kOpenWebPage = "OpenWebPage";

    struct Answer {
        EngineMessage message;
        double delay = 0;  // real-clock seconds
    };

    // The profile is read at each call, so a change takes effect at once.
    explicit SimulatedPopupBridge(const PopupBridgeProfile& profile) : _profile(profile) {}

    bool IsBridgeClass(std::string_view className) const { return className == _profile.className; }
    // Whether the method shows one of the popups.
    static bool ShowsPopup(std::string_view method);

    // Runs one static method of the class. Throws JavaException, as JNI and Android would, for a method the class
    // lacks, arguments other than that method's texts (Java null included), a result other than void, a popup shown
    // off the user-interface thread, and a page no activity can open. Gives the answer to send when the profile
    // presses a button of the popup shown.
    std::optional<Answer> Call(std::string_view method, const JavaArgs& args, JavaType result, bool onUiThread) const;

private:
    const PopupBridgeProfile& _profile;
};

}  // namespace platform
