#pragma once
// The advert network's application ids per store, as the monetization settings carry them.

#include <string>

struct CountlyConfig {
    std::string AdMobiOSAppId;
    std::string AdMobAndroidAppId;

    // This game ships on Android only.
    const std::string& adMobAppId() const { return AdMobAndroidAppId; }
};
