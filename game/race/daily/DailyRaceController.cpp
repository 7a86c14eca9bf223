/*
 * Drives the daily race as a chain of routines: Init loads the records, WaitForTrustedTime places
 * the first race once the clock is ready, and RemainingTimeLoop then ticks and calls ReSetup when
 * the clock's day rises. SpawnDailyRace swaps the current record, the track piece and the UI
 * together, and skips, new days and runtime changes go through it. FinishRace updates and saves
 * the record, and leaves the reward popup to BarAnimation. Two day counters are kept apart:
 * `_currentDayIndex` picks the race and moves on a skip, while `_clockDayIndex` follows the clock
 * alone.
 */
#include "game/race/daily/DailyRaceController.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "channel/bridge/ad/ADManager.h"
#include "channel/bridge/core/CoreManager.h"
#include "channel/bridge/ui/RewardedAds.h"
#include "channel/features/FeatureShop.h"
#include "game/race/daily/BanniereBehaviour.h"
#include "game/race/daily/DailyRace.h"
#include "game/race/daily/SubBanniereBehaviour.h"
#include "game/race/director/PlayerController.h"
#include "game/race/economy/Clock.h"
#include "game/race/economy/CoinsController.h"
#include "game/race/economy/TimerManager.h"
#include "game/race/flow/GameController.h"
#include "game/race/track/PatternBehaviour.h"
#include "game/race/view/SoundController.h"
#include "platform/content/ContentLibrary.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/RenderFields.h"
#include "platform/routine/Waits.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

SKYDASH_REGISTER_COMPONENT(DailyRaceController);

namespace {

// Init hands one of these two tables to the chest room, chosen by `_withPoint` at that moment; a
// later switchABTest does not send the other one by itself.
constexpr std::array<int, 9> kCoinsWithPoint = {250, 40, 40, 20, 20, 15, 15, 10, 10};
constexpr std::array<int, 9> kCoinsWithoutPoint = {250, 50, 50, 25, 25, 15, 15, 10, 10};
// The bar's step is taken per frame at this unscaled frame time.
constexpr double kFixedUnscaledFrame = 0.02;

void SetActive(const platform::Ref<platform::SceneObject>& object, bool active) {
    if (platform::SceneObject* held = object.Get()) held->SetActive(active);
}

void SetText(const platform::Ref<platform::Text>& text, std::string value) {
    if (platform::Text* held = text.Get()) held->SetText(std::move(value));
}

void SetInteractable(const platform::Ref<platform::Button>& button, bool interactable) {
    if (platform::Button* held = button.Get()) held->SetInteractable(interactable);
}

bool ActiveInHierarchy(const platform::SceneObject* object) {
    return object && object->IsActiveInHierarchy();
}

}  // namespace

void DailyRaceController::Reflect(platform::TypeBuilder<DailyRaceController>& type) {
    type.Field("_endAnimSpeed", &DailyRaceController::_endAnimSpeed)
        .Field("_withPoint", &DailyRaceController::_withPoint)
        .Field("_listDailyRaces", &DailyRaceController::_listDailyRaces)
        .Field("_listDailyRacesBh", &DailyRaceController::_listDailyRacesBh)
        .Field("_initSpawnPoint", &DailyRaceController::_initSpawnPoint)
        .Field("_dailyParentTransf", &DailyRaceController::_dailyParentTransf)
        .Field("_normalParentTransf", &DailyRaceController::_normalParentTransf)
        .Field("_dailyRaceButton", &DailyRaceController::_dailyRaceButton)
        .Field("_playDailyRaceButton", &DailyRaceController::_playDailyRaceButton)
        .Field("_shopButton", &DailyRaceController::_shopButton)
        .Field("_textRemainingTimeMain", &DailyRaceController::_textRemainingTimeMain)
        .Field("_objKeepWin", &DailyRaceController::_objKeepWin)
        .Field("_objBreakWin", &DailyRaceController::_objBreakWin)
        .Field("_objNextRace", &DailyRaceController::_objNextRace)
        .Field("_textBestScore", &DailyRaceController::_textBestScore)
        .Field("_textFasterThanMainWithout", &DailyRaceController::_textFasterThanMainWithout)
        .Field("_imgSliderWith", &DailyRaceController::_imgSliderWith)
        .Field("_imgCheckmark", &DailyRaceController::_imgCheckmark)
        .Field("_imgMainCheckmark", &DailyRaceController::_imgMainCheckmark)
        .Field("_coinRewardTextGo", &DailyRaceController::_coinRewardTextGo)
        .Field("_coinRewardMainTextGo", &DailyRaceController::_coinRewardMainTextGo)
        .Field("_skipDayButtonGO", &DailyRaceController::_skipDayButtonGO)
        .Field("_replayRewardButtonGO", &DailyRaceController::_replayRewardButtonGO)
        .Field("_replayCoinButtonGO", &DailyRaceController::_replayCoinButtonGO)
        .Field("_endGameSkipDayButtonGO", &DailyRaceController::_endGameSkipDayButtonGO)
        .Field("_endGameVideoSkipDayButtonGO", &DailyRaceController::_endGameVideoSkipDayButtonGO)
        .Field("_endGameReplayRewardButtonGO", &DailyRaceController::_endGameReplayRewardButtonGO)
        .Field("_endGameReplayCoinButtonGO", &DailyRaceController::_endGameReplayCoinButtonGO)
        .Field("_playerController", &DailyRaceController::_playerController)
        .Field("_logoTowns", &DailyRaceController::_logoTowns)
        .Field("_coinSprite", &DailyRaceController::_coinSprite);
}

// ---- Set-up

void DailyRaceController::OnCreate() {
    // The listeners hold a Ref and resolve it on each press, so a press that arrives after the
    // controller is gone does nothing.
    const platform::Ref<DailyRaceController> self(this);
    auto wire = [&self](platform::Button* button, std::function<void(DailyRaceController&)> action) {
        if (!button) return;
        button->onClick.AddListener([self, action = std::move(action)] {
            if (DailyRaceController* daily = self.Get()) action(*daily);
        });
    };
    // A missing object or one without a Button gives null, which `wire` skips, so unassigned
    // buttons in the scene are allowed.
    auto buttonOf = [](const platform::Ref<platform::SceneObject>& object) {
        return object ? object->GetComponent<platform::Button>() : nullptr;
    };
    wire(_dailyRaceButton.Get(), [](DailyRaceController& daily) { daily.ClickOnDailyRaces(); });
    wire(_playDailyRaceButton.Get(), [](DailyRaceController& daily) {
        GameController* game = daily.Game();
        // The press counts only in the daily view and while the day may still be raced;
        // PlayDailyMode comes before LaunchGame so that the launch finds the mode already chosen.
        if (!game || !daily._canRace || !game->IsDailyModeActive()) return;
        game->PlayDailyMode();
        game->LaunchGame();
    });
    wire(buttonOf(_skipDayButtonGO), [](DailyRaceController& daily) { daily.CoinsSkipDay(false); });
    wire(buttonOf(_endGameSkipDayButtonGO), [](DailyRaceController& daily) { daily.CoinsSkipDay(true); });
    wire(buttonOf(_endGameVideoSkipDayButtonGO), [](DailyRaceController& daily) { daily.VideoSkipDay(); });
}

void DailyRaceController::LoadLists() {
    auto load = [](const std::vector<std::string>& paths, std::vector<std::shared_ptr<DailyRace>>& races) {
        races.clear();
        for (const std::string& path : paths) {
            // A record that fails to load is left out, so the list can be shorter than the
            // configured paths. SpawnDailyRace divides by this loaded count, and a left-out record
            // therefore changes which race a given day gets.
            if (auto race = platform::ContentLibrary::Shared()->Load<DailyRace>(path)) races.push_back(std::move(race));
        }
    };
    load(_listDailyRaces, _races);
    load(_listDailyRacesBh, _racesBh);
}

const std::vector<std::shared_ptr<DailyRace>>& DailyRaceController::ListDailyRaces() const {
    // The channel is asked on every call, and all users of the records go through here, so no
    // caller has to know that there are two lists.
    return Zq::CoreManager::Instance().GetChannel() == "bh" ? _racesBh : _races;
}

GameController* DailyRaceController::Game() const {
    return GameController::Instance();
}

GameScreens* DailyRaceController::Screens() {
    return _screensSeam.Get();
}

void DailyRaceController::Init() {
    _instance = platform::Ref<DailyRaceController>(this);
    // The lists must be loaded before the emptiness check below, which decides whether the routine
    // may start at all.
    LoadLists();
    // The chest room gets its amounts before that check, so it is set up even when the daily race
    // stays closed.
    if (GameChestRoom* chestRoom = _chestRoomSeam.Get()) {
        const auto& amounts = _withPoint ? kCoinsWithPoint : kCoinsWithoutPoint;
        chestRoom->SetCoinAmounts(std::vector<int>(amounts.begin(), amounts.end()));
    }
    // Locked here and opened by WaitForTrustedTime; on the early return below it simply stays
    // locked.
    SetInteractable(_dailyRaceButton, false);
    _configured = !ListDailyRaces().empty();
    if (!_configured) {
        platform::Log::Error("DailyRaceController: there is no daily race for the channel '" +
                             Zq::CoreManager::Instance().GetChannel() + "'; the daily race stays closed");
        return;
    }
    StartRoutine(WaitForTrustedTime());
    // At stage 0 the records of the active channel's list start from scratch; the other channel's
    // list is not touched.
    if (GameController* game = Game(); game && game->GetCurrentStage() == 0) {
        for (const auto& race : ListDailyRaces()) race->Reset();
    }
}

platform::Routine DailyRaceController::WaitForTrustedTime() {
    SetText(_textRemainingTimeMain, kNoTime);
    // front() needs a non-empty list, which Init has checked before starting this routine. The
    // first record only stands in until the clock is ready, so that getters and SetCanRace have a
    // record to work on; SpawnDailyRace then replaces it.
    _currentDailyRace = ListDailyRaces().front();
    while (!Clock::isInit()) {
        SetInteractable(_dailyRaceButton, false);
        co_await platform::NextFrame{};
    }
    SetInteractable(_shopButton, true);
    // Both counters start equal. From here a skip raises only `_currentDayIndex`, and a new clock
    // day raises both.
    _currentDayIndex = Clock::GetDayIndex();
    _clockDayIndex = _currentDayIndex;
    // The race is placed before the countdown loop starts, because that loop may call ReSetup,
    // which saves the current record and moves on from `_currentDayIndex`.
    SpawnDailyRace(_currentDayIndex);
    StartRoutine(RemainingTimeLoop());
    // The menu keeps the daily race locked through the tutorial stages.
    const GameController* game = Game();
    // Without a game controller there is no stage to check and the button opens; with one, stage 1
    // keeps it locked and stage 2 opens it.
    SetInteractable(_dailyRaceButton, !game || game->GetCurrentStage() >= kFirstDailyStage);
    _isSetupFinish = true;
}

std::string DailyRaceController::RemainingText() {
    if (!Clock::isInit()) return kNoTime;
    // Clamped at zero so that a moment past midnight cannot print negative parts. For 3725 seconds
    // the parts are 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, giving "01:02:05".
    const int64_t total =
        std::max<int64_t>(std::chrono::duration_cast<std::chrono::seconds>(Clock::GetRemainingDayTime()).count(), 0);
    return fmt::format("{:02}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60);
}

platform::Routine DailyRaceController::RemainingTimeLoop() {
    for (;;) {
        const std::string remaining = RemainingText();
        // The text is written only while it is visible; a hidden one catches up on the first tick
        // after it is shown, at most about a second later.
        if (platform::Text* text = _textRemainingTimeMain.Get(); text && text->Object().IsActiveInHierarchy()) {
            text->SetText(remaining);
        }
        for (BanniereBehaviour* banner : GetBanniereBehaviours()) {
            const platform::SceneObject* parent = banner->Parent.Get();
            // Before trusted time only the banners on show say so; after it, those without a gate too.
            const bool shown = parent ? parent->IsActiveInHierarchy() : Clock::isInit();
            if (platform::Text* text = banner->RemainingText.Get(); text && shown) text->SetText(remaining);
        }
        // A skip moves the live day back but not the day index, so only a real new day is seen here.
        if (Clock::isInit() && Clock::GetDayIndex() > _clockDayIndex) {
            // Stored before ReSetup runs. ReSetup may only queue a wait for the race to end, and
            // without this line the next tick would take the same day for a new one again.
            _clockDayIndex = Clock::GetDayIndex();
            ReSetup();
        }
        co_await platform::WaitRealSeconds(1);
    }
}

// ---- The day's race

void DailyRaceController::RemovePiece() {
    // The reference is dropped together with the object, so GetDailyPatternBehaviour returns null
    // until a new piece is placed. With no piece this does nothing, which lets callers remove it
    // even when SpawnDailyRace will do so again.
    if (PatternBehaviour* piece = _currentDailyPatternBehaviour.Get()) piece->Object().Destroy();
    _currentDailyPatternBehaviour = {};
}

void DailyRaceController::SpawnDailyRace(int day) {
    const auto& races = ListDailyRaces();
    if (races.empty()) return;
    const int count = static_cast<int>(races.size());
    // The records repeat in a cycle: with 5 records, day 17 gives position 2. In C++ the remainder
    // of a negative day is negative or zero, for example -3 % 5 = -3, and the next line turns that
    // into position 0.
    int position = day % count;
    if (position < 0 || position >= count) position = 0;
    _currentDailyRaceIndex = position;
    _currentDailyRace = races[static_cast<size_t>(position)];
    // The record gets the full day number, not the position in the list, since the same record
    // comes round again on later days. It must run before SetupDailyUI, which reads the record's
    // values.
    _currentDailyRace->Init(day);
    RemovePiece();
    if (!_currentDailyRace->Pattern.IsEmpty()) {
        platform::SceneObject& made = _currentDailyRace->Pattern.Instantiate(_dailyParentTransf.Get());
        const float z = _initSpawnPoint ? _initSpawnPoint->GetTransform().Position().z : 0.0f;
        // Only the depth is taken from the spawn point; sideways and in height the piece sits at
        // its parent's origin. Without a spawn point the depth is 0 too.
        made.GetTransform().SetLocalPosition(glm::vec3(0, 0, z));
        if (PatternBehaviour* piece = made.GetComponent<PatternBehaviour>()) {
            _currentDailyPatternBehaviour = platform::Ref<PatternBehaviour>(piece);
        }
    }
    // Passed on even when the record has no piece: the director then receives null instead of
    // keeping the one just destroyed.
    if (PlayerController* director = _playerController.Get()) director->SetDailyPattern(GetDailyPatternBehaviour());
    SetupDailyUI();
}

void DailyRaceController::ShowCheckmarks(int count) {
    for (const auto* list : {&_imgCheckmark, &_imgMainCheckmark}) {
        // Marks are filled from the start: a count of 2 shows entries 0 and 1 and hides the
        // others, and 0 hides them all. The two lists are walked separately and may differ in
        // length.
        for (size_t i = 0; i < list->size(); ++i) SetActive((*list)[i], static_cast<int>(i) < count);
    }
}

void DailyRaceController::SetupDailyUI() {
    // Every coin text is hidden first, even without a record; DisplayItemRender shows again those
    // whose slot pays coins in the new race.
    for (const auto* list : {&_coinRewardTextGo, &_coinRewardMainTextGo}) {
        for (const auto& object : *list) SetActive(object, false);
    }
    if (!_currentDailyRace) return;
    ShowCheckmarks(_currentDailyRace->NbRewardGet);
    SetText(_textFasterThanMainWithout, fmt::format("{:.2f}%", _currentDailyRace->PlayerBestScore));
    // The record's flag is copied here, so each newly placed race brings its own permission;
    // SetCanRace writes both copies to keep them equal.
    _canRace = _currentDailyRace->CanPlay;
    for (BanniereBehaviour* banner : GetBanniereBehaviours()) {
        banner->SetLogo();
        banner->SetReward(_currentDailyRace->WinningStreakTime, _currentDailyRace->NbRewardGet);
    }
}

void DailyRaceController::ChangeInRunTimeNewDailyRace(int newIndex) {
    // ClickOnDailyRaces is a toggle, and in daily mode it leads back to the classic view, so the
    // piece is not swapped under the player. `newIndex` is treated as a day number, and
    // `_currentDayIndex` keeps its value.
    if (GameController* game = Game(); game && game->IsDailyModeActive()) ClickOnDailyRaces();
    RemovePiece();
    SpawnDailyRace(newIndex);
}

// ---- The daily view

void DailyRaceController::ShowDailyTrack(bool daily) {
    // The two track roots are exclusive: exactly one is asked to be active, before the director is
    // told which player to use.
    SetActive(_normalParentTransf, !daily);
    SetActive(_dailyParentTransf, daily);
    if (PlayerController* director = _playerController.Get()) director->ReplacePlayer(daily);
}

void DailyRaceController::ClickOnDailyRaces() {
    GameController* game = Game();
    if (!game || !_configured) return;
    CloseShop();
    // The mode read here decides the direction, and each branch changes it only as its last step.
    // ReSetup and ChangeInRunTimeNewDailyRace rely on this and call the method only in daily mode,
    // purely to leave it.
    if (game->IsDailyModeActive()) {
        ShowDailyTrack(false);
        SetActive(_skipDayButtonGO, false);
        if (SoundController* sound = SoundController::Instance()) sound->PlayBgm(SoundController::BgmTypeEnum::classic);
        game->SetDailyMode(false);
        return;
    }
    // A finished day offers the skip in place of the replay buttons.
    if (IsFinishCurDay()) {
        SetActive(_skipDayButtonGO, true);
        SetActive(_replayRewardButtonGO, false);
        SetActive(_replayCoinButtonGO, false);
    }
    ShowDailyTrack(true);
    if (RaceTrack* track = _trackSeam.Get()) {
        // Without a piece there is no end point, and the track keeps the end position it had.
        if (const PatternBehaviour* piece = GetDailyPatternBehaviour()) {
            track->SetEndGameZPosition(piece->GetEndPointPosition());
        }
    }
    if (SoundController* sound = SoundController::Instance()) sound->PlayBgm(SoundController::BgmTypeEnum::daily);
    game->SetDailyMode(true);
}

// ---- The record

void DailyRaceController::SetCanRace(bool canRace) {
    _canRace = canRace;
    if (_currentDailyRace) _currentDailyRace->SetCanPlay(canRace);
}

void DailyRaceController::QuickSave() {
    if (_currentDailyRace) _currentDailyRace->QuickSave();
}

void DailyRaceController::CheckSave() const {
    if (_currentDailyRace) _currentDailyRace->CheckSave();
}

bool DailyRaceController::IsFinishCurDay() const {
    // The reward count is tested, not the winning streak, because FinishRace puts the streak back
    // to 0 on the very win that completes the day.
    return _currentDailyRace && _currentDailyRace->NbRewardGet > 2;
}

float DailyRaceController::GetPlayerLastPourcent() const {
    return _currentDailyRace ? _currentDailyRace->PlayerLastPourcent : 0;
}

std::string DailyRaceController::GetShopitemByIndex(int index) const {
    if (!_currentDailyRace || index < 0 || static_cast<size_t>(index) >= _currentDailyRace->ShopItems.size()) return "";
    return _currentDailyRace->ShopItems[static_cast<size_t>(index)];
}

// ---- The end of a daily race

void DailyRaceController::FinishRace(bool isWin) {
    // A popup still waiting from an earlier race is dropped, so it cannot open after the result of
    // this one.
    tempRewardPopupHandler = nullptr;
    SetActive(_objKeepWin, false);
    SetActive(_objBreakWin, false);
    SetActive(_objNextRace, false);
    SetText(_textBestScore, "");
    DailyRace* race = _currentDailyRace.get();
    if (!race) return;
    if (isWin) {
        // A streak of 1 becomes 2 and only moves the bar. A streak of 2 becomes 3, which passes
        // the test below: the streak restarts at 0, while the reward count stays at 3 and marks
        // the day as finished.
        race->WinningStreakTime = std::min(race->WinningStreakTime + 1, DailyRace::kRewards);
        race->NbRewardGet = race->WinningStreakTime;
        if (race->NbRewardGet > 2) {
            race->WinningStreakTime = 0;
            // The ids unlocked by this win, by slot (tag, trail, skin); empty where the slot paid coins.
            std::array<std::string, DailyRace::kRewards> unlocked;
            // The shop's unlock with its notification, which leaves what the player wears as it is.
            RaceShop* shop = _raceShopSeam.Get();
            for (int slot = 0; slot < DailyRace::kRewards; ++slot) {
                const std::string id = GetShopitemByIndex(slot);
                // Coins replace the item when it is already owned, when there is no shop, or when
                // the record names no item for the slot. A player who owns all three gets 500 +
                // 1000 + 1500 = 3000.
                if (race->IsRewardUnlocked(slot) || !shop || id.empty()) {
                    if (CoinsController* wallet = CoinsController::Instance()) {
                        wallet->AddCoins(kOwnedRewardCoins[slot]);
                    }
                } else if (shop->GetSpecialSkin(id)) {
                    unlocked[static_cast<size_t>(slot)] = id;
                }
            }
            // The rewards are granted above, at once; only the popup is put off until BarAnimation
            // ends. The ids are captured by copy because the local array is gone by then.
            tempRewardPopupHandler = [this, unlocked] {
                DailyRewardPopup* popup = _rewardPopupSeam.Get();
                if (!popup) return;
                // Without the skin the popup shows the coins, whatever the other slots gave.
                const bool skinWon = !unlocked[2].empty();
                // With an owned skin and a newly won trail, all three ids passed are empty.
                popup->ShowDailyReward(unlocked[2], skinWon ? unlocked[1] : "", skinWon ? unlocked[0] : "",
                                       GetCurrentLogo());
            };
        }
        const int n = race->NbRewardGet;
        if (n < 4) {
            StartRoutine(BarAnimation(n));
        } else {
            ShowCheckmarks(3);
            if (platform::Image* bar = _imgSliderWith.Get()) bar->SetFillAmount(1);
        }
        SetActive(_objKeepWin, true);
        SetText(_textBestScore, std::to_string(n) + " / 3");
    } else {
        // A loss ends the row, so the wins that complete a day must follow one another.
        race->WinningStreakTime = 0;
        ShowCheckmarks(0);
        if (platform::Image* bar = _imgSliderWith.Get()) bar->SetFillAmount(0);
        SetActive(_objBreakWin, true);
    }
    // Saved after the result is counted, so the stored record includes it. The buttons come last
    // because they depend on the reward count set above.
    race->QuickSave();
    SetEndGameButtons();
}

void DailyRaceController::SetEndGameButtons() {
    if (!IsFinishCurDay()) {
        SetActive(_endGameSkipDayButtonGO, false);
        SetActive(_endGameVideoSkipDayButtonGO, false);
        // While the day is unfinished the advert replay appears only if an advert is ready,
        // whereas the coin replay is always offered.
        SetActive(_endGameReplayRewardButtonGO, Zq::ADManager::Instance().IsAdReady(kReplayAdvert));
        SetActive(_endGameReplayCoinButtonGO, true);
        return;
    }
    SetActive(_skipDayButtonGO, true);
    for (const auto* object :
         {&_replayRewardButtonGO, &_replayCoinButtonGO, &_endGameReplayRewardButtonGO, &_endGameReplayCoinButtonGO}) {
        SetActive(*object, false);
    }
    const CoinsController* wallet = CoinsController::Instance();
    // Exactly one skip button is shown. With 2500 coins it is the coin button, enabled; with 2499
    // and an advert ready it is the video button; with 2499 and no advert it is the coin button,
    // disabled.
    const bool enough = wallet && wallet->GetCurrentCoins() >= kSkipPrice;
    const bool advert = !enough && Zq::ADManager::Instance().IsAdReady(kSkipAdvert);
    SetActive(_endGameSkipDayButtonGO, !advert);
    SetActive(_endGameVideoSkipDayButtonGO, advert);
    if (const platform::SceneObject* skip = _endGameSkipDayButtonGO.Get()) {
        if (platform::Button* button = skip->GetComponent<platform::Button>()) button->SetInteractable(enough);
    }
}

platform::Routine DailyRaceController::BarAnimation(int wins) {
    // Each win is worth 0.33 of the bar. For 2 wins the bar starts at 0.33 with one mark and grows
    // to 0.66; for 3 wins it ends at 0.99.
    const int slot = wins - 1;
    const float origin = 0.33f * static_cast<float>(slot);
    const float target = 0.33f * static_cast<float>(wins);
    // The step per frame is fixed: at speed 1 it is 0.02, so a 0.33 stretch takes 17 frames, and
    // how long that lasts depends on the frame rate.
    const float step = _endAnimSpeed * static_cast<float>(kFixedUnscaledFrame);
    ShowCheckmarks(slot);
    platform::Image* bar = _imgSliderWith.Get();
    if (bar) bar->SetFillAmount(origin);
    co_await platform::WaitSeconds(0.5);
    co_await platform::WaitSeconds(0.5);
    // A bar that cannot grow (no speed) jumps to its target instead of holding the reward popup back for ever.
    while (step > 0 && (bar = _imgSliderWith.Get()) && bar->FillAmount() < target) {
        bar->SetFillAmount(std::min(bar->FillAmount() + step, target));
        co_await platform::NextFrame{};
    }
    // The image is looked up again after each wait, since it may be gone by then; without it the
    // loop ends and the popup still gets its turn.
    if ((bar = _imgSliderWith.Get())) bar->SetFillAmount(target);
    if (_currentDailyRace) ShowCheckmarks(_currentDailyRace->NbRewardGet);
    if (tempRewardPopupHandler) {
        // Moved out and cleared before the call, so HasRewardPopupPending is already false while
        // the handler runs. The explicit null is needed because a moved-from std::function has no
        // guaranteed state.
        const auto handler = std::move(tempRewardPopupHandler);
        tempRewardPopupHandler = nullptr;
        handler();
    }
}

// ---- Skipping a day

void DailyRaceController::SkipDay(bool endgame) {
    if (!_currentDailyRace) return;
    // The old record is reset and saved first, because SpawnDailyRace below makes another one
    // current.
    _currentDailyRace->Reset();
    _currentDailyRace->QuickSave();
    RemovePiece();
    // Stops at the largest value, since going past it would overflow a signed integer.
    if (_currentDayIndex < INT32_MAX) ++_currentDayIndex;
    SpawnDailyRace(_currentDayIndex);
    if (endgame) {
        if (GameScreens* screens = Screens()) screens->SetButtonDailyGo(true);
        if (RaceTrack* track = _trackSeam.Get()) {
            if (const PatternBehaviour* piece = GetDailyPatternBehaviour()) {
                track->SetEndGameZPosition(piece->GetEndPointPosition());
            }
        }
        // The new piece stands under the shown daily track already; the runners go onto it.
        ShowDailyTrack(true);
    } else {
        // This is the toggle again: called from the daily view it leads back to the classic one,
        // called from the classic view it opens the new race.
        ClickOnDailyRaces();
    }
    // Hidden after the branch above, because entering the daily view can show this button.
    SetActive(_skipDayButtonGO, false);
    Clock::SkipDay();
}

void DailyRaceController::CoinsSkipDay(bool endgame) {
    CoinsController* wallet = CoinsController::Instance();
    if (!wallet) return;
    const platform::Ref<DailyRaceController> self(this);
    // The callback tells the wallet whether the skip took place; it answers false when the
    // controller or its record no longer exists, so that coins and skip stay tied together.
    wallet->BuyCoins(kSkipPrice, "skip day", [self, endgame] {
        DailyRaceController* daily = self.Get();
        if (!daily || !daily->_currentDailyRace) return false;
        daily->SkipDay(endgame);
        return true;
    });
}

void DailyRaceController::VideoSkipDay() {
    const platform::Ref<DailyRaceController> self(this);
    Orvane::Tools::UI::RewardedAds::OpenFor(*this, _skipAdPending, kSkipAdvert, [self] {
        DailyRaceController* daily = self.Get();
        if (!daily) return;
        // The skip runs first, so the next race is already placed when the menu comes back.
        daily->SkipDay(true);
        if (GameScreens* screens = daily->Screens()) screens->ClickOnReturnToMenu();
    });
}

// ---- A new day while the game runs

void DailyRaceController::ReSetup() {
    GameController* game = Game();
    if (game && game->IsDailyModeActive() && game->IsInGame()) {
        // The running handle keeps it to one waiting routine, however often this is called during
        // the race; that routine calls ReSetup again when it is done.
        if (!_reSetupWait.IsRunning()) _reSetupWait = StartRoutine(WaitForRaceEnd());
        return;
    }
    // The outgoing record must be saved while it is still the current one.
    QuickSave();
    if (game && game->IsDailyModeActive()) ClickOnDailyRaces();
    RemovePiece();
    // One step on from the live day, not a copy of the clock's index, because skips may have put
    // it ahead. With the clock on day 100 and one skip the live day is 101; when the clock reaches
    // 101 the live day becomes 102.
    if (_currentDayIndex < INT32_MAX) ++_currentDayIndex;
    SpawnDailyRace(_currentDayIndex);
}

platform::Routine DailyRaceController::WaitForRaceEnd() {
    for (;;) {
        const GameController* game = Game();
        const platform::Button* button = _dailyRaceButton.Get();
        // It is not enough that the race has ended: the daily button must also be visible, so the
        // race is not swapped while another screen is up. A missing button keeps the wait going.
        const bool waiting = (game && game->IsInGame()) || !button || !ActiveInHierarchy(&button->Object());
        if (!waiting) break;
        co_await platform::WaitRealSeconds(0.15);
    }
    co_await platform::WaitSeconds(0.35);
    ReSetup();
}

// ---- Banners

void DailyRaceController::AddBanniere(BanniereBehaviour& banner) {
    // A banner that registers twice is kept once, so it is not updated twice per pass.
    for (const auto& held : _bannieres) {
        if (held.Get() == &banner) return;
    }
    _bannieres.emplace_back(&banner);
}

std::vector<BanniereBehaviour*> DailyRaceController::GetBanniereBehaviours() const {
    std::vector<BanniereBehaviour*> live;
    for (const auto& held : _bannieres) {
        // Entries whose banner is gone stay in the list and are passed over here, so callers get
        // non-null pointers.
        if (BanniereBehaviour* banner = held.Get()) live.push_back(banner);
    }
    return live;
}

void DailyRaceController::ShowDailyRaceProgress() {
    if (!_currentDailyRace) return;
    for (BanniereBehaviour* banner : GetBanniereBehaviours()) {
        // The derived kind is tested first, because it also needs the picture of its next reward.
        if (auto* sub = dynamic_cast<SubBanniereBehaviour*>(banner)) {
            SubDisplayItemRender(*sub);
        } else {
            banner->SetReward(_currentDailyRace->WinningStreakTime, _currentDailyRace->NbRewardGet);
        }
    }
}

void DailyRaceController::DisplayItemRender(BanniereBehaviour& banner) {
    if (!_currentDailyRace || !FeatureShop::Current()) return;
    // No renderer draws the items into the banners here: only the slots that pay coins change.
    const int slots = std::min<int>(static_cast<int>(banner.PreviewRefs.size()), DailyRace::kRewards);
    for (int i = 0; i < std::min(_currentDailyRace->NbCoinsReward, slots); ++i) {
        banner.SetCoinImage(i, _coinSprite);
        for (const auto* texts : {&_coinRewardTextGo, &_coinRewardMainTextGo}) {
            if (static_cast<size_t>(i) < texts->size()) SetActive((*texts)[static_cast<size_t>(i)], true);
        }
    }
}

void DailyRaceController::StopItemRender(BanniereBehaviour& /*banner*/) {}

void DailyRaceController::SubDisplayItemRender(SubBanniereBehaviour& banner) {
    if (!_currentDailyRace || !FeatureShop::Current()) return;
    // The number of rewards already won is also the index of the next slot: after 1 win it is slot
    // 1. An index past the items gives an empty id, and the `||` then skips IsRewardUnlocked for
    // it.
    const int next = _currentDailyRace->NbRewardGet;
    if (GetShopitemByIndex(next).empty() || _currentDailyRace->IsRewardUnlocked(next)) banner.SetReward(_coinSprite);
    banner.SetReward(_currentDailyRace->WinningStreakTime, _currentDailyRace->NbRewardGet);
}

std::shared_ptr<platform::Sprite> DailyRaceController::GetCurrentLogo() const {
    if (!_currentDailyRace) return nullptr;
    // Town type 2 maps to the first logo; types 0 and 1 give a negative index and so no logo.
    const int index = _currentDailyRace->TownType - 2;
    if (index < 0 || static_cast<size_t>(index) >= _logoTowns.size()) return nullptr;
    return _logoTowns[static_cast<size_t>(index)];
}

void DailyRaceController::CloseShop() {
    if (GameShop* shop = _shopSeam.Get(); shop && shop->IsShopCanvasActive()) shop->CloseShop();
}

// ---- Small screen actions

void DailyRaceController::DelayOpenAd() {
    const platform::Ref<DailyRaceController> self(this);
    // The controller may disappear during the delay, so the timer holds a Ref and not `this`.
    TimerManager::Instance().AddDelayInvoke(0.4f, [self] {
        if (DailyRaceController* daily = self.Get()) daily->NoThanks();
    });
}

void DailyRaceController::NoThanks() {
    if (Zq::CoreManager::Instance().GetChannel() == "oppo") return;
    Zq::ADManager::Instance().OpenAd("extra_win");
}

float DailyRaceController::GetSliderValueByPourcent(float pourcent) {
    // Three straight pieces that meet at 75 (0.225) and 90 (0.63) and reach 1 at 99, so the top
    // percents take most of the bar. For example, 50 gives 0.1125 and 82.5 gives 0.225 + 0.405 *
    // 7.5 / 15 = 0.4275.
    if (pourcent <= 75) return pourcent / 100 * 0.225f;
    if (pourcent <= 90) return 0.225f + 0.405f * (pourcent - 75) / 15;
    return 0.63f + 0.37f * (pourcent - 90) / 9;
}

float DailyRaceController::GetSliderValueByPoint(float points) {
    // The two pieces meet at 700 points (0.7), and the bar is full at 2000; 1350 gives 0.7 + 0.3 *
    // 650 / 1300 = 0.85.
    return points > 700 ? 0.7f + 0.3f * (points - 700) / 1300 : points / 1000;
}

void DailyRaceController::SetSliderWithPourcent(platform::Image& slider, float pourcent) {
    slider.SetFillAmount(GetSliderValueByPourcent(pourcent));
}

void DailyRaceController::SetSliderWithPoint(platform::Image& slider, float value) {
    platform::Log::Info("===>" + fmt::format("{}", value));
    // The value is used directly as the fill, unlike the percent version, which converts; points
    // have to go through GetSliderValueByPoint first.
    slider.SetFillAmount(value);
}
