/*
 * Picks the role for a chaos race, lets the player change it and starts the race with it. Show
 * decides whether this is the first visit, and that flag then steers the tip, the role and the
 * buttons on display. OnBtnClick sends taps to the free swap, the advert draw, Start or the tip's
 * dismissal. These all work on _playerIsEagle, which ShowUI turns into the visible figure and
 * Start passes to the game. OnFrame does nothing but run the tip's countdown.
 */
#include "channel/features/RandomMatchPanelController.h"

#include <cmath>
#include <string>

#include "channel/bridge/ad/ADManager.h"
#include "channel/bridge/ui/RewardedAds.h"
#include "channel/features/FeatureGame.h"
#include "platform/loop/Time.h"
#include "platform/random/Random.h"
#include "platform/reflect/Reflect.h"
#include "platform/store/KeyValueStore.h"

using Orvane::Tools::UI::RewardedAds;
using Orvane::Tools::UI::RewardedButtonLock;

void RandomMatchPanelController::Reflect(platform::TypeBuilder<RandomMatchPanelController>& type) {
    type.Field("_btnFreeChange", &RandomMatchPanelController::_btnFreeChange)
        .Field("_btnVideoChange", &RandomMatchPanelController::_btnVideoChange)
        .Field("_btnStart", &RandomMatchPanelController::_btnStart)
        .Field("_objEagle", &RandomMatchPanelController::_objEagle)
        .Field("_objChick", &RandomMatchPanelController::_objChick)
        .Field("_objTips", &RandomMatchPanelController::_objTips)
        .Field("_txtCountDown", &RandomMatchPanelController::_txtCountDown);
}

// Gives null for an unassigned button, so callers need one check to cover both the button and its
// object.
platform::SceneObject* RandomMatchPanelController::ObjectOf(const platform::Ref<platform::Button>& button) const {
    platform::Button* widget = button.Get();
    return widget ? &widget->Object() : nullptr;
}

std::string RandomMatchPanelController::TipText(float seconds) {
    // lround turns 4.5 into 5 and 0.4 into 0, so the tip can read "0s" for its last half second.
    return "点击任意位置关闭 " + std::to_string(std::lround(seconds)) + "s";
}

void RandomMatchPanelController::Init() {
    const auto findButton = [this](platform::Ref<platform::Button>& button, const char* path) {
        // Keeps a button assigned through the reflected fields and looks up the path only for an
        // empty one.
        if (!button) button = Part<platform::Button>(path);
    };
    const auto findObject = [this](platform::Ref<platform::SceneObject>& object, const char* path) {
        if (!object) object = Object().FindChild(path, true);
    };
    findButton(_btnFreeChange, "Content/Free");
    findButton(_btnVideoChange, "Content/Video");
    findButton(_btnStart, "Content/Start");
    findObject(_objEagle, "Content/Eagle");
    findObject(_objChick, "Content/Chick");
    findObject(_objTips, "Tips");
    if (!_txtCountDown) _txtCountDown = Part<platform::Text>("Tips/Text");
    if (platform::SceneObject* tips = _objTips.Get()) _btnSkipTips = tips->GetComponent<platform::Button>();
    // One handler serves all four buttons; each listener carries its own button, and OnBtnClick
    // tells them apart by address. A button that was not found is left out.
    for (const auto* button : {&_btnFreeChange, &_btnVideoChange, &_btnStart, &_btnSkipTips}) {
        platform::Button* widget = button->Get();
        if (!widget) continue;
        const platform::Ref<platform::Button> target(widget);
        const platform::Ref<RandomMatchPanelController> self(this);
        widget->onClick.AddListener([self, target] {
            if (self && target) self->OnBtnClick(*target);
        });
    }
    if (platform::SceneObject* video = ObjectOf(_btnVideoChange)) {
        RewardedButtonLock* lock = video->GetComponent<RewardedButtonLock>();
        _videoLock = lock ? lock : &video->AddComponent<RewardedButtonLock>();
    }
}

void RandomMatchPanelController::Show() {
    FeaturePanelBase::Show();
    platform::KeyValueStore& store = platform::KeyValueStore::Current();
    // Read before the key is set to 1; the other way round, no visit would ever count as the
    // first.
    _isFirstOpen = store.GetInt(kShownKey) == 0;
    store.SetInt(kShownKey, 1);
    if (_isFirstOpen) {
        if (platform::SceneObject* tips = _objTips.Get()) tips->SetActive(true);
        // A value above zero is what starts the countdown in OnFrame. Later visits leave it alone
        // and do not switch the tip on.
        _curCountDownTimes = kTipSeconds;
        _playerIsEagle = true;
    } else {
        // This draw neither reads nor changes _eagleModeCount, so a chick offered on opening does
        // not count towards the certain eagle.
        _playerIsEagle = platform::Random::Probability(EagleProbability);
    }
    ShowUI();
    ShowButton();
}

void RandomMatchPanelController::ShowUI() {
    if (platform::SceneObject* eagle = _objEagle.Get()) eagle->SetActive(_playerIsEagle);
    if (platform::SceneObject* chick = _objChick.Get()) chick->SetActive(!_playerIsEagle);
}

void RandomMatchPanelController::ShowButton() {
    if (platform::SceneObject* free = ObjectOf(_btnFreeChange)) free->SetActive(_isFirstOpen);
    if (platform::SceneObject* video = ObjectOf(_btnVideoChange)) {
        // Checked once per opening: an advert that becomes ready while the panel is already open
        // does not bring the button up.
        video->SetActive(!_isFirstOpen && Zq::ADManager::Instance().IsAdReady(kAdvert));
    }
    // The first visit leaves the start button as it is, with no delay.
    if (_isFirstOpen) return;
    platform::SceneObject* start = ObjectOf(_btnStart);
    FeatureGame* game = FeatureGame::Current();
    // Checked before the button is hidden, because without the game nothing would be scheduled to
    // show it again.
    if (!start || !game) return;
    start->SetActive(false);
    const platform::Ref<platform::Button> button(_btnStart);
    // The delayed call holds a Ref to the button alone, so it needs nothing from the panel and
    // does nothing once the button is gone.
    game->AddDelayInvoke(kStartDelaySeconds, [button] {
        if (button) button->Object().SetActive(true);
    });
}

void RandomMatchPanelController::DrawByAdvert() {
    // Four chicks in a row bring the count to 4, so the fifth draw is the eagle without asking the
    // random generator. An eagle, lucky or certain, sets the count back to 0. Show does not reset
    // it, so a run of chicks carries over from one opening to the next.
    if (_eagleModeCount >= kChicksBeforeEagle || platform::Random::Probability(EagleProbability)) {
        _playerIsEagle = true;
        _eagleModeCount = 0;
    } else {
        _playerIsEagle = false;
        ++_eagleModeCount;
    }
    ShowUI();
}

void RandomMatchPanelController::OnBtnClick(platform::Button& button) {
    if (&button == _btnFreeChange.Get()) {
        // Flips the role instead of drawing it, so a second tap brings the first role back.
        _playerIsEagle = !_playerIsEagle;
        ShowUI();
    } else if (&button == _btnVideoChange.Get()) {
        RewardedButtonLock* lock = _videoLock.Get();
        if (!lock) return;
        const platform::Ref<RandomMatchPanelController> self(this);
        // The role changes only in the reward callback; until it runs, the offer stays as it was.
        RewardedAds::OpenFor(*lock, kAdvert, [self] {
            if (self) self->DrawByAdvert();
        });
    } else if (&button == _btnStart.Get()) {
        Start();
    } else if (&button == _btnSkipTips.Get()) {
        // Zero makes OnFrame return at its first check, so the countdown ends together with the
        // tip.
        _curCountDownTimes = 0;
        if (platform::SceneObject* tips = _objTips.Get()) tips->SetActive(false);
    }
}

void RandomMatchPanelController::Start() {
    FeatureGame* game = FeatureGame::Current();
    // A launch already under way (a second tap, or a tap and a mode button) would rebuild the track under it.
    if (!game || !game->CanLaunch()) return;
    // Hidden only after the launch check has passed, so a refused tap leaves the panel open. The
    // chaos mode and its role are set before LaunchGame, which takes no arguments of its own.
    Hide();
    game->LeaveDailyView();
    game->PlayChaosMode(_playerIsEagle);
    game->LaunchGame();
}

void RandomMatchPanelController::OnFrame() {
    if (_curCountDownTimes <= 0) return;
    _curCountDownTimes -= static_cast<float>(platform::Time::DeltaTime());
    // Returns on reaching zero, so the text never shows a negative number. From 5 seconds with
    // frames of 0.5, the tenth frame closes the tip.
    if (_curCountDownTimes <= 0) {
        _curCountDownTimes = 0;
        if (platform::SceneObject* tips = _objTips.Get()) tips->SetActive(false);
        return;
    }
    if (platform::Text* text = _txtCountDown.Get()) text->SetText(TipText(_curCountDownTimes));
}

SKYDASH_REGISTER_COMPONENT(RandomMatchPanelController);
