#pragma once
// The monetization facade's settings asset (resources "Monetization/MonetizationConfig"). This build's facade has no
// settings; the asset is loaded so a build that ships one finds it.

#include "marketing/MarketingAsset.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class MonetizationConfig : public MarketingAsset<MonetizationConfig> {
public:
    static constexpr const char* filePath = "Monetization";
    static constexpr const char* fileName = "MonetizationConfig";

    static void Reflect(platform::TypeBuilder<MonetizationConfig>& type);
};
