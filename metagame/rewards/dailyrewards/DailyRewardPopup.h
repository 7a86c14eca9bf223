#pragma once
// What the calendar's popups share: Show makes the popup's object active and hands out the promise of this showing,
// which the popup settles once (resolved on success, rejected when cancelled) as it hides itself.

#include <string>

#include "platform/async/Promise.h"
#include "platform/scene/Behaviour.h"

namespace Orvane::Template::DailyRewards {

class DailyRewardPopup : public platform::Behaviour {
public:
    static constexpr const char* kUserCancelled = "User Cancelled";

    // Replaces the promise of an earlier showing with a new pending one.
    platform::Promise<void> Show();
    void Hide();
    bool IsShown() const { return _shown; }

protected:
    // Hide, then settle this showing's promise (a showing settles once).
    void Finish();
    void Cancel();

private:
    platform::Promise<void> _promise = platform::Promise<void>::Resolved();
    bool _shown = false;
};

}  // namespace Orvane::Template::DailyRewards
