#pragma once
// How a rescale fits a source size to a target size: FIT keeps the whole source inside the target, COVER makes the
// source cover the target (the smaller or the larger of the two axis factors).

#include "platform/reflect/EnumNames.h"

namespace Orvane::Tools::Extensions {

enum class RESCALE_MODE { FIT = 0, COVER = 1 };

// The factor that brings (currentWidth, currentHeight) to (width, height) under `fit`.
float RescaleFactor(float currentWidth, float currentHeight, float width, float height, RESCALE_MODE fit);

}  // namespace Orvane::Tools::Extensions

template <>
struct platform::EnumNames<Orvane::Tools::Extensions::RESCALE_MODE> {
    static constexpr EnumEntry<Orvane::Tools::Extensions::RESCALE_MODE> Entries[] = {
        {Orvane::Tools::Extensions::RESCALE_MODE::FIT, "FIT"},
        {Orvane::Tools::Extensions::RESCALE_MODE::COVER, "COVER"},
    };
};
