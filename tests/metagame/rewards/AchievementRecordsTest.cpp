// The achievement records and their catalogue over the shop's shipped catalogue and the SQLite store: crossings of
// thresholds, next thresholds and progress, the JSON forms, the load order with its legacy migration, the start-up
// merge that keeps values and waiting tokens, separate key lists, and a late backend answer merged in place.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "metagame/rewards/AchievementsSDK.h"
#include "tests/metagame/rewards/AchievementSupport.h"

namespace {

using Orvane::Libs::JSON::JSONNode;
using Orvane::Libs::JSON::JSONObject;
using Orvane::Services::Backend::DataLoader;
using Orvane::Services::DevTools::Cache::DataCache;
using Orvane::Services::MetaGame::Achievements::AchievementsSDK;
using Orvane::Services::MetaGame::Achievements::Model::AchievementThreshold;
using Orvane::Services::MetaGame::Achievements::Model::AchievementThresholdPtr;
using namespace achievementtest;

// The two ends of the 32-bit range. The tests feed them in wherever plain addition or subtraction
// would wrap around.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// Thresholds 30, 10, 20 (sorted on reading), paying a shield, an oak board and a spark trail.
AchievementPtr Wins(int32_t value) {
    auto json = JSONNode::Parse(R"({"name": "Wins", "thresholds": [
        {"value": 30, "prize": {"category_id": "boosts", "product_id": "shield", "quantity": 1}},
        {"value": 10, "prize": {"category_id": "boards", "product_id": "oak", "quantity": 1}},
        {"value": 20, "prize": {"category_id": "trails", "product_id": "spark", "quantity": 1}}]})")
                    ->AsObject();
    // Set before construction, so the value is read from `user_value` in the same way as a stored
    // one.
    json->Set("user_value", JSONNode::FromObject(value));
    return std::make_shared<Achievement>(json, "wins", true);
}

// Keeps the order of the list, so a comparison with the result checks the sequence as well as the
// members.
std::vector<int32_t> Values(const std::vector<AchievementThresholdPtr>& thresholds) {
    std::vector<int32_t> values;
    for (const auto& threshold : thresholds) values.push_back(threshold->ThresholdValue);
    return values;
}

class Records : public AchievementRun {};

TEST_F(Records, AChangeReturnsTheThresholdsItCrossesLowestFirst) {
    struct Case {
        const char* name;
        int32_t old;
        // The new value when `increment` is false, the amount to add when it is true.
        int32_t change;
        bool increment;
        // Counts thresholds from the bottom again: 25 to 25 crosses nothing by itself, yet with
        // this flag 10 and 20 are due.
        bool fromScratch;
        bool oakOwned;  // a single-ownership board already held: its threshold is refused
        std::vector<int32_t> due;
        int32_t after;
    };
    // A threshold is due when old < threshold <= new. From 10 to 20, the 10 step was reached
    // before and is left out, while the 20 step is reached exactly and counts. In the saturating
    // rows nothing is due because the old value is already past 30, or the change goes down.
    const Case cases[] = {
        {"an equal old value is already reached", 10, 20, false, false, false, {20}, 20},
        {"every crossed step", 5, 35, false, false, false, {10, 20, 30}, 35},
        {"down crosses nothing", 20, 5, false, false, false, {}, 5},
        {"an increment", 8, 3, true, false, false, {10}, 11},
        {"from scratch pays again", 25, 25, false, true, false, {10, 20}, 25},
        {"a refused product is left out", 5, 35, false, false, true, {20, 30}, 35},
        {"an increment saturates at the top", kMax - 5, kMax, true, false, false, {}, kMax},
        {"a decrement saturates at the bottom", kMin + 1, -10, true, false, false, {}, kMin},
        {"from the bottom to the top", kMin, kMax, false, false, false, {10, 20, 30}, kMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set on every row because the shop's product outlives the row. Without the reset, the oak
        // owned in the sixth row would also be refused in the last one, which expects the 10 step.
        Product("boards", "oak")->Quantity = c.oakOwned ? 1 : 0;
        auto wins = Wins(c.old);
        // The call both returns the crossed thresholds and moves `UserValue`, so the value is
        // checked after it.
        EXPECT_EQ(Values(Value(wins->UpdateUserValueAndGetThresholds(c.change, c.increment, c.fromScratch))), c.due);
        EXPECT_EQ(wins->UserValue, c.after);
    }
}

TEST_F(Records, AFailedPrizeLookupLeavesTheValueAsItWas) {
    // The first prize can be found and the second cannot. Going from 5 to 25 crosses both, so the
    // failure comes with one good threshold in the same change, and the whole change has to be
    // refused.
    auto json = JSONNode::Parse(R"({"thresholds": [
        {"value": 10, "prize": {"category_id": "boards", "product_id": "oak", "quantity": 1}},
        {"value": 20, "prize": {"category_id": "boards", "product_id": "nowhere", "quantity": 1}}]})")
                    ->AsObject();
    auto achievement = std::make_shared<Achievement>(json, "lost", true);
    achievement->UserValue = 5;
    EXPECT_NE(Error(achievement->UpdateUserValueAndGetThresholds(25, false, false)), "");
    // If the value had moved to 25, a later update would see 10 and 20 as already reached and
    // never pay them.
    EXPECT_EQ(achievement->UserValue, 5) << "the crossed thresholds stay to be paid";
    // Magnets near the count limit: the quantity check itself refuses.
    Product("boosts", "magnet")->Quantity = kMax - 1;
    auto jumps = Get("jumps");
    EXPECT_NE(Error(jumps->UpdateUserValueAndGetThresholds(9, false, false)), "");
    EXPECT_EQ(jumps->UserValue, 0);
}

TEST_F(Records, NextThresholdRatioAndCompletion) {
    // 40 is past the last step, 30, so the plain ratio would be 40 / 30; the expected 1.0 shows
    // the cap.
    auto wins = Wins(40);
    EXPECT_EQ(wins->GetNextThreshold()->ThresholdValue, 30) << "all reached, no token: the last";
    EXPECT_FLOAT_EQ(wins->GetNextThreshold()->Ratio(), 1.0f);
    EXPECT_FALSE(wins->GetNextThreshold()->IsComplete()) << "no token";
    // Index 0 is the 10 step because the thresholds were sorted on reading, although the JSON
    // lists 30 first.
    wins->Thresholds[0]->RegisterActionToken("a", "t");
    EXPECT_EQ(wins->GetNextThreshold()->ThresholdValue, 10) << "a waiting token comes first";
    EXPECT_TRUE(wins->GetNextThreshold()->IsComplete());
    // Unlocking depends on the value alone: 20 and 30 are listed without a token.
    EXPECT_EQ(Values(wins->GetUnlockedThresholds()), (std::vector<int32_t>{10, 20, 30}));
    wins->UserValue = 15;
    // The token has to go as well as the value. Left in place, it would keep the 10 step first and
    // hide the search by value, which gives 20 and 15 / 20 = 0.75.
    wins->Thresholds[0]->ClearActionToken();
    EXPECT_EQ(wins->GetNextThreshold()->ThresholdValue, 20);
    EXPECT_FLOAT_EQ(wins->GetNextThreshold()->Ratio(), 0.75f);
    EXPECT_EQ(Values(wins->GetUnlockedThresholds()), (std::vector<int32_t>{10}));
    // The result can be null, so a caller has to test it before reading the threshold.
    EXPECT_EQ(Achievement::WithId("empty")->GetNextThreshold(), nullptr);

    struct Case {
        int32_t progress;
        int32_t max;
        float ratio;
    };
    // A maximum of zero or below counts as reached whatever the progress, which also avoids
    // dividing by zero: 3 / -4 gives 1, not -0.75. With a positive maximum the ratio is held
    // between 0 and 1.
    for (const Case c : {Case{0, 0, 1.0f}, Case{5, 0, 1.0f}, Case{-5, 0, 1.0f}, Case{-5, 10, 0.0f}, Case{kMax, 1, 1.0f},
                         Case{3, -4, 1.0f}}) {
        // The threshold takes its progress from the achievement that holds it, so `linked` has to
        // stay alive until the ratio is read.
        auto linked = std::make_shared<Achievement>(
            JSONNode::Parse("{\"thresholds\": [{\"value\": " + std::to_string(c.max) + "}]}")->AsObject(), "r", true);
        linked->UserValue = c.progress;
        EXPECT_FLOAT_EQ(linked->Thresholds[0]->Ratio(), c.ratio) << c.progress << " / " << c.max;
    }
    auto orphan = std::make_shared<AchievementThreshold>();
    orphan->ThresholdValue = 10;
    EXPECT_EQ(orphan->Progress(), 0) << "no holder";
    {
        auto gone = Wins(12);
        // Keeps the threshold beyond its holder. The link back must neither own the achievement
        // nor dangle: progress would be 12 while `gone` lives, and falls to 0 once it is
        // destroyed.
        orphan = gone->Thresholds[0];
    }
    EXPECT_EQ(orphan->GetAchievement(), nullptr) << "the holder was destroyed";
    EXPECT_EQ(orphan->Progress(), 0);
}

TEST_F(Records, ThresholdsCompareThreeWayAndEqualValuesKeepTheirOrder) {
    AchievementThreshold low;
    AchievementThreshold high;
    low.ThresholdValue = kMin;
    high.ThresholdValue = kMax;
    // Comparing by subtraction would fail here: kMin - kMax wraps to 1 in 32 bits and would put
    // the lowest value last.
    EXPECT_EQ(low.CompareTo(high), -1);
    EXPECT_EQ(high.CompareTo(low), 1);
    EXPECT_EQ(high.CompareTo(high), 0);
    // The descriptions mark the three equal values. They stand as b, a, c, which is not
    // alphabetical, so a sort that is not stable or that falls back on the text would show.
    auto json = JSONNode::Parse(R"({"thresholds": [{"value": 5, "description": "b"}, {"value": -2147483648},
        {"value": 5, "description": "a"}, {"value": 2147483647}, {"value": 5, "description": "c"}]})")
                    ->AsObject();
    Achievement achievement(json, "steps", true);
    std::vector<std::string> order;
    for (const auto& threshold : achievement.Thresholds) order.push_back(threshold->Description.value_or("-"));
    EXPECT_EQ(order, (std::vector<std::string>{"-", "b", "a", "c", "-"}));
    // With the last argument false the file's order stays, so the first threshold is "b" and not
    // the lowest value.
    Achievement unsorted(json, "steps", false);
    EXPECT_EQ(unsorted.Thresholds[0]->Description, "b");
}

TEST_F(Records, TheJSONFormsWriteOnlyWhatIsSet) {
    struct Case {
        const char* token;  // the "actionToken" member as read
        bool written;
    };
    // A token is written back only when both its id and its token text were read; half a pair is
    // dropped, as is a null.
    for (const Case c :
         {Case{R"({"action_id": "a1", "action_token": "t1"})", true}, Case{R"({"action_id": "a1"})", false},
          Case{R"({"action_token": "t1"})", false}, Case{"null", false}}) {
        auto json =
            JSONNode::Parse(std::string(R"({"xp": 4, "value": 9, "actionToken": )") + c.token + "}")->AsObject();
        AchievementThreshold threshold(json);
        EXPECT_EQ(threshold.ToJSON()->Has("actionToken"), c.written) << c.token;
    }
    AchievementThreshold none(JSONNode::Parse(R"({"value": 3})")->AsObject());
    // `xp` is written as 0 even when it was not in the input, whereas the unset description, prize
    // and token leave no member at all.
    EXPECT_EQ(none.ToJSON()->ToString(), R"({"xp":0,"value":3})");

    auto wins = Wins(12);
    wins->Thresholds[1]->RegisterActionToken("a2", "t2");
    const std::string text = wins->ToJSON()->ToString();
    // 42 is the length of the expected prefix. A description would stand between the name and the
    // value, so its absence shows here.
    EXPECT_EQ(text.substr(0, 42), R"({"id":"wins","name":"Wins","user_value":12)") << "no description: no member";
    // Here the id comes from the JSON itself. Comparing the two texts catches any member that is
    // lost or reordered between writing and reading, the waiting token included.
    Achievement reread(wins->ToJSON());
    EXPECT_EQ(reread.ToJSON()->ToString(), text);
    EXPECT_EQ(reread.Thresholds[1]->ActionToken, "t2");

    // Beyond 32 bits: held at the bounds, and said.
    Achievement huge(
        JSONNode::Parse(R"({"id": "huge", "user_value": 99999999999, "thresholds": [{"value": -99999999999}]})")
            ->AsObject());
    // Cutting the number down to its low 32 bits would give an unrelated value; holding it at the
    // nearest bound keeps its sign and its order against the thresholds.
    EXPECT_EQ(huge.UserValue, kMax);
    EXPECT_EQ(huge.Thresholds[0]->ThresholdValue, kMin);
    EXPECT_EQ(log.Count("Achievement huge: the user_value 99999999999 is beyond 32 bits"), 1u);
}

TEST_F(Records, TheFirstLoadReadsTheFileAndWritesEveryAchievementUnderItsKey) {
    auto catalogue = Value(AchievementsController::Init());
    // Collected in iteration order, which has to be the file's order: the names are not
    // alphabetical, and the stored key list repeats the same sequence.
    std::vector<std::string> keys;
    for (const auto& [key, achievement] : catalogue->Achievements) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"wins", "jumps", "combo", "distance"})) << "\"broken\" is not an object";
    EXPECT_EQ(log.Count("Achievement broken is skipped"), 1u);
    EXPECT_EQ(Values(catalogue->Achievements.at("wins")->Thresholds), (std::vector<int32_t>{10, 20, 30}));
    EXPECT_EQ(DataCache::GetJSONArray(AchievementsCatalogue::KEYS_CACHE_KEY)->ToString(),
              R"(["wins","jumps","combo","distance"])");
    // Each achievement has an entry of its own next to the key list. The assertion stops the test
    // before the next line would read through a null pointer.
    ASSERT_NE(Stored("combo"), nullptr);
    EXPECT_EQ((*Stored("combo"))["name"].Value(), "Combo");
    // Compares pointers, not contents: a second load that built an equal catalogue would fail
    // here.
    EXPECT_EQ(Value(AchievementsController::GetAll(false)), catalogue) << "the same instance, from memory";
    EXPECT_EQ(Value(AchievementsSDK::GetAll(true, false)), catalogue) << "one instance serves both sides";
}

TEST_F(Records, TheStartUpMergeKeepsValuesAndWaitingTokensAndTakesTheFileThresholds) {
    auto wins = Get("wins");
    wins->UserValue = 12;
    wins->Name = "Old name";
    wins->Thresholds[0]->RegisterActionToken("a1", "t1");
    // Removes the 30 step from the stored copy, so its return after the restart can only come from
    // the file.
    wins->Thresholds.pop_back();  // a step the file still has
    wins->Save(false);
    auto jumps = Get("jumps");
    // With the step stored as 6, its token finds no threshold of the same value in the file and
    // has nowhere to go.
    jumps->Thresholds[0]->ThresholdValue = 6;  // a step the file no longer has
    jumps->Thresholds[0]->RegisterActionToken("a2", "t2");
    jumps->Save(false);
    // Drops what is held in memory and keeps the store, so the next `Init` has to merge the saved
    // entries with the file.
    StartAgain();

    auto catalogue = Value(AchievementsController::Init());
    auto merged = catalogue->Achievements.at("wins");
    EXPECT_EQ(merged->UserValue, 12);
    EXPECT_EQ(merged->Name, "Wins") << "texts and thresholds come from the file";
    EXPECT_EQ(Values(merged->Thresholds), (std::vector<int32_t>{10, 20, 30}));
    EXPECT_EQ(merged->Thresholds[0]->ActionToken, "t1") << "the waiting token moved to the same step";
    // The merged threshold must point at the merged achievement; with a link to the one it was
    // read into, progress would follow the wrong value or drop to 0.
    EXPECT_EQ(merged->Thresholds[0]->GetAchievement(), merged.get());
    EXPECT_FALSE(catalogue->Achievements.at("jumps")->Thresholds[0]->ActionToken);
    EXPECT_EQ(log.Count("Dropped the action token of threshold 6 of achievement jumps"), 1u);
    // A second restart shows that the result of the merge was written to the store and did not
    // just live in memory.
    StartAgain();
    EXPECT_EQ(Get("wins")->Thresholds[0]->ActionToken, "t1") << "and saved";
}

TEST_F(Records, ALegacyEntryIsMigratedToOneEntryPerAchievement) {
    // The old form holds the whole catalogue under one key, with the achievement ids as members.
    // No key list exists yet, so the load falls through to this entry.
    DataCache::CacheJSONObject(
        AchievementsCatalogue::CACHE_KEY,
        JSONNode::Parse(R"({"old": {"name": "Old", "user_value": 4, "thresholds": []}})")->AsObject());
    auto catalogue = Value(AchievementsController::GetAll(false));
    ASSERT_TRUE(catalogue->Achievements.contains("old"));
    EXPECT_EQ(catalogue->Achievements.at("old")->UserValue, 4);
    EXPECT_EQ(DataCache::GetJSONArray(AchievementsCatalogue::KEYS_CACHE_KEY)->ToString(), R"(["old"])");
    ASSERT_NE(Stored("old"), nullptr);
    EXPECT_EQ((*Stored("old"))["user_value"].AsInt(), 4);

    // A legacy entry that is no catalogue is said and left.
    DataCache::RemoveOne(AchievementsCatalogue::KEYS_CACHE_KEY);
    DataCache::CacheValue(AchievementsCatalogue::CACHE_KEY, JSONNode::FromObject(int64_t{5}));
    StartAgain();
    DataCache::CacheJSONArray(AchievementsCatalogue::CACHE_KEY, JSONNode::Parse("[3]")->AsArray());
    auto fromFile = Value(AchievementsController::GetAll(false));
    EXPECT_EQ(log.Count(AchievementsCatalogue::kLegacyUnreadable), 1u);
    EXPECT_TRUE(fromFile->Achievements.contains("wins")) << "the file answers";
}

TEST_F(Records, ACacheEntryThatIsNotAnAchievementIsSkipped) {
    // The key list decides which entries are read, and each is stored under the prefix and its
    // key. "bad" holds an array; it is left out without stopping "wins" from loading.
    DataCache::CacheJSONArray(AchievementsCatalogue::KEYS_CACHE_KEY, JSONNode::Parse(R"(["wins", "bad"])")->AsArray());
    DataCache::CacheJSONObject("ACHIEVEMENTS_wins", JSONNode::Parse(R"({"user_value": 3})")->AsObject());
    DataCache::CacheJSONArray("ACHIEVEMENTS_bad", JSONNode::Parse("[12]")->AsArray());
    auto catalogue = Value(AchievementsController::GetAll(false));
    EXPECT_FALSE(catalogue->Achievements.contains("bad"));
    EXPECT_EQ(catalogue->Achievements.at("wins")->UserValue, 3);
    EXPECT_EQ(log.Count("Achievement bad is skipped: its cache entry is not an object"), 1u);
}

TEST_F(Records, TheBackOfficeKeepsItsOwnKeyList) {
    auto player = Value(AchievementsController::Init());
    const std::string playerKeys = DataCache::GetJSONArray(AchievementsCatalogue::KEYS_CACHE_KEY)->ToString();
    auto office =
        std::make_shared<AchievementsCatalogue>(JSONNode::Parse(R"({"admin_only": {"name": "A"}})")->AsObject());
    // True selects the back office's side: its own entries and its own key list.
    office->Save(true);
    EXPECT_EQ(DataCache::GetJSONArray(AchievementsCatalogue::KEYS_CACHE_KEY)->ToString(), playerKeys);
    EXPECT_EQ(DataCache::GetJSONArray(AchievementsCatalogue::ADMIN_KEYS_CACHE_KEY)->ToString(), R"(["admin_only"])");
    StartAgain();
    // Four, not one: the list holding just "admin_only" must not decide what the player loads.
    EXPECT_EQ(Value(AchievementsController::GetAll(false))->Achievements.size(), 4u) << "the player's entries load";
    StartAgain();
    DataCache::RemoveOne(AchievementsCatalogue::ADMIN_KEYS_CACHE_KEY);
    // The first removal clears the list with "admin_only", this save writes admin entries for the
    // player's four keys, and the second removal takes the new list away again. What remains is
    // entries without an admin list, so the load can find the keys only through the shared one.
    player->Save(true);  // the admin entries of the player's keys
    DataCache::RemoveOne(AchievementsCatalogue::ADMIN_KEYS_CACHE_KEY);
    EXPECT_EQ(Value(AchievementsSDK::GetAll(true, false))->Achievements.size(), 4u)
        << "without a list of its own the back office reads the shared one";
}

TEST_F(Records, ALateBackendCatalogueIsMergedIntoTheLiveInstance) {
    // Opens the gate for player requests; the reply is prepared before the load that will ask for
    // it.
    DataLoader::SetPlayerRoutesOpenForTests(true);
    AnswerShop(AchievementsCatalogue::ROUTE,
               R"({"status":1,"data":{"achievements":{"wins":{"name":"Server wins","user_value":3,"thresholds":[]},
                   "server_only":{"name":"New"}}}})");
    // "gone" is listed without an entry, and "wins" is stored nowhere, so the two cases of a
    // missing key and a missing achievement meet in one load.
    DataCache::CacheJSONArray(AchievementsCatalogue::KEYS_CACHE_KEY,
                              JSONNode::Parse(R"(["jumps", "gone"])")->AsArray());
    DataCache::CacheJSONObject("ACHIEVEMENTS_jumps", JSONNode::Parse(R"({"user_value": 2})")->AsObject());
    auto held = Value(AchievementsController::GetAll(false));
    EXPECT_FALSE(held->Achievements.contains("server_only")) << "the cache answered first";
    // The backend's answer arrives after `GetAll` has returned, so the test waits for it and looks
    // through the pointer it already holds.
    ASSERT_TRUE(SettleUntil([&] { return held->Achievements.contains("server_only"); }));
    EXPECT_EQ(AchievementsCatalogue::Instance, held);
    // "jumps" is not in the reply: merging adds and updates, and does not remove what the reply
    // leaves out.
    EXPECT_EQ(held->Achievements.at("jumps")->UserValue, 2);
    EXPECT_EQ(held->Achievements.at("wins")->Name, "Server wins");
}

}  // namespace
