#pragma once
// The advert flavour of the random-unlock button: shown while the active category has a locked rewarded item and
// the category's placement is ready. One advert pays once: presses are ignored while it plays. The prize is drawn
// from the page shown, else from the whole category, the set that offered the button.

#include <string>

#include "game/screens/popups/SubUnlockRandomItemButton.h"
#include "platform/scene/Transform.h"

namespace Orvane::Vorp::Shop {

class UnlockRandomRewardedItemButton : public SubUnlockRandomItemButton {
public:
    static void Reflect(platform::TypeBuilder<UnlockRandomRewardedItemButton>& type);

    std::string _curRewardType = "skin_mfzs";

    void UpdateButtonState() override;
    void Onclick() override;
    // Bound from outside when an advert has loaded.
    void OnRewardedLoaded(const std::string& error);
    bool IsAdPending() const { return _adPending; }

protected:
    void ShowStep() override;

private:
    bool _adPending = false;
};

}  // namespace Orvane::Vorp::Shop
