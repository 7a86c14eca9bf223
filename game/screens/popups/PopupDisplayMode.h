#pragma once
// How a popup takes part when any popup is asked for: by weighted random choice, or before the others when it may
// show (forced popups go by priority).

#include "platform/reflect/EnumNames.h"

namespace Orvane::Vorp::PopupsManager {

enum class PopupDisplayMode { SemiRandom = 0, ForcedIfAvailable = 1 };

}  // namespace Orvane::Vorp::PopupsManager

template <>
struct platform::EnumNames<Orvane::Vorp::PopupsManager::PopupDisplayMode> {
    using E = Orvane::Vorp::PopupsManager::PopupDisplayMode;
    static constexpr platform::EnumEntry<E> Entries[] = {{E::SemiRandom, "SemiRandom"},
                                                         {E::ForcedIfAvailable, "ForcedIfAvailable"}};
};
