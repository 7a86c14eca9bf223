/*
 * Keeps the state of screens that are not drawn and answers clicks a frame step later. A click
 * only records which screen is closing; the next OnFrame takes that record and raises the matching
 * launch event.
 */
#include "app/HeadlessScreens.h"

#include "game/race/flow/AnimatorEvents.h"
#include "platform/loop/Host.h"
#include "platform/scene/SceneManager.h"

namespace app {

void HeadlessScreens::Init(int /*stage*/) {
    _menuShown = true;
}

void HeadlessScreens::MenuPanel(int /*stage*/) {
    _menuShown = true;
    _endScreen.reset();
    _dailyEnd = false;
}

void HeadlessScreens::ClickOnPlay() {
    _closing = Closing::Menu;
}

void HeadlessScreens::GamePanel(PlayMode /*mode*/) {
    _menuShown = false;
}

void HeadlessScreens::EndGamePanel(bool win, int place, int /*keys*/, bool /*chestRoomUnlocked*/) {
    _endScreen = EndScreen{win, place};
}

void HeadlessScreens::DailyEndGamePanel(GameDailyRace& /*dailyRace*/) {
    // A daily race leaves win false and the place empty; _dailyEnd is what tells it from a lost
    // chaos race.
    _endScreen = EndScreen{};
    _dailyEnd = true;
}

void HeadlessScreens::ChaosEndGamePanel(bool isWin) {
    _endScreen = EndScreen{isWin, std::nullopt};
}

void HeadlessScreens::ClickOnReturnToMenu() {
    _closing = Closing::EndScreen;
}

void HeadlessScreens::ShowSkillOrSkinGift(std::function<void()> continuation) {
    if (continuation) continuation();
}

void HeadlessScreens::OnFrame() {
    const Closing which = _closing;
    // Cleared before the event is raised, so that a click made while it is handled is kept for the
    // next OnFrame.
    _closing = Closing::None;
    if (which != Closing::None) Closed(which);
}

void HeadlessScreens::Closed(Closing which) {
    if (which == Closing::Menu) _menuShown = false;
    AnimatorEvents* events = platform::Host::Current().Scenes().FindObjectOfType<AnimatorEvents>();
    if (!events) return;
    if (which == Closing::Menu) {
        events->LaunchGame();
    } else {
        events->LaunchMenu();
    }
}

}  // namespace app
