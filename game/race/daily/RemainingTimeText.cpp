/*
 * A routine started on enable and stopped on disable rewrites the countdown about once a second
 * while the object is active. Until the clock is initialised it shows the placeholder and raises
 * nothing; after that each pass also watches for a change of the live day.
 */
#include "game/race/daily/RemainingTimeText.h"

#include "game/race/daily/DailyRaceController.h"
#include "game/race/economy/Clock.h"
#include "platform/reflect/Reflect.h"
#include "platform/routine/Waits.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

SKYDASH_REGISTER_COMPONENT(RemainingTimeText);

void RemainingTimeText::Reflect(platform::TypeBuilder<RemainingTimeText>& /*type*/) {}

void RemainingTimeText::OnCreate() {
    if (platform::Text* text = Object().GetComponent<platform::Text>()) _text = platform::Ref<platform::Text>(text);
}

void RemainingTimeText::OnEnable() {
    if (!_loop.IsRunning()) _loop = StartRoutine(Loop());
}

void RemainingTimeText::OnDisable() {
    StopRoutine(_loop);
}

platform::Routine RemainingTimeText::Loop() {
    for (;;) {
        if (!Object().IsActiveInHierarchy()) co_return;
        if (!Clock::isInit()) {
            if (platform::Text* text = _text.Get()) text->SetText(DailyRaceController::kNoTime);
            co_await platform::WaitSeconds(1);
            continue;
        }
        // Sampled before the wait and compared after it, so a midnight falling inside that second
        // raises the signal once.
        const Clock::DateTime day = Clock::GetLiveDay();
        if (platform::Text* text = _text.Get()) text->SetText(DailyRaceController::RemainingText());
        co_await platform::WaitRealSeconds(1);
        if (Clock::GetLiveDay() != day) onDayChange.Invoke(Name());
    }
}
