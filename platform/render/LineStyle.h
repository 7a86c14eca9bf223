#pragma once
// How a line or a trail is drawn along its length: widths and colours at its start and end.

#include "platform/render/Color.h"

namespace platform {

struct LineStyle {
    float startWidth = 1;
    float endWidth = 1;
    float widthMultiplier = 1;
    Color startColor = Color::White();
    Color endColor = Color::White();

    bool operator==(const LineStyle&) const = default;
};

}  // namespace platform
