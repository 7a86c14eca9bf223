#pragma once
// The popup of an achievement cell: the next threshold's achievement name, description and prize icon, and a claim
// button that spends the threshold's token. Show hands back a promise settled by that showing: resolved by a
// successful claim, rejected with "User Cancelled" by a close or by the next showing.

#include <memory>
#include <optional>

#include "metagame/rewards/AchievementReward.h"
#include "metagame/rewards/AchievementThreshold.h"
#include "platform/async/Promise.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Template::Achievements {

class CustomAchievementPopupComponent : public platform::Behaviour {
public:
    using ThresholdPtr = Services::MetaGame::Achievements::Model::AchievementThresholdPtr;
    using ClaimPromise = platform::Promise<Services::MetaGame::Achievements::Model::AchievementRewardPtr>;

    static constexpr const char* kCancelled = "User Cancelled";

    static void Reflect(platform::TypeBuilder<CustomAchievementPopupComponent>& type);

    ClaimPromise Show(const ThresholdPtr& achievementThreshold);
    void Close();
    // Only a complete threshold (reached, with a token) is claimed; a failed claim leaves the popup open.
    void Claim();

    platform::Ref<platform::Text> Title;
    platform::Ref<platform::Text> Description;
    platform::Ref<platform::Image> RewardIcon;
    platform::Ref<platform::Button> CloseButton;
    platform::Ref<platform::Button> ClaimButton;
    ThresholdPtr AchievementThreshold;  ///< the shown threshold

protected:
    void OnCreate() override;

private:
    void Cancel();

    std::optional<ClaimPromise> _claim;
};

}  // namespace Orvane::Template::Achievements
