/*
 * Shows one of the player's chests either as idle, with its waiting time and opening price, or as
 * activated, with a running count-down. Init waits for the application before choosing the
 * display, because prices are computed from that application's chest configuration.
 * ActivatedDisplay starts a repeating sequence whose steps call UpdateCountdown until the wait is
 * over or the view is disabled or destroyed. Opening with currency and claiming share one handler,
 * Opened, which logs the content and hides the view.
 */
#include "metagame/rewards/chests/CustomChestComponent.h"

#include "backend/ApplicationController.h"
#include "backend/Media.h"
#include "core/sequence/Sequence.h"
#include "metagame/rewards/chests/ChestTimeText.h"
#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"

namespace Zorbel::Template::Chests::UserChests {

using Orvane::Services::Backend::ApplicationController;
using Orvane::Services::DevTools::Sequence;
using Orvane::Services::MetaGame::Chest::ChestConfig;
using Orvane::Services::MetaGame::Chest::ChestControllerOffline;

namespace {

// A repeat count high enough that, in practice, the sequence ends through StopCountdown and not by
// running out.
constexpr int kForever = 2147483647;

// A button that is unassigned or already gone is skipped, so a blueprint may leave out controls it
// does not use.
void Show(const platform::Ref<platform::Button>& button, bool shown) {
    if (auto* live = button.Get()) live->Object().SetActive(shown);
}

void Write(const platform::Ref<platform::Text>& text, const std::string& value) {
    if (auto* live = text.Get()) live->SetText(value);
}

}  // namespace

CustomChestComponent::CustomChestComponent() {
    OnEventMethod("OpenChest", [this] { OpenChest(); });
    OnEventMethod("ClaimChest", [this] { ClaimChest(); });
}

void CustomChestComponent::Reflect(platform::TypeBuilder<CustomChestComponent>& type) {
    type.Base<ChestComponent>()
        .Field("icon", &CustomChestComponent::icon)
        .Field("nbTimeRemaining", &CustomChestComponent::nbTimeRemaining)
        .Field("openButton", &CustomChestComponent::openButton)
        .Field("activationButton", &CustomChestComponent::activationButton)
        .Field("claimButton", &CustomChestComponent::claimButton)
        .Field("accelerateButton", &CustomChestComponent::accelerateButton)
        .Field("nbCurrencyToOpen", &CustomChestComponent::nbCurrencyToOpen)
        .Field("nbTimeBeforeUnlockFree", &CustomChestComponent::nbTimeBeforeUnlockFree);
}

void CustomChestComponent::Init(const UserChestPtr& chest) {
    ChestComponent::Init(chest);
    platform::Ref<CustomChestComponent> self = this;
    ApplicationController::GetSelectedApplication(false)
        .Then([self](const ApplicationController::ApplicationPtr& application) {
            auto* view = self.Get();
            // Both are checked again here because the application arrives later: the view may be
            // gone by then, or hold no chest.
            if (!view || !view->_userChest) return;
            // Has to be set before either display runs, since PriceText reads the chest
            // configuration from it.
            view->_application = application;
            if (view->_userChest->IsActivated()) {
                view->ActivatedDisplay();
            } else {
                view->IdleDisplay();
            }
            if (view->_userChest->IconURL.empty()) return;
            // A second wait begins here, so the handler asks the Ref anew; the view pointer from
            // the outer handler may no longer be valid when the sprite arrives.
            Orvane::Services::DevTools::Media::GetSprite(view->_userChest->IconURL)
                .Then([self](const Orvane::Services::DevTools::Media::SpritePtr& sprite) {
                    if (auto* shown = self.Get(); shown && shown->icon) shown->icon->SetSprite(sprite);
                })
                .Catch([](std::exception_ptr error) { platform::Log::Info(platform::ErrorMessage(error)); });
        })
        .Catch([](std::exception_ptr error) { platform::Log::Info(platform::ErrorMessage(error)); });
}

// Gives no value when the configuration or the price computation throws. Callers then leave the
// former price text in place, and the time display goes on working.
std::optional<std::string> CustomChestComponent::PriceText(bool remainingOnly) const {
    try {
        const ChestConfig config = ChestConfig::Read(_application.get());
        // An activated chest is priced for the wait still left, an idle one for opening it
        // outright.
        const double price =
            remainingOnly ? _userChest->GetNbCurrencyToAccelerate(config) : _userChest->GetNbCurrencyToOpen(config);
        // Converted to an integer first because to_string on a double writes six decimals: 12.0
        // would read "12.000000" instead of "12".
        return std::to_string(static_cast<int64_t>(price));
    } catch (const std::exception& error) {
        platform::Log::Info(error.what());
        return std::nullopt;
    }
}

void CustomChestComponent::IdleDisplay() {
    // Written once and not refreshed, as an idle chest's wait is not running yet.
    Write(nbTimeBeforeUnlockFree, ChestTimeText::HoursMinutes(_userChest->GetTimeBeforeUnlockFree()));
    if (auto price = PriceText(false)) Write(nbCurrencyToOpen, *price);
}

void CustomChestComponent::ActivatedDisplay() {
    // Read once, so the choice of buttons and the text written below rest on the same moment.
    const double remaining = _userChest->GetTimeRemaining();
    if (auto* text = nbTimeRemaining.Get()) text->Object().SetActive(true);
    Show(openButton, true);
    if (remaining <= 0) {
        Show(claimButton, true);
    } else {
        Show(accelerateButton, true);
        if (auto price = PriceText(true)) Write(nbCurrencyToOpen, *price);
    }
    Write(nbTimeRemaining, kWait + ChestTimeText::HoursMinutesSeconds(remaining));
    // This display can be entered again, after an activation or a re-enable. Without the stop, the
    // earlier sequence would lose its only handle here and could go on updating the view beside
    // the new one.
    StopCountdown();
    platform::Ref<CustomChestComponent> self = this;
    _sequence = Sequence::Create();
    // The sequence runs on the executor's object, so each step asks whether the view is still there.
    _sequence->AddAction([self] {
        if (auto* view = self.Get()) view->UpdateCountdown();
    });
    // Placed after the action, so each pass updates the view first and then waits. Real time is
    // used so that the count-down does not depend on the game's time scale.
    _sequence->AddRealTimeDelay(1);
    _sequence->RunRepeat(kForever);
    Show(activationButton, false);
}

void CustomChestComponent::UpdateCountdown() {
    // A step can find the view without a chest, and everything below reads it.
    if (!_userChest) return;
    // Computed from the chest at each step instead of subtracting from a stored value, so late or
    // skipped steps add no drift.
    const double remaining = _userChest->GetTimeRemaining();
    if (remaining <= 0) {
        // Called from within the sequence's own step, and it clears _sequence, so nothing after it
        // in this branch may use that member.
        StopCountdown();
        Show(claimButton, true);
        // Written as a literal 0, so the final text is the same whatever negative remainder the
        // last step found.
        Write(nbTimeRemaining, kWait + ChestTimeText::HoursMinutesSeconds(0));
        Write(nbCurrencyToOpen, "0");
        Show(openButton, false);
        Show(accelerateButton, false);
        Show(activationButton, false);
        return;
    }
    Write(nbTimeRemaining, kWait + ChestTimeText::HoursMinutesSeconds(remaining));
    if (auto price = PriceText(true)) Write(nbCurrencyToOpen, *price);
}

bool CustomChestComponent::IsCountingDown() const {
    // False both before the first start and after a stop, since StopCountdown clears the pointer.
    return _sequence && _sequence->IsRunning();
}

void CustomChestComponent::StopCountdown() {
    // Does nothing without a live sequence, so the display, disable and destroy paths can each
    // call it without checking first.
    if (_sequence && _sequence->IsRunning()) _sequence->StopNow();
    _sequence.reset();
}

void CustomChestComponent::ActivateChest() {
    ChestComponent::ActivateChest();
    // The state is tested again after the base call, so the count-down starts only if the chest is
    // in fact activated at this point.
    if (_userChest && _userChest->IsActivated()) ActivatedDisplay();
}

// Takes an opening that has already been started, so callers differ only in the controller method
// and the first log line.
void CustomChestComponent::Opened(const std::string& firstLine,
                                  const platform::Promise<ChestControllerOffline::OpenChestList>& opening) {
    platform::Ref<CustomChestComponent> self = this;
    opening
        .Then([self, firstLine](const ChestControllerOffline::OpenChestList& chests) {
            platform::Log::Info(firstLine);
            for (const auto& chest : chests) {
                if (!chest) continue;
                for (const auto& offered : chest->Content) {
                    if (!offered) continue;
                    platform::Log::Info("Offered product : " + offered->ProductId.value_or("") + " / " +
                                        offered->CategoryId.value_or("") + " / " + std::to_string(offered->Quantity));
                }
            }
            // Hidden only once the opening has succeeded. After a failure the view stays visible
            // and the player can try again.
            if (auto* view = self.Get()) view->Object().SetActive(false);
        })
        .Catch([](std::exception_ptr error) { platform::Log::Info(platform::ErrorMessage(error)); });
}

void CustomChestComponent::OpenChest() {
    // The paid way: it asks the controller to open the chest for currency, whereas ClaimChest goes
    // through the claim method.
    Opened("YEAHH ! Open chest with currency", ChestControllerOffline::OpenWithCurrency(_userChest));
}

void CustomChestComponent::ClaimChest() {
    Opened("YEAHH ! Open chest with Claim method", ChestControllerOffline::ClaimOne(_userChest));
}

// Before Init's lookup has answered, _application is null and nothing happens here; Init's own
// handler then makes the first display. An idle chest needs no restart, having no sequence.
void CustomChestComponent::OnEnable() {
    // Enabled again after a pause: a waiting chest's count-down starts afresh.
    if (_userChest && _application && _userChest->IsActivated()) ActivatedDisplay();
}

// Stops the steps while the view is hidden. No remaining time has to be saved, because OnEnable
// reads it from the chest again.
void CustomChestComponent::OnDisable() {
    StopCountdown();
}

void CustomChestComponent::OnDestroy() {
    StopCountdown();
}

}  // namespace Zorbel::Template::Chests::UserChests

SKYDASH_REGISTER_COMPONENT(Zorbel::Template::Chests::UserChests::CustomChestComponent);
