// The local chest service over the shipped catalogue: the prices of a slot's chest as its wait runs down, claims at
// the edge of the wait, full slots, the level weights, the slots through restarts, buying several chests, and
// openings that cannot succeed or whose grant fails, which must cost nothing.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/data/DataCache.h"
#include "metagame/rewards/chests/ChestConfig.h"
#include "metagame/rewards/chests/UserChest.h"
#include "platform/log/Log.h"
#include "tests/metagame/rewards/ChestSupport.h"
#include "tests/metagame/shop/MoneySupport.h"

namespace {

using chesttest::ChestController;
using chesttest::ChestProductPtr;
using chesttest::CURRENCY;
using chesttest::Ms;
using chesttest::UserChestPtr;
using Orvane::Services::DevTools::Cache::DataCache;
using Orvane::Services::MetaGame::Chest::ChestConfig;
using Orvane::Services::MetaGame::Chest::ChestElement;
using Orvane::Services::MetaGame::Chest::UserChest;
using Orvane::Services::MetaGame::Chest::UserChestsSlot;
using Orvane::Services::MetaGame::Shop::ShopController;

// One roll of two boosts at level 0 (multi-ownership: every grant adds).
constexpr const char* kBoostRoll = R"({"type":[{"category_id":"boosts","quantity":2,"probability":1}],"level":[1]})";

// An empty elements text leaves the "probabilities" key out altogether, which is not the same as
// passing "[]". Other texts are pasted in as they stand, so a case can hand over zero weights or a
// zero quantity. The default wait is one hour, so a chest made here still has a price when it is
// opened from its slot.
std::string ChestText(const std::string& id, const std::string& elements, const std::string& prices = "{}",
                      int activation = 3600000) {
    return R"({"category_id":"chests","product_id":")" + id + R"(","name":")" + id + R"(","prices":)" + prices +
           (elements.empty() ? std::string() : R"(,"probabilities":)" + elements) + R"(,"activationTime":)" +
           std::to_string(activation) + "}";
}

// Adds nothing to ChestRun, whose constructor has already started the shop; it gives the TEST_F
// cases below their suite name.
class Chests : public chesttest::ChestRun {};

// Level weights fill up to four entries, so [0,5] becomes [0,5,0,0]. All the weight then sits on
// index 1 and each of the 200 draws must return 1; a draw that ignored the weights would almost
// surely return another index too.
TEST(ChestRecords, AShortLevelListIsPaddedAndOnlyItsWeightedLevelIsDrawn) {
    ChestElement element(backendtest::Object(R"({"type":[{"category_id":"boards","quantity":1,"probability":3}],
                                               "level":[0,5]})"));
    EXPECT_EQ(element.LevelProbabilities, (std::vector<int32_t>{0, 5, 0, 0}));
    std::set<int32_t> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(element.DrawLevel());
    EXPECT_EQ(drawn, std::set<int32_t>{1});
    // The padded list is what gets written back, while the category weight stays 3 and is not
    // scaled to 1.
    EXPECT_EQ(element.ToJSON()->ToString(),
              R"({"type":[{"category_id":"boards","quantity":1,"probability":3}],"level":[0,5,0,0]})");
    EXPECT_EQ(ChestElement().LevelProbabilities, (std::vector<int32_t>{0, 0, 0, 0}));
}

TEST(ChestRecords, AnOwnedChestWithoutAnIdGetsANewOneAndWritesItsOwnershipKeys) {
    UserChest first, second;
    first.Init(backendtest::Object(R"({"product_id":"c","activationTime":5,"activatedAt":1000})"));
    second.Init(backendtest::Object(R"({"product_id":"c","user_category_product_ownership_id":"kept"})"));
    // A generated id cannot be known beforehand, so its length is checked here and the JSON below
    // is compared with the record's own value.
    EXPECT_EQ(first.UserCategoryProductOwnerShipId.size(), 36u);
    EXPECT_EQ(second.UserCategoryProductOwnerShipId, "kept");
    const auto json = first.ToJSON();
    EXPECT_EQ((*json)["activatedAt"].AsLong(), 1000);
    EXPECT_EQ((*json)["activationTime"].AsInt(), 5);
    EXPECT_EQ((*json)["user_category_product_ownership_id"].Value(), first.UserCategoryProductOwnerShipId);
}

// The worked price: an hour's chest at 60 000 ms per premium unit.
struct PriceCase {
    const char* name;
    int64_t activatedAgo;  // ms before now; -1: idle
    // Premium units charged: the time left divided by 60 000 and rounded up, so 59 000 ms left
    // still cost 1 and 0 ms cost nothing.
    int32_t price;
};

// ChestRun is a test fixture already, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second ::testing::Test base.
class ChestPrice : public chesttest::ChestRun, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(ChestPrice, FollowsTheWaitStillLeft) {
    const PriceCase& c = GetParam();
    // The module is swapped before the chest and the money are added, because the swap deselects
    // the application and resets the shop.
    UseChestsModule(R"({"timePerCurrency":60000,"nbSlots":3})");
    // With the clock held, no time passes between setting ActivatedAt and opening, so the wait
    // left is exactly the one the case names.
    HoldClockAt(Ms(10'000'000));
    const UserChestPtr chest = AddedChest("wooden_chest");
    ASSERT_TRUE(chest);
    // The start is written straight into the record instead of calling ActivateOne, which would
    // start the whole wait now. An idle case skips this and is priced on the full hour.
    if (c.activatedAgo >= 0) chest->ActivatedAt = DataCache::GetTimeStamp() - static_cast<double>(c.activatedAgo);
    Fund(CURRENCY::PREMIUM, 100);
    Value(ChestController::OpenWithCurrency(chest));
    EXPECT_EQ(Balance(CURRENCY::PREMIUM), 100 - c.price);
    EXPECT_EQ(Held(), 0u);
}

// The chest waits 3 600 000 ms. Idle: 3 600 000 / 60 000 = 60. Ten seconds in: 3 590 000 / 60 000
// = 59.83, rounded up to 60. After 3 541 000 ms, 59 000 are left, which is 0.98 and costs 1. When
// the wait is over the price is 0 and the opening still succeeds. The names become part of the
// test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(WorkedExample, ChestPrice,
                         ::testing::Values(PriceCase{"Idle", -1, 60}, PriceCase{"TenSecondsIn", 10'000, 60},
                                           PriceCase{"FiftyNineSecondsLeft", 3'541'000, 1},
                                           PriceCase{"Ready", 3'600'000, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Chests, AClaimOneMillisecondEarlyIsRefusedAndAtTheEndItOpensAndLeavesTheSlots) {
    HoldClockAt(Ms(0));
    const UserChestPtr chest = AddedChest("wooden_chest");
    // An idle chest has its own error, distinct from the one for a wait still running.
    EXPECT_EQ(Error(ChestController::ClaimOne(chest)), ChestController::kNotActivated);
    ChestController::ActivateOne(chest);
    HoldClockAt(Ms(3'599'999));
    EXPECT_EQ(Error(ChestController::ClaimOne(chest)), ChestController::kTimeNotOver);
    EXPECT_EQ(Held(), 1u);
    // The end is inclusive: with exactly 3 600 000 ms gone and 0 left, the chest can be claimed.
    HoldClockAt(Ms(3'600'000));
    const auto opened = Value(ChestController::ClaimOne(chest));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]->ProductId, "wooden_chest");
    EXPECT_EQ(opened[0]->Content.size(), 2u);
    EXPECT_EQ(Held(), 0u);
    // Which boost comes out is left to the draw, so the two quantities are added up.
    EXPECT_GE(Product("boosts", "magnet")->Quantity + Product("boosts", "shield")->Quantity, 2);
}

TEST_F(Chests, TwoAccelerationsShortenTheWaitTwiceAndAnIdleChestIsNotAccelerated) {
    HoldClockAt(Ms(0));
    const UserChestPtr chest = AddedChest("silver_chest");
    EXPECT_EQ(Error(ChestController::AccelerateOne(chest)), ChestController::kNotActivated);
    ChestController::ActivateOne(chest);
    Value(ChestController::AccelerateOne(chest));
    Value(ChestController::AccelerateOne(chest));
    // Each acceleration takes 600 000 ms off the two-hour wait, which leaves 6 000 000.
    EXPECT_EQ(chest->GetTimeRemaining(), 7'200'000 - 2 * 600'000);
    // Fourteen accelerations in all would take off 8 400 000 ms, more than the 7 200 000 of the
    // wait. The tenth of this loop reaches 0 and the last two must leave it there.
    for (int i = 0; i < 12; ++i) Value(ChestController::AccelerateOne(chest));
    EXPECT_EQ(chest->GetTimeRemaining(), 0) << "never below 0";
}

// Two of the three slots are taken first, so a request for two more has room for one: the first is
// kept, the second is dropped and logged.
TEST_F(Chests, FullSlotsTakeOneChestOfTwoAndSayItOnce) {
    Value(ChestController::AddClosed(Shipped("wooden_chest"), 2));
    ASSERT_EQ(Held(), 2u);
    // The capture starts after the first two chests are in, so it counts the lines of UnlockClosed
    // alone.
    platform::LogCapture log;
    backendtest::AllLogTags tags;
    // UnlockClosed hands back the slot record itself, not a promise to wait on, so the run settles
    // before the slots are counted.
    const auto slots = ChestController::UnlockClosed(Shipped("silver_chest"), 2);
    EXPECT_EQ(slots, ChestController::GetMine());
    Settle(3);
    EXPECT_EQ(Held(), 3u);
    EXPECT_EQ(slots->UserChests.back()->ProductId, "silver_chest");
    EXPECT_EQ(log.Count(UserChestsSlot::kSlotsFull), 1u);
    EXPECT_EQ(Held(), 3u);
}

TEST_F(Chests, AnActivationAndALaterClaimBothReachTheStore) {
    HoldClockAt(Ms(0));
    Value(ChestController::AddClosed(Shipped("wooden_chest"), 1));
    Value(ChestController::AddClosed(Shipped("silver_chest"), 1));
    // Kept as a string, to be compared with the record that the next start reads from the store.
    const std::string id = ChestController::GetMine()->UserChests[0]->UserCategoryProductOwnerShipId;

    RestartAt(Ms(1000));
    ASSERT_EQ(Held(), 2u);
    const UserChestPtr wooden = ChestController::GetMine()->UserChests[0];
    EXPECT_EQ(wooden->UserCategoryProductOwnerShipId, id) << "the ownership id is kept";
    EXPECT_FALSE(wooden->IsActivated());
    // Activation happens at offset 1000 on the record of this run; chests must be fetched again
    // through GetMine after each restart.
    ChestController::ActivateOne(wooden);

    // The wait goes on while the app is closed: 3 601 000 - 1000 is exactly the hour, so the chest
    // can be claimed as soon as the app is back.
    RestartAt(Ms(1000 + 3'600'000));
    ASSERT_EQ(Held(), 2u);
    const UserChestPtr ready = ChestController::GetMine()->UserChests[0];
    EXPECT_EQ(ready->ActivatedAt, DataCache::GetTimeStamp() - 3'600'000);
    EXPECT_EQ(ChestController::GetMine(), ChestController::GetMine()) << "one slot record per run";
    Value(ChestController::ClaimOne(ready));

    // This start proves that the removal was stored as well. Had only the activation been saved,
    // the wooden chest would be back in its slot and could be claimed twice.
    RestartAt(Ms(5'000'000));
    ASSERT_EQ(Held(), 1u);
    EXPECT_EQ(ChestController::GetMine()->UserChests[0]->ProductId, "silver_chest");
}

// Each wooden chest costs 20 premium, so three take 60 of the 70. Every chest is rolled and
// granted in turn, which is why a product granted by the first counts as owned for the next two.
TEST_F(Chests, BuyingThreeChargesThreePricesAndOpensThreeOutsideTheSlots) {
    Fund(CURRENCY::PREMIUM, 70);
    const auto opened = Value(ChestController::Buy(Shipped("wooden_chest"), CURRENCY::PREMIUM, 3));
    EXPECT_EQ(Balance(CURRENCY::PREMIUM), 10);
    ASSERT_EQ(opened.size(), 3u);
    for (const auto& chest : opened) EXPECT_EQ(chest->Content.size(), 2u);
    EXPECT_EQ(Held(), 0u);
    // Three chests with two boosts each. Boosts add up without limit of ownership, so none of the
    // six is turned into coins.
    EXPECT_EQ(Product("boosts", "magnet")->Quantity + Product("boosts", "shield")->Quantity, 6);
    // The sticker is single-ownership: the first roll grants it, the two others are paid 10 coins each.
    EXPECT_EQ(Product("stickers", "star")->Quantity, 1);
    EXPECT_FALSE(opened[0]->Content[1]->HasMoneyCompensation());
    for (int i : {1, 2}) {
        ASSERT_TRUE(opened[i]->Content[1]->HasMoneyCompensation());
        EXPECT_EQ(opened[i]->Content[1]->Transaction->Amount, 10);
    }
    // Two compensations of 10 coins each reach the wallet; they are not merely noted on the
    // content.
    EXPECT_EQ(Balance(CURRENCY::COINS), 20);
}

// 59 is below the silver chest's price, so the refusal must come before both the payment and the
// roll.
TEST_F(Chests, ABuyBeyondTheWalletChangesNothing) {
    Fund(CURRENCY::PREMIUM, 59);
    EXPECT_EQ(Error(ChestController::Buy(Shipped("silver_chest"), CURRENCY::PREMIUM, 1)),
              "You don't have enough PREMIUM");
    EXPECT_EQ(Balance(CURRENCY::PREMIUM), 59);
    EXPECT_EQ(Product("boards", "oak")->Quantity, 0);
}

// Openings refused before anything is paid.
struct RefusalCase {
    const char* name;
    std::string chest;
    int32_t quantity;
    std::string error;
};

// Takes its parameter the same way as ChestPrice, on top of the started shop.
class UnopenableChest : public chesttest::ChestRun, public ::testing::WithParamInterface<RefusalCase> {};

// Runs each case through both ways of opening, a purchase and a chest already in a slot, and
// expects the same error from both.
TEST_P(UnopenableChest, CostsNothingBoughtOrOpenedFromItsSlot) {
    const RefusalCase& c = GetParam();
    // Well above the price of 5 used by most cases, so those refusals cannot come from an empty
    // wallet.
    Fund(CURRENCY::PREMIUM, 1000);
    const ChestProductPtr chest = Chest(c.chest);
    EXPECT_EQ(Error(ChestController::Buy(chest, CURRENCY::PREMIUM, c.quantity)), c.error);
    EXPECT_EQ(Balance(CURRENCY::PREMIUM), 1000);
    // The quantity belongs to Buy alone; opening from a slot takes one chest, so the two cases
    // about quantity end here.
    if (c.quantity != 1) return;
    // AddClosed accepts a chest that cannot be opened; the refusal comes at the opening.
    const UserChestPtr owned = Value(ChestController::AddClosed(chest, 1))->UserChests.back();
    EXPECT_EQ(Error(ChestController::OpenWithCurrency(owned)), c.error);
    EXPECT_EQ(Balance(CURRENCY::PREMIUM), 1000);
    EXPECT_EQ(ChestController::GetMine()->UserChests.size(), 1u) << "the chest stays in its slot";
    EXPECT_EQ(Product("boosts", "magnet")->Quantity, 0);
}

// Each error has to be found before any draw. In NoProductAtALevel the first roll is good and the
// second could draw level 0, so refusing every time means that each level with a weight is
// checked, not just the one drawn; the 3 in the message is that level. ZeroLevelWeights leaves
// "level" out, so no level has a weight. CostBeyond32Bits asks for 3 x 1 000 000 000, above 2 147
// 483 647, and must report that rather than the short wallet.
INSTANTIATE_TEST_SUITE_P(
    Refusals, UnopenableChest,
    ::testing::Values(
        RefusalCase{"NoElements", ChestText("bare", "", R"({"premium_currency":5})"), 1,
                    std::string(ChestController::kNoElements) + "bare"},
        RefusalCase{
            "ZeroCategoryWeights",
            ChestText("zero", R"([{"type":[{"category_id":"boosts","quantity":1,"probability":0}],"level":[1]}])",
                      R"({"premium_currency":5})"),
            1, ChestElement::kNotDrawable},
        RefusalCase{"ZeroLevelWeights",
                    ChestText("flat", R"([{"type":[{"category_id":"boosts","quantity":1,"probability":1}]}])",
                              R"({"premium_currency":5})"),
                    1, ChestElement::kNotDrawable},
        RefusalCase{
            "NoProductAtALevel",
            ChestText("gap",
                      std::string("[") + kBoostRoll +
                          R"(,{"type":[{"category_id":"stickers","quantity":1,"probability":1}],"level":[1,0,0,1]}])",
                      R"({"premium_currency":5})"),
            1, "Get random shopProduct : The category stickers does not contain 3 products"},
        RefusalCase{
            "QuantityBelowOneInARoll",
            ChestText("none", R"([{"type":[{"category_id":"boosts","quantity":0,"probability":1}],"level":[1]}])",
                      R"({"premium_currency":5})"),
            1, "Quantity value can not be less than 1 in the chest none for boosts"},
        RefusalCase{"NoChestBought", ChestText("ok", std::string("[") + kBoostRoll + "]", R"({"premium_currency":5})"),
                    0, ShopController::kBelowOne},
        RefusalCase{"CostBeyond32Bits",
                    ChestText("dear", std::string("[") + kBoostRoll + "]", R"({"premium_currency":1000000000})"), 3,
                    "The cost of chest : dear is beyond 2147483647"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Chests, AGrantRefusedAfterThePaymentGivesItBackAndTheChestStays) {
    Fund(CURRENCY::PREMIUM, 100);
    // Both boosts sit at the 32-bit maximum, so whichever is drawn, adding 2 goes beyond the
    // limit. The chest itself is well formed, which lets it pass the earlier checks and fail at
    // the grant.
    Product("boosts", "magnet")->Quantity = 2147483647;
    Product("boosts", "shield")->Quantity = 2147483647;
    const ChestProductPtr chest =
        Chest(ChestText("full", std::string("[") + kBoostRoll + "]", R"({"premium_currency":30})"));
    // Created after Fund, so that the events counted are the payment and its return.
    shoptest::WalletEvents events;
    EXPECT_EQ(Error(ChestController::Buy(chest, CURRENCY::PREMIUM, 1)),
              Orvane::Services::MetaGame::Shop::ShopProduct::kBeyondLimit);
    EXPECT_EQ(Balance(CURRENCY::PREMIUM), 100);
    ASSERT_EQ(events.Count(CURRENCY::PREMIUM), 2u) << "paid, then given back";
    // The event carries the balance after the change, 100 - 30 = 70, not the amount paid.
    EXPECT_EQ(events.seen[CURRENCY::PREMIUM][0].Amount, 70);
    const UserChestPtr owned = Value(ChestController::AddClosed(chest, 1))->UserChests.back();
    EXPECT_FALSE(Error(ChestController::OpenWithCurrency(owned)).empty());
    EXPECT_EQ(Balance(CURRENCY::PREMIUM), 100);
    EXPECT_EQ(ChestController::GetMine()->UserChests.size(), 1u);
}

// The price divides the wait by timePerCurrency: 0 gives no result, and -5 would turn an hour into
// a price of -720 000.
TEST_F(Chests, ATimePerCurrencyOfZeroOrBelowRefusesTheOpeningBeforePaying) {
    for (const char* module : {R"({"timePerCurrency":0,"nbSlots":3})", R"({"timePerCurrency":-5,"nbSlots":3})"}) {
        UseChestsModule(module);
        Fund(CURRENCY::PREMIUM, 10);
        // Read after funding instead of assuming 10, so the check does not depend on what the
        // previous pass left in the wallet.
        const int32_t before = Balance(CURRENCY::PREMIUM);
        const UserChestPtr chest = AddedChest("wooden_chest");
        ASSERT_TRUE(chest);
        EXPECT_EQ(Error(ChestController::OpenWithCurrency(chest)), ChestConfig::kInvalidTimePerCurrency);
        EXPECT_EQ(Balance(CURRENCY::PREMIUM), before);
        // The refused chest is still in its slot; it is taken out so that it does not carry over
        // into the next pass.
        ChestController::GetMine()->RemoveChest(chest);
    }
}

TEST_F(Chests, TheShippedChestsOpenFromTheShippedCatalogue) {
    const auto chests = Value(ChestController::GetChests());
    ASSERT_EQ(chests.size(), 2u);
    const ChestConfig config = Value(ChestConfig::Selected());
    EXPECT_GT(config.TimePerCurrency, 0);
    EXPECT_EQ(config.NbSlots, 3);
    for (const auto& chest : chests) {
        EXPECT_GT(chest->ActivationTime, 0);
        // Open takes no currency, and no wallet is funded here, so this exercises the rolls and
        // grants of the shipped data apart from any payment.
        EXPECT_EQ(Value(ChestController::Open(chest, 1)).size(), 1u) << chest->ProductId;
    }
}

}  // namespace
