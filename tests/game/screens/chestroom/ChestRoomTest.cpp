// The chest room in the shipped game scene: the chests a visit holds, the keys it spends and the keys an advert gives,
// the view's key icons and texts, the weighted draw of the best prize by key set, and the game's glue (a key per
// win, the visit's configuration, the grants of opened chests, the way back to the menu).

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/DataSave.h"
#include "core/data/DataCache.h"
#include "game/screens/chestroom/ChestRoomWrapper.h"
#include "game/screens/chestroom/SubChestRoomController.h"
#include "game/screens/chestroom/SubChestRoomItem.h"
#include "game/screens/chestroom/SubChestRoomItemUI.h"
#include "game/screens/chestroom/SubChestRoomUI.h"
#include "game/screens/shop/SubShopController.h"
#include "platform/random/Random.h"
#include "platform/ui/Toggle.h"
#include "tests/game/screens/ScreensSupport.h"

using Orvane::Services::CustomUserData::DataSave;
using Orvane::Services::DevTools::Cache::DataCache;
using Orvane::Vorp::ChestRoom::ChestRoomItemPtr;
using Orvane::Vorp::Shop::ShopItemStatus;
using screenstest::GameWorld;

namespace {

constexpr const char* kRoom = "UI/ChestRoom";

// The game scene past the tutorial, with the chest room's parts at hand.
struct RoomWorld : GameWorld {
    // The argument is the result that the simulated adverts report for both placements: with 0 the
    // reward is given, with 1 the advert counts as failed. It goes in through the profile change
    // because the profile is handed over when the channel layer is created, before this
    // constructor's body runs. The listeners are added after the scene has loaded, since the
    // controller comes from it.
    explicit RoomWorld(int moreKeysResult = 0)
        : GameWorld(3, [moreKeysResult](platform::DeviceProfile& profile) {
              profile.placements["gift_mfzs"].result = moreKeysResult;
              profile.placements["level_win_mfzs"].result = moreKeysResult;
          }) {
        module().OnChestOpen.AddListener([this](ChestRoomItemPtr item) { opened.push_back(item); });
        module().OnChestRoomAllKeysUsed.AddListener([this] { ++allKeysUsed; });
        module().OnChestRoomAllChestsUnlocked.AddListener([this] { ++allChestsUnlocked; });
        module().OnChestRoomRewardedWatched.AddListener([this] { ++rewardedWatched; });
    }

    SubChestRoomController& module() {
        SubChestRoomController* found = SubChestRoomController::Instance();
        if (!found) throw std::logic_error("the scene has no chest room controller");
        return *found;
    }
    SubChestRoomUI& view() { return *At(kRoom).GetComponent<SubChestRoomUI>(); }
    ChestRoomWrapper& wrapper() { return *host().Scenes().FindObjectOfType<ChestRoomWrapper>(true); }

    std::vector<SubChestRoomItemUI*> chests() {
        std::vector<SubChestRoomItemUI*> views;
        for (const auto& chest : view().chests) views.push_back(dynamic_cast<SubChestRoomItemUI*>(chest.Get()));
        return views;
    }
    // Clicks the chests in view order until `count` have opened.
    void OpenChests(int count) {
        // Chests that are already open are skipped, so OpenChests(1) followed by OpenChests(2)
        // opens the first chest and then the next two. The count falls with each accepted click,
        // even when no key is left and the chest stays shut; if too few closed chests remain, the
        // loop just ends. A failed ASSERT leaves only this helper, not the calling test.
        for (SubChestRoomItemUI* chest : chests()) {
            if (count == 0) return;
            if (!chest->CanOpen()) continue;
            ASSERT_TRUE(platform::EventSystem::Click(chest->Object()));
            --count;
        }
    }
    void WatchForMoreKeys() {
        ASSERT_TRUE(Click(std::string(kRoom) + "/Rewarded"));
        // The advert reports its result in simulated time, so the run has to move on before the
        // keys can be checked.
        host().StepSeconds(1.5);
    }
    std::vector<bool> KeyIcons() {
        std::vector<bool> on;
        platform::SceneObject& keys = At(std::string(kRoom) + "/Keys");
        for (size_t i = 0; i < keys.ChildCount(); ++i)
            on.push_back(keys.Child(i).GetComponent<platform::Toggle>()->IsOn());
        return on;
    }

    // The listeners fill these four from the controller's events, which lets a test check how
    // often something was announced as well as the state it left behind.
    std::vector<ChestRoomItemPtr> opened;
    int allKeysUsed = 0;
    int allChestsUnlocked = 0;
    int rewardedWatched = 0;
};

ChestRoomItemPtr Coins(const std::string& id, int amount) {
    return std::make_shared<SubChestRoomItem>(id, nullptr, amount);
}

// Writes a list as one line so that a case can state ids, amounts and order in a single string: a
// unique item gives its id alone, the others id and amount, as in "skin money_1:50".
std::string Describe(const std::vector<ChestRoomItemPtr>& items) {
    std::string text;
    for (const ChestRoomItemPtr& item : items) {
        if (!text.empty()) text += ' ';
        text += item->id + (item->isUnique ? "" : ":" + std::to_string(item->numberOfUnits));
    }
    return text;
}

}  // namespace

// Each prize takes the place of one coin chest, starting with the largest amount, so the visit
// keeps its size. With nine amounts and two prizes, 250 and one 50 drop out and seven coin chests
// remain. The number in a coin id counts up from the smallest amount, so money_0 comes last.
TEST(ChestRoomItems, AVisitHoldsItsPrizesFirstAndThenCoinChestsFromTheLargestAmountDown) {
    RoomWorld world;
    SubChestRoomController& module = world.module();
    // Passing true in place of an amount makes the item unique, which is why Describe prints it
    // without a number.
    const auto best = std::make_shared<SubChestRoomItem>("skin", nullptr, true);
    const auto tag = std::make_shared<SubChestRoomItem>("tag", nullptr, true);
    struct Case {
        const char* what;
        std::vector<int> amounts;
        std::vector<ChestRoomItemPtr> prizes;
        bool game;  // the game's list (all prizes) rather than the module's (one best item)
        std::string expected;
    };
    const Case cases[] = {
        {"module, best item: the largest amount is left out",
         {10, 50, 250},
         {best},
         false,
         "skin money_1:50 money_0:10"},
        {"module, no best item: the largest chest comes first",
         {250, 10, 50},
         {},
         false,
         "money_2:250 money_1:50 money_0:10"},
        {"game, a skin and a tag among the nine amounts",
         {250, 50, 50, 25, 25, 15, 15, 10, 10},
         {best, tag},
         true,
         "skin tag money_6:50 money_5:25 money_4:25 money_3:15 money_2:15 money_1:10 money_0:10"},
        // More prizes than amounts leaves every amount out, not a negative count of them.
        {"game, more prizes than amounts", {10}, {best, tag}, true, "skin tag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The amounts are given in rising, mixed and falling order, so the expected order has to
        // come from sorting and not from the input.
        module.coinAmounts = c.amounts;
        const auto items = c.game ? module.SubGenerateItemsList(c.prizes)
                                  : module.GenerateItemsList(c.prizes.empty() ? nullptr : best, {});
        EXPECT_EQ(Describe(items), c.expected);
    }
}

// With no prizes passed in, the largest coin chest must take the part of the best reward. Choosing
// it is repeated on each redraw, so a redraw that failed to clear or reuse the earlier choice
// would show up as a count above one or as a list longer than nine.
TEST(ChestRoomItems, RedrawingTheViewLeavesOneBestRewardFirstInTheVisit) {
    RoomWorld world;
    world.module().Show(std::vector<ChestRoomItemPtr>{});
    ASSERT_TRUE(world.Shown(kRoom));
    for (int redraw = 0; redraw < 3; ++redraw) world.module().UpdateUI();
    const auto& items = world.module().currentState.currentItems;
    ASSERT_EQ(items.size(), 9u);
    EXPECT_EQ(items.front()->id, "money_8");  // the 250 coins
    EXPECT_EQ(std::count_if(items.begin(), items.end(), [](const auto& item) { return item->isBestReward(); }), 1);
    EXPECT_EQ(world.chests().size(), 9u);
    EXPECT_EQ(world.TextAt(std::string(kRoom) + "/OpenX"), "Open 3 chests");
}

// Both cases start with three keys and differ in what is left after the third chest: nothing of
// three chests, or six of nine. Only in the second is there a reason to offer more keys.
TEST(ChestRoomKeys, EachChestSpendsAKeyAndRunningOutOffersMoreWhileChestsRemain) {
    struct Case {
        const char* what;
        std::vector<int> amounts;
        bool chestsRemain;
    };
    const Case cases[] = {{"three chests, three keys: all open", {10, 50, 250}, false},
                          {"nine chests, three keys", {250, 50, 50, 25, 25, 15, 15, 10, 10}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoomWorld world;
        world.module().coinAmounts = c.amounts;
        world.module().Show(std::vector<ChestRoomItemPtr>{});
        EXPECT_EQ(world.KeyIcons(), (std::vector<bool>{true, true, true}));
        world.OpenChests(1);
        // Spent keys go dark from the first icon.
        EXPECT_EQ(world.KeyIcons(), (std::vector<bool>{false, true, true}));
        world.OpenChests(2);
        EXPECT_EQ(world.module().currentState.remainingKeys, 0);
        // Using the last key is announced even when it opens the last chest; the second event is
        // what tells the two cases apart.
        EXPECT_EQ(world.allKeysUsed, 1);
        EXPECT_EQ(world.allChestsUnlocked, c.chestsRemain ? 0 : 1);
        // The offer and its refusal appear together, and the plain close button appears exactly
        // when they don't, so the player always has one way out.
        EXPECT_EQ(world.Shown(std::string(kRoom) + "/Rewarded"), c.chestsRemain);
        EXPECT_EQ(world.Shown(std::string(kRoom) + "/NoThanks"), c.chestsRemain);
        EXPECT_EQ(world.Shown(std::string(kRoom) + "/Close"), !c.chestsRemain);
        // Without a key a click opens nothing.
        world.OpenChests(1);
        // With three chests no closed one is left to click, and with nine the click reaches a
        // chest but finds no key. The total stays at 3 either way.
        EXPECT_EQ(world.opened.size(), 3u);
        if (!c.chestsRemain) continue;
        world.WatchForMoreKeys();
        EXPECT_EQ(world.module().currentState.remainingKeys, 3);
        EXPECT_EQ(world.TextAt(std::string(kRoom) + "/Rewarded/MoreKeys"), "x3");
        // After this second set 3 + 3 = 6 of the nine chests are open, so three remain and the
        // offer has a reason to return.
        world.OpenChests(3);
        EXPECT_EQ(world.allKeysUsed, 2);
        EXPECT_TRUE(world.Shown(std::string(kRoom) + "/Rewarded")) << "the offer comes again after a refill";
    }
}

// The key set is the index into weightsByKeySet, so it may move on only when new keys really
// arrive. If a failed advert raised it, the player would reach the next weight without having had
// the chests of that set.
TEST(ChestRoomKeys, OneAdvertGivesOneSetOfKeysAndAFailedOneGivesNoneAndKeepsTheKeySet) {
    for (const int result : {0, 1}) {
        SCOPED_TRACE("advert result " + std::to_string(result));
        RoomWorld world(result);
        world.module().weightsByKeySet = {0, 100, 100};
        world.module().Show(std::vector<ChestRoomItemPtr>{Coins("best", 999)});
        world.OpenChests(3);
        ASSERT_EQ(world.module().KeySet(), 0);
        // A second press while the advert plays is ignored.
        world.module().WatchRewardedForKeys();
        world.module().WatchRewardedForKeys();
        world.host().StepSeconds(1.5);
        // A failed advert shows its message once although the method was called twice, which
        // confirms that the second call did not start an advert of its own.
        EXPECT_EQ(world.CallsOf("showToast", "广告尚未准备好"), result == 0 ? 0u : 1u);
        EXPECT_EQ(world.rewardedWatched, result == 0 ? 1 : 0);
        // Two calls must give 3 keys and not 6, and in the same way the key set below may rise by
        // one only.
        EXPECT_EQ(world.module().currentState.remainingKeys, result == 0 ? 3 : 0);
        EXPECT_EQ(world.module().KeySet(), result == 0 ? 1 : 0);
        // The pending mark has to be cleared on failure as well as on success, as it is what holds
        // back further presses while an advert plays.
        EXPECT_FALSE(world.module().IsRewardedPending());
    }
}

// Weights (0, 100): the first key set can never hold the best prize; once an advert starts the second, it comes out
// within its three chests.
TEST(ChestRoomWeights, TheBestPrizeComesOutOnlyInAKeySetChosenForIt) {
    // The draws are random, so a single seed could pass by luck. The weights 0 and 100 leave
    // nothing to chance, and the result must therefore hold for all twelve.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RoomWorld world;
        // Seeding comes after the scene has loaded, so that random numbers used while loading
        // cannot shift the draws, and before Show, so that the whole visit is covered.
        platform::Random::Seed(seed);
        world.module().weightsByKeySet = {0, 100};
        world.module().Show(std::vector<ChestRoomItemPtr>{Coins("best", 999)});
        world.OpenChests(3);
        // The count runs over all chests opened so far, not just those of the current key set, so
        // the 1 expected after the advert means 0 from the first set and 1 from the second.
        auto bestOpened = [&world] {
            return std::count_if(world.opened.begin(), world.opened.end(),
                                 [](const auto& item) { return item->isBestReward(); });
        };
        EXPECT_EQ(bestOpened(), 0);
        world.WatchForMoreKeys();
        world.OpenChests(3);
        EXPECT_EQ(bestOpened(), 1);
        EXPECT_TRUE(world.view().bestRewardDiscovered);
    }
}

// A weight of 100 makes the first key set due to give the best prize, and with a set of one chest
// the very first click has to deliver it. Once that prize has been replaced there is nothing to
// deliver, and the click must still open a chest and not fail or hand out an empty item.
TEST(ChestRoomWeights, WithoutAChestHoldingTheBestPrizeTheClickedChestOpensAsItIs) {
    RoomWorld world;
    world.module().weightsByKeySet = {100};
    world.module().Show(std::vector<ChestRoomItemPtr>{Coins("best", 999)});
    // Every chest is drawn for, and none holds the best prize any more.
    world.module().SetChestsInKeySet(1);
    SubChestRoomItemUI* clicked = nullptr;
    for (SubChestRoomItemUI* chest : world.chests()) {
        if (chest->item()->isBestReward()) {
            chest->ChangeItem(Coins("stand-in", 1));
        } else if (!clicked) {
            // The first chest without the best prize is the one to click, so that what it holds is
            // not the item replaced here.
            clicked = chest;
        }
    }
    ASSERT_NE(clicked, nullptr);
    // The id is noted before the click, because opening is the moment at which a chest's item may
    // be exchanged for the prize.
    const std::string held = clicked->item()->id;
    ASSERT_TRUE(platform::EventSystem::Click(clicked->Object()));
    ASSERT_EQ(world.opened.size(), 1u);
    EXPECT_EQ(world.opened.front()->id, held);
}

TEST(ChestRoomWrapper, ThreeWinsUnlockTheRoomAndAVisitGrantsWhatItsChestsHold) {
    RoomWorld world;
    ChestRoomWrapper& wrapper = world.wrapper();
    for (int win = 1; win <= 3; ++win) {
        // Checked before each win, with 0, 1 and 2 keys, so unlocking even one key early fails the
        // test.
        EXPECT_FALSE(wrapper.ChestRoomUnlocked()) << "before win " << win;
        wrapper.WinKey();
    }
    EXPECT_TRUE(wrapper.ChestRoomUnlocked());
    EXPECT_EQ(wrapper.KeysCount(), 3);
    EXPECT_EQ(DataCache::GetValue("ChestRoomKeys")->AsInt(), 3);

    // The balance is taken before the visit, so that only what the chests add is compared at the
    // end.
    const int32_t coinsBefore = world.Coins();
    wrapper.OpenChestRoom();
    EXPECT_TRUE(world.Shown(kRoom));
    // Opening the room spends the three keys at once, in the wrapper and in the stored value
    // alike; otherwise the same keys would unlock a second visit.
    EXPECT_FALSE(wrapper.ChestRoomUnlocked());
    EXPECT_EQ(DataCache::GetValue("ChestRoomKeys")->AsInt(), 0);
    EXPECT_EQ(DataSave::Get<int>(ChestRoomWrapper::NB_OPENED_KEY, 0), 1);
    // The first visit's configuration names its best prize, a skin, which brings a tag or trail as second prize.
    const auto& items = world.module().currentState.currentItems;
    ASSERT_EQ(items.size(), 9u);
    EXPECT_EQ(items[0]->id, "skin_panda");
    // ASSERT is used here because the next line follows the pointer, and a coin chest in this
    // place would have no shop item.
    ASSERT_TRUE(items[1]->linkedShopItem);
    EXPECT_NE(items[1]->linkedShopItem->categoryName, "Skins");

    world.OpenChests(3);
    int32_t coins = 0;
    for (const ChestRoomItemPtr& item : world.opened) {
        if (item->linkedShopItem) {
            // A chest gives either a shop item, which must now be unlocked, or coins, which are
            // added up. If the three chests held a skin, 50 and 25 coins, the balance would have
            // to rise by 75.
            EXPECT_TRUE(item->linkedShopItem->IsUnlocked()) << item->id;
        } else {
            coins += item->numberOfUnits;
        }
    }
    EXPECT_EQ(world.Coins(), coinsBefore + coins);
    // Which chests hold what is left open, so the test notes whether the best prize came out and
    // lets the last check follow from it.
    const bool bestWon = world.view().bestRewardDiscovered;
    ASSERT_TRUE(world.Click(std::string(kRoom) + "/NoThanks"));
    world.host().StepSeconds(1);
    EXPECT_FALSE(world.Shown(kRoom));
    EXPECT_TRUE(world.Screens().IsMenuActive());
    const auto selected = SubShopController::Instance()->GetSelectedItem("Skins");
    // Compares two truth values: the skin must be the selected one if it was won, and must not be
    // if it was missed. Having no selected skin counts as not selected.
    EXPECT_EQ(selected && selected->id == "skin_panda", bestWon);
}

// The expected weights for the third and fourth visits are the same row, because the last
// configuration is repeated once the list has run out.
TEST(ChestRoomWrapper, EachVisitTakesItsConfigurationAndLaterOnesTheLast) {
    RoomWorld world;
    ChestRoomWrapper& wrapper = world.wrapper();
    const std::vector<std::vector<int>> weights = {{100, 100, 100}, {30, 60, 100}, {20, 50, 100}, {20, 50, 100}};
    for (size_t visit = 0; visit < weights.size(); ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        // No keys are won in this test: OpenChestRoom doesn't ask for them, so it is up to the
        // caller to check ChestRoomUnlocked first.
        wrapper.OpenChestRoom();
        EXPECT_EQ(world.module().weightsByKeySet, weights[visit]);
        world.module().Close();
        // The visit needs a moment to finish closing before the next one is opened.
        world.host().StepSeconds(1);
    }
    EXPECT_EQ(DataSave::Get<int>(ChestRoomWrapper::NB_OPENED_KEY, 0), 4);
}

// This way in needs no keys, only an advert that succeeds. The two calls must lead to one visit,
// and a failed advert must leave the counter of opened visits at 0, as no visit took place.
TEST(ChestRoomWrapper, OneAdvertOpensOneVisitAndAFailedOneNone) {
    for (const int result : {0, 1}) {
        SCOPED_TRACE("advert result " + std::to_string(result));
        RoomWorld world(result);
        world.wrapper().OpenWithRewarded();
        world.wrapper().OpenWithRewarded();
        world.host().StepSeconds(1.5);
        EXPECT_EQ(world.Shown(kRoom), result == 0);
        EXPECT_EQ(DataSave::Get<int>(ChestRoomWrapper::NB_OPENED_KEY, 0), result == 0 ? 1 : 0);
        EXPECT_EQ(world.CallsOf("showToast", "广告尚未准备好"), result == 0 ? 0u : 1u);
    }
}
