#pragma once
// What the daily race asks of its reward popup (the screens' daily reward popup implements it): the day's rewards,
// shown once the bar has counted the third win in a row.

#include <memory>
#include <string>

namespace platform {
class Sprite;
}

class DailyRewardPopup {
public:
    virtual ~DailyRewardPopup() = default;

    // The native advert closes, and the popup shows the skin unlocked by this win with the trail and the tag
    // unlocked with it (an empty id for a slot paid in coins); without a skin it shows the coins. The rewards are
    // granted already: showing grants nothing.
    virtual void ShowDailyReward(const std::string& skin, const std::string& trail, const std::string& tag,
                                 std::shared_ptr<platform::Sprite> townLogo) = 0;
};
