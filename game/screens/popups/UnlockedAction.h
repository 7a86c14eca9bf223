#pragma once
// What follows a reward granted by a skin popup.

#include "platform/reflect/EnumNames.h"

namespace Orvane::Vorp::PopupsManager {

enum class UnlockedAction { None = 0, ShowNewSkinPopup = 1, OpenShop = 2 };

}  // namespace Orvane::Vorp::PopupsManager

template <>
struct platform::EnumNames<Orvane::Vorp::PopupsManager::UnlockedAction> {
    using E = Orvane::Vorp::PopupsManager::UnlockedAction;
    static constexpr platform::EnumEntry<E> Entries[] = {
        {E::None, "None"}, {E::ShowNewSkinPopup, "ShowNewSkinPopup"}, {E::OpenShop, "OpenShop"}};
};
