/*
 * Opens and closes a popup and settles the promise of its current showing, hiding first so that
 * handlers of that promise find the popup already closed.
 */
#include "metagame/rewards/dailyrewards/DailyRewardPopup.h"

#include "platform/scene/SceneObject.h"

namespace Orvane::Template::DailyRewards {

platform::Promise<void> DailyRewardPopup::Show() {
    _promise = platform::Promise<void>();
    _shown = true;
    Object().SetActive(true);
    return _promise;
}

void DailyRewardPopup::Hide() {
    _shown = false;
    Object().SetActive(false);
}

void DailyRewardPopup::Finish() {
    Hide();
    _promise.Resolve();
}

void DailyRewardPopup::Cancel() {
    Hide();
    _promise.Reject(kUserCancelled);
}

}  // namespace Orvane::Template::DailyRewards
