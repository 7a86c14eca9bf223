#pragma once
// The monetization facade's settings asset (resources "Monetization/MonetizationConfig"). This build's facade has no
// settings; the asset is loaded so a build that ships one finds it.

#include <memory>

#include "platform/reflect/SettingsAsset.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class MonetizationConfig : public platform::SettingsAsset {
public:
    static constexpr const char* filePath = "Monetization";
    static constexpr const char* fileName = "MonetizationConfig";

    // Loaded on first use, an empty one when there is no asset; the same one afterwards.
    static MonetizationConfig& Instance();

    static void Reflect(platform::TypeBuilder<MonetizationConfig>& type);

private:
    inline static std::shared_ptr<MonetizationConfig> _instance;
};
