/*
 * Binds one achievement to a list cell and links its button to the popup. Creation wires the
 * click, Init fills the name, bar and icon, and a click asks the achievement again for its next
 * threshold before the popup shows it. The icon arrives through two asynchronous steps, so the
 * image is held as a Ref and looked up again when the sprite is there.
 */
#include "metagame/rewards/achievements/CustomAchievementComponent.h"

#include <stdexcept>

#include "backend/Media.h"
#include "metagame/rewards/ProgressBarComponent.h"
#include "metagame/rewards/achievements/CustomAchievementPopupComponent.h"
#include "metagame/shop/ShopProduct.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/Button.h"

namespace Orvane::Template::Achievements {

void CustomAchievementComponent::Reflect(platform::TypeBuilder<CustomAchievementComponent>& type) {
    type.Base<AchievementComponent>()
        .Field("Name", &CustomAchievementComponent::Name)
        .Field("ProgressBar", &CustomAchievementComponent::ProgressBar)
        .Field("RewardIcon", &CustomAchievementComponent::RewardIcon);
}

void CustomAchievementComponent::OnCreate() {
    platform::SceneObject& self = Object();
    platform::Button* button = self.GetComponent<platform::Button>();
    // A blueprint without a button still becomes clickable.
    if (!button) button = &self.AddComponent<platform::Button>();
    button->onClick.AddListener([cell = platform::Ref<CustomAchievementComponent>(this)] {
        if (CustomAchievementComponent* live = cell.Get()) live->OnClick();
    });
}

void CustomAchievementComponent::Init(const AchievementPtr& achievement,
                                      CustomAchievementPopupComponent* achievementPopupComponent) {
    AchievementComponent::Init(achievement);
    _popup = achievementPopupComponent;
    if (!achievement) return;
    const ThresholdPtr next = achievement->GetNextThreshold();
    if (platform::Text* name = Name.Get()) name->SetText(achievement->Name.value_or(""));
    platform::SceneObject* bar = ProgressBar.Get();
    // Set both ways, not just hidden, so a cell that is initialised again with a next threshold
    // gets its bar and icon back.
    if (bar) bar->SetActive(next != nullptr);
    if (platform::Image* icon = RewardIcon.Get()) icon->Object().SetActive(next != nullptr);
    if (!next) return;
    if (bar) {
        if (auto* progress = bar->GetComponent<Services::UI::Engine::ProgressBarComponent>()) progress->Init(next);
    }
    ShowPrizeIcon(next, RewardIcon);
}

void CustomAchievementComponent::OnClick() {
    CustomAchievementPopupComponent* popup = _popup.Get();
    // Tested before the threshold, so a missing popup is reported even for an achievement that has
    // nothing to open.
    if (!popup) throw std::logic_error(kNoPopup);
    // Read anew because the value may have moved since Init; the popup can then show a later
    // threshold than the bar does.
    const ThresholdPtr next = Achievement ? Achievement->GetNextThreshold() : nullptr;
    if (!next) return;
    // Closing the popup rejects this promise, so a plain cancel also ends in the Catch, as one log
    // line.
    popup->Show(next)
        .Then([](const auto&) { platform::Log::Info("Calimed reward"); })
        .Catch([](std::exception_ptr error) { platform::Log::Info(platform::ErrorMessage(error)); });
}

void CustomAchievementComponent::ShowPrizeIcon(const ThresholdPtr& threshold,
                                               const platform::Ref<platform::Image>& image) {
    if (!threshold || !threshold->Prize || !image) return;
    threshold->Prize->GetShopProduct(false)
        .Then([](const Services::MetaGame::Shop::ShopProductPtr& product) {
            if (!product || product->IconURL.empty()) {
                // Both branches have to return the same promise type, so "no icon" travels on as a
                // null sprite, which the next step ignores.
                return platform::Promise<Services::DevTools::Media::SpritePtr>::Resolved(nullptr);
            }
            return Services::DevTools::Media::GetSprite(product->IconURL);
        })
        .Then([image](const Services::DevTools::Media::SpritePtr& sprite) {
            if (platform::Image* live = image.Get(); live && sprite) live->SetSprite(sprite);
        })
        .Catch([](std::exception_ptr) {});
}

}  // namespace Orvane::Template::Achievements

SKYDASH_REGISTER_COMPONENT(Orvane::Template::Achievements::CustomAchievementComponent);
