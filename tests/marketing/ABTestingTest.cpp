// The A/B tests: draws by weight from the run's seed, kept groups and their one event, old players, finished tests,
// the validation messages, and the game's reader with its mapping of group names to flags.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/UserDataInfos.h"
#include "core/data/DataCache.h"
#include "marketing/ABTesting.h"
#include "marketing/DemoScriptABTesting.h"
#include "marketing/MyABTestController.h"
#include "platform/json/JSON.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "tests/marketing/AnalyticsSupport.h"

namespace {

using marketingtest::AnalyticsTest;
using marketingtest::RecordingProvider;
using Orvane::Libs::JSON::JSONNode;
using Orvane::Services::Backend::UserDataInfos;
using Orvane::Services::DevTools::Cache::DataCache;
using Group = ABTestingConfig::Group;

// Leaves the old-player and finished settings at their defaults; a test that needs them sets them
// on the result.
ABTestingConfig Definition(const std::string& name, std::vector<Group> groups) {
    ABTestingConfig test;
    test.ABTestName = name;
    test.groups = std::move(groups);
    return test;
}

// Sets the name directly, unlike Group(index, weight), which derives a letter from the index.
Group Named(const std::string& name, int32_t weight) {
    Group group;
    group.groupName = name;
    group.probability = weight;
    return group;
}

// Starts with a recording provider registered and the analytics centre created, so a group event
// sent by a test has somewhere to go. After a Restart both steps have to be repeated, and the
// provider pointer taken again, before events can be read.
class ABTestingTest : public AnalyticsTest {
protected:
    ABTestingTest() : provider(&Provider()) { AnalyticsCenter::Init(); }

    // The scene's A/B tests component, with these tests.
    ABTesting& Tests(std::vector<ABTestingConfig> tests) {
        // The tests are put in place before any frame is stepped, so code that runs on a frame
        // finds them. The reference is good for as long as the scene object lives.
        ABTesting& component = platform::SceneObject::Create("ABTesting").AddComponent<ABTesting>();
        component.ABTestingConfigs = std::move(tests);
        return component;
    }
    // The player as one who installed an earlier version: the first version is on record before this run reads it.
    void MakeOldPlayer() {
        // The order matters: restart first, then store the version, and only then touch
        // UserDataInfos. Were its instance read before the value is stored, the player would count
        // as new and the old-player rules would not apply.
        Restart();
        DataCache::CacheValue(UserDataInfos::FIRST_VERSION_PLAYED, JSONNode::FromObject("0.0.9"));
        // A fatal assert leaves only this helper, not the test that called it.
        ASSERT_FALSE(UserDataInfos::Instance().IsFirstSession);
        provider = &Provider();
        AnalyticsCenter::Init();
    }
    // Two frames give the centre time to hand over what was sent. The record is then emptied, so a
    // call returns just the events since the previous call, and an empty result means nothing new
    // was sent.
    std::vector<std::string> Events() {
        host().StepFrames(2);
        std::vector<std::string> keys = provider->Keys();
        provider->events.clear();
        return keys;
    }

    // Not owned here; it must be fetched again after a Restart.
    RecordingProvider* provider;
};

// Indexes below zero fall back to "A", 25 is the last letter, and from 26 on the key is "OTHER",
// so keys are no longer unique there. The two-argument constructor uses the same rule: index 2
// gives "C".
TEST_F(ABTestingTest, GroupKeysAreLettersThenOther) {
    const std::map<int, std::string> cases = {{-3, "A"}, {0, "A"}, {1, "B"}, {25, "Z"}, {26, "OTHER"}, {1000, "OTHER"}};
    for (const auto& [index, key] : cases) EXPECT_EQ(Group::GetGroupKey(index), key) << index;
    EXPECT_EQ(Group(2, 5).groupName, "C");
    EXPECT_EQ(Group(2, 5).probability, 5);
}

// The weights add up to 4, so "B" should take 3/4 of the draws and "Never", with weight 0, none.
TEST_F(ABTestingTest, DrawsFollowTheWeightsAndASeedRepeatsThem) {
    auto draw = [this](int times) {
        ABTesting& tests = Tests({Definition("Odds", {Named("A", 1), Named("B", 3), Named("Never", 0)})});
        std::vector<std::string> drawn;
        for (int i = 0; i < times; ++i) {
            // value() throws if no group comes back, which fails the test instead of recording a
            // gap.
            drawn.push_back(tests.GetGroup("Odds").value());
            // Without this the kept group would be returned from the second round on, and all the
            // draws would equal the first.
            DataCache::RemoveOne(ABTesting::GetABDataCacheKey("Odds"));
        }
        // Removes the component so that a later call to the lambda does not leave two of them in
        // the scene.
        tests.Object().DestroyImmediate();
        return drawn;
    };
    const std::vector<std::string> first = draw(2000);
    const auto b = std::count(first.begin(), first.end(), "B");
    // For 2000 draws at 0.75 the standard deviation of the share is about 0.0097, so the tolerance
    // of 0.035 is roughly three and a half of them: wide enough for chance, narrow enough to catch
    // a wrong weight.
    EXPECT_NEAR(static_cast<double>(b) / 2000, 0.75, 0.035);
    EXPECT_EQ(std::count(first.begin(), first.end(), "Never"), 0);
    // The restart puts the random sequence back at its seed, so the next 50 draws must match the
    // first 50 made before it.
    Restart();
    EXPECT_EQ(draw(50), std::vector<std::string>(first.begin(), first.begin() + 50)) << "the same seed, the same draws";
}

// The drawn name is not fixed by the test; it is read once and then compared with the second call,
// the store and the event.
TEST_F(ABTestingTest, AGroupIsDrawnOnceKeptAndReportedOnce) {
    ABTesting& tests = Tests({Definition("Banners", {Named("On", 1), Named("Off", 1)})});
    const auto group = tests.GetGroup("Banners");
    ASSERT_TRUE(group);
    EXPECT_EQ(tests.GetGroup("Banners"), group);
    EXPECT_EQ(ABTesting::GetABGroupDataCache("Banners"), *group);
    EXPECT_EQ(Events(), std::vector<std::string>{"ab Banners " + *group});

    Restart();
    provider = &Provider();
    AnalyticsCenter::Init();
    // A restart also repeats the seed, so a fresh draw might give the same name by itself. The
    // empty event list below is what shows that the group came from the store, since a new draw
    // would have been reported.
    ABTesting& again = Tests({Definition("Banners", {Named("On", 1), Named("Off", 1)})});
    EXPECT_EQ(again.GetGroup("Banners"), group) << "kept across a restart";
    EXPECT_TRUE(Events().empty());
}

// The two big weights add up to 4,000,000,000, beyond the 2,147,483,647 an int32_t holds, so the
// total needs a wider type. In the second test -5 counts as 0, which leaves "Plus" as the sole
// possible result. Both draws together log one warning.
TEST_F(ABTestingTest, HugeWeightsDrawWithoutAListAndNegativeOnesCountAsZero) {
    platform::LogCapture log;
    ABTesting& tests = Tests({Definition("Big", {Named("Huge", 2'000'000'000), Named("Also", 2'000'000'000)}),
                              Definition("Negative", {Named("Minus", -5), Named("Plus", 1)})});
    EXPECT_TRUE(tests.GetGroup("Big"));
    EXPECT_EQ(tests.GetGroup("Negative"), "Plus");
    EXPECT_EQ(log.CountLevel(platform::LogLevel::Warning), 1u);
}

// Three outcomes are kept apart: a test the component does not know gives nullopt, a known test
// with nothing to draw throws, and a kept value of the wrong type reads as an empty text with a
// warning. Weights that are all zero count as having no groups, so "Empty" and "None" give the
// same message.
TEST_F(ABTestingTest, UnknownAndEmptyTestsAndKeptValuesThatAreNotTexts) {
    ABTesting& tests = Tests({Definition("Empty", {Named("A", 0), Named("B", 0)}), Definition("None", {})});
    EXPECT_EQ(tests.GetGroup("Missing"), std::nullopt);
    for (const char* name : {"Empty", "None"}) {
        try {
            tests.GetGroup(name);
            ADD_FAILURE() << name << " drew a group";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), std::string("You need to add groups in your AB test : ") + name);
        }
    }
    // Stores a number where a group name belongs. The log capture starts after this, so the single
    // warning comes from the read.
    DataCache::CacheValue(ABTesting::GetABDataCacheKey("Empty"), JSONNode::FromObject(7));
    platform::LogCapture log;
    EXPECT_EQ(ABTesting::GetABGroupDataCache("Empty"), "");
    EXPECT_EQ(log.CountLevel(platform::LogLevel::Warning), 1u);
    EXPECT_TRUE(Events().empty());
}

// The index for old players counts from 1, and 0 means no choice. So 2 picks the second group,
// "B", whose weight of 0 shows it was assigned and not drawn. An index of 3 becomes 2 when counted
// from zero, which is the number in the error text.
TEST_F(ABTestingTest, OldPlayersGoToTheirGroupAndAWrongIndexIsAnError) {
    MakeOldPlayer();
    ABTestingConfig forced = Definition("Forced", {Named("A", 1), Named("B", 0)});
    forced.forceGroupToOldUser = true;
    forced.indexOldUserGroup = 2;
    // Copies of the first test, so they differ from it in name and index alone.
    ABTestingConfig beyond = forced;
    beyond.ABTestName = "Beyond";
    beyond.indexOldUserGroup = 3;
    ABTestingConfig none = forced;
    none.ABTestName = "NoneChosen";
    none.indexOldUserGroup = 0;
    ABTesting& tests = Tests({forced, beyond, none});
    EXPECT_EQ(tests.GetGroup("Forced"), "B");
    EXPECT_EQ(Events(), std::vector<std::string>{"ab Forced B"});
    try {
        tests.GetGroup("Beyond");
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Group index 2 does not exist in AB test Beyond");
    }
    // No choice is not an error: the player gets no group and nothing is kept.
    EXPECT_EQ(tests.GetGroup("NoneChosen"), std::nullopt);
    EXPECT_EQ(ABTesting::GetABGroupDataCache("NoneChosen"), "");
}

// The index of the group to move to also counts from 1, so 1 means "A", although its weight is 0.
// Here an index past the end gives nullopt and keeps nothing, where the old-player index throws.
TEST_F(ABTestingTest, AFinishedTestKeepsTheGroupsOrMovesEveryoneToOne) {
    ABTestingConfig keep = Definition("Keep", {Named("A", 1), Named("B", 1)});
    keep.finishedConfig.isABTestFinished = true;
    keep.finishedConfig.keepTheirGroups = true;
    ABTestingConfig move = Definition("Move", {Named("A", 0), Named("B", 1)});
    move.finishedConfig.isABTestFinished = true;
    move.finishedConfig.indexKeepedGroup = 1;
    ABTestingConfig beyond = move;
    beyond.ABTestName = "Beyond";
    beyond.finishedConfig.indexKeepedGroup = 5;
    ABTesting& tests = Tests({keep, move, beyond});
    EXPECT_EQ(tests.GetGroup("Keep"), std::nullopt) << "a player who never had a group gets none";
    ASSERT_TRUE(tests.SetMyGroup("Keep", "B"));
    EXPECT_EQ(tests.GetGroup("Keep"), "B");
    // Puts the player in "B" first, so the next call has a kept group to replace.
    tests.SetMyGroup("Move", "B");
    EXPECT_EQ(tests.GetGroup("Move"), "A");
    EXPECT_EQ(ABTesting::GetABGroupDataCache("Move"), "A") << "the group moved to is kept over the player's";
    EXPECT_EQ(tests.GetGroup("Beyond"), std::nullopt);
    EXPECT_EQ(ABTesting::GetABGroupDataCache("Beyond"), "");
    EXPECT_TRUE(Events().empty()) << "finished tests send nothing";
}

// A name is checked against the test's own groups before it is stored. A wrong group name has a
// side effect: it clears the group kept so far. An unknown test name leaves no entry behind.
TEST_F(ABTestingTest, SettingAGroupByNameKeepsItOnlyForAGroupTheTestHas) {
    ABTesting& tests = Tests({Definition("TestAds", {Named("inter10", 1), Named("inter20", 1)})});
    ASSERT_TRUE(tests.SetMyGroup("TestAds", "inter20"));
    EXPECT_EQ(ABTesting::GetABGroupDataCache("TestAds"), "inter20");
    EXPECT_EQ(tests.SetMyGroup("TestAds", "../../store.db'; --"), std::nullopt);
    EXPECT_EQ(ABTesting::GetABGroupDataCache("TestAds"), "") << "a group the test lacks removes the kept one";
    EXPECT_EQ(tests.SetMyGroup("Typed name", "inter10"), std::nullopt);
    // Asks for the key itself, because the group reader gives an empty text both for a missing
    // value and for one that is not a text.
    EXPECT_FALSE(DataCache::HasDataKey(ABTesting::GetABDataCacheKey("Typed name")));
    EXPECT_TRUE(Events().empty());
}

// Both tests switch a rule on but leave its choice at the default. Init logs an error for each and
// does not throw, so the second one is still looked at after the first has failed.
TEST_F(ABTestingTest, ValidationNamesTheTestsThatLackAChoice) {
    ABTestingConfig old = Definition("Old", {Named("A", 1)});
    old.forceGroupToOldUser = true;
    ABTestingConfig finished = Definition("Done", {Named("A", 1)});
    finished.finishedConfig.isABTestFinished = true;
    ABTesting& tests = Tests({old, finished});
    platform::LogCapture log;
    tests.Init();
    EXPECT_TRUE(log.Contains("[ABTesting] You need to select a group for the old users for AB test : Old",
                             platform::LogLevel::Error));
    EXPECT_TRUE(log.Contains("[ABTesting] You need to select an option when AB Test is finished, for ab test : Done",
                             platform::LogLevel::Error));
}

TEST_F(ABTestingTest, TheControllerMapsGroupNamesToFlags) {
    using Banner = MyABTestController::BannerFlags;
    // The first flag is the point and the second the banner. An unknown name and a missing group
    // both end with the two flags off.
    const std::map<std::string, Banner> banners = {{"PointBanner", {true, true}},
                                                   {"PointNoBanner", {true, false}},
                                                   {"NoPointBanner", {false, true}},
                                                   {"NoPointNoBanner", {false, false}},
                                                   {"other", {false, false}}};
    for (const auto& [group, flags] : banners) EXPECT_EQ(MyABTestController::FromIAPBanners(group), flags) << group;
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(MyABTestController::FromIAPBanners(std::nullopt), (Banner{false, false}));
    using Chest = MyABTestController::ChestSensiFlags;
    // The first flag is the new chest room, the second the new sensibility. Unlike the banners, an
    // unknown name gives nullopt, which differs from a known group with both flags off.
    const std::map<std::string, std::optional<Chest>> chests = {{"ChestASensiA", Chest{false, false}},
                                                                {"ChestASensiB", Chest{false, true}},
                                                                {"ChestBSensiA", Chest{true, false}},
                                                                {"ChestBSensiB", Chest{true, true}},
                                                                {"other", std::nullopt}};
    for (const auto& [group, flags] : chests) EXPECT_EQ(MyABTestController::FromChestSensi(group), flags) << group;
}

// The old test would throw if its forced group were looked up, as 9 is far past its one group; the
// kept value prevents that. For the banners the weights are 1, 1, 1 and 0, so once the two point
// groups are ruled out "NoPointBanner" alone can be drawn, and the result does not depend on the
// seed.
TEST_F(ABTestingTest, TheControllerReadsItsTestsAndSteersTheBannerDraw) {
    MakeOldPlayer();
    ABTestingConfig daily = Definition("DailyRace", {Named("WithPoint", 1)});
    daily.forceGroupToOldUser = true;
    daily.indexOldUserGroup = 9;
    ABTestingConfig banners = Definition("IAPBanners", {Named("PointBanner", 1), Named("PointNoBanner", 1),
                                                        Named("NoPointBanner", 1), Named("NoPointNoBanner", 0)});
    Tests({daily, banners, Definition("ChestSensi", {Named("ChestBSensiA", 1)})});
    // A kept group of the old test is read from the store, so its forced group beyond the list does not matter.
    DataCache::CacheValue(ABTesting::GetABDataCacheKey("DailyRace"), JSONNode::FromObject("x"));
    platform::LogCapture log;
    // Created after the tests, the kept value and the log capture are in place, so whatever it
    // reads or logs while starting is covered.
    MyABTestController& controller = platform::SceneObject::Create("Controller").AddComponent<MyABTestController>();
    host().StepFrames(1);
    EXPECT_EQ(log.CountLevel(platform::LogLevel::Error), 0u);
    EXPECT_FALSE(controller.WithNerf()) << "set by the old test, cleared by the banners";
    // Without a point the first two banner groups cannot be drawn.
    EXPECT_EQ(ABTesting::GetABGroupDataCache("IAPBanners"), "NoPointBanner");
    EXPECT_FALSE(controller.WithPoint());
    EXPECT_TRUE(controller.HaveBanner());
    EXPECT_TRUE(controller.NewChestRoom());
    EXPECT_FALSE(controller.NewSensibility());
}

// A misconfigured test stops only its own step: the tests after it are still read and the facade still starts.
TEST_F(ABTestingTest, AFailingTestIsLoggedAndTheControllerGoesOn) {
    // A test without groups throws when asked for one. The controller has to catch that and log
    // the message, or the chest test would not be reached.
    Tests({Definition("IAPBanners", {}), Definition("ChestSensi", {Named("ChestASensiB", 1)})});
    platform::LogCapture log;
    MyABTestController& controller = platform::SceneObject::Create("Controller").AddComponent<MyABTestController>();
    host().StepFrames(1);
    EXPECT_TRUE(log.Contains("You need to add groups in your AB test : IAPBanners", platform::LogLevel::Error));
    EXPECT_TRUE(controller.NewSensibility()) << "the chest test after the failing one is still read";
}

// The demonstration shows the groups, and a group typed into its fields reaches the store only as the kept value of
// a test the scene defines.
TEST_F(ABTestingTest, TheDemoShowsTheGroupsAndSetsATypedGroup) {
    // Weights of 0 and 1 make "inter20" certain, so the shown text can be compared exactly.
    // TestIap has no groups and would throw on a draw, yet the demonstration must still list it.
    Tests({Definition("TestAds", {Named("inter10", 0), Named("inter20", 1)}), Definition("TestIap", {})});
    platform::SceneObject& canvas = platform::SceneObject::Create("Canvas");
    canvas.AddComponent<platform::Canvas>();
    auto& groups = canvas.CreateChild("Groups").AddComponent<platform::Text>();
    auto& code = canvas.CreateChild("Code").AddComponent<platform::Text>();
    auto& testName = canvas.CreateChild("Test").AddComponent<platform::InputField>();
    auto& groupName = canvas.CreateChild("Group").AddComponent<platform::InputField>();
    auto& demo = platform::SceneObject::Create("Demo").AddComponent<DemoScriptABTesting>();
    // The references have to be set before the first frame, which is when the demonstration fills
    // its texts.
    demo.text = platform::Ref<platform::Text>(&groups);
    demo.groupText = platform::Ref<platform::Text>(&code);
    demo.abTestNameInput = platform::Ref<platform::InputField>(&testName);
    demo.groupNameInput = platform::Ref<platform::InputField>(&groupName);
    platform::LogCapture log;
    host().StepFrames(1);
    EXPECT_EQ(groups.GetText(), "TestAds : 'inter20'\nTestIap : ''") << "a test without groups shows none";
    EXPECT_EQ(code.GetText(), "[inter20] User is in inter20 group, had some awesome code here");

    testName.SetText("TestAds");
    groupName.SetText("inter10");
    // Reads both input fields at the time of the call and logs the outcome at error level: the
    // group's name when it was set, "null" when it was not.
    demo.SetGroup();
    EXPECT_EQ(ABTesting::GetABGroupDataCache("TestAds"), "inter10");
    // The group field still holds "inter10", so it is the unknown test name that makes this call
    // fail.
    testName.SetText("../store.db");
    demo.SetGroup();
    EXPECT_FALSE(DataCache::HasDataKey(ABTesting::GetABDataCacheKey("../store.db")));
    EXPECT_TRUE(log.Contains("inter10", platform::LogLevel::Error));
    EXPECT_TRUE(log.Contains("null", platform::LogLevel::Error));
}

}  // namespace
