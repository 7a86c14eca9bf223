/*
 * Offers one shop item at a time for an advert or for coins. Show stores the item and works out
 * either an advert name or a price, and the click handlers act on those stored values. An empty
 * advert name or a cost of 0 means there is no such offer, and the matching handler then does
 * nothing.
 */
#include "channel/features/UnlockButton.h"

#include "channel/bridge/ad/ADManager.h"
#include "channel/bridge/ui/RewardedAds.h"
#include "channel/features/FeatureGame.h"
#include "platform/reflect/Reflect.h"

using Orvane::Tools::UI::RewardedAds;
using Orvane::Tools::UI::RewardedButtonLock;

void UnlockButton::Reflect(platform::TypeBuilder<UnlockButton>& type) {
    type.Field("_videoButton", &UnlockButton::_videoButton)
        .Field("_coinsButton", &UnlockButton::_coinsButton)
        .Field("_txtCost", &UnlockButton::_txtCost)
        .Field("CoinSpend", &UnlockButton::CoinSpend);
}

std::string UnlockButton::AdvertOf(const std::string& category) {
    if (category == "Skins") return "skin_mfzs";
    if (category == "Trails") return "dj_mfzs";
    if (category == "Tags") return "home_mfzs";
    // An unknown category gets no advert: Show keeps the video button hidden for it.
    return "";
}

void UnlockButton::SetShown(const platform::Ref<platform::Button>& button, bool shown) {
    if (platform::Button* widget = button.Get()) widget->Object().SetActive(shown);
}

void UnlockButton::Show(const FeatureShopItem& item) {
    // Show runs for each item displayed, so without this guard listeners would pile up and one
    // coin click could buy several times.
    if (!_hasInit) {
        _hasInit = true;
        const platform::Ref<UnlockButton> self(this);
        if (platform::Button* video = _videoButton.Get()) {
            video->onClick.AddListener([self] {
                if (self) self->ClickVideo();
            });
            RewardedButtonLock* lock = video->GetComponent<RewardedButtonLock>();
            _videoLock = lock ? lock : &video->Object().AddComponent<RewardedButtonLock>();
        }
        if (platform::Button* coins = _coinsButton.Get()) {
            coins->onClick.AddListener([self] {
                if (self) self->ClickCoins();
            });
        }
    }
    Object().SetActive(true);
    _curShopItem = item;
    // Advert and price are cleared before the new offer is worked out, so nothing from the
    // previous item can be charged or played for this one.
    _curRewardType.clear();
    _itemCost = 0;
    SetShown(_videoButton, false);
    SetShown(_coinsButton, false);
    if (item.rewardedTown) {
        _curRewardType = AdvertOf(item.category);
        // The empty name is tested first, so the advert manager is never asked about it.
        SetShown(_videoButton, !_curRewardType.empty() && Zq::ADManager::Instance().IsAdReady(_curRewardType));
    } else if (item.coinsTown) {
        SetShown(_coinsButton, true);
        FeatureShop* shop = FeatureShop::Current();
        const int bought = shop ? shop->CountUnlockedCoinItems(item.category) : 0;
        if (bought >= 0 && static_cast<size_t>(bought) < CoinSpend.size()) {
            // The count of coin items already unlocked is the index: with prices 100, 200, 300 and
            // one item bought, the next costs 200. With three bought the index is out of range and
            // the cost stays 0.
            _itemCost = CoinSpend[static_cast<size_t>(bought)];
            if (platform::Text* cost = _txtCost.Get()) cost->SetText(std::to_string(_itemCost));
        }
    }
}

void UnlockButton::Hide() {
    Object().SetActive(false);
}

void UnlockButton::ClickVideo() {
    RewardedButtonLock* lock = _videoLock.Get();
    if (_curRewardType.empty() || !_curShopItem || !lock) return;
    const std::string id = _curShopItem->id;
    // Only the id is captured, so the reward still reaches the right item if this button is gone
    // or shows another one by then.
    RewardedAds::OpenFor(*lock, _curRewardType, [id] {
        if (FeatureShop* shop = FeatureShop::Current()) shop->UnlockItem(id);
    });
}

void UnlockButton::ClickCoins() {
    FeatureGame* game = FeatureGame::Current();
    if (_itemCost <= 0 || !_curShopItem || !game) return;
    const std::string id = _curShopItem->id;
    const bool bought = game->BuyCoins(_itemCost, "unlock item", [id] {
        FeatureShop* shop = FeatureShop::Current();
        // The result tells BuyCoins whether the unlock went through; a missing shop counts as a
        // failure.
        return shop && shop->UnlockItem(id);
    });
    // After a purchase the button goes away until the next Show, so the same offer cannot be
    // clicked again.
    if (bought) SetShown(_coinsButton, false);
}

SKYDASH_REGISTER_COMPONENT(UnlockButton);
