/*
 * Lets the player wear a locked shop item for a limited time after an advert. A click opens the
 * advert, its callback stores the end time under the item's key, and the item is then previewed
 * and a count-down started that locks it again. The stored time, read through RemainingFor, is
 * what decides between the trying and the offer state; _isTrying only mirrors the last state
 * shown. SetActive and LockEndedTryOns clear up try-ons that ended without their count-down
 * callback.
 */
#include "channel/features/TrialButton.h"

#include <fmt/format.h>

#include <optional>

#include "channel/bridge/ad/ADManager.h"
#include "channel/bridge/ui/RewardedAds.h"
#include "channel/features/FeatureGame.h"
#include "channel/features/FeatureShop.h"
#include "platform/loop/Time.h"
#include "platform/reflect/Reflect.h"

using Orvane::Tools::UI::RewardedAds;
using Orvane::Tools::UI::RewardedButtonLock;

namespace {

// Minutes and seconds, each at least two digits: 75.9 s reads 01:15.
std::string MinutesAndSeconds(double seconds) {
    // The fraction is dropped, so 300 s reads 05:00 and the last 0.4 s reads 00:00 while the
    // try-on still runs.
    const auto whole = static_cast<int64_t>(seconds);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

std::optional<FeatureShopItem> CurrentItem() {
    FeatureShop* shop = FeatureShop::Current();
    return shop ? shop->GetCurShopItem() : std::nullopt;
}

}  // namespace

void TrialButton::Reflect(platform::TypeBuilder<TrialButton>& type) {
    type.Field("_button", &TrialButton::_button)
        .Field("_objTryingPart", &TrialButton::_objTryingPart)
        .Field("_objTryPart", &TrialButton::_objTryPart)
        .Field("_txtCountDownTime", &TrialButton::_txtCountDownTime)
        .Field("_txtTotalCountDownTime", &TrialButton::_txtTotalCountDownTime);
}

double TrialButton::RemainingFor(const std::string& id) {
    const FeatureGame* game = FeatureGame::Current();
    const double remaining = game ? game->GetRemainTime(TrialItemKey + id) : 0;
    // With a limit of 300 s, a clock set back an hour just after the start leaves about 3900 s,
    // which is read as 0. Exactly 300 still counts, so a fresh try-on is accepted.
    return remaining > kTrialSeconds ? 0 : remaining;
}

void TrialButton::LockEndedTryOns() {
    FeatureShop* shop = FeatureShop::Current();
    if (!shop) return;
    // Only these three categories are searched; a further category with try-ons has to be added
    // here.
    for (const char* category : {"Skins", "Trails", "Tags"}) {
        for (const FeatureShopItem& item : shop->GetLockItemSuit(category)) {
            if (item.preview && RemainingFor(item.id) <= 0) shop->Lock(item.id);
        }
    }
}

void TrialButton::OnCreate() {
    platform::SceneObject* object = _button.Get();
    platform::Button* button = object ? object->GetComponent<platform::Button>() : nullptr;
    // Without a button _lock stays empty too, and Click then returns at once.
    if (!button) return;
    RewardedButtonLock* lock = object->GetComponent<RewardedButtonLock>();
    _lock = lock ? lock : &object->AddComponent<RewardedButtonLock>();
    // The listener belongs to the button's object, which may outlive this component, so it holds a
    // checked reference and not a bare this.
    const platform::Ref<TrialButton> self(this);
    button->onClick.AddListener([self] {
        if (self) self->Click();
    });
}

void TrialButton::OnStart() {
    if (platform::Text* total = _txtTotalCountDownTime.Get()) total->SetText(fmt::format("{}分钟", TrialTimeMinute));
}

void TrialButton::OnFrame() {
    if (!_isTrying) return;
    // Unscaled time keeps the label moving while the game's time is slowed or paused.
    _sinceRefresh += platform::Time::UnscaledDeltaTime();
    if (_sinceRefresh < 1) return;
    // The surplus is dropped: three frames of 0.4 s refresh at 1.2 s and start again from 0. No
    // error builds up, because SetText reads the stored end and does not count down itself.
    _sinceRefresh = 0;
    SetText();
}

void TrialButton::SetButtonShown(bool shown) {
    if (platform::SceneObject* button = _button.Get()) button->SetActive(shown);
}

void TrialButton::SetIsTrying(bool value) {
    _isTrying = value;
    if (platform::SceneObject* trying = _objTryingPart.Get()) trying->SetActive(value);
    if (platform::SceneObject* offer = _objTryPart.Get()) offer->SetActive(!value);
}

void TrialButton::SetActive(bool value) {
    FeatureShop* shop = FeatureShop::Current();
    const std::optional<FeatureShopItem> item = CurrentItem();
    // An item can only come from a live shop, so past this test shop is used without a check of
    // its own.
    if (!item || item->unlocked) {
        SetButtonShown(false);
        return;
    }
    // A running try-on wins over value: the button stays visible even when the caller passes
    // false.
    if (RemainingFor(item->id) > 0) {
        SetButtonShown(true);
        SetText();
        return;
    }
    // A try-on that ended while the shop was closed leaves the item in preview.
    if (item->preview) shop->Lock(item->id);
    SetIsTrying(false);
    SetButtonShown(value && Zq::ADManager::Instance().IsAdReady(kAdvert));
}

void TrialButton::SetText() {
    const std::optional<FeatureShopItem> item = CurrentItem();
    const double remaining = item ? RemainingFor(item->id) : 0;
    // At 0 this falls back to the offer state but leaves the button's visibility alone; SetActive
    // decides that.
    SetIsTrying(remaining > 0);
    if (remaining > 0) {
        if (platform::Text* text = _txtCountDownTime.Get()) text->SetText(MinutesAndSeconds(remaining));
    }
}

void TrialButton::Click() {
    RewardedButtonLock* lock = _lock.Get();
    const std::optional<FeatureShopItem> item = CurrentItem();
    if (!lock || !item || item->unlocked) return;
    const platform::Ref<TrialButton> self(this);
    // Copied now because the player may have another item selected when the advert ends; the
    // try-on goes to the item that was clicked.
    const std::string id = item->id;
    RewardedAds::OpenFor(*lock, kAdvert, [self, id] {
        if (self) self->StartCountDownTime(id);
    });
}

void TrialButton::StartCountDownTime(const std::string& id) {
    FeatureGame* game = FeatureGame::Current();
    if (!game) return;
    // The end must be stored before the item is put on. SetText, at the end of TrialShopItem,
    // reads it back and would switch the trying state off again if it found no time left.
    game->SaveDateTime(TrialItemKey + id, kTrialSeconds);
    TrialShopItem(id);
}

void TrialButton::TrialShopItem(const std::string& id) {
    FeatureShop* shop = FeatureShop::Current();
    FeatureGame* game = FeatureGame::Current();
    // A refused preview ends here, before any trying state is shown or count-down started.
    if (!shop || !game || !shop->PreviewAndSelect(id)) return;
    SetIsTrying(true);
    const platform::Ref<TrialButton> self(this);
    game->StartCountDown(TrialItemKey + id, [self, id] {
        if (self) self->EndTrial(id);
    });
    // Fills in the time at once; OnFrame alone could leave an old label for up to a second.
    SetText();
}

void TrialButton::EndTrial(const std::string& id) {
    FeatureShop* shop = FeatureShop::Current();
    if (!shop) return;
    // An item unlocked during its try-on (a code, the chest room) is the player's now.
    const std::optional<FeatureShopItem> item = shop->GetItem(id);
    if (item && !item->unlocked) shop->Lock(id);
    SetIsTrying(false);
    // The player is equipped last, once the shop has taken the item back.
    if (FeatureGame* game = FeatureGame::Current()) game->EquipPlayer();
}

SKYDASH_REGISTER_COMPONENT(TrialButton);
