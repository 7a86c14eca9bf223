#pragma once
// The ready-made calendar cell: the day's number, and by the day's state its reward's name and icon, a claim button
// (green while the day can be claimed, grey once claimed) or the row marked red for a missed day. A day not yet
// reached hides its reward behind the placeholder picture of DailyRewardSettings.

#include "metagame/rewards/dailyrewards/DailyRewardComponent.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Orvane::Template::DailyRewards {

class CustomDailyRewardComponent : public Services::MetaGame::DailyRewards::Engine::DailyRewardComponent {
public:
    static constexpr const char* kClaimableColor = "#20bf6b";
    static constexpr const char* kMissedColor = "#b33939";
    static constexpr platform::Color kClaimedColor{0.5f, 0.5f, 0.5f, 1.0f};

    static void Reflect(platform::TypeBuilder<CustomDailyRewardComponent>& type);

    void Init(const Services::MetaGame::DailyRewards::Model::DailyRewardProductPtr& day, int index) override;

    platform::Ref<platform::Text> Day;
    platform::Ref<platform::Text> Name;
    platform::Ref<platform::Image> RewardIcon;
    platform::Ref<platform::Button> ClaimButton;
    platform::Ref<platform::SceneObject> DailyRewardRow;

private:
    void ShowName();
    // The product's icon, or with placeholder the settings' picture once the icon's address has arrived.
    void ShowIcon(bool placeholder);
    void SetButtonColor(const platform::Color& color);
    void OnClaim();
};

}  // namespace Orvane::Template::DailyRewards
