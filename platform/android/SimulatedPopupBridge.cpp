/*
 * Plays the Java side of the popup calls: Call checks the method and its arguments, then either
 * opens a page at once or works out which answer a shown popup will give. It sends nothing itself
 * and keeps no state; the caller gets the message and its delay, or nothing when no answer is due.
 * Refusals leave as JavaException.
 */
#include "platform/android/SimulatedPopupBridge.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/android/JavaException.h"
#include "platform/device/UrlOpener.h"

namespace platform {
namespace {

const SimulatedPopupBridge::Popup* FindPopup(std::string_view method) {
    const auto& popups = SimulatedPopupBridge::kPopups;
    auto found = std::find_if(popups.begin(), popups.end(), [method](const auto& p) { return p.method == method; });
    return found == popups.end() ? nullptr : &*found;
}

// A Java null passes as a text, since null is a valid value for a String parameter.
bool AllTexts(const JavaArgs& args, size_t count) {
    return args.size() == count && std::all_of(args.begin(), args.end(), [](const JavaValue& value) {
               return value.IsNull() || value.GetKind() == JavaValue::Kind::Text;
           });
}

}  // namespace

bool SimulatedPopupBridge::ShowsPopup(std::string_view method) {
    return FindPopup(method) != nullptr;
}

std::optional<SimulatedPopupBridge::Answer> SimulatedPopupBridge::Call(std::string_view method, const JavaArgs& args,
                                                                       JavaType result, bool onUiThread) const {
    const Popup* popup = FindPopup(method);
    const bool page = method == kOpenRatingPage || method == kOpenWebPage;
    // Name, argument count, argument kinds and result type fail alike, as a lookup by signature
    // would: ShowRatePopup with 4 texts instead of 5 is simply not found.
    if ((!popup && !page) || !AllTexts(args, popup ? popup->texts : 1) || result != JavaType::Void) {
        // The arguments are left out: they are the player's texts and addresses, and the game logs the failure.
        throw JavaException(
            fmt::format("java.lang.NoSuchMethodError: no static method {}.{} taking {} arguments and returning {}",
                        _profile.className, method, args.size(), JavaTypeName(result)));
    }
    // Pages are handled before the thread check, so they open from any thread.
    if (page) {
        // The address is the argument: the refusal would repeat it, and addresses are never logged.
        if (!UrlOpener::Current().Open(args[0].Text()).empty()) {
            throw JavaException(
                "android.content.ActivityNotFoundException: No Activity found to handle Intent { "
                "act=android.intent.action.VIEW }");
        }
        return std::nullopt;
    }
    if (!onUiThread) {
        throw JavaException(
            "java.lang.RuntimeException: Can't create handler inside thread that has not called "
            "Looper.prepare()");
    }
    auto answer = _profile.answers.find(std::string(method));
    if (answer == _profile.answers.end()) return std::nullopt;
    return Answer{{std::string(popup->object), std::string(popup->message), answer->second}, _profile.delay};
}

}  // namespace platform
