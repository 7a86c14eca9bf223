/*
 * Fills one calendar cell from a day's state and lets the player claim it. Init picks the parts to
 * show, while the name and icon arrive later through promises that hold Refs to the widgets, so a
 * cell destroyed meanwhile is left alone. A successful claim moves the day to CLAIMED and repaints
 * the button without running Init again.
 */
#include "metagame/rewards/dailyrewards/CustomDailyRewardComponent.h"

#include <string>

#include "backend/Media.h"
#include "metagame/rewards/dailyrewards/DailyRewardController.h"
#include "metagame/rewards/dailyrewards/DailyRewardSettings.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/ColorText.h"

namespace Orvane::Template::DailyRewards {

using Services::DevTools::Media;
using Services::MetaGame::DailyRewards::DailyRewardController;
using STATE = Services::MetaGame::DailyRewards::Model::DailyRewardProduct::STATE;

void CustomDailyRewardComponent::Reflect(platform::TypeBuilder<CustomDailyRewardComponent>& type) {
    type.Base<DailyRewardComponent>()
        .Field("Day", &CustomDailyRewardComponent::Day)
        .Field("Name", &CustomDailyRewardComponent::Name)
        .Field("RewardIcon", &CustomDailyRewardComponent::RewardIcon)
        .Field("ClaimButton", &CustomDailyRewardComponent::ClaimButton)
        .Field("DailyRewardRow", &CustomDailyRewardComponent::DailyRewardRow);
}

void CustomDailyRewardComponent::Init(const Services::MetaGame::DailyRewards::Model::DailyRewardProductPtr& day,
                                      int index) {
    DailyRewardComponent::Init(day, index);
    // Set before the null test, so a cell without a day still shows its number; index 3 reads "Day
    // 3".
    if (Day) Day->SetText("Day " + std::to_string(index));
    if (!day) return;
    switch (day->State) {
        case STATE::CLAIMABLE:
            ShowName();
            ShowIcon(false);
            SetButtonColor(platform::ColorText::ParseHtmlOrThrow(kClaimableColor));
            // The one state that adds a click listener; a cell first shown as claimed has a grey
            // button with no claim behind it.
            if (ClaimButton) ClaimButton->onClick.AddListener([this] { OnClaim(); });
            break;
        case STATE::CLAIMED:
            ShowName();
            ShowIcon(false);
            SetButtonColor(kClaimedColor);
            break;
        case STATE::UNAVAILABLE:
            // The name is hidden and never requested, so the coming reward is not given away.
            if (Name) Name->Object().SetActive(false);
            ShowIcon(true);
            if (ClaimButton) ClaimButton->Object().SetActive(false);
            break;
        case STATE::MISSED:
            ShowName();
            ShowIcon(false);
            if (ClaimButton) ClaimButton->Object().SetActive(false);
            // The red goes on the Image of the row object; a row without one is left as it is.
            if (DailyRewardRow)
                if (auto* row = DailyRewardRow->GetComponent<platform::Image>())
                    row->SetColor(platform::ColorText::ParseHtmlOrThrow(kMissedColor));
            break;
    }
}

void CustomDailyRewardComponent::ShowName() {
    // Not tested for null, because Init returns on a null day before it reaches this call.
    const auto& day = DailyRewardProduct();
    if (!day->Product) return;
    // The text widget is captured by itself, so the callback needs nothing from the cell.
    platform::Ref<platform::Text> name = Name;
    day->Product->GetName(false)
        .Then([name](const std::string& text) {
            if (name) name->SetText(text);
        })
        .Catch([](std::exception_ptr) {});  // the blueprint's text stays
}

void CustomDailyRewardComponent::ShowIcon(bool placeholder) {
    const auto& day = DailyRewardProduct();
    if (!day->Product) return;
    platform::Ref<platform::Image> icon = RewardIcon;
    day->Product->GetIconUrl(false)
        .Then([placeholder](const std::string& url) {
            // The icon's address is awaited even when the placeholder replaces it, so if that
            // request fails neither picture is loaded and the error is logged.
            const std::string address = placeholder ? DailyRewardSettings::Instance().PlaceholderUrl : url;
            // No address: the blueprint's picture stays.
            if (address.empty()) return platform::Promise<Media::SpritePtr>::Resolved(nullptr);
            return Media::GetSprite(address);
        })
        .Then([icon](const Media::SpritePtr& sprite) {
            // The sprite is null when there was no address to load.
            if (icon && sprite) icon->SetSprite(sprite);
        })
        .Catch([](std::exception_ptr error) { platform::Log::Info(platform::ErrorMessage(error)); });
}

// Colours the Image on the button's own object; without a button or an Image it does nothing.
void CustomDailyRewardComponent::SetButtonColor(const platform::Color& color) {
    if (!ClaimButton) return;
    if (auto* image = ClaimButton->GetComponent<platform::Image>()) image->SetColor(color);
}

void CustomDailyRewardComponent::OnClaim() {
    platform::Ref<CustomDailyRewardComponent> self(this);
    // The day is held apart from the cell, so its state can be updated even when the cell has been
    // destroyed before the claim settles.
    auto day = DailyRewardProduct();
    DailyRewardController::Claim(day)
        .Then([self, day](const Services::MetaGame::Shop::ShopProductPtr&) {
            // Comes before the test of self: the day is claimed whether or not there is still a
            // cell to repaint. After a failure neither changes, and the listener remains for
            // another try.
            day->SetState(STATE::CLAIMED);
            if (!self) return;
            self->SetButtonColor(kClaimedColor);
            // A claimed day has nothing more to give: its button stops listening.
            if (self->ClaimButton) self->ClaimButton->onClick.RemoveAllListeners();
        })
        .Catch([](std::exception_ptr error) { platform::Log::Error(platform::ErrorMessage(error)); });
}

}  // namespace Orvane::Template::DailyRewards

SKYDASH_REGISTER_COMPONENT(Orvane::Template::DailyRewards::CustomDailyRewardComponent);
