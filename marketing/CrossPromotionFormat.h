#pragma once
// What the system knows of one promotion format: its name on the wire, whether its creatives are videos, and the size
// of its view. The table of formats is CrossPromotionController::crossPromotionAdsFormat.

#include <string>
#include <utility>

struct CrossPromotionFormat {
    std::string adsType;
    bool isVideo = false;
    std::pair<float, float> size{0.0f, 0.0f};  // width, height
};
