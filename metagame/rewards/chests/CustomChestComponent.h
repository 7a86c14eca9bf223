#pragma once
// The ready-made view of a slot's chest: its icon, the idle display (the wait and the price of opening at once),
// and once activated a live count-down refreshed every second of real time, with the claim button shown when the
// wait is over. The open, activate, claim and accelerate actions are bound to its buttons in the scene.
//
// A view that is disabled stops its count-down, and one enabled again starts it afresh while its chest waits.

#include <memory>
#include <optional>
#include <string>

#include "backend/Application.h"
#include "metagame/rewards/chests/ChestComponent.h"
#include "metagame/rewards/chests/ChestControllerOffline.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Orvane::Services::DevTools {
class Sequence;
}

namespace Zorbel::Template::Chests::UserChests {

class CustomChestComponent : public Orvane::Services::MetaGame::Chest::Engine::ChestComponent {
public:
    using UserChestPtr = Orvane::Services::MetaGame::Chest::UserChestPtr;

    static constexpr const char* kWait = "Need to wait : ";

    CustomChestComponent();
    static void Reflect(platform::TypeBuilder<CustomChestComponent>& type);

    void Init(const UserChestPtr& chest) override;
    void ActivateChest() override;
    void OpenChest();
    void ClaimChest();

    bool IsCountingDown() const;

    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Text> nbTimeRemaining;
    platform::Ref<platform::Button> openButton;
    platform::Ref<platform::Button> activationButton;
    platform::Ref<platform::Button> claimButton;
    platform::Ref<platform::Button> accelerateButton;
    platform::Ref<platform::Text> nbCurrencyToOpen;
    platform::Ref<platform::Text> nbTimeBeforeUnlockFree;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void IdleDisplay();
    void ActivatedDisplay();
    void UpdateCountdown();
    void StopCountdown();
    // The price of opening at once, as text; nothing (the failure logged) when the configuration gives none.
    std::optional<std::string> PriceText(bool remainingOnly) const;
    // Once the opening succeeds, logs its prizes under the first line and hides the view (its chest left the
    // slots); a refusal is logged and the view stays as it was.
    void Opened(
        const std::string& firstLine,
        const platform::Promise<Orvane::Services::MetaGame::Chest::ChestControllerOffline::OpenChestList>& opening);

    std::shared_ptr<Orvane::Services::Backend::Application> _application;
    std::shared_ptr<Orvane::Services::DevTools::Sequence> _sequence;
};

}  // namespace Zorbel::Template::Chests::UserChests
