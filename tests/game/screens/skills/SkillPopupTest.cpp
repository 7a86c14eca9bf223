// The skill popups in the game scene: the timed use for three keys or an advert, the rows' upgrades through the
// wallet, and the video popup's transform for one race.
#include "game/screens/skills/SubPopupSkillController.h"

#include <gtest/gtest.h>

#include <string>

#include "game/race/common/RaceSeam.h"
#include "game/race/economy/TimerManager.h"
#include "game/race/skills/CommonSkillManager.h"
#include "game/screens/skills/NewSubPopupSkillController.h"
#include "game/screens/skills/SkillItem.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "tests/game/screens/ScreensSupport.h"
#include "tests/support/FieldOf.h"

namespace {

using platform::SceneObject;
using platform::testing::FieldOf;
using screenstest::GameWorld;

// Makes the objects of a path below root ("A/B/C"), each once.
SceneObject& Path(SceneObject& root, std::string_view path) {
    // Walks down from root one segment at a time, looking a child up before making one. Calls with
    // a common start thus share their parents: "TopPart/Keys/K0/On" and "TopPart/Keys/K1/On" hang
    // under one Keys object.
    SceneObject* at = &root;
    size_t start = 0;
    // The last segment ends at path.size() and moves start one past it, which ends the loop. For
    // "A/B" the passes take (0, 1) and (2, 3), then start is 4 against a size of 3.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string name(path.substr(start, end - start));
        SceneObject* next = at->FindChild(name, true);
        at = next ? next : &at->CreateChild(name);
        start = end + 1;
    }
    return *at;
}

// A skill row for the size skill, with every part.
SkillItem& MakeRow(SceneObject& parent) {
    SceneObject& row = parent.CreateChild("Size");
    for (const char* text :
         {"Level/LevelValue", "BtnUpgrade/Cost", "MaxLevelValue/Text", "LevelValue/TextLeft", "LevelValue/TextRight"}) {
        Path(row, text).AddComponent<platform::Text>();
    }
    // BtnUpgrade already exists as the parent of Cost, so the button lands on that object and not
    // on a second one. The SkillItem goes on last, when the row's parts are there.
    Path(row, "BtnUpgrade").AddComponent<platform::Button>();
    Path(row, "BtnMaxLevel");
    return row.AddComponent<SkillItem>();
}

// A game world that has left loading behind once it is constructed. The advert settings go in
// through the profile callback given to GameWorld, because they have to be in place before Load(0)
// runs in the body.
struct SkillWorld : GameWorld {
    // The menu at stage 0, the popups' advert ready or not, ending with the result after 1 s.
    explicit SkillWorld(bool advertReady = true, int advertResult = 0)
        : GameWorld([advertReady, advertResult](platform::DeviceProfile& profile) {
              profile.placements["level_up_mfzs"].ready = advertReady;
              // The advert test below fixes the meaning of the two values it uses: 0 grants the
              // use, 1 grants nothing and shows a toast.
              profile.placements["level_up_mfzs"].result = advertResult;
          }) {
        Load(0);
    }

    // The menu's skill popup with one row, started once the keys are stored.
    SubPopupSkillController& Popup(int keys) {
        platform::KeyValueStore::Current().SetInt("SkillFreeKeys", keys);
        SceneObject& object = At("UI").CreateChild("TestPopupSkill");
        // The object stays inactive while its parts, the controller and the controller's row table
        // are put together. SetActive(true) and one frame then start the popup with everything in
        // place, so a part added after that point would come too late for its start.
        object.SetActive(false);
        Path(object, "MiddlePart/Skills/Tips").AddComponent<platform::Text>();
        Path(object, "BottomPart/BtnUsing/Text").AddComponent<platform::Text>();
        for (const char* button : {"BottomPart/BtnFree", "BottomPart/BtnVideo", "TopPart/BackButton"}) {
            Path(object, button).AddComponent<platform::Button>();
        }
        for (const char* key : {"TopPart/Keys/K0/On", "TopPart/Keys/K1/On", "TopPart/Keys/K2/On"}) Path(object, key);
        SkillItem& row = MakeRow(Path(object, "MiddlePart/Skills"));
        auto& popup = object.AddComponent<SubPopupSkillController>();
        // The row table is a field reached by its name. Its keys and values are parallel lists,
        // the row at index i belonging to the skill at index i, so a further row needs an entry in
        // both.
        auto& items = FieldOf<SubPopupSkillController, SkillDictionary>(popup, "_dicSkillItems");
        items._keys = {CommonSkillsEnum::SizeIncrease};
        items._values = {platform::Ref<SkillItem>(&row)};
        object.SetActive(true);
        host().StepFrames(1);
        return popup;
    }

    // Built in the same order as the skill popup, inactive until complete, but with no rows, keys
    // or free button: its use comes from the advert alone.
    NewSubPopupSkillController& VideoPopup() {
        SceneObject& object = At("UI").CreateChild("TestPopupVideoSkill");
        object.SetActive(false);
        Path(object, "BottomPart/BtnUsing/Text").AddComponent<platform::Text>();
        for (const char* button : {"BottomPart/BtnVideo", "BottomPart/BtnExit"}) {
            Path(object, button).AddComponent<platform::Button>();
        }
        auto& popup = object.AddComponent<NewSubPopupSkillController>();
        object.SetActive(true);
        host().StepFrames(1);
        return popup;
    }

    // The path has to name an existing object, hidden or not, because the result of FindChild is
    // dereferenced directly.
    bool ShownIn(SceneObject& root, std::string_view path) { return root.FindChild(path, true)->IsActiveInHierarchy(); }
    bool ClickIn(SceneObject& root, std::string_view path) {
        return platform::EventSystem::Click(*root.FindChild(path, true));
    }
    // Reads the stored count and not the popup's display, so a test sees what was really spent.
    static int64_t Keys() { return platform::KeyValueStore::Current().GetInt("SkillFreeKeys"); }
    static CommonSkillManager& Manager() { return CommonSkillManager::Instance(); }
};

// Follows one use from the offer to its end: three keys show the free button in place of the
// advert, the press spends them and closes the popup, and the running use then replaces both
// offers.
TEST(SkillPopup, ThreeKeysBuyATimedUseAndAreSpent) {
    SkillWorld world;
    SubPopupSkillController& popup = world.Popup(3);
    int exits = 0;
    popup.Show([&] { ++exits; });
    ASSERT_TRUE(popup.IsVisible());
    SceneObject& root = popup.Object();
    EXPECT_TRUE(world.ShownIn(root, "BottomPart/BtnFree"));
    EXPECT_FALSE(world.ShownIn(root, "BottomPart/BtnVideo"));
    EXPECT_EQ(world.TextAt("UI/TestPopupSkill/MiddlePart/Skills/Tips"),
              "注：经典挑战获得三次第一名可进行变身（<color=red>3/3</color>）");
    EXPECT_TRUE(world.ShownIn(root, "TopPart/Keys/K2/On"));

    ASSERT_TRUE(world.ClickIn(root, "BottomPart/BtnFree"));
    EXPECT_EQ(SkillWorld::Keys(), 0);
    EXPECT_FALSE(world.ShownIn(root, "TopPart/Keys/K0/On"));
    EXPECT_TRUE(SkillWorld::Manager().IsUsingSkill);
    // The use lasts 300 seconds; the tolerance of 1 leaves room for time that passes while the
    // click is handled.
    EXPECT_NEAR(SkillWorld::Manager().GetUsingRemainTimes(), 300, 1);
    EXPECT_FALSE(popup.IsVisible());
    // The callback handed to Show runs when the popup closes, and exactly once.
    EXPECT_EQ(exits, 1);

    // Opened again while the use runs: the in-use button with the time left, and no offer.
    popup.Show();
    // 300 - 60.5 leaves 239.5 seconds, shown as 03:59 with the fraction dropped. The next step of
    // 240 seconds brings the total to 300.5, just past the end.
    world.host().StepSeconds(60.5);
    EXPECT_TRUE(world.ShownIn(root, "BottomPart/BtnUsing"));
    EXPECT_FALSE(world.ShownIn(root, "BottomPart/BtnFree"));
    EXPECT_EQ(world.TextAt("UI/TestPopupSkill/BottomPart/BtnUsing/Text"), "03:59");
    world.host().StepSeconds(240);
    EXPECT_FALSE(SkillWorld::Manager().IsUsingSkill);
    EXPECT_FALSE(world.ShownIn(root, "BottomPart/BtnUsing")) << "the end of the use refreshes the open popup";
}

// Two keys are one short of the price and the advert is not ready, so there is nothing to offer.
// Show with a callback then stays closed, while Show without one opens the popup with neither
// button.
TEST(SkillPopup, WithoutKeysOrAdvertItOpensOnlyWhenAskedPlainly) {
    SkillWorld world(false);
    SubPopupSkillController& popup = world.Popup(2);
    int exits = 0;
    popup.Show([&] { ++exits; });
    EXPECT_FALSE(popup.IsVisible());
    popup.Show();
    ASSERT_TRUE(popup.IsVisible());
    EXPECT_FALSE(world.ShownIn(popup.Object(), "BottomPart/BtnFree"));
    EXPECT_FALSE(world.ShownIn(popup.Object(), "BottomPart/BtnVideo"));
    EXPECT_FALSE(popup.HasFreeUse());
    EXPECT_FALSE(popup.HasVideoUse());
}

TEST(SkillPopup, OneAdvertGrantsOneUseHoweverOftenItIsPressed) {
    struct Case {
        int result;
        bool granted;
    };
    // A world per case keeps the first case's running use and its timer out of the second.
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        SkillWorld world(true, c.result);
        SubPopupSkillController& popup = world.Popup(0);
        popup.Show();
        ASSERT_TRUE(world.ClickIn(popup.Object(), "BottomPart/BtnVideo"));
        // The second press comes while the first advert is still running, which takes 1 second.
        // The 1.5 seconds below let it finish.
        ASSERT_TRUE(world.ClickIn(popup.Object(), "BottomPart/BtnVideo"));
        world.host().StepSeconds(1.5);
        EXPECT_EQ(SkillWorld::Manager().IsUsingSkill, c.granted) << "result " << c.result;
        // A second grant would show here as a second countdown, even though IsUsingSkill would
        // look the same.
        EXPECT_EQ(TimerManager::Instance().ListCountDownTimes.size(), c.granted ? 1u : 0u) << "result " << c.result;
        EXPECT_EQ(popup.IsVisible(), !c.granted) << "result " << c.result;
        EXPECT_EQ(world.CallsOf("showToast", "广告尚未准备好"), c.granted ? 0u : 1u) << "result " << c.result;
    }
}

// The upgrade spends through the wallet and raises the level only when the payment goes through.
TEST(SkillRows, AnUpgradeIsPaidAndRaisesTheLevelOrIsRefusedWhole) {
    SkillWorld world;
    SubPopupSkillController& popup = world.Popup(0);
    popup.Show();
    CoinsController::Instance()->AddCoins(500);
    CommonSkillManager& manager = SkillWorld::Manager();
    // The price is asked for and not written down, so the test holds when prices change. The two
    // assertions after it make sure that the first upgrade costs something and that 500 coins
    // cover it. At the 200 which the scene test reads on this skill's row, 300 would be left.
    const int32_t first = manager.UpgradeLevelCost(CommonSkillsEnum::SizeIncrease);
    ASSERT_GT(first, 0);
    ASSERT_LE(first, 500);
    const std::string row = "UI/TestPopupSkill/MiddlePart/Skills/Size/";
    ASSERT_TRUE(world.Click(row + "BtnUpgrade"));
    EXPECT_EQ(world.Coins(), 500 - first);
    // The manager counts levels from 0, while a fresh row shows "1". That is why the text below is
    // compared with CurrentLevelShow and not with this number.
    EXPECT_EQ(manager.CurrentLevel(CommonSkillsEnum::SizeIncrease), 1);
    EXPECT_EQ(world.TextAt(row + "Level/LevelValue"),
              std::to_string(manager.CurrentLevelShow(CommonSkillsEnum::SizeIncrease)));
    EXPECT_EQ(world.TextAt(row + "BtnUpgrade/Cost"),
              std::to_string(manager.UpgradeLevelCost(CommonSkillsEnum::SizeIncrease)));

    const int32_t before = world.Coins();
    // Without this condition the second press could be a valid purchase and the refusal would go
    // untested.
    ASSERT_GT(manager.UpgradeLevelCost(CommonSkillsEnum::SizeIncrease), before);
    world.Click(row + "BtnUpgrade");
    EXPECT_EQ(world.Coins(), before) << "short: nothing spent";
    EXPECT_EQ(manager.CurrentLevel(CommonSkillsEnum::SizeIncrease), 1) << "short: no level";
}

TEST(SkillRows, AtMaxLevelTheRowShowsItsLastValueAndSellsNothing) {
    SkillWorld world;
    const int32_t levels = SkillWorld::Manager().MaxLevel(CommonSkillsEnum::SizeIncrease);
    // Raises the level through the manager directly, with no coins involved, and before the popup
    // exists, so the row starts at its maximum.
    for (int i = 0; i < levels; ++i) SkillWorld::Manager().UpgradeLevel(CommonSkillsEnum::SizeIncrease);
    SubPopupSkillController& popup = world.Popup(0);
    popup.Show();
    // With this many coins a refusal can't be put down to an empty wallet.
    CoinsController::Instance()->AddCoins(100000);
    const std::string row = "UI/TestPopupSkill/MiddlePart/Skills/Size/";
    EXPECT_TRUE(world.Shown(row + "BtnMaxLevel"));
    EXPECT_FALSE(world.Shown(row + "BtnUpgrade"));
    SkillItem* item = world.At("UI/TestPopupSkill/MiddlePart/Skills/Size").GetComponent<SkillItem>();
    // The upgrade button is hidden, so the handler is called directly: the row itself has to
    // refuse, not just hide its button.
    item->OnClick();
    EXPECT_EQ(world.Coins(), 100000);
    EXPECT_EQ(SkillWorld::Manager().CurrentLevel(CommonSkillsEnum::SizeIncrease), levels);
}

TEST(VideoSkillPopup, TheExitShowsAfterTwoSecondsAndTheAdvertTransformsForOneRace) {
    SkillWorld world;
    NewSubPopupSkillController& popup = world.VideoPopup();
    EXPECT_TRUE(popup.HasVideoUse());
    int exits = 0;
    popup.Show([&] { ++exits; });
    SceneObject& root = popup.Object();
    EXPECT_FALSE(world.ShownIn(root, "BottomPart/BtnExit"));
    // 1.9 seconds is just short of the two-second delay, and the 0.2 after it makes 2.1, just past
    // it.
    world.host().StepSeconds(1.9);
    EXPECT_FALSE(world.ShownIn(root, "BottomPart/BtnExit"));
    world.host().StepSeconds(0.2);
    EXPECT_TRUE(world.ShownIn(root, "BottomPart/BtnExit"));

    ASSERT_TRUE(world.ClickIn(root, "BottomPart/BtnVideo"));
    // Pressed twice during one advert, as in the skill popup; the exit callback must still run
    // only once.
    ASSERT_TRUE(world.ClickIn(root, "BottomPart/BtnVideo"));
    world.host().StepSeconds(1.5);
    EXPECT_TRUE(SkillWorld::Manager().IsUsingSkill);
    EXPECT_FALSE(popup.IsVisible());
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(popup.HasVideoUse());

    // What the game flow calls at a race's end. It takes the transform back because this popup
    // granted it.
    popup.LoseSkill();
    EXPECT_FALSE(SkillWorld::Manager().IsUsingSkill);
}

// The race's end takes back only the video popup's transform, never a timed use still running.
TEST(VideoSkillPopup, TheRacesEndLeavesATimedUseRunning) {
    SkillWorld world;
    NewSubPopupSkillController& popup = world.VideoPopup();
    // Starts the use through the manager, past the video popup. IsUsingSkill is the same flag for
    // both kinds of use, so LoseSkill can't go by it alone and must know whether the transform was
    // its own.
    SkillWorld::Manager().StartUseSkill([] {});
    popup.LoseSkill();
    EXPECT_TRUE(SkillWorld::Manager().IsUsingSkill);
}

}  // namespace

namespace {

// Checks the popups that come with the scene, under UI/PopupSkill, and not the ones SkillWorld
// builds under its own Test names. It therefore catches a scene that lacks a popup, a row or a
// row's text.
TEST(SkillScene, TheGameSceneHoldsBothPopupsWithARowPerSkill) {
    SkillWorld world;
    world.host().StepFrames(1);
    SubPopupSkillController* popup = SubPopupSkillController::Instance();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(NewSubPopupSkillController::Instance(), nullptr);
    RaceSeam<GameSkillTry> seam;
    EXPECT_EQ(seam.Get(), NewSubPopupSkillController::Instance()) << "the game flow ends its transform at a race's end";
    EXPECT_NE(CommonSkillManager::TryInstance(), nullptr) << "the popups made the manager the race asks";
    EXPECT_FALSE(popup->IsVisible());
    popup->Show();
    for (const char* skill : {"SizeIncrease", "MoveSpeed"}) {
        const std::string row = std::string("UI/PopupSkill/MiddlePart/Skills/") + skill + "/";
        EXPECT_EQ(world.TextAt(row + "Level/LevelValue"), "1") << skill;
        EXPECT_EQ(world.TextAt(row + "BtnUpgrade/Cost"), "200") << skill;
        // Looks for the percent sign alone, so the skill's values can change without touching this
        // test.
        EXPECT_NE(world.TextAt(row + "LevelValue/TextRight").find('%'), std::string::npos) << skill;
    }
}

}  // namespace
