#pragma once
// How a line or a trail is drawn along its length: widths and colours at its start and end.

#include "platform/math/Color.h"

namespace platform {

template <class T>
class TypeBuilder;

struct LineStyle {
    float startWidth = 1;
    float endWidth = 1;
    float widthMultiplier = 1;
    Color startColor = Color::White();
    Color endColor = Color::White();

    static void Reflect(TypeBuilder<LineStyle>& type);

    bool operator==(const LineStyle&) const = default;
};

}  // namespace platform
