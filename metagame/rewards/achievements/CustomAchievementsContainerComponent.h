#pragma once
// The template list of achievements: one cell per achievement of the player's catalogue, each opening the one popup.
// It fills itself when it is created.

#include "metagame/rewards/AchievementsContainerComponent.h"
#include "metagame/rewards/achievements/CustomAchievementPopupComponent.h"
#include "platform/scene/Ref.h"

namespace Orvane::Template::Achievements {

class CustomAchievementsContainerComponent
    : public Services::MetaGame::Achievements::Engine::AchievementsContainerComponent {
public:
    static void Reflect(platform::TypeBuilder<CustomAchievementsContainerComponent>& type);

    CataloguePromise GetAchievements() override;
    void InitProduct(const Services::MetaGame::Achievements::Model::AchievementPtr& achievement) override;

    platform::Ref<CustomAchievementPopupComponent> Popup;

protected:
    void OnCreate() override { Init(); }
};

}  // namespace Orvane::Template::Achievements
