/*
 * Passes popup and redirect requests to static Java methods through one shared helper,
 * CallOnUiThread. The public methods differ only in the Java method name and the argument list,
 * whose order is the order the Java side receives.
 */
#include "marketing/AndroidNative.h"

#include <exception>

#include "core/log/ZorbelLog.h"
#include "marketing/NativePopupSettings.h"
#include "platform/android/JavaBridge.h"

using Orvane::Services::UI::Console::ZorbelLog;

bool AndroidNative::showRateUsPopUP(const std::string& title, const std::string& message, const std::string& rate,
                                    const std::string& remind, const std::string& declined) {
    return CallOnUiThread("ShowRatePopup", {title, message, rate, remind, declined});
}

bool AndroidNative::showDialog(const std::string& title, const std::string& message, const std::string& yes,
                               const std::string& no) {
    return CallOnUiThread("ShowDialogPopup", {title, message, yes, no});
}

bool AndroidNative::showMessage(const std::string& title, const std::string& message, const std::string& ok) {
    return CallOnUiThread("ShowMessagePopup", {title, message, ok});
}

bool AndroidNative::RedirectToAppStoreRatingPage(const std::string& appLink) {
    return CallOnUiThread("OpenAppRatingPage", {appLink});
}

bool AndroidNative::RedirectToWebPage(const std::string& urlString) {
    return CallOnUiThread("OpenWebPage", {urlString});
}

// Turns a missing bridge or a thrown std::exception into a logged warning and false. True means
// only that nothing was thrown; the pressed button comes later, as a message to the popup's
// object.
bool AndroidNative::CallOnUiThread(const char* method, const platform::JavaArgs& args) {
    platform::JavaBridge* bridge = platform::JavaBridge::Current();
    if (!bridge) {
        ZorbelLog::LogWarning(kNoBridge);
        return false;
    }
    try {
        // Read inside the try, so a std::exception from loading the settings is also answered with
        // false.
        const std::string& className = NativePopupSettings::Instance().BridgeClass;
        bridge->RunOnUiThread([&] { bridge->CallStatic(className, method, args, platform::JavaType::Void); });
        return true;
    } catch (const std::exception& error) {
        ZorbelLog::LogWarning(error.what());
        return false;
    }
}
