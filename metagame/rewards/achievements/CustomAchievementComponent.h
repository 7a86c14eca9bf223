#pragma once
// An achievement's cell in the template list: its name, a progress bar and the prize icon of its next threshold,
// and a click that opens the popup on that threshold. An achievement without thresholds shows neither bar nor icon
// and opens nothing. The cell does not refresh itself after a claim; the list is rebuilt instead.

#include "metagame/rewards/AchievementComponent.h"
#include "metagame/rewards/AchievementThreshold.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Orvane::Template::Achievements {

class CustomAchievementPopupComponent;

class CustomAchievementComponent : public Services::MetaGame::Achievements::Engine::AchievementComponent {
public:
    using AchievementPtr = Services::MetaGame::Achievements::Model::AchievementPtr;
    using ThresholdPtr = Services::MetaGame::Achievements::Model::AchievementThresholdPtr;

    static constexpr const char* kNoPopup = "The AchievementPopupComponent was not found on the popup game object";

    static void Reflect(platform::TypeBuilder<CustomAchievementComponent>& type);

    using AchievementComponent::Init;
    void Init(const AchievementPtr& achievement, CustomAchievementPopupComponent* achievementPopupComponent);
    void OnClick();

    // The icon of the threshold's prize product, shown in the image once it has arrived; a missing one changes
    // nothing.
    static void ShowPrizeIcon(const ThresholdPtr& threshold, const platform::Ref<platform::Image>& image);

    platform::Ref<platform::Text> Name;
    platform::Ref<platform::SceneObject> ProgressBar;  ///< carries a ProgressBarComponent
    platform::Ref<platform::Image> RewardIcon;

protected:
    void OnCreate() override;

private:
    platform::Ref<CustomAchievementPopupComponent> _popup;
};

}  // namespace Orvane::Template::Achievements
