#pragma once
// The unlock button of the shop's preview: an advert unlocks an item whose module town type is Rewarded (each
// category has its own advert), coins unlock one whose type is Coins, at a price that rises with each coin item of
// the category already unlocked (no coin offer beyond the price list). The payment and the unlock succeed or fail
// together.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "channel/features/FeatureShop.h"
#include "core/ui/RewardedButtonLock.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace platform {
template <class T>
class TypeBuilder;
}

class UnlockButton : public platform::Behaviour {
public:
    static void Reflect(platform::TypeBuilder<UnlockButton>& type);

    // The advert that unlocks an item of the category, or empty.
    static std::string AdvertOf(const std::string& category);

    // Offers the item: the video button for a Rewarded item while its advert is ready, the coin button with its
    // price for a Coins item. The buttons' clicks are wired on the first call.
    void Show(const FeatureShopItem& item);
    void Hide();

    int32_t ItemCost() const { return _itemCost; }

private:
    void ClickVideo();
    void ClickCoins();
    static void SetShown(const platform::Ref<platform::Button>& button, bool shown);

    platform::Ref<platform::Button> _videoButton;
    platform::Ref<platform::Button> _coinsButton;
    platform::Ref<platform::Text> _txtCost;
    // Price of the first, second, ... coin item bought in a category.
    std::vector<int32_t> CoinSpend;
    std::optional<FeatureShopItem> _curShopItem;
    // 0: no coin offer.
    int32_t _itemCost = 0;
    std::string _curRewardType;
    bool _hasInit = false;
    platform::Ref<Orvane::Tools::UI::RewardedButtonLock> _videoLock;
};
