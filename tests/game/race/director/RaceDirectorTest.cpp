#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "tests/game/race/DirectorSupport.h"

using namespace platform;
using namespace racetest;

namespace {

std::vector<std::string> Names(const std::vector<Ref<PlayerBehaviour>>& runners) {
    std::vector<std::string> names;
    for (const auto& runner : runners) names.push_back(runner->Name());
    return names;
}

void Place(PlayerBehaviour& runner, float z) {
    glm::vec3 position = runner.GetTransform().Position();
    position.z = z;
    runner.SpawnAtPosition(position);
}

// Ranking: by z, largest first; at equal z the earlier runner of the list (the player first); every bot of the
// list (the leader too, chasers included) gets the player's z for its catch-up rule; once every 0.34 s.
TEST(RaceDirectorRanking, OrdersByZKeepsTiesInListOrderAndFeedsEveryBotThePlayersZ) {
    RaceScene race({.stage = 3, .raceBots = 2, .chasers = 1});
    race.director->Init(race.track->pieces);
    race.Start();
    Place(*race.player, 5);
    Place(*race.bots[0], 5);
    Place(*race.bots[1], 8);
    Place(*race.chasers[0], 2);
    for (BotProbe* bot : {race.bots[0], race.bots[1], race.chasers[0]}) bot->playerZs.clear();

    race.director->CheckPositions(false);
    EXPECT_EQ(Names(race.director->GetPlayerOrder()), (std::vector<std::string>{"Bot2", "Player", "Bot1", "Chaser1"}));
    EXPECT_EQ(race.player->GetPlace(), 2);
    EXPECT_EQ(race.bots[1]->GetPlace(), 1);
    EXPECT_TRUE(RaceScene::Shows(*race.bots[1], "Crown"));
    EXPECT_FALSE(RaceScene::Shows(*race.player, "Crown"));
    EXPECT_EQ(race.rank->GetText(), "第2名");
    for (BotProbe* bot : {race.bots[0], race.bots[1], race.chasers[0]}) {
        EXPECT_EQ(bot->playerZs, std::vector<float>{5}) << bot->Name();
    }

    // The next rankings come with the frames, one each 0.34 s of game time.
    for (BotProbe* bot : {race.bots[0], race.bots[1], race.chasers[0]}) bot->playerZs.clear();
    race.world.host.StepSeconds(0.3);
    EXPECT_TRUE(race.bots[1]->playerZs.empty());
    race.world.host.StepSeconds(0.75);
    EXPECT_EQ(race.bots[1]->playerZs.size(), 3u);
}

// Stage indices 0 and 1: the bots stay hidden and unranked, the player is first whatever happens, crown hidden.
TEST(RaceDirectorRanking, BelowStageTwoThePlayerIsFirstAloneAndTheBotsStayHidden) {
    RaceScene race({.stage = 1, .raceBots = 2, .chasers = 1, .finishZ = 12});
    race.director->Init(race.track->pieces);
    EXPECT_FALSE(race.raceHolder->IsActiveSelf());
    EXPECT_FALSE(race.chaseHolder->IsActiveSelf());
    race.Start();
    EXPECT_EQ(race.player->GetPlace(), 1);
    EXPECT_EQ(race.rank->GetText(), "第1名");
    EXPECT_FALSE(RaceScene::Shows(*race.player, "Crown"));
    EXPECT_TRUE(race.bots[0]->playerZs.empty());

    ASSERT_TRUE(race.world.StepUntil([&] { return race.flow->Ends() > 0; }, 400));
    EXPECT_EQ(race.flow->places, std::vector<int>{1});
}

// A normal race: a bot crossing first runs its own finish and the race goes on; the player's crossing ends the race
// with its place, freezes the race bots (not the chasers) and glides the player out.
TEST(RaceDirectorFinish, TheNormalRaceEndsWithThePlayersCrossing) {
    RaceScene race({.stage = 3, .raceBots = 2, .chasers = 1, .finishZ = 20});
    race.director->Init(race.track->pieces);
    race.Start();
    Place(*race.bots[0], 12);
    Place(*race.player, 10);
    Place(*race.bots[1], 3);
    Place(*race.chasers[0], 0);

    ASSERT_TRUE(race.world.StepUntil([&] { return race.bots[0]->wins > 0; }, 200));
    EXPECT_EQ(race.flow->Ends(), 0u);
    ASSERT_TRUE(race.world.StepUntil([&] { return race.flow->Ends() > 0; }, 200));
    EXPECT_EQ(race.flow->places, std::vector<int>{2});
    EXPECT_TRUE(race.bots[1]->IsDead());
    EXPECT_FALSE(race.chasers[0]->IsDead());
    EXPECT_TRUE(RunnerField<bool>(*race.player, "_winning"));
    ASSERT_EQ(race.finish->ListAllBehavoiour.size(), 2u);
    EXPECT_EQ(race.finish->ListAllBehavoiour[0].Get(), race.bots[0]);

    // Back in the menu the glide stops; the next race runs again.
    race.world.driver->racing = false;
    race.director->Reset(race.track->pieces, false);
    race.Start();
    EXPECT_FALSE(race.player->IsDead());
    EXPECT_FALSE(RunnerField<bool>(*race.player, "_winning"));
    EXPECT_EQ(race.player->CurrentState(), PlayerState::RUNNING);
    EXPECT_TRUE(race.finish->ListAllBehavoiour.empty());
}

// The developer's win shortcuts move runners onto the line only while a race runs: in the menu before it and after
// its end they leave everyone where they stand.
TEST(RaceDirectorFinish, TheWinShortcutsActOnlyDuringARace) {
    RaceScene race({.stage = 3, .raceBots = 2, .chasers = 0, .finishZ = 30});
    race.director->Init(race.track->pieces);
    SceneObject& lane = SceneObject::Create("FinishLane");
    lane.GetTransform().SetPosition(glm::vec3(0, 0.5f, 30));
    RunnerField<Ref<SceneObject>>(*race.player, "FinishLane") = &lane;
    // Both runners well before the line, then both shortcuts.
    const auto tryShortcuts = [&] {
        Place(*race.player, 5);
        Place(*race.bots[0], 5);
        race.world.host.StepFrames(1);
        race.director->DebugEnemyWin();
        race.director->DebugPlayerWin();
        race.world.host.StepFrames(3);
        EXPECT_LT(race.player->GetZPosition(), 10);
        EXPECT_LT(race.bots[0]->GetZPosition(), 10);
    };
    {
        SCOPED_TRACE("in the menu");
        tryShortcuts();
        EXPECT_EQ(race.flow->Ends(), 0u);
        EXPECT_FALSE(race.bots[0]->IsDead());
    }

    race.Start();
    race.director->DebugEnemyWin();
    ASSERT_TRUE(race.world.StepUntil([&] { return race.bots[0]->wins > 0; }, 20));
    race.director->DebugPlayerWin();
    ASSERT_TRUE(race.world.StepUntil([&] { return race.flow->Ends() > 0; }, 20));
    EXPECT_EQ(race.flow->places, std::vector<int>{2});

    race.world.driver->racing = false;
    race.world.host.StepSeconds(2);  // the glide ends
    {
        SCOPED_TRACE("after the end");
        const int botWins = race.bots[0]->wins;
        tryShortcuts();
        EXPECT_EQ(race.flow->Ends(), 1u);
        EXPECT_EQ(race.bots[0]->wins, botWins);
    }
}

// The chicks run at several times their speed at first: the line is far off.
SceneOptions EagleMode() {
    return {.stage = 3, .raceBots = 1, .chasers = 0, .chicks = 3, .eagle = true, .finishZ = 350};
}

// The eagle mode: the chicks run buffed while the player's eagle waits 3 s; a chick reaching the line loses the race,
// and nothing after that decides it again.
TEST(RaceDirectorChaos, EagleModeHeadStartAndAChickAtTheLine) {
    RaceScene race(EagleMode());
    race.director->Init(race.track->pieces);
    race.Start(PlayMode::chaos_Eagle);
    EXPECT_TRUE(race.player->IsEagle());
    EXPECT_TRUE(race.player->IsDead());  // held for the head start
    EXPECT_FALSE(race.eagle->Object().IsActiveSelf());
    EXPECT_FALSE(race.bots[0]->Object().IsActiveSelf());
    for (BotProbe* chick : race.chicks) {
        EXPECT_TRUE(RunnerField<bool>(*chick, "startBuff"));
        EXPECT_GE(RunnerField<float>(*chick, "buffValue"), 2.5f);
        EXPECT_LE(RunnerField<float>(*chick, "buffValue"), 4.5f);
    }
    race.world.host.StepSeconds(2.9);
    EXPECT_TRUE(race.player->IsDead());
    race.world.host.StepSeconds(0.2);
    EXPECT_FALSE(race.player->IsDead());
    EXPECT_NE(race.player->CurrentState(), PlayerState::STANBY);
    for (BotProbe* chick : race.chicks) EXPECT_FALSE(RunnerField<bool>(*chick, "startBuff"));

    race.director->PassFinishLine(*race.chicks[1]);
    EXPECT_EQ(race.flow->chaosEnds, std::vector<bool>{false});
    EXPECT_TRUE(race.director->HasWin());
    for (BotProbe* chick : race.chicks) EXPECT_TRUE(chick->IsDead());
    // Every chick is frozen (so none is "alive"): a late catch must not add a win, nor the eagle's win callback.
    race.director->ChickGetCaught(glm::vec3(0, 0, 30));
    race.eagle->winHandler.Invoke("Eagle");
    race.director->PassFinishLine(*race.chicks[2]);
    EXPECT_EQ(race.flow->chaosEnds, std::vector<bool>{false});
}

TEST(RaceDirectorChaos, EagleModeCatchingEveryChickWinsOnce) {
    RaceScene race(EagleMode());
    race.director->Init(race.track->pieces);
    race.Start(PlayMode::chaos_Eagle);
    race.world.host.StepSeconds(3.1);
    for (BotProbe* chick : race.chicks) {
        EXPECT_TRUE(race.flow->chaosEnds.empty());
        chick->GetCaught();
    }
    EXPECT_EQ(race.flow->chaosEnds, std::vector<bool>{true});
    EXPECT_EQ(race.flow->chickIcons, 3);
    EXPECT_FALSE(race.chicks[0]->Object().IsActiveSelf());
    race.director->PassFinishLine(*race.chicks[0]);
    race.director->AIEagleWin();
    EXPECT_EQ(race.flow->chaosEnds, std::vector<bool>{true});
}

// The eagle's delayed start belongs to its race: going back to the menu, or the race ending, cancels it.
TEST(RaceDirectorChaos, EagleModeDelayedStartIsCancelledByResetAndByTheRaceEnd) {
    for (bool byReset : {true, false}) {
        SCOPED_TRACE(byReset ? "reset" : "race end");
        RaceScene race(EagleMode());
        race.director->Init(race.track->pieces);
        race.Start(PlayMode::chaos_Eagle);
        race.world.host.StepSeconds(1);
        if (byReset) {
            race.world.driver->racing = false;
            race.director->Reset(race.track->pieces, false);
        } else {
            race.director->PassFinishLine(*race.chicks[0]);
        }
        race.world.host.StepSeconds(3);
        EXPECT_TRUE(race.player->IsDead());
        EXPECT_EQ(race.player->CurrentState(), PlayerState::STANBY);
    }
}

// Eagle mode distance rules: a chick far behind gets a catch-up jump; one ahead is slowed in proportion (60 ahead:
// half speed); the arrow goes to the nearest chick ahead that is still in the race.
TEST(RaceDirectorChaos, EagleModeSlowsChicksAheadAndPointsAtTheNearestLiveOne) {
    RaceScene race(EagleMode());
    race.director->Init(race.track->pieces);
    race.Start(PlayMode::chaos_Eagle);
    race.world.host.StepSeconds(3.1);
    const float eagleZ = race.player->GetZPosition();
    Place(*race.chicks[0], eagleZ + 5);
    Place(*race.chicks[1], eagleZ + 60);
    Place(*race.chicks[2], eagleZ - 9);
    race.chicks[0]->GetCaught();
    race.world.Steps(1);
    EXPECT_FALSE(RaceScene::Shows(*race.chicks[0], "Arrow"));
    EXPECT_TRUE(RaceScene::Shows(*race.chicks[1], "Arrow"));
    EXPECT_FALSE(RaceScene::Shows(*race.chicks[2], "Arrow"));
    EXPECT_NEAR(race.chicks[1]->GetComponent<Rigidbody>()->Velocity().z, 2, 0.2f);
    EXPECT_NEAR(race.chicks[2]->CurrentSpeed(), 4.8f, 1e-4);  // the catch-up jump of a chick 9 behind
    EXPECT_GT(race.chicks[2]->GetComponent<Rigidbody>()->Velocity().y, 1);
}

SceneOptions ChickMode() {
    return {.stage = 3, .raceBots = 1, .chasers = 0, .chicks = 3, .eagle = true};
}

// The chick mode: the eagle plays, the last chick sits out; the warning shows below 30 of distance; the eagle (or
// the player) at the line wins; the eagle's catch loses, once.
TEST(RaceDirectorChaos, ChickModeWarningTargetAndResults) {
    RaceScene race(ChickMode());
    race.director->Init(race.track->pieces);
    race.Start(PlayMode::chaos_Chick);
    EXPECT_FALSE(race.player->IsEagle());
    EXPECT_FLOAT_EQ(race.player->GetComponent<SphereCollider>()->Radius(), 0.35f);
    EXPECT_TRUE(race.eagle->Object().IsActiveSelf());
    EXPECT_FALSE(race.eagle->IsDead());
    EXPECT_TRUE(race.chicks[2]->IsDead());
    EXPECT_FALSE(race.chicks[2]->Object().IsActiveSelf());

    race.player->Death();
    race.eagle->Death();
    Place(*race.player, 40);
    Place(*race.eagle, 10.1f);
    race.world.Steps(1);
    EXPECT_TRUE(race.flow->warnings.back());
    Place(*race.eagle, 10);
    race.world.Steps(1);
    EXPECT_FALSE(race.flow->warnings.back());

    // The eagle hunts the rearmost chick still in the race (the one sitting out does not count).
    Place(*race.chicks[0], 30);
    Place(*race.chicks[1], 20);
    race.director->CheckPositions(false);
    EXPECT_EQ(race.director->GetLastAlivePlayer(), race.chicks[1]);
    EXPECT_EQ(race.eagle->target, race.chicks[1]);
    EXPECT_TRUE(RaceScene::Shows(*race.chicks[1], "Arrow"));
    EXPECT_FALSE(RaceScene::Shows(*race.chicks[0], "Arrow"));

    race.director->PassFinishLine(*race.chicks[0]);  // another chick at the line: its own finish only
    EXPECT_EQ(race.chicks[0]->wins, 1);
    EXPECT_TRUE(race.flow->chaosEnds.empty());
    race.eagle->winHandler.Invoke("Eagle");
    EXPECT_EQ(race.flow->chaosEnds, std::vector<bool>{false});
    EXPECT_FALSE(race.flow->warnings.back());
    race.director->PassFinishLine(*race.eagle);
    race.eagle->winHandler.Invoke("Eagle");
    EXPECT_EQ(race.flow->chaosEnds, std::vector<bool>{false});
}

TEST(RaceDirectorChaos, ChickModeTheEagleAtTheLineWinsForThePlayer) {
    RaceScene race(ChickMode());
    race.director->Init(race.track->pieces);
    race.Start(PlayMode::chaos_Chick);
    race.director->PassFinishLine(*race.eagle);
    EXPECT_EQ(race.flow->chaosEnds, std::vector<bool>{true});
    EXPECT_TRUE(race.eagle->IsDead());
    EXPECT_TRUE(RunnerField<bool>(*race.player, "_winning"));
}

// Spawn points and names come from data: too few spawn points wrap round with a data error, and more bots than
// names get the names again.
TEST(RaceDirectorSetUp, SpawnsWrapWithADataErrorAndNamesComeRound) {
    LogCapture log;
    RaceScene race({.stage = 3, .raceBots = 6, .chasers = 5, .raceSpawns = 2, .piecesSpawns = 1});
    race.director->Init(race.track->pieces);
    EXPECT_GE(log.Count("race spawn", LogLevel::Error), 4u);   // bots 3 to 6 over 2 spawn points
    EXPECT_GE(log.Count("chase spawn", LogLevel::Error), 3u);  // 5 chasers over 2 spawn points
    const glm::vec3 pieceSpawn = race.track->pieces[0]->GetPlayerSpawnByIndex(0);
    const glm::vec3 otherSpawn = race.track->pieces[1]->GetPlayerSpawnByIndex(0);
    for (BotProbe* chaser : race.chasers) {
        const glm::vec3 at = chaser->GetTransform().Position();
        EXPECT_TRUE(at == pieceSpawn || at == otherSpawn) << chaser->Name();
    }
    std::vector<std::string> names;
    for (BotProbe* bot : race.bots) names.push_back(bot->name);
    for (BotProbe* chaser : race.chasers) names.push_back(chaser->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Ace", "Bolt", "Comet", "Dash", "Echo", "Flash", "Gale", "Hawk", "Iris",
                                               "Jet", "Ace"}));
    EXPECT_EQ(race.names->inits, 1);
}

// The progress bar: the runner's z over the finish's, kept within [0, 1]; no finish shows no progress.
TEST(RaceDirectorRanking, ProgressStaysBetweenZeroAndOne) {
    RaceScene race({.stage = 3});
    race.director->Init(race.track->pieces);
    race.Start();
    struct Case {
        float endZ;
        float z;
        float progress;
    };
    for (const Case& c : {Case{100, 50, 0.5f}, Case{100, -5, 0}, Case{100, 150, 1}, Case{0, 50, 0}}) {
        race.track->endZ = c.endZ;
        Place(*race.player, c.z);
        race.director->CheckPositions(false);
        EXPECT_FLOAT_EQ(race.progress->Value(), c.progress) << c.endZ << " " << c.z;
    }
}

// The chasing bots go back onto the current track's pieces, read from the track builder: a rebuild in the same
// frame (a chaos start) leaves the old pieces waiting for destruction, and they must not be used.
TEST(RaceDirectorSetUp, ReplacePlayerUsesTheCurrentPiecesNotDestroyedOnes) {
    RaceScene race({.stage = 3, .raceBots = 2, .chasers = 2});
    race.director->Init(race.track->pieces);
    const PlayerController::Pieces old = race.track->pieces;
    for (const auto& piece : old) piece->Object().Destroy();
    race.track->pieces.clear();
    for (int i = 0; i < 3; ++i) race.track->pieces.emplace_back(&race.Piece(200 + i * 40.0f, 2));

    race.director->ReplacePlayer(false);
    for (BotProbe* chaser : race.chasers) EXPECT_GT(chaser->GetZPosition(), 200) << chaser->Name();
    EXPECT_FLOAT_EQ(race.track->endZ, 320);  // the third piece's end

    // Without a track builder the director falls back on the pieces it read last; once those are gone too, it
    // has no spawn point and says so.
    for (const auto& piece : race.track->pieces) piece->Object().Destroy();
    race.track->Object().Destroy();
    race.world.host.RunFrame();
    LogCapture log;
    race.director->ReplacePlayer(false);
    EXPECT_TRUE(log.Contains("no chase spawn point", LogLevel::Error));
    for (BotProbe* chaser : race.chasers) EXPECT_EQ(chaser->GetZPosition(), 0) << chaser->Name();
}

}  // namespace
