#pragma once
// One currency's button of the restore popup: its text shows the price, and the button on its object pays it.

#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace Orvane::Template::DailyRewards {

class CustomDailyRewardRestoreCurrencyButton : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<CustomDailyRewardRestoreCurrencyButton>& type);
    void SetText(const std::string& value);

    platform::Ref<platform::Text> text;
};

}  // namespace Orvane::Template::DailyRewards
