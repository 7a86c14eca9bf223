#pragma once
// The native popups' settings asset (resources "Rating/NativePopupSettings"): the Java class of the app's Android
// layer that shows them, and the store's web page of an app, to which the running app's package id is appended.

#include <string>

#include "marketing/MarketingAsset.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class NativePopupSettings : public MarketingAsset<NativePopupSettings> {
public:
    static constexpr const char* filePath = "Rating";
    static constexpr const char* fileName = "NativePopupSettings";

    static void Reflect(platform::TypeBuilder<NativePopupSettings>& type);

    // The simulated layer answers as this class unless its device profile names another.
    std::string BridgeClass = "com.orvane.nativepopups.NativePopups";
    std::string RatingPageAddress = "https://play.google.com/store/apps/details?id=";
};
