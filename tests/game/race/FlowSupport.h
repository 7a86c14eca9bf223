/*
 * Puts a real GameController and a real race director into a scene where probes replace the other
 * parts, and lets a test drive a run step by step. Each probe answers queries from plain public
 * fields that the test may set, and writes most of the calls it gets as text into the one log
 * behind Calls(). A test on FlowTest calls Build first, since the scene pointers are null until
 * then. LaunchAndPlay, Finish and CloseEndScreen then push the run forward, stepping frames in
 * between. Afterwards the test reads the log, the probe fields and the events kept by
 * AnalyticsProbe.
 */
#pragma once
// Test support for the game flow: a whole run with the simulated channel layer (which records the statistics calls)
// and an analytics provider that records the analytics events; the real race director with its runners, the real
// coin wallet and toast; and stand-ins for the parts that the game controller reaches through its
// narrow interfaces (screens, track builder, camera, chest room, daily race, skills, shop, egg popup). The game
// scene is put together as the scene file would: the controllers first, the game controller last.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/DataCache.h"
#include "game/race/common/TipsManager.h"
#include "game/race/economy/CoinsController.h"
#include "game/race/flow/AnimatorEvents.h"
#include "game/race/flow/GameChestRoom.h"
#include "game/race/flow/GameController.h"
#include "game/race/flow/GameDailyRace.h"
#include "game/race/flow/GameEggPopup.h"
#include "game/race/flow/GameScreens.h"
#include "game/race/flow/GameShop.h"
#include "game/race/flow/GameSkillTry.h"
#include "game/race/track/RaceTrack.h"
#include "game/race/track/RaceTrackBuilder.h"
#include "game/race/view/GameCamera.h"
#include "marketing/AnalyticsCenter.h"
#include "marketing/IAnalyticsProvider.h"
#include "platform/android/JavaBridge.h"
#include "platform/android/SimulatedChannelLayer.h"
#include "platform/json/JSON.h"
#include "platform/log/Log.h"
#include "platform/loop/RunState.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "tests/game/race/DirectorSupport.h"
#include "tests/support/RuntimeFixture.h"

namespace flowtest {

using racetest::BotProbe;
using racetest::DirectorField;
using racetest::EagleProbe;
using racetest::RunnerField;

// Gives a reference to the controller's field of that name, so assigning to the result sets the
// field. V has to be spelled as the field's exact type, such as platform::Ref<PlayerController>
// and not a bare pointer.
template <class V>
V& GameField(GameController& game, std::string_view name) {
    return racetest::FieldOf<GameController, V>(game, name);
}

// Notes every call as a line of text.
class CallLog {
public:
    // One line per call in order of arrival: the name, then any arguments after single spaces,
    // with bools as words. EndGamePanel(true, 1, 0, false) becomes "EndGamePanel true 1 0 false".
    std::vector<std::string> calls;

    void Note(std::string call) { calls.push_back(std::move(call)); }
    // Compares whole lines, so arguments are part of the match: "MenuPanel" does not count a line
    // "MenuPanel 3".
    size_t Count(std::string_view call) const {
        size_t count = 0;
        for (const auto& line : calls) count += line == call;
        return count;
    }
    bool Has(std::string_view call) const { return Count(call) > 0; }
    // Position of the first such call, or -1.
    int IndexOf(std::string_view call) const {
        for (size_t i = 0; i < calls.size(); ++i) {
            if (calls[i] == call) return static_cast<int>(i);
        }
        return -1;
    }
    // Each of the steps was called, after the one before it.
    void ExpectInOrder(const std::vector<std::string>& steps) const {
        // Starting at -1 lets the first step sit at index 0. A missing step also gives -1, which
        // is never greater than previous, so it fails as well. IndexOf finds first occurrences
        // only, so a step can't be listed twice: for A, B, A the last lookup gives 0 again, which
        // is not above B's 1.
        int previous = -1;
        for (const std::string& step : steps) {
            const int at = IndexOf(step);
            EXPECT_GT(at, previous) << step;
            previous = at;
        }
    }
};

// Every stand-in's calls go to one shared log, so that their order can be checked.
inline CallLog& Calls() {
    // A static local of an inline function is one object for the whole program, so every source
    // file that includes this header writes to the same log.
    static platform::RunState<CallLog> log;
    return log.Get();
}

class ScreensProbe : public platform::Behaviour, public GameScreens {
public:
    // Set by EndGamePanel and cleared by CloseEndGame or MenuPanel. The controller reads it back
    // through IsEndGamePanelActive, so a test may also set it by hand.
    bool endPanel = false;
    // Cleared only by MenuPanel; CloseEndGame leaves it as it is.
    bool dailyEndPanel = false;
    // Holds the skill-or-skin offer open until the test goes on.
    bool holdGift = false;
    // The offer's continuation, kept when holdGift is set. It is empty until such an offer
    // arrives, and calling an empty std::function throws, so check that the offer was made first.
    std::function<void()> heldGift;

    void Init(int stage) override { Calls().Note(fmt::format("screens.Init {}", stage)); }
    void MenuPanel(int stage) override {
        endPanel = dailyEndPanel = false;
        Calls().Note(fmt::format("MenuPanel {}", stage));
    }
    void ClickOnPlay() override { Calls().Note("ClickOnPlay"); }
    void GamePanel(PlayMode mode) override { Calls().Note(fmt::format("GamePanel {}", static_cast<int>(mode))); }
    void EndGamePanel(bool win, int place, int keys, bool unlocked) override {
        endPanel = true;
        Calls().Note(fmt::format("EndGamePanel {} {} {} {}", win, place, keys, unlocked));
    }
    void DailyEndGamePanel(GameDailyRace&) override {
        dailyEndPanel = true;
        Calls().Note("DailyEndGamePanel");
    }
    // Leaves endPanel alone, so after a chaos race IsEndGamePanelActive still gives its earlier
    // answer.
    void ChaosEndGamePanel(bool isWin) override { Calls().Note(fmt::format("ChaosEndGamePanel {}", isWin)); }
    void ClickOnReturnToMenu() override { Calls().Note("ClickOnReturnToMenu"); }
    void CloseEndGame() override {
        endPanel = false;
        Calls().Note("CloseEndGame");
    }
    bool IsEndGamePanelActive() const override { return endPanel; }
    bool IsDailyRaceEndPanelActive() const override { return dailyEndPanel; }
    void SetDailyCanvasActive(bool active) override { Calls().Note(fmt::format("SetDailyCanvasActive {}", active)); }
    void SetButtonDailyGo(bool active) override { Calls().Note(fmt::format("SetButtonDailyGo {}", active)); }
    void TriggerSwape() override { Calls().Note("TriggerSwape"); }
    void SetGameEggVisible(bool visible) override { Calls().Note(fmt::format("SetGameEggVisible {}", visible)); }
    void UIWarning(bool active) override { Calls().Note(fmt::format("UIWarning {}", active)); }
    void ShowChickTips() override { Calls().Note("ShowChickTips"); }
    void SetChickIconActive(bool group, bool icons) override {
        Calls().Note(fmt::format("SetChickIconActive {} {}", group, icons));
    }
    void SetChickState(bool state) override { Calls().Note(fmt::format("SetChickState {}", state)); }
    void ShowEagleCountDown() override { Calls().Note("ShowEagleCountDown"); }
    void ShowSkillOrSkinGift(std::function<void()> continuation) override {
        // Noted before the continuation runs, so whatever the continuation causes comes later in
        // the log.
        Calls().Note("ShowSkillOrSkinGift");
        if (holdGift) {
            heldGift = std::move(continuation);
        } else {
            // Without holdGift the offer is over at once, inside this very call, and the flow goes
            // on before ShowSkillOrSkinGift returns.
            continuation();
        }
    }
    void ShowMiniVideo() override { Calls().Note("ShowMiniVideo"); }
    void CloseMiniVideo() override { Calls().Note("CloseMiniVideo"); }
    void HideVivoCenterButton() override { Calls().Note("HideVivoCenterButton"); }
};

// The track builder: three pieces per build, each build further along z, the old ones destroyed.
class TrackProbe : public platform::Behaviour, public RaceTrack, public RaceTrackBuilder {
public:
    PlayerController::Pieces pieces;
    // Starts at the z where FlowTest::Finish puts the player. Finish uses its own fixed 60, so
    // changing this value does not move the runner.
    float endZ = 60;
    int builds = 0;

    void Init(int stage) override {
        Calls().Note(fmt::format("track.Init {}", stage));
        Build();
    }
    void SpawnStage(int stage) override {
        Calls().Note(fmt::format("SpawnStage {}", stage));
        // The old pieces have to be destroyed before Build, which clears the list and with it the
        // only handles kept here.
        for (const auto& piece : pieces) {
            if (piece) piece->Object().Destroy();
        }
        Build();
    }
    const PlayerController::Pieces& GetPatternSpawneds() const override { return pieces; }
    void SetEndGameZPosition(const glm::vec3& position) override { endZ = position.z; }
    float GetEndGameZPosition() const override { return endZ; }
    // Where the n-th build (from 0) puts its pieces.
    static float BuildZ(int build) { return 1000.0f * static_cast<float>(build); }

private:
    void Build() {
        pieces.clear();
        // The counter goes up after its value is used: the first build has its pieces at z 0, 40
        // and 80, the second at 1000, 1040 and 1080. A test can thus tell from z alone which build
        // a piece belongs to.
        const float z0 = BuildZ(builds++);
        for (int i = 0; i < 3; ++i) {
            // Each piece gets two spawn points, at x -1 and 1. Its end point lies 40 further on,
            // exactly where the next piece starts.
            platform::SceneObject& piece = racetest::PatternPiece(z0 + 40.0f * static_cast<float>(i), 2, -1);
            pieces.emplace_back(piece.GetComponent<PatternBehaviour>());
        }
    }
};

class CameraProbe : public platform::Behaviour, public GameCamera {
public:
    // Camera steps are counted and not logged, so they don't fill the shared log between the calls
    // whose order matters.
    int steps = 0;
    void Init() override { Calls().Note("camera.Init"); }
    void CameraFixedUpdate() override { ++steps; }
    void Play() override { Calls().Note("camera.Play"); }
    void CameraWin() override { Calls().Note("CameraWin"); }
    void Reset() override { Calls().Note("camera.Reset"); }
    void SetFOV() override { Calls().Note("SetFOV"); }
};

class ChestRoomProbe : public platform::Behaviour, public GameChestRoom {
public:
    int keys = 0;
    bool unlocked = false;
    void InitModule() override { Calls().Note("chestRoom.Init"); }
    void WinKey() override {
        ++keys;
        Calls().Note("WinKey");
    }
    int KeysCount() const override { return keys; }
    bool ChestRoomUnlocked() const override { return unlocked; }
    // Leaves no trace, neither in the log nor in a field.
    void SetCoinAmounts(std::vector<int>) override {}
};

// The daily race: its try and record, and the view it toggles through the game flow as the real controller does.
class DailyProbe : public platform::Behaviour, public GameDailyRace {
public:
    bool canRace = true;
    bool setup = true;
    bool finishedDay = false;
    int index = 4;
    float lastPourcent = 63.7f;
    // The try as last written by QuickSave.
    std::optional<bool> savedCanRace;
    // Stays at -1 until SetStartTimer is called; that call is not logged, so this field is the way
    // to see it.
    double startTimer = -1;

    void Init() override { Calls().Note("daily.Init"); }
    void ClickOnDailyRaces() override {
        Calls().Note("ClickOnDailyRaces");
        // The note comes first, so calls that the mode change sets off follow it in the log. With
        // no controller instance the click is only noted.
        if (GameController* game = GameController::Instance()) game->SetDailyMode(!game->IsDailyModeActive());
    }
    bool CanRace() const override { return canRace; }
    void SetCanRace(bool value) override {
        canRace = value;
        Calls().Note(fmt::format("SetCanRace {}", value));
    }
    void QuickSave() override {
        // Copies the value of this moment, so order shows: SetCanRace(false) and then QuickSave
        // stores false, while the reverse order stores the earlier value. An empty savedCanRace
        // means that nothing was saved.
        savedCanRace = canRace;
        Calls().Note("QuickSave");
    }
    bool IsSetupFinish() const override { return setup; }
    bool IsFinishCurDay() const override { return finishedDay; }
    int GetCurrentDailyRaceIndex() const override { return index; }
    float GetPlayerLastPourcent() const override { return lastPourcent; }
    void SetStartTimer(double time) override { startTimer = time; }
    void FinishRace(bool isWin) override { Calls().Note(fmt::format("FinishRace {}", isWin)); }
    void SkipDay(bool endgame) override { Calls().Note(fmt::format("SkipDay {}", endgame)); }
    void ShowDailyRaceProgress() override { Calls().Note("ShowDailyRaceProgress"); }
};

class SkillProbe : public platform::Behaviour, public GameSkillTry {
public:
    void LoseSkill() override { Calls().Note("LoseSkill"); }
};

class GameShopProbe : public platform::Behaviour, public GameShop {
public:
    bool canvasOpen = false;
    void UnlockAllItems() override { Calls().Note("UnlockAllItems"); }
    bool IsShopCanvasActive() const override { return canvasOpen; }
    // Not logged; a test sees the closing by canvasOpen turning false.
    void CloseShop() override { canvasOpen = false; }
    std::string GetSelectedItemName(std::string_view category) override {
        return category == "Skins" ? "skin_ninja" : "";
    }
    std::optional<ShopLook> GetItemLook(std::string_view) override { return std::nullopt; }
};

class EggProbe : public platform::Behaviour, public GameEggPopup {
public:
    void Show() override { Calls().Note("egg.Show"); }
};

// An outside analytics service.
class AnalyticsProbe : public IAnalyticsProvider {
public:
    struct Event {
        std::string key;
        AnalyticsParameters parameters;
    };
    std::vector<Event> events;

    bool IsReady() const override { return true; }
    // The unnamed float is dropped; only the key and the parameters are kept.
    void SendEvent(const std::string& key, float, const AnalyticsParameters& parameters) override {
        events.push_back({key, parameters});
    }
    size_t Count(std::string_view key) const {
        size_t count = 0;
        for (const auto& event : events) count += event.key == key;
        return count;
    }
    // Searches from the newest event back and gives null if the key was never sent. The pointer
    // leads into the events vector, so a later SendEvent may leave it dangling: read it before the
    // run goes on.
    const Event* Last(std::string_view key) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it) {
            if (it->key == key) return &*it;
        }
        return nullptr;
    }
};

// Turns any parameter into text so that tests compare strings: 3 gives "3", true gives "true",
// 63.7f gives "63.7". The last line takes whatever remains to be a float; std::get throws if the
// variant holds another type.
inline std::string Text(const AnalyticsValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<int32_t>(&value)) return std::to_string(*number);
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    return fmt::format("{}", std::get<float>(value));
}

struct FlowOptions {
    // Zero or less skips the store, so the game starts from whatever stage is already stored.
    int stage = 3;
    int coins = 0;
    // When false, no DailyProbe is created and FlowTest::daily stays null.
    bool dailyController = true;
};

class FlowTest : public platform::testing::RuntimeFixture, public racetest::RaceCast {
protected:
    FlowTest() {
        platform::PhysicsWorld::Current();
        analytics = std::make_shared<AnalyticsProbe>();
        // The members are built before this body runs, so the simulated layer is already the
        // current bridge when the analytics start.
        AnalyticsCenter::Init();
        // Ownership is shared: the center gets the provider, and the fixture keeps its own handle
        // to read the events.
        AnalyticsCenter::RegisterProvider(AnalyticsCenter::PROVIDERS::GAME_ANALYTICS, analytics);
    }

    // The stored stage and coins, then the game scene.
    void Build(const FlowOptions& options = {}) {
        if (options.stage > 0) {
            GameController::StoreStage(options.stage);
        }
        platform::SceneObject::Create("EventSystem").AddComponent<platform::EventSystem>();
        wallet = &platform::SceneObject::Create("CoinsController").AddComponent<CoinsController>();
        if (options.coins) wallet->AddCoins(options.coins);
        platform::SceneObject& tipsObject = platform::SceneObject::Create("Tips");
        tipsObject.AddComponent<platform::CanvasGroup>();
        tipsObject.AddComponent<platform::Canvas>();
        tipsText = &tipsObject.CreateChild("Text").AddComponent<platform::Text>();
        // Added last, when the canvas group, the canvas and the text child are already there.
        tipsObject.AddComponent<TipsManager>();

        screens = &platform::SceneObject::Create("UiController").AddComponent<ScreensProbe>();
        track = &platform::SceneObject::Create("PatternController").AddComponent<TrackProbe>();
        camera = &platform::SceneObject::Create("CameraController").AddComponent<CameraProbe>();
        chestRoom = &platform::SceneObject::Create("ChestRoomWrapper").AddComponent<ChestRoomProbe>();
        if (options.dailyController) {
            daily = &platform::SceneObject::Create("DailyRaceController").AddComponent<DailyProbe>();
        }
        platform::SceneObject::Create("Skills").AddComponent<SkillProbe>();
        shop = &platform::SceneObject::Create("Shop").AddComponent<GameShopProbe>();
        platform::SceneObject::Create("Egg").AddComponent<EggProbe>();
        // Needs track, because the director's pattern field is filled from its object.
        BuildDirector();

        platform::SceneObject& gameObject = platform::SceneObject::Create("GameController");
        // The object stays inactive while its fields are filled, so that the controller first
        // becomes active with the director, wallet, enemies node and push item in place.
        gameObject.SetActive(false);
        game = &gameObject.AddComponent<GameController>();
        GameField<platform::Ref<PlayerController>>(*game, "_playerController") = director;
        GameField<platform::Ref<platform::SceneObject>>(*game, "_coinsController") = &wallet->Object();
        // An empty node. The runners made by Cast hang elsewhere, so switching this one shows only
        // in its own active flag.
        enemies = &platform::SceneObject::Create("Enemies");
        enemies->SetActive(false);  // the menu hides the bots
        GameField<platform::Ref<platform::SceneObject>>(*game, "enemiesNode") = enemies;
        pushItem = &platform::SceneObject::Create("PushItem");
        GameField<platform::Ref<platform::SceneObject>>(*game, "pushItemObj") = pushItem;
        gameObject.SetActive(true);
        events = &platform::SceneObject::Create("MenuAnimator").AddComponent<AnimatorEvents>();
        host().StepFrames(2);
    }

    // The launch as the menu's closing animation carries it out: LaunchGame, then the animation's event.
    void LaunchAndPlay() {
        // A failed ASSERT leaves this helper only, not the test that called it; the test's next
        // lines still run.
        ASSERT_TRUE(game->LaunchGame());
        events->LaunchGame();
        host().StepFrames(1);
    }
    // The player's runner crosses the finish line with `ahead` bots in front of it.
    void Finish(int ahead) {
        int placed = 0;
        for (const auto& runner : director->GetAllPlayers()) {
            if (!runner || runner.Get() == player) continue;
            // The first `ahead` runners go to z 80, past the player's 60, and the rest to z 10.
            // With ahead = 1 one runner is in front, which should make the player second. If
            // `ahead` exceeds the number of runners, all of them simply stand in front.
            runner->SpawnAtPosition(glm::vec3(0, 0.5f, placed++ < ahead ? 80.0f : 10.0f));
        }
        player->SpawnAtPosition(glm::vec3(0, 0.5f, 60));
        host().StepFrames(1);  // the bodies move at the next physics step
        // The scene has no finish line object to touch, so the crossing is reported to the
        // director directly.
        director->PassFinishLine(*player);
    }
    // The end screen's closing animation.
    void CloseEndScreen() {
        events->LaunchMenu();
        host().StepFrames(1);
    }

    int StoredStage() { return GameController::ReadCachedStage(); }
    std::vector<std::string> ArgsOf(std::string_view method) const {
        std::vector<std::string> args;
        for (const auto& call : layer.CallsTo(method)) args.push_back(call.ArgsText());
        return args;
    }
    void SetAdvertReady(const std::string& placement, bool ready, int result = 0) {
        // Replaces an entry that exists already, so a test can turn the same placement from ready
        // to not ready during a run.
        layer.Profile().placements.insert_or_assign(placement, platform::AdvertPlacement{ready, result, 1, true});
    }

    // Declaration order counts here: the bridge scope refers to the layer, so it is built after it
    // and released before it, and the log capture outlives both.
    platform::LogCapture log;
    platform::SimulatedChannelLayer layer{host(), platform::DeviceProfile::Default()};
    platform::JavaBridge::ScopedCurrent current{layer};
    std::shared_ptr<AnalyticsProbe> analytics;

    // Plain pointers into the scene, filled by Build; the fixture never deletes what they point
    // to.
    GameController* game = nullptr;
    AnimatorEvents* events = nullptr;
    CoinsController* wallet = nullptr;
    platform::Text* tipsText = nullptr;
    ScreensProbe* screens = nullptr;
    TrackProbe* track = nullptr;
    CameraProbe* camera = nullptr;
    ChestRoomProbe* chestRoom = nullptr;
    DailyProbe* daily = nullptr;
    GameShopProbe* shop = nullptr;
    PlayerController* director = nullptr;
    platform::SceneObject* enemies = nullptr;
    platform::SceneObject* pushItem = nullptr;

private:
    void BuildDirector() {
        platform::SceneObject& floor = platform::SceneObject::Create("floor");
        // The box is 1 high and centred at y -0.5, so its top is at y 0, where runners of radius
        // 0.5 placed at y 0.5 just rest. It spans z -100 to 300, which covers the first track
        // build but not the later ones.
        floor.GetTransform().SetPosition(glm::vec3(0, -0.5f, 100));
        // DressedRunner sets the runners' ground mask to this layer alone; on another layer the
        // floor would not match it.
        floor.SetLayer(racetest::kGround);
        floor.AddComponent<platform::BoxCollider>(glm::vec3(20, 1, 400));

        director = &platform::SceneObject::Create("PlayerController").AddComponent<PlayerController>();
        DirectorField<platform::Ref<platform::SceneObject>>(*director, "_patternController") = &track->Object();
        // Race spawns come on top of the player's, so there are three, at x -2, 0 and 2. The empty
        // jump leaves the runners their own jump vector.
        Cast(*director, {.raceBots = 2,
                         .chasers = 1,
                         .chicks = 2,
                         .eagle = true,
                         .raceSpawns = 2,
                         .firstSpawnX = -2,
                         .jump = std::nullopt});
    }
};

}  // namespace flowtest
