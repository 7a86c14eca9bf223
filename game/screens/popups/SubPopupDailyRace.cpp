/*
 * Opens the daily race teaser and closes it again, with the banner advert off for as long as it is
 * up. Show starts the live figure from the day's skin item, and Hide drops it before the object
 * goes inactive. Show and Hide are meant as a pair, since each undoes the other's banner and
 * preview state.
 */
#include "game/screens/popups/SubPopupDailyRace.h"

#include "channel/bridge/ad/ADManager.h"
#include "game/race/daily/DailyRaceController.h"
#include "game/race/flow/GameController.h"
#include "game/screens/shop/ShopController.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

SKYDASH_REGISTER_COMPONENT(SubPopupDailyRace);

namespace {

constexpr const char* kBanner = "banner";
// The day's third reward is the skin.
constexpr int kSkinReward = 2;

}  // namespace

void SubPopupDailyRace::Reflect(platform::TypeBuilder<SubPopupDailyRace>& type) {
    type.Field("animator", &SubPopupDailyRace::animator);
}

SubPopupDailyRace::SubPopupDailyRace() {
    OnEventMethod("Show", [this] { Show(); });
    OnEventMethod("Hide", [this] { Hide(false); });
    OnEventMethod("HideDaily", [this] { Hide(true); });
    OnEventMethod("LaterSay", [this] { LaterSay(); });
}

void SubPopupDailyRace::Show() {
    Object().SetActive(true);
    if (platform::Animator* held = animator.Get()) held->SetTrigger("open");
    const DailyRaceController* daily = DailyRaceController::Instance();
    Orvane::Vorp::Shop::ShopController* shop = Orvane::Vorp::Shop::ShopController::Current();
    // The popup still opens when the daily controller or the shop is absent; it just has no
    // figure.
    if (daily && shop) _preview.Start(*this, shop->GetItem(daily->GetShopitemByIndex(kSkinReward)));
    OnPopupShow.Invoke(Object().Name());
    Zq::ADManager::Instance().CloseAd(kBanner);
}

void SubPopupDailyRace::Hide(bool openDaily) {
    if (platform::Animator* held = animator.Get()) held->SetTrigger("close");
    // Listeners are told while the object is still active and the preview still exists; both end
    // further down.
    OnPopupHide.Invoke(Object().Name());
    _preview.Reset();
    if (GameController* flow = GameController::Instance()) flow->ReturnToMenu(openDaily);
    Object().SetActive(false);
    Zq::ADManager::Instance().OpenAd(kBanner);
}
