// Redeem codes in the shipped game scene: the egg popup's pass after races (one position per race with eggs, the
// advert's whole code, a stored item that is gone or owned chosen again), the keypad's digits and checks, and the
// shop's free-text code window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/race/flow/GameController.h"
#include "game/screens/popups/InputCodeWindow.h"
#include "game/screens/popups/PopupRedeemEgg.h"
#include "game/screens/popups/RedeemWindowController.h"
#include "game/screens/popups/SubPopupRedeemSkin.h"
#include "game/screens/shop/SubShopController.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/InputField.h"
#include "tests/game/screens/ScreensSupport.h"

using Orvane::Vorp::Shop::ShopItemStatus;
using screenstest::GameWorld;

namespace {

// The two paths are prefixes: tests append child names such as "/BtnRedeem" and hand the result to
// Click, Shown or TextAt.
constexpr const char* kEgg = "RedeemCodes/PopupRedeemEgg";
constexpr const char* kKeypad = "RedeemCodes/InputCodeWindow";

struct CodeWorld : GameWorld {
    // An advert result of 0 counts as watched and earns the whole code, while 1 earns nothing;
    // tests that never press the reward button can leave the default.
    explicit CodeWorld(int advertResult = 0)
        : GameWorld(3, [advertResult](platform::DeviceProfile& profile) {
              profile.placements[PopupRedeemEgg::kRewardAdvert].result = advertResult;
          }) {
        host().StepFrames(2);
    }

    // These accessors look the singleton up on each call and dereference it unchecked, so they
    // need the game scene to be loaded.
    PopupRedeemEgg& egg() { return *PopupRedeemEgg::Instance(); }
    InputCodeWindow& keypad() { return *InputCodeWindow::Instance(); }
    SubShopController& shop() { return *SubShopController::Instance(); }
    platform::KeyValueStore& store() { return platform::KeyValueStore::Current(); }

    // One return to the menu after a race that touched `eggs` eggs.
    void Pass(int eggs) {
        // The count is written straight into the controller instead of playing a race. It has to
        // be set before Show, which reads it and puts it back to 0.
        GameController::Instance()->EggCounts = eggs;
        egg().Show();
    }
    std::vector<std::string> Characters() {
        std::vector<std::string> texts;
        // N0 to N5 hold one character each, so the result has six entries and an index in it is
        // also a position in the code.
        for (int i = 0; i < 6; ++i) texts.push_back(TextAt(std::string(kEgg) + "/Nums/N" + std::to_string(i)));
        return texts;
    }
    int Uncovered() {
        int count = 0;
        // A position counts when its stored number is exactly 1; a stored 5 still counts as
        // covered, the same rule the popup follows.
        for (int i = 0; i < 6; ++i) count += store().GetInt("EggUnlockNumbers_" + std::to_string(i)) == 1 ? 1 : 0;
        return count;
    }
    std::string Chosen() { return store().GetString("UnlockingEgg"); }
    // The code the egg reveals: the second code when the item has one.
    std::string Code(const std::string& id) {
        // The qualified name calls ShopController's own GetItem whatever SubShopController
        // declares. The result is dereferenced at once, so the id must name an existing item.
        const auto item = shop().ShopController::GetItem(id);
        return item->CDKey2.empty() ? item->CDKey1 : item->CDKey2;
    }
    void Type(const std::string& digits) {
        // Adding a char to a string appends the character itself, so '7' clicks ".../Numbers/7".
        // Going through the keys puts the keypad's own length limit to work, which calling the
        // window directly would not.
        for (const char digit : digits) Click(std::string(kKeypad) + "/Numbers/" + digit);
    }
    std::string Typed() { return keypad().InputNumbers(); }
};

// Counts the positions still covered. With six texts and one uncovered, the result is 5.
int Stars(const std::vector<std::string>& texts) {
    int count = 0;
    for (const std::string& text : texts) count += text == "*" ? 1 : 0;
    return count;
}

}  // namespace

TEST(EggPopup, ARaceWithEggsUncoversOnePositionOfAChosenItem) {
    CodeWorld world;
    // A pass without eggs still chooses and stores an item, which gives the next pass a known
    // choice to keep.
    world.Pass(0);
    EXPECT_FALSE(world.egg().IsVisible()) << "no egg, no popup";
    const std::string chosen = world.Chosen();
    ASSERT_FALSE(chosen.empty()) << "the item is chosen even without an egg";
    EXPECT_EQ(world.Uncovered(), 0);

    // Three eggs rather than one tell the two possible rules apart: counting by egg would uncover
    // 3 positions, counting by race uncovers 1.
    world.Pass(3);
    EXPECT_TRUE(world.egg().IsVisible());
    EXPECT_EQ(world.Chosen(), chosen);
    EXPECT_EQ(world.Uncovered(), 1) << "three eggs in one race still uncover one position";
    const std::vector<std::string> shown = world.Characters();
    EXPECT_EQ(Stars(shown), 5);
    const std::string code = world.Code(chosen);
    for (size_t i = 0; i < shown.size(); ++i) {
        // The test does not fix which position gets uncovered, so it finds the one that is no star
        // and compares it with the code's character at the same index.
        if (shown[i] != "*") {
            EXPECT_EQ(shown[i], code.substr(i, 1)) << "position " << i;
        }
    }
    // Show has used the eggs up. Had the count stayed at 3, the next return to the menu would pay
    // for the same race again.
    EXPECT_EQ(GameController::Instance()->EggCounts, 0);
    EXPECT_FALSE(world.Shown(std::string(kEgg) + "/BtnRedeem"));
    EXPECT_TRUE(world.Shown(std::string(kEgg) + "/BtnReward"));
    EXPECT_TRUE(world.Shown(std::string(kEgg) + "/RewardTips"));
}

TEST(EggPopup, SixRacesShowTheWholeCodeAndASeventhUncoversNothingMore) {
    CodeWorld world;
    // Six passes reach six only if each one picks a position that is still covered; a single
    // repeat would leave the count at 5.
    for (int race = 0; race < 6; ++race) world.Pass(1);
    EXPECT_EQ(world.Uncovered(), 6);
    EXPECT_TRUE(world.egg().isUnlockAllCode);
    world.Pass(1);
    EXPECT_EQ(Stars(world.Characters()), 0);
    EXPECT_TRUE(world.Shown(std::string(kEgg) + "/BtnRedeem"));
    EXPECT_TRUE(world.Shown(std::string(kEgg) + "/RedeemTips"));
    EXPECT_FALSE(world.Shown(std::string(kEgg) + "/BtnReward"));
}

TEST(EggPopup, TheAdvertUncoversTheWholeCodeOnceHoweverOftenItIsPressed) {
    for (const int result : {0, 1}) {
        SCOPED_TRACE(result);
        CodeWorld world(result);
        world.Pass(1);
        world.egg().OnReward();
        // The second press comes while the first advert is still open. It must not open another,
        // which the single openAd call at the end confirms.
        world.egg().OnReward();
        EXPECT_EQ(world.Uncovered(), 1) << "nothing before the advert ends";
        // Long enough for the simulated advert to finish and report its result. With 0 the
        // uncovered count goes from 1 to 6, with 1 it stays at 1.
        world.host().StepSeconds(1.5);
        EXPECT_EQ(world.Uncovered(), result == 0 ? 6 : 1);
        EXPECT_EQ(Stars(world.Characters()), result == 0 ? 0 : 5);
        EXPECT_EQ(world.CallsOf("openAd", PopupRedeemEgg::kRewardAdvert), 1u);
    }
}

// A stored item that names no item, or one owned since, would keep every egg on a code that cannot be won.
TEST(EggPopup, AStoredItemThatIsGoneOrOwnedIsChosenAgain) {
    struct Case {
        const char* name;
        bool owned;
    };
    for (const Case& c : {Case{"gone", false}, Case{"owned", true}}) {
        SCOPED_TRACE(c.name);
        CodeWorld world;
        std::string stale = "no_such_item";
        if (c.owned) {
            // An eggless pass makes the popup choose a real item without uncovering anything;
            // unlocking that item through the shop then makes the stored choice stale.
            world.Pass(0);
            stale = world.Chosen();
            world.shop().ShopController::UnlockItem(stale, false);
        }
        world.store().SetString("UnlockingEgg", stale);
        // A leftover from the stale item. If the new choice kept it, the pass below would add its
        // own position and the count would be 2 instead of 1.
        world.store().SetInt("EggUnlockNumbers_0", 1);
        world.Pass(1);
        EXPECT_TRUE(world.egg().IsVisible());
        const std::string chosen = world.Chosen();
        EXPECT_NE(chosen, stale);
        EXPECT_EQ(world.shop().ShopController::GetItem(chosen)->status(), ShopItemStatus::Locked);
        EXPECT_EQ(world.Uncovered(), 1) << "the new item's progress starts afresh";
    }
}

TEST(EggPopup, OnlyTheStoredValueOneUncoversAPositionAndAShortCodeShowsStars) {
    CodeWorld world;
    // Position 0 gets 5 and the others get 1, before an eggless pass that must leave these flags
    // as they are.
    for (int i = 0; i < 6; ++i) world.store().SetInt("EggUnlockNumbers_" + std::to_string(i), i == 0 ? 5 : 1);
    world.Pass(0);
    const std::string chosen = world.Chosen();
    auto item = world.shop().ShopController::GetItem(chosen);
    // The reference reaches into the shop's own item, so shortening the text changes what
    // GetUnlockCode reads.
    std::string& held = item->CDKey2.empty() ? item->CDKey1 : item->CDKey2;
    const std::string code = held;
    // Three characters are left, for positions 0 to 2. Position 4 is stored as uncovered but has
    // no character to show, so it falls back to a star.
    held = code.substr(0, 3);
    const std::vector<std::string> codes = world.egg().GetUnlockCode(chosen);
    // The full code goes back before the first assertion, because a failing ASSERT leaves the test
    // at once and would skip a later restore.
    held = code;
    ASSERT_EQ(codes.size(), 6u);
    EXPECT_EQ(codes[0], "*") << "stored 5 reads as covered";
    EXPECT_EQ(codes[1], code.substr(1, 1));
    EXPECT_EQ(codes[4], "*") << "a code too short shows stars past its end";
}

TEST(Keypad, TheChosenCodeTypedOnTheKeysUnlocksItsItemAndRestartsTheEggs) {
    CodeWorld world;
    world.Pass(1);
    const std::string chosen = world.Chosen();
    world.keypad().Show();
    world.Type(world.Code(chosen));
    world.Type("1");
    EXPECT_EQ(world.Typed(), world.Code(chosen)) << "a seventh digit is refused";
    world.Click(std::string(kKeypad) + "/BtnRedeem");
    EXPECT_EQ(world.shop().ShopController::GetItem(chosen)->status() == ShopItemStatus::Locked, false);
    // Winning the item the eggs were working on drops the stored choice and clears its positions,
    // so the next race starts from nothing.
    EXPECT_EQ(world.Chosen(), "");
    EXPECT_EQ(world.Uncovered(), 0);
    EXPECT_FALSE(world.keypad().IsVisible());
    EXPECT_TRUE(world.Shown("RedeemCodes/RedeemSkin"));
    world.Click("RedeemCodes/RedeemSkin/Close");
    EXPECT_FALSE(world.Shown("RedeemCodes/RedeemSkin"));
    // The won item is also the selected one in its category, not merely unlocked.
    EXPECT_EQ(world.shop().GetSelectedItem(world.shop().ShopController::GetItem(chosen)->categoryName)->id, chosen);

    world.Pass(1);
    EXPECT_NE(world.Chosen(), chosen) << "the next pass chooses another item";
}

TEST(Keypad, WrongEmptyAndOwnedCodesChangeNothing) {
    CodeWorld world;
    world.keypad().Show();
    world.keypad().OnRedeem();
    EXPECT_TRUE(world.keypad().IsVisible()) << "empty";
    world.Type("000000");
    world.keypad().OnRedeem();
    EXPECT_TRUE(world.keypad().IsVisible()) << "unknown code";
    EXPECT_EQ(world.Typed(), "000000") << "the text stays";
    // Pressing the input area empties the text. Without this the six zeros would fill the keypad
    // and the owned code's digits would be refused.
    world.Click(std::string(kKeypad) + "/BtnInput");
    EXPECT_EQ(world.Typed(), "");

    const std::string owned = world.Code("skin_panda");
    // The code itself is right here; the redeem is turned down because its item already belongs to
    // the player.
    world.shop().ShopController::UnlockItem("skin_panda", false);
    world.Type(owned);
    world.keypad().OnRedeem();
    EXPECT_TRUE(world.keypad().IsVisible()) << "owned";
    EXPECT_FALSE(world.Shown("RedeemCodes/RedeemSkin"));
}

TEST(CodeWindow, ACodeInAnyCaseWinsItsItemAndOddTextIsNoCode) {
    // Normalising raises letters to upper case, and an empty result stands for "no code". The 40
    // letters below are refused for their length alone, since each is an allowed character.
    EXPECT_EQ(RedeemWindowController::NormalisedCode("ab12cd"), "AB12CD");
    EXPECT_EQ(RedeemWindowController::NormalisedCode("42' OR 1=1"), "");
    EXPECT_EQ(RedeemWindowController::NormalisedCode("../../store"), "");
    EXPECT_EQ(RedeemWindowController::NormalisedCode(std::string(40, 'A')), "");

    CodeWorld world;
    world.Pass(0);
    const std::string chosen = world.Chosen();
    RedeemWindowController& window = *RedeemWindowController::Instance();
    EXPECT_FALSE(window.IsVisible());
    world.shop().OpenShop();
    world.host().StepFrames(2);
    ASSERT_TRUE(world.Click("ShopCanvas/Redeem"));
    EXPECT_TRUE(window.IsVisible());
    platform::InputField& field = *world.At("RedeemCodes/RedeemWindow/InputField").GetComponent<platform::InputField>();
    // The leading "x" turns a real code into a text that no item carries.
    field.SetText("x" + world.Code(chosen));
    window.ClickOK();
    EXPECT_TRUE(window.IsVisible()) << "an unknown code keeps the window";
    field.SetText(world.Code(chosen));
    window.ClickOK();
    EXPECT_FALSE(window.IsVisible());
    EXPECT_EQ(field.GetText(), "");
    EXPECT_NE(world.shop().ShopController::GetItem(chosen)->status(), ShopItemStatus::Locked);
    EXPECT_TRUE(world.Shown("RedeemCodes/RedeemSkin"));

    // This window and the keypad are separate ways in, yet a win through either must free the eggs
    // from the item.
    world.Pass(1);
    EXPECT_NE(world.Chosen(), chosen) << "the owned item no longer holds the eggs";
}
