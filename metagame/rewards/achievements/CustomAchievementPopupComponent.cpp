/*
 * Runs one showing of the popup at a time. Show stores a promise in _claim and returns a copy; a
 * granted claim resolves it, while Close or the next Show rejects it. _claim is emptied once its
 * showing is over, which is how Cancel and Claim know whether a caller still waits.
 */
#include "metagame/rewards/achievements/CustomAchievementPopupComponent.h"

#include "metagame/rewards/Achievement.h"
#include "metagame/rewards/AchievementsController.h"
#include "metagame/rewards/achievements/CustomAchievementComponent.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"

namespace Orvane::Template::Achievements {

using Services::MetaGame::Achievements::AchievementsController;
using Services::MetaGame::Achievements::Model::AchievementRewardPtr;

void CustomAchievementPopupComponent::Reflect(platform::TypeBuilder<CustomAchievementPopupComponent>& type) {
    type.Field("Title", &CustomAchievementPopupComponent::Title)
        .Field("Description", &CustomAchievementPopupComponent::Description)
        .Field("RewardIcon", &CustomAchievementPopupComponent::RewardIcon)
        .Field("CloseButton", &CustomAchievementPopupComponent::CloseButton)
        .Field("ClaimButton", &CustomAchievementPopupComponent::ClaimButton);
}

void CustomAchievementPopupComponent::OnCreate() {
    // The listeners hold a Ref, not a raw pointer, and do nothing once the popup is gone.
    platform::Ref<CustomAchievementPopupComponent> self(this);
    if (platform::Button* close = CloseButton.Get()) {
        close->onClick.AddListener([self] {
            if (auto* live = self.Get()) live->Close();
        });
    }
    if (platform::Button* claim = ClaimButton.Get()) {
        claim->onClick.AddListener([self] {
            if (auto* live = self.Get()) live->Claim();
        });
    }
}

CustomAchievementPopupComponent::ClaimPromise CustomAchievementPopupComponent::Show(
    const ThresholdPtr& achievementThreshold) {
    // The caller of an earlier showing still waits: it learns that this one is over.
    Cancel();
    ClaimPromise claim;
    // Both copies stand for one outcome: settling the member later settles what the caller
    // received.
    _claim = claim;
    AchievementThreshold = achievementThreshold;
    // A null threshold still opens the popup, with blank texts, but Claim then does nothing.
    const auto* achievement = achievementThreshold ? achievementThreshold->GetAchievement() : nullptr;
    if (platform::Text* title = Title.Get()) title->SetText(achievement ? achievement->Name.value_or("") : "");
    if (platform::Text* description = Description.Get())
        description->SetText(achievementThreshold ? achievementThreshold->Description.value_or("") : "");
    CustomAchievementComponent::ShowPrizeIcon(achievementThreshold, RewardIcon);
    Object().SetActive(true);
    return claim;
}

void CustomAchievementPopupComponent::Close() {
    Object().SetActive(false);
    // Comes after the hide, so a handler of the rejection that calls Show again does not have its
    // popup hidden by this close.
    Cancel();
}

void CustomAchievementPopupComponent::Cancel() {
    if (_claim) _claim->Reject(kCancelled);
    // Emptied so that a Close followed by a Show does not reject the same promise twice.
    _claim.reset();
}

void CustomAchievementPopupComponent::Claim() {
    if (!AchievementThreshold || !AchievementThreshold->IsComplete() || !_claim) return;
    const auto* achievement = AchievementThreshold->GetAchievement();
    if (!achievement) return;
    // Copied because _claim may belong to another showing by the time the reply comes.
    ClaimPromise claim = *_claim;
    platform::Ref<CustomAchievementPopupComponent> self(this);
    // A failure is only logged: the promise stays pending and _claim stays set, so the button can
    // be pressed again.
    AchievementsController::ClaimReward(achievement->Id, Services::MetaGame::Shop::CURRENCY::NONE)
        .Then([self, claim](const AchievementRewardPtr& reward) mutable {
            if (auto* live = self.Get()) live->Object().SetActive(false);
            claim.Resolve(reward);
            // The popup is looked up again, as the resolve may have run the caller's code. If a
            // new showing has begun, its promise is still pending and is kept.
            if (auto* live = self.Get(); live && live->_claim && !live->_claim->IsPending()) live->_claim.reset();
        })
        .Catch([](std::exception_ptr error) { platform::Log::Info(platform::ErrorMessage(error)); });
}

}  // namespace Orvane::Template::Achievements

SKYDASH_REGISTER_COMPONENT(Orvane::Template::Achievements::CustomAchievementPopupComponent);
