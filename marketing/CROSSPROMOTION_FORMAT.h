#pragma once
// The promotion formats the system knows, as the server names them by number. The wire name, kind and size of each
// are the record CrossPromotionFormat, in the table of CrossPromotionController.

#include <optional>
#include <string_view>

#include "platform/reflect/EnumNames.h"

enum class CROSSPROMOTION_FORMAT {
    POPUP = 0,
    HUB_FEATURE = 1,
    VIDEO_SQUARE_404_434 = 2,
    VIDEO_INTERSTITIAL_320_570 = 3,
    BANNER_728_90 = 4,
};

template <>
struct platform::EnumNames<CROSSPROMOTION_FORMAT> {
    static constexpr platform::EnumEntry<CROSSPROMOTION_FORMAT> Entries[] = {
        {CROSSPROMOTION_FORMAT::POPUP, "POPUP"},
        {CROSSPROMOTION_FORMAT::HUB_FEATURE, "HUB_FEATURE"},
        {CROSSPROMOTION_FORMAT::VIDEO_SQUARE_404_434, "VIDEO_SQUARE_404_434"},
        {CROSSPROMOTION_FORMAT::VIDEO_INTERSTITIAL_320_570, "VIDEO_INTERSTITIAL_320_570"},
        {CROSSPROMOTION_FORMAT::BANNER_728_90, "BANNER_728_90"}};
};
