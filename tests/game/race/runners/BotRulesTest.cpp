/*
 * Checks the rules of the computer runners one at a time: the rivals' catch-up and jump steering,
 * their labels and finish, the chicks' rescue and capture, the eagle's wait, and the nickname
 * table. Most tests build a RaceWorld, create a runner in it, call Init and often Play, and then
 * either set states and positions by hand or let the world step. Values without a getter are
 * reached by field name through RunnerField and BotField. Where a random draw matters, the seed is
 * set before the call that draws. Waiting times are checked from both sides, shortly before and
 * shortly after the limit.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/race/runners/ChickBehaviour.h"
#include "game/race/runners/EagleBehaviour.h"
#include "game/race/runners/EnemyBehaviour.h"
#include "game/race/runners/NameController.h"
#include "platform/loop/Time.h"
#include "platform/random/Random.h"
#include "tests/game/race/DirectorSupport.h"

using namespace platform;
using namespace racetest;

namespace {

// Gives a reference, so the tests use it to write a field as well as to read it. It looks the name
// up in EnemyBehaviour; fields that the player's runner has too, such as `_coefReduceSpeed`, are
// reached with RunnerField.
template <class V>
V& BotField(EnemyBehaviour& bot, std::string_view name) {
    return FieldOf<EnemyBehaviour, V>(bot, name);
}

// Changes only z; x and height stay those the tests give to Init. It goes through SpawnAtPosition,
// which also clears the steering offset.
void PlaceAt(PlayerBehaviour& runner, float z) {
    runner.SpawnAtPosition(glm::vec3(0, 0.5f, z));
}

// --- the catch-up rule ---

struct CatchUpCase {
    const char* name;
    float playerZ;
    float botZ;
    // Chooses between the two rules: the plain one measures the lead against 170, the easy one
    // stretches the lead by 1.6 first and works in bands.
    bool nerf;
    // Multiplies the stretched lead in the easy rule: 5 ahead gives 5 * 1.6 / 170 * 4, about 0.19,
    // and with coefficient 2 half of that.
    float nerfCoef;
    float expected;
};

// A coefficient of 0 lets the bot run at full speed and 1 makes it stand still. In the plain rule
// it is the lead divided by 170, held between 0 and 1: 85 ahead gives 0.5, 171 ahead gives 1, and
// a bot behind the player gets 0.
TEST(BotCatchUp, TheCoefficientFollowsTheBotsLeadOverThePlayer) {
    // In the easy rows 80 ahead would give 80 * 1.6 / 170 * 4, about 3, and is cut to 0.9. The bot
    // stands still only once the stretched lead passes 170, which is at 170 / 1.6 = 106.25; the
    // limit itself still gives 0.9.
    const CatchUpCase cases[] = {
        {"level with the player", 50, 50, false, 2, 0},
        {"behind the player", 50, 20, false, 2, 0},
        {"half the range ahead", 0, 85, false, 2, 0.5f},
        {"exactly the range ahead", 0, 170, false, 2, 1},
        {"beyond the range: stands still", 0, 171, false, 2, 1},
        {"easy race, level", 10, 10, true, 4, 0},
        {"easy race, 20 ahead: the flat middle band", 0, 20, true, 4, 0.6f},
        {"easy race, 5 ahead, coefficient 4", 0, 5, true, 4, 5 * 1.6f / 170 * 4},
        {"easy race, 5 ahead, coefficient 2", 0, 5, true, 2, 5 * 1.6f / 170 * 2},
        {"easy race, 80 ahead: capped at 0.9", 0, 80, true, 4, 0.9f},
        {"easy race, exactly 106.25 ahead", 0, 106.25f, true, 4, 0.9f},
        {"easy race, beyond 106.25: stands still", 0, 107, true, 2, 1},
    };
    RaceWorld world;
    auto& bot = RaceScene::Runner<EnemyBehaviour>(nullptr, "Bot");
    // The second argument turns the chase on. Without it SetSpeedBasedOnPlayerPosition leaves the
    // coefficient alone, and the rows below would all read an old value.
    bot.Init(glm::vec3(0, 0.5f, 0), true);
    for (const CatchUpCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One bot serves all the rows, so each row writes both rule fields and the position before
        // it asks for the coefficient.
        BotField<bool>(bot, "_nerfFirstStages") = c.nerf;
        BotField<float>(bot, "_nerfCoef") = c.nerfCoef;
        PlaceAt(bot, c.botZ);
        bot.SetSpeedBasedOnPlayerPosition(c.playerZ);
        EXPECT_NEAR(RunnerField<float>(bot, "_coefReduceSpeed"), c.expected, 1e-5f);
        // The static function takes everything as arguments and must agree with what the bot
        // stored, so the rule can be used without a runner.
        EXPECT_NEAR(EnemyBehaviour::CatchUpCoefficient(c.playerZ, c.botZ, c.nerf, c.nerfCoef), c.expected, 1e-5f);
    }
}

// The first half leaves 0.5 in the field. With the chase off, a lead of 20 must not turn it into
// 20 / 170, about 0.12, and the second Init must not reset it either.
TEST(BotCatchUp, WithoutTheChaseTheCoefficientKeepsItsLastValue) {
    RaceWorld world;
    auto& bot = RaceScene::Runner<EnemyBehaviour>(nullptr, "Bot");
    bot.Init(glm::vec3(0, 0.5f, 0), true);
    PlaceAt(bot, 85);
    bot.SetSpeedBasedOnPlayerPosition(0);
    ASSERT_NEAR(RunnerField<float>(bot, "_coefReduceSpeed"), 0.5f, 1e-5f);
    bot.Init(glm::vec3(0, 0.5f, 0), false);
    PlaceAt(bot, 20);
    bot.SetSpeedBasedOnPlayerPosition(0);
    EXPECT_NEAR(RunnerField<float>(bot, "_coefReduceSpeed"), 0.5f, 1e-5f);
}

// The stage decides the easy races' rule at every start.
TEST(BotCatchUp, PlaySetsTheEasyRaceRuleByStage) {
    struct Case {
        int stage;
        bool nerf;
        float coef;
    };
    // The rows sit on both sides of each change: the coefficient drops from 4 to 2 between stages
    // 3 and 4, and the easy rule ends between 5 and 6. At stage 6 the coefficient is still 2, but
    // the rule is off.
    for (const Case c : {Case{0, true, 4}, Case{3, true, 4}, Case{4, true, 2}, Case{5, true, 2}, Case{6, false, 2}}) {
        SCOPED_TRACE(fmt::format("stage {}", c.stage));
        RaceWorld world;
        auto& flow = SceneObject::Create("GameController").AddComponent<FlowProbe>();
        // Has to be set before Play, which picks the rule from the stage at that moment.
        flow.stage = c.stage;
        auto& bot = RaceScene::Runner<EnemyBehaviour>(nullptr, "Bot");
        bot.Init(glm::vec3(0, 0.5f, 0), true);
        bot.Play();
        EXPECT_EQ(BotField<bool>(bot, "_nerfFirstStages"), c.nerf);
        EXPECT_EQ(BotField<float>(bot, "_nerfCoef"), c.coef);
    }
}

// --- jump steering ---

// Ground patches where the three take-off rays of a bot at the origin meet the ground: straight ahead (A), ahead
// right (R) and ahead left (Lt); and a low wall that the last look straight ahead meets.
struct SteeringCase {
    const char* name;
    bool ahead;
    bool right;
    bool left;
    // Used only in a row without any ground patch: it turns the small random offset of "nothing at
    // all" into exactly 0.
    bool wallAhead;
    // The range must hold for every seed, while the three flags after it describe the seeds taken
    // together.
    float min;  // every offset's x within [min, max]
    float max;
    bool seesZero;  // over the seeds: some offset is exactly 0, some above, some below
    bool seesPositive;
    bool seesNegative;
};

// Ground on one side only pulls the jump clearly that way, by 0.06 to 0.16. With ground ahead the
// offset stays within 0.04 of straight, and a single side patch next to it limits the sign. With
// ground on both sides but none ahead, either direction may come up, but never 0.
TEST(BotJumpSteering, TheTakeOffOffsetFollowsWhatTheRaysFindOfTheGround) {
    const SteeringCase cases[] = {
        {"ground on both sides only: either side", false, true, true, false, -0.16f, 0.16f, false, true, true},
        {"ground on the right only: to the right", false, true, false, false, 0.06f, 0.16f, false, true, false},
        {"ground on the left only: to the left", false, false, true, false, -0.16f, -0.06f, false, false, true},
        {"nothing, but ground straight along: straight", false, false, false, true, 0, 0, true, false, false},
        {"nothing at all: a small random offset", false, false, false, false, -0.06f, 0.06f, false, true, true},
        {"ground everywhere: almost straight", true, true, true, false, -0.04f, 0.04f, true, true, true},
        {"ground ahead and right", true, true, false, false, 0, 0.04f, true, true, false},
        {"ground ahead and left", true, false, true, false, -0.04f, 0, true, false, true},
        {"ground ahead only", true, false, false, false, -0.04f, 0.04f, true, true, true},
    };
    for (const SteeringCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each row, so that only the patches of this row can be hit.
        RaceWorld world;
        // The rays start 3 above and 3 ahead of the bot and meet y = 0 at these points.
        if (c.ahead) world.Box("A", {0, -0.5f, 4.75f}, {2, 1, 2}, kGround);
        // The top of the patch lies at y = 0. It covers x from 9.5 to 11.5 and z from 5.5 to 7.5,
        // well away from the patch ahead, so one ray cannot hit both.
        if (c.right) world.Box("R", {10.5f, -0.5f, 6.5f}, {2, 1, 2}, kGround);
        if (c.left) world.Box("Lt", {-10.5f, -0.5f, 6.5f}, {2, 1, 2}, kGround);
        // Stands on y = 0 and reaches up to 1, with its near face at z = 5.5: high enough for a
        // level look ahead.
        if (c.wallAhead) world.Box("wall", {0, 0.5f, 6}, {2, 1, 1}, kGround);
        auto& bot = RaceScene::Runner<EnemyBehaviour>(nullptr, "Bot");
        bot.Init(glm::vec3(0, 0.5f, 0), true);
        bot.Play();
        bool zero = false;
        bool positive = false;
        bool negative = false;
        for (uint64_t seed = 1; seed <= 60; ++seed) {
            // Seeded before the state changes, because the offset is drawn when the bot enters
            // JUMPING.
            Random::Seed(seed);
            // Back to RUNNING first, so that every seed gets a new take-off from the ground.
            bot.SetState(PlayerState::RUNNING);
            bot.SetState(PlayerState::JUMPING);
            const glm::vec3 offset = bot.SteeringOffset();
            EXPECT_EQ(offset.y, 0);
            EXPECT_EQ(offset.z, 0);
            EXPECT_GE(offset.x, c.min);
            EXPECT_LE(offset.x, c.max);
            // Exactly 0 is a result of its own, the straight jump, and is therefore compared
            // without a tolerance.
            zero = zero || offset.x == 0;
            positive = positive || offset.x > 0;
            negative = negative || offset.x < 0;
        }
        // Compared for equality, so a flag that is false in the table means that none of the 60
        // seeds may show such an offset.
        EXPECT_EQ(zero, c.seesZero);
        EXPECT_EQ(positive, c.seesPositive);
        EXPECT_EQ(negative, c.seesNegative);
    }
}

// A wall on the right gives a negative offset and a wall on the left a positive one. The two
// ranges are not mirror images: the push to the left starts at 0.08, the one to the right at 0.04.
TEST(BotJumpSteering, AJumpOffAWallSteersAwayFromIt) {
    struct Case {
        bool wallOnTheRight;
        float min;
        float max;
    };
    for (const Case c : {Case{true, -0.16f, -0.08f}, Case{false, 0.04f, 0.16f}}) {
        SCOPED_TRACE(c.wallOnTheRight ? "wall on the right" : "wall on the left");
        RaceWorld world;
        auto& bot = RaceScene::Runner<EnemyBehaviour>(nullptr, "Bot");
        bot.Init(glm::vec3(0, 0.5f, 0), true);
        bot.Play();
        // The side is set by hand, so no wall has to be built and no wall run played.
        RunnerField<bool>(bot, "_wallJumpingRight") = c.wallOnTheRight;
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            Random::Seed(seed);
            // The state before the jump selects the rule: from WALL_RUNNING the side of the wall
            // counts, from RUNNING the ground rays do.
            bot.SetState(PlayerState::WALL_RUNNING);
            bot.SetState(PlayerState::JUMPING);
            EXPECT_GE(bot.SteeringOffset().x, c.min);
            EXPECT_LE(bot.SteeringOffset().x, c.max);
        }
    }
}

// A rival steers only in the air, with the offset it took off with, and leaves a wall after a second along it.
TEST(BotJumpSteering, TheOffsetSteersInTheAirOnlyAndAWallRunEndsAfterASecond) {
    RaceWorld world;
    // With ground on the right only, the offset is at least 0.06. That keeps the test independent
    // of the seed, which is not set here.
    world.Box("R", {10.5f, -0.5f, 6.5f}, {2, 1, 2}, kGround);
    auto& bot = RaceScene::Runner<EnemyBehaviour>(nullptr, "Bot");
    bot.Init(glm::vec3(0, 0.5f, 0), true);
    bot.Play();
    // Reads the field anew on each call; it is the drag that the runner steers by.
    auto drag = [&] { return RunnerField<glm::vec3>(bot, "_movementMousePosition"); };

    bot.SetState(PlayerState::JUMPING);
    const glm::vec3 offset = bot.SteeringOffset();
    ASSERT_GT(offset.x, 0);
    bot.UpdatePlayer();
    EXPECT_EQ(drag(), offset);
    bot.SetState(PlayerState::RUNNING);
    bot.UpdatePlayer();
    // Back on the ground the drag is zero again, although no new offset has been drawn.
    EXPECT_EQ(drag(), glm::vec3(0.0f));

    bot.SetState(PlayerState::WALL_RUNNING);
    // Only the clock matters here. The bot is not on the driver's list, so the test calls
    // UpdatePlayer itself: at 0.9 s the bot is still on the wall, at 1.1 s it jumps off.
    world.host.StepSeconds(0.9);
    bot.UpdatePlayer();
    EXPECT_EQ(bot.CurrentState(), PlayerState::WALL_RUNNING);
    world.host.StepSeconds(0.2);
    bot.UpdatePlayer();
    EXPECT_EQ(bot.CurrentState(), PlayerState::JUMPING);

    // A respawn forgets the offset.
    bot.SpawnAtPosition(glm::vec3(0, 0.5f, 0));
    EXPECT_EQ(bot.SteeringOffset(), glm::vec3(0.0f));
}

// --- labels, finish, stuck rescue ---

TEST(BotLabels, ThePlaceLabelIsWrittenWhenThePlaceChangesAndTheNameStaysHidden) {
    RaceWorld world;
    auto& bot = RaceScene::Runner<EnemyBehaviour>(nullptr, "Bot");
    SceneObject& labels = SceneObject::Create("Labels");
    auto& rank = labels.CreateChild("Rank").AddComponent<Text>();
    auto& name = labels.CreateChild("Name").AddComponent<Text>();
    // The labels are plain objects made by the test and put into the bot's fields before Init and
    // Play.
    BotField<Ref<Text>>(bot, "_textRank") = &rank;
    BotField<Ref<Text>>(bot, "_textName") = &name;
    bot.Init(glm::vec3(0, 0.5f, 0), true);
    bot.Play();

    bot.SetPlace(3);
    EXPECT_EQ(rank.GetText(), "第3名");
    EXPECT_EQ(bot.GetPlace(), 3);
    // A marker text: if the same place wrote the label again, the marker would be gone.
    rank.SetText("untouched");
    bot.SetPlace(3);
    EXPECT_EQ(rank.GetText(), "untouched");
    bot.SetPlace(1);
    EXPECT_EQ(rank.GetText(), "第1名");
    EXPECT_TRUE(RaceScene::Shows(bot, "Crown"));
    // A new race shows the place again even when it is the same.
    bot.Play();
    rank.SetText("untouched");
    bot.SetPlace(1);
    EXPECT_EQ(rank.GetText(), "第1名");

    name.SetText("old");
    bot.SetName("Ziggy");
    EXPECT_EQ(name.GetText(), "");
}

// A bot over the line is out of the race at once and out of view 3 s later; the next race shows it again.
TEST(BotFinish, TheFinishHidesTheBotThreeSecondsLater) {
    RaceWorld world;
    world.Floor(-10, 100);
    auto& bot = RaceScene::Runner<EnemyBehaviour>(nullptr, "Bot");
    // A separate object that only serves to run the finish routine.
    auto& director = SceneObject::Create("Director").AddComponent<RaceDriver>();
    bot.Init(glm::vec3(0, 0.5f, 0), true);
    bot.Play();
    world.driver->runners.push_back(&bot);
    world.host.StepSeconds(1);
    // The first part of EnemyWin has run by the time StartRoutine returns, which is why the bot is
    // already dead on the next line without a step of the world.
    director.StartRoutine(bot.EnemyWin());
    EXPECT_TRUE(bot.IsDead());
    // The visual must still be there after 2.9 s and gone after 3.1 s.
    world.host.StepSeconds(2.9);
    EXPECT_TRUE(bot.PlayerVisual()->IsActiveSelf());
    world.host.StepSeconds(0.2);
    EXPECT_FALSE(bot.PlayerVisual()->IsActiveSelf());
    // The hidden bot is stopped and weightless, so it neither rolls on nor falls while the race
    // goes on.
    EXPECT_EQ(bot.GetComponent<Rigidbody>()->Velocity(), glm::vec3(0.0f));
    EXPECT_FALSE(bot.GetComponent<Rigidbody>()->UseGravity());
    // Play has to undo both effects of the finish, the hidden visual and the death.
    bot.Play();
    EXPECT_TRUE(bot.PlayerVisual()->IsActiveSelf());
    EXPECT_FALSE(bot.IsDead());
}

// A chick that stays put for more than a second of frames is moved two units on; any larger move starts again.
TEST(BotStuckRescue, AChickThatStaysPutIsMovedOn) {
    RaceWorld world;
    world.Floor(-10, 100);
    auto& chick = RaceScene::Runner<ChickBehaviour>(nullptr, "Chick");
    // Play is never called, so the chick has no reason to move and any change of z comes from the
    // rescue or from the test.
    chick.Init(glm::vec3(0, 0.5f, 10), false);
    world.driver->runners.push_back(&chick);
    world.host.StepSeconds(0.9);
    EXPECT_NEAR(chick.GetZPosition(), 10, 0.01f);
    // A move of only 0.1 is enough to start the count again. The chick then stands for another 0.9
    // s, 1.8 s in all, without being moved.
    chick.SpawnAtPosition(glm::vec3(0, 0.5f, 10.1f));
    world.host.StepSeconds(0.9);
    EXPECT_NEAR(chick.GetZPosition(), 10.1f, 0.01f);
    world.host.StepSeconds(0.2);
    // Now 1.1 s have passed since the move, and the rescue adds two units: 10.1 becomes 12.1.
    EXPECT_NEAR(chick.GetZPosition(), 12.1f, 0.01f);
}

// --- chicks and the eagle ---

// A runner named as the rules name them, with a trigger around it: the catch volume of the eagles.
template <class T>
T& Catcher(const std::string& name, const glm::vec3& position) {
    // The name is part of the setup, since the catch rules look at it as well as at the eagle
    // flag. The trigger is added before Init places the runner.
    T& runner = RaceScene::Runner<T>(nullptr, name);
    runner.Object().template AddComponent<SphereCollider>(1.0f).SetTrigger(true);
    runner.Init(position, false);
    return runner;
}

// Being an eagle is not enough: "Chick2" has the flag but neither catches nor pushes. "Player"
// catches with the flag and only pushes without it.
TEST(ChickRules, AnEagleCatchesAChickAndAnyOtherRunnerPushesItTowardItself) {
    struct Case {
        const char* name;
        bool eagle;
        bool caught;
    };
    for (const Case c : {Case{"Player", true, true}, Case{"Eagle", true, true}, Case{"Player", false, false},
                         Case{"Chick2", true, false}}) {
        SCOPED_TRACE(fmt::format("{} {}", c.name, c.eagle ? "as the eagle" : "as a chick"));
        RaceWorld world;
        auto& flow = SceneObject::Create("GameController").AddComponent<FlowProbe>();
        auto& chick = RaceScene::Runner<ChickBehaviour>(nullptr, "Chick");
        chick.Init(glm::vec3(0, 5, 0), false);
        // There is no floor in this world. Without gravity both runners stay at height 5, within
        // reach of each other.
        chick.GetComponent<Rigidbody>()->SetUseGravity(false);
        std::vector<glm::vec3> caughtAt;
        // Keeps every call, so the count below shows that one capture reports exactly once.
        chick.ChickGetCaughtHandler.AddListener([&](glm::vec3 position) { caughtAt.push_back(position); });
        auto& other = Catcher<PlayerBehaviour>(c.name, glm::vec3(3, 5, 0));
        other.GetComponent<Rigidbody>()->SetUseGravity(false);
        other.SetEagle(c.eagle);
        // Two steps while the runners are still 3 units apart, so that the contact begins with the
        // move below, when the eagle flag is already set.
        world.Steps(2);
        chick.SpawnAtPosition(glm::vec3(1.6f, 5, 0));  // into the other's trigger, clear of its body
        world.Steps(2);
        EXPECT_EQ(chick.IsDead(), c.caught);
        EXPECT_EQ(chick.Object().IsActiveSelf(), !c.caught);
        EXPECT_EQ(caughtAt.size(), c.caught ? 1u : 0u);
        EXPECT_EQ(flow.chickIcons, c.caught ? 1 : 0);
        // The push is along the other runner's position minus the chick's: toward the other runner.
        const float vx = chick.GetComponent<Rigidbody>()->Velocity().x;
        // The other runner is at x = 3 and the chick at 1.6, so a push toward it has a positive x.
        if (!c.caught && std::string(c.name) == "Player") {
            EXPECT_GT(vx, 0);
        } else if (!c.caught) {
            EXPECT_EQ(vx, 0);
        }
    }
}

// The player is touched twice, once during the wait and once after it, and only the second touch
// may count as a win.
TEST(EagleRules, TheEagleWaitsThreeSecondsAndOnlyThenCatchesThePlayer) {
    RaceWorld world;
    world.Floor(-10, 200);
    auto& eagle = Catcher<EagleBehaviour>("Eagle", glm::vec3(0, 0.5f, 0));
    EXPECT_TRUE(eagle.IsEagle());
    int wins = 0;
    eagle.EagleWinHandler().AddListener([&] { ++wins; });
    auto& player = RaceScene::Runner<PlayerBehaviour>(nullptr, "Player");
    player.Init(glm::vec3(0, 0.5f, 30), false);
    // Only the eagle is driven; the player stays where the test puts it.
    world.driver->runners = {&eagle};
    eagle.Play();
    // While it waits the eagle counts as dead and not playing, which is the same pair of answers
    // it gives after its win.
    EXPECT_TRUE(eagle.IsDead());
    EXPECT_FALSE(eagle.IsPlaying());

    // Touched during the wait: nothing happens, and the eagle stays where it is.
    player.SpawnAtPosition(glm::vec3(0, 0.5f, 1.2f));
    world.host.StepSeconds(1);
    EXPECT_EQ(wins, 0);
    EXPECT_NEAR(eagle.GetZPosition(), 0, 0.01f);
    // The player is taken away again before the wait ends, so that the later catch comes from a
    // new touch.
    player.SpawnAtPosition(glm::vec3(0, 0.5f, 30));
    // Together with the second above this makes 2.9 s; the next step goes past the three seconds.
    world.host.StepSeconds(1.9);
    EXPECT_FALSE(eagle.IsPlaying());
    world.host.StepSeconds(0.2);
    EXPECT_TRUE(eagle.IsPlaying());
    EXPECT_EQ(eagle.CurrentState(), PlayerState::RUNNING);

    // Placed relative to the eagle, which has been running since the wait ended and is no longer
    // at 0.
    player.SpawnAtPosition(eagle.GetTransform().Position() + glm::vec3(0, 0, 1.2f));
    world.Steps(2);
    EXPECT_EQ(wins, 1);
    EXPECT_FALSE(eagle.IsPlaying());
    EXPECT_TRUE(eagle.IsDead());
}

// ChanceTime is a whole number of seconds drawn from 10 to 13: integer draws leave out their upper bound.
TEST(EagleRules, TheShadowingLastsTenToThirteenWholeSeconds) {
    RaceWorld world;
    auto& eagle = RaceScene::Runner<EagleBehaviour>(nullptr, "Eagle");
    eagle.Init(glm::vec3(0, 0.5f, 0), false);
    std::set<float> seen;
    // Every Play draws again, so one eagle is enough for all the seeds. The set must match
    // exactly: each of the four values has to turn up and no other value may.
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        Random::Seed(seed);
        eagle.Play();
        seen.insert(eagle.GetChanceTime());
    }
    EXPECT_EQ(seen, (std::set<float>{10, 11, 12, 13}));
}

// --- names ---

TEST(BotNames, TheTableHoldsShortNicknames) {
    RaceWorld world;
    auto& names = SceneObject::Create("Names").AddComponent<NameController>();
    const std::vector<std::string>& table = names.GetNameList();
    // 292 entries but 290 different ones, so a few names are in the table more than once. The
    // shuffle test below has to count entries for this reason, not names.
    ASSERT_EQ(table.size(), 292u);
    std::map<std::string, int> counts;
    for (const std::string& entry : table) ++counts[entry];
    EXPECT_EQ(counts.size(), 290u);
    for (const std::string& entry : table) {
        EXPECT_GE(entry.size(), 2u) << entry;
        EXPECT_LE(entry.size(), 14u) << entry;
        for (const char ch : entry) {
            // The cast is needed because std::isalnum has no defined result for a negative char.
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(ch)) || ch == ' ' || ch == '-') << entry;
        }
    }
}

TEST(BotNames, ShuffleRunsHandOutEveryEntryOnceBeforeReshuffling) {
    RaceWorld world;
    // Set before Init, so that the first shuffle is fixed too.
    Random::Seed(5);
    auto& names = SceneObject::Create("Names").AddComponent<NameController>();
    names.Init();
    // How often the table lists each name, which is how often a single shuffle may hand it out.
    std::map<std::string, int> table;
    for (const std::string& entry : names.GetNameList()) ++table[entry];
    std::map<std::string, int> handed;
    // 29 races of 10 names use 290 of the 292 entries, the most that fit into one shuffle.
    for (int race = 0; race < 29; ++race) {
        const std::vector<std::string> batch = names.GetEnemyNames();
        ASSERT_EQ(batch.size(), 10u);
        for (const std::string& name : batch) ++handed[name];
    }
    // "At most" rather than "equal", because two entries have not been handed out. A name that is
    // not in the table at all gets a count of 0 here and fails.
    for (const auto& [name, count] : handed) EXPECT_LE(count, table[name]) << name;
    EXPECT_EQ(names.GetNameAvailable().size(), 2u);
    // The 30th race takes a fresh shuffle of the whole table.
    EXPECT_EQ(names.GetEnemyNames().size(), 10u);
    // 292 less 10 is 282: the two entries left over are dropped and not added to the new shuffle.
    EXPECT_EQ(names.GetNameAvailable().size(), 282u);
}

// Each run seeds first and then builds its own world and controller, so nothing but the seed can
// carry over from one run to the next.
TEST(BotNames, TheSameSeedGivesTheSameNames) {
    auto run = [](uint64_t seed) {
        Random::Seed(seed);
        RaceWorld world;
        auto& names = SceneObject::Create("Names").AddComponent<NameController>();
        names.Init();
        return names.GetEnemyNames();
    };
    EXPECT_EQ(run(3), run(3));
    // Guards against a fixed order, which would pass the check above just as well.
    EXPECT_NE(run(3), run(4));
}

}  // namespace
