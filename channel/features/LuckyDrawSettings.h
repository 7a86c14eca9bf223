#pragma once
// The prize edition's settings (content/resources/Uvo/LuckyDrawSettings.json): the channel project ids that play
// the lucky draw under test rules, and the prize platform the bullet screen names.

#include <string>
#include <vector>

#include "platform/reflect/SettingsAsset.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class LuckyDrawSettings : public platform::SettingsAsset {
public:
    static constexpr const char* kPath = "Uvo/LuckyDrawSettings";

    std::vector<std::string> TestProjectIds;
    std::string PrizePlatformName;

    static void Reflect(platform::TypeBuilder<LuckyDrawSettings>& type);
    // The shipped asset, or an empty one when there is none.
    static LuckyDrawSettings Shared();
};
