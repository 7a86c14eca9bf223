// The channel edition's menu features in whole runs of `skydash play` over fresh data folders: the prize edition's
// lucky draw from a won race to a draw, the limited box's loan over one race, the chaos modes through the random
// match, the game centre's gift on a "vivo" device launched from the centre; and, through the game's own boot, the
// VIP gift claimed against a loopback HTTPS reward server.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "channel/features/LuckyDrawDataCache.h"
#include "channel/features/LuckyDrawPanelController.h"
#include "channel/features/PopupLimitBoxController.h"
#include "channel/features/ServerManager.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/EventSystem.h"
#include "tests/support/BootedRun.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/RunProgram.h"
#include "tests/support/StoredValue.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestCertificate.h"

namespace {

using platform::testing::ProgramResult;
using platform::testing::RunProgram;
using platform::testing::SkydashBinary;
using platform::testing::StoredValue;
using platform::testing::TemporaryFolder;

size_t Count(const std::string& out, const std::string& text) {
    size_t count = 0;
    // Moves on by one character, not by the length of the text, so overlapping matches count too:
    // "aa" occurs twice in "aaa".
    for (size_t at = out.find(text); at != std::string::npos; at = out.find(text, at + 1)) ++count;
    return count;
}

class ChannelFeaturesRun : public ::testing::Test {
protected:
    // Every run through here starts at the same device time, which puts two runs of one test on
    // the same day. The test's own options follow the common ones.
    ProgramResult Play(std::vector<std::string> options) {
        std::vector<std::string> args = {"play", "--data-dir", data.Path().string(), "--device-time",
                                         "2026-07-01T12:00:00Z"};
        args.insert(args.end(), options.begin(), options.end());
        return RunProgram(SkydashBinary(), args);
    }
    // An input script of clicks by path, each at its time, and of the other events as they stand.
    std::string Script(const std::vector<std::pair<double, std::string>>& clicks, const std::string& more = "") {
        // The number goes up with each call, so a test can use several scripts without overwriting
        // one. They live apart from the data folder, which holds only what the program and the
        // test's setup put there.
        const auto path = scripts.Path() / ("script" + std::to_string(++_scripts) + ".json");
        std::ofstream out(path);
        out << "[";
        for (size_t i = 0; i < clicks.size(); ++i) {
            // Paths go into the JSON without escaping, so they must not contain quotes or
            // backslashes.
            out << (i ? ", " : "") << R"({"t": )" << clicks[i].first << R"(, "type": "click", "path": ")"
                << clicks[i].second << R"("})";
        }
        // Added after a comma, so the extra events need at least one click before them.
        if (!more.empty()) out << ", " << more;
        out << "]";
        return path.string();
    }
    // Opens the file anew on each call, so a check made after a run reads what that run left on
    // disk.
    platform::KeyValueStore Store() { return platform::KeyValueStore(data / "store.db"); }

    TemporaryFolder data;
    TemporaryFolder scripts;

private:
    int _scripts = 0;
};

// Two runs over one folder: the first earns a draw by winning a race, the second spends it in the
// menu.
TEST_F(ChannelFeaturesRun, AWonRaceCompletesTheFirstTaskAndTheDrawItEarnsAddsTwentyFivePoints) {
    {
        platform::KeyValueStore store = Store();
        // Starts one short, so that a single won race completes the task; the counter is back at 0
        // afterwards. The mission date is the day of the runs' device time, so the counter belongs
        // to the current day.
        store.SetInt(LuckyDrawDataCache::kChallengeCounts, 19);
        store.SetString(LuckyDrawDataCache::kMissionDate, "2026-07-01");
        // Commits, and then closes the store with the block, before the program opens the same
        // file.
        store.Commit();
    }
    const ProgramResult won =
        Play({"--prize-edition", "--stage", "3", "--keep-progress", "--seed", "7", "--races", "2"});
    ASSERT_EQ(won.exitCode, 0) << won.out << won.err;
    ASSERT_NE(won.out.find("race 1 starts: stage 3, mode normal"), std::string::npos) << won.out;
    ASSERT_NE(won.out.find("place: 1\n"), std::string::npos) << "the seed's first race is won\n" << won.out;
    // Once over two races: the second race must not complete the task again.
    EXPECT_EQ(Count(won.out, "lucky draw: task 1 done, draws left 1"), 1u) << won.out;
    EXPECT_LT(won.out.find("lucky draw: task 1 done"), won.out.find("lucky draw: the notice of a waiting draw shows"))
        << "the notice opens at the menu after the race\n"
        << won.out;
    EXPECT_EQ(Store().GetInt(LuckyDrawDataCache::kLeftLuckyDrawTimes), 1);
    EXPECT_EQ(Store().GetInt(LuckyDrawDataCache::kChallengeCounts), 0);

    // The next run clicks the draw in the menu.
    const ProgramResult drawn =
        Play({"--prize-edition", "--input", Script({{9, "UI/LuckyDraw/GetReward"}, {9.01, "UI/LuckyDraw/GetReward"}}),
              "--seconds", "10"});
    ASSERT_EQ(drawn.exitCode, 0) << drawn.out << drawn.err;
    // The clicks at 9 and 9.01 both aim at the one draw left; only the first may add points, so
    // the total is 25 and not 50.
    EXPECT_EQ(Count(drawn.out, "lucky draw: a draw, +25 points, points 25"), 1u) << drawn.out;
    EXPECT_EQ(Count(drawn.out, "lucky draw: the notice"), 0u) << "the notice shows once";
    EXPECT_EQ(Store().GetInt(LuckyDrawDataCache::kChallengePoints), 25);
    EXPECT_EQ(Store().GetInt(LuckyDrawDataCache::kLeftLuckyDrawTimes), 0) << "the second click found no draw";
}

TEST_F(ChannelFeaturesRun, TheLimitedBoxLendsASuitForOneRaceAndTakesItBackAtItsEnd) {
    const std::string box = "UI/LimitBox/Content/ButtonPart/";
    // Script puts the tap after all the clicks, so the file is not in time order: 9, 12, 14, 15
    // and then 12.5.
    const ProgramResult run = Play({"--stage", "2", "--keep-progress", "--seed", "3", "--input",
                                    Script({{9, box + "BtnVideo"},
                                            {12, box + "BtnNo"},
                                            {14, "UI/PopupVideoSkill/BottomPart/BtnExit"},
                                            {15, "UI/PopupVideoSkill/BottomPart/BtnExit"}},
                                           R"({"t": 12.5, "type": "tap", "x": 0.5, "y": 0.5})"),
                                    "--seconds", "90"});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // "limited box: lent skin S, trail T, tag G for one race": the three ids, in that order.
    const size_t lentAt = run.out.find("limited box: lent skin ");
    ASSERT_NE(lentAt, std::string::npos) << run.out;
    // Reads the line word by word. Four words go by before the skin, then one before the trail and
    // one before the tag, so "lent skin a, trail b, tag c" gives "a,", "b," and "c". The ids must
    // contain no spaces.
    std::istringstream line(run.out.substr(lentAt, run.out.find('\n', lentAt) - lentAt));
    std::string word, skin, trail, tag;
    line >> word >> word >> word >> word >> skin >> word >> trail >> word >> tag;
    // Makes sure of the commas before they are cut off; pop_back on an empty string is undefined
    // behaviour.
    ASSERT_TRUE(!skin.empty() && skin.back() == ',' && !trail.empty() && trail.back() == ',') << line.str();
    skin.pop_back();
    trail.pop_back();
    // The first element is a filler, so that the slots count from 1 to 3 in the loop below.
    const std::string suit[] = {"", skin, trail, tag};
    EXPECT_EQ(Count(run.out, "limited box: the loan is taken back"), 1u) << run.out;
    EXPECT_LT(run.out.find("limited box: lent"), run.out.find("race 1 starts")) << run.out;
    // With the check above, this fixes the order: the loan comes before the race starts, and its
    // return after the end screen.
    EXPECT_LT(run.out.find("end screen:"), run.out.find("limited box: the loan is taken back")) << run.out;
    for (size_t slot = 1; slot <= 3; ++slot) {
        const std::string id = suit[slot];
        // A slot printed as "none" lent nothing, so there is no item to find locked.
        if (id == "none") continue;
        // Passes for an item with no stored value as well as for one stored as something other
        // than "true".
        EXPECT_NE(StoredValue(data, "OrvaneShopItemUnlocked-" + id), "true") << id << " is locked again";
    }
    platform::KeyValueStore store = Store();
    // The stored keys number the slots from 0, unlike the list above.
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_FALSE(store.HasKey(PopupLimitBoxController::kSlotKey + std::to_string(slot))) << slot;
    }
    // The fallback differs from the expected value, so a missing key fails the check.
    EXPECT_EQ(store.GetString(PopupLimitBoxController::kTempSkinsKey, "(none)"), "");
}

TEST_F(ChannelFeaturesRun, TheChaosModesStartThroughTheRandomMatchInTheRoleAsked) {
    for (const char* mode : {"eagle", "chick"}) {
        SCOPED_TRACE(mode);
        // A folder for each mode, since the free swap belongs to the first visit; in a shared
        // folder the second mode would no longer be on its first. Play is bypassed because it is
        // tied to the fixture's own folder.
        TemporaryFolder folder;
        const ProgramResult run = RunProgram(SkydashBinary(), {"play", "--data-dir", folder.Path().string(), "--stage",
                                                               "3", "--mode", mode, "--races", "2", "--seed", "11"});
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_EQ(Count(run.out, std::string("random match: starts as the ") + mode), 2u) << run.out;
        EXPECT_EQ(Count(run.out, std::string("mode ") + mode), 2u) << run.out;
        EXPECT_EQ(Count(run.out, "limited box: declined"), 2u) << "the box the menu opens is declined\n" << run.out;
        // The first visit offers the eagle and swaps for free; later visits draw, and redraw only by the advert.
        EXPECT_EQ(Count(run.out, "random match: free redraw"), std::string(mode) == "chick" ? 1u : 0u) << run.out;
    }
}

TEST_F(ChannelFeaturesRun, AVivoDeviceLaunchedFromTheCentreGetsTheGiftOnceADay) {
    TemporaryFolder profile;
    const auto device = profile.Path() / "vivo.json";
    // The temporary stream closes with this statement, so the profile is complete before the
    // program reads it.
    std::ofstream(device) << R"({ "channel": "vivo", "answers": { "IsOpenFromVivoCenter": "1" } })";
    // Shared by both runs, so that the second differs from the first only in having no click. With
    // the same data folder and the same device time, it is a second launch on the same day.
    const std::vector<std::string> common = {"--device", device.string(), "--stage", "2", "--keep-progress"};
    std::vector<std::string> first = common;
    first.insert(first.end(), {"--input", Script({{9.5, "UI/VivoCenter/BtnReward"}}), "--seconds", "10"});
    const ProgramResult gift = Play(first);
    ASSERT_EQ(gift.exitCode, 0) << gift.out << gift.err;
    EXPECT_EQ(Count(gift.out, "game centre: the panel shows"), 1u) << gift.out;
    EXPECT_EQ(StoredValue(data, "OrvaneShopItemUnlocked-vivo"), "true");
    // The selected item is stored as a quoted string, while the unlock flag above is a bare true.
    EXPECT_EQ(StoredValue(data, "OrvaneShopSelectedItem-skins"), "\"vivo\"");

    std::vector<std::string> second = common;
    second.insert(second.end(), {"--seconds", "10"});
    const ProgramResult again = Play(second);
    ASSERT_EQ(again.exitCode, 0) << again.out << again.err;
    EXPECT_EQ(Count(again.out, "game centre: the panel shows"), 0u) << again.out;
}

// The game booted as `skydash play --prize-edition` boots it, with a client that trusts only the test's certificate.
class VipGiftBoot : public ::testing::Test {
protected:
    // The reward server's settings are process-wide, so they are cleared for the tests that
    // follow.
    ~VipGiftBoot() override { uvo::ServerManager::SetSettings(std::nullopt); }

    // The order of these three members matters: the certificate is written into the folder, and
    // the client is given the certificate's file.
    TemporaryFolder certificates;
    platform::testing::TestCertificate trusted{certificates.Path()};
    std::shared_ptr<platform::CurlHttpClient> client =
        std::make_shared<platform::CurlHttpClient>(platform::CurlHttpClient::Settings{trusted.CertificateFile()});
};

TEST_F(VipGiftBoot, TheGrantedGiftTakesAHundredPointsOffOnce) {
    // Declared before the run, and so destroyed after it: the server is there for as long as the
    // game may send requests.
    platform::testing::LoopbackServer server{trusted};
    // Grants every request, so a second one would succeed too; the request count at the end is
    // what shows that the gift was asked for once.
    server.On("POST", uvo::ServerManager::kRewardRoute, [](const auto&) {
        platform::testing::LoopbackReply reply;
        reply.contentType = "application/json";
        reply.body = R"({"error":0,"msg":"领取成功"})";
        return reply;
    });
    app::PlayOptions options = platform::testing::RaceOptions(3, app::PlayOptions::Mode::Normal);
    options.prizeEdition = true;
    platform::testing::BootedRun run(options, client);
    // The panel's instance is looked up below, so the scene first gets two frames to set itself
    // up.
    run.Host().StepFrames(2);
    uvo::ServerManager::SetServer(server.Url(""), "k3y4test");
    LuckyDrawPanelController* luckyDraw = LuckyDrawPanelController::Instance();
    ASSERT_NE(luckyDraw, nullptr);
    platform::KeyValueStore& store = run.Runtime().Store();
    // Written to the running game's own store, so no commit is needed, unlike in the first test,
    // where another process reads the file.
    store.SetInt(LuckyDrawDataCache::kChallengePoints, 100);
    store.SetInt(LuckyDrawDataCache::kLeftLuckyDrawTimes, 1);

    // At 100 points the draw gives none and offers the gift.
    luckyDraw->ClickLottery();
    platform::SceneObject* claim = platform::SceneManager::Current().FindByPath("UI/ReceivePoints/Content/Button");
    ASSERT_NE(claim, nullptr);
    ASSERT_TRUE(platform::EventSystem::Click(*claim));
    // Clicked again before a frame has run: the panel must refuse at once, not only after its
    // closing has been processed.
    EXPECT_FALSE(platform::EventSystem::Click(*claim)) << "the claimed gift's panel has closed";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The points change only when the reply has come over a real socket, so frames alternate with
    // short waits on the client, for at most five seconds.
    while (LuckyDrawDataCache::GetChallengePoints() == 100 && std::chrono::steady_clock::now() < deadline) {
        run.Host().RunFrame();
        client->Wait(std::chrono::milliseconds(2));
    }
    // Ten more frames give a second request or a second deduction the chance to show before the
    // final checks.
    run.Host().StepFrames(10);
    EXPECT_EQ(LuckyDrawDataCache::GetChallengePoints(), 0);
    EXPECT_EQ(server.RequestCount(), 1u);
}

}  // namespace
