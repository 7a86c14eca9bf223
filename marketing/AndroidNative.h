#pragma once
// The game's side of the native popup bridge: static methods of the app's Android layer (the class the settings
// name), called on the activity's user-interface thread as Android's popups need. A call that fails (no bridge, no
// activity, a method or class the layer lacks) is logged as a warning and answers false, so a popup can end at once
// instead of waiting for an answer that will not come.

#include <string>

#include "platform/android/JavaValue.h"

class AndroidNative {
public:
    static constexpr const char* kNoBridge = "No Java bridge to show native popups with";

    AndroidNative() = delete;

    static bool showRateUsPopUP(const std::string& title, const std::string& message, const std::string& rate,
                                const std::string& remind, const std::string& declined);
    static bool showDialog(const std::string& title, const std::string& message, const std::string& yes,
                           const std::string& no);
    static bool showMessage(const std::string& title, const std::string& message, const std::string& ok);
    static bool RedirectToAppStoreRatingPage(const std::string& appLink);
    static bool RedirectToWebPage(const std::string& urlString);

private:
    static bool CallOnUiThread(const char* method, const platform::JavaArgs& args);
};
