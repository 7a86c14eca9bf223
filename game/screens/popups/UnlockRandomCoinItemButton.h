#pragma once
// The coin flavour of the random-unlock button: its price climbs through `Costs` as the active category's coin
// items are unlocked by any means. A press finds its candidates and its price first and charges nothing without
// them; the coins and the wheel's prize go together.

#include <cstdint>
#include <vector>

#include "game/screens/popups/SubUnlockRandomItemButton.h"
#include "platform/ui/Text.h"

namespace Orvane::Vorp::Shop {

class UnlockRandomCoinItemButton : public SubUnlockRandomItemButton {
public:
    static constexpr const char* kLocation = "unlock coins";

    static void Reflect(platform::TypeBuilder<UnlockRandomCoinItemButton>& type);

    std::vector<int32_t> Costs;
    platform::Ref<platform::Text> priceText;

    void UpdateButtonState() override;
    void Onclick() override;
    int32_t CurrentIndex() const { return _currentIndex; }

protected:
    void OnStart() override { UpdateButtonState(); }
    void ShowStep() override;

private:
    int32_t _currentIndex = 0;
};

}  // namespace Orvane::Vorp::Shop
