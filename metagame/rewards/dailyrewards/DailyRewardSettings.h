#pragma once
// Settings of the daily-reward calendar (content/resources/ZorbelData/DailyRewardSettings.json when shipped): the
// address of the question-mark picture that a day not yet reached shows in place of its reward. Empty: the cell
// keeps the picture its blueprint gives it.

#include <string>

#include "core/class/ScriptableSingleton.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Template::DailyRewards {

class DailyRewardSettings : public ::System::ScriptableSingleton<DailyRewardSettings> {
public:
    std::string PlaceholderUrl;

    static void Reflect(platform::TypeBuilder<DailyRewardSettings>& type);
};

}  // namespace Orvane::Template::DailyRewards
